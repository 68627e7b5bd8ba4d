#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace zor::bench {

// The median time of `repeats` runs of `work`, in milliseconds.
inline double medianMilliseconds(const std::function<void()> &work, int repeats)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace zor::bench
