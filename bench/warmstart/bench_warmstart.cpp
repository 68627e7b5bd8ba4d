// From «Запуск» to the game's first frame: the emulator started for the demo (cold, a new
// Java machine), against the same demo handed to the running emulator over its standard input
// (warm, as the studio's «Запуск» does after a build). The goal is 600 ms warm.
//
//   bench_warmstart [RUNS]
//
// With a display the games open in a window, without one they run windowless.
#include "demoproject.h"
#include "gamerunner.h"

#include "base/error.h"
#include "model/projectfile.h"
#include "model/projectstate.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::game;
using Clock = std::chrono::steady_clock;

namespace {

const std::string firstFrame = "emulator: first frame of ";

// The emulator in serving mode, with pipes to its standard input and output.
class Served
{
public:
    Served(const fs::path &emulator, const fs::path &jar)
    {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw Error("pipe failed");
        std::vector<std::string> arguments = {emulator.string(), "--serve"};
        if (!std::getenv("DISPLAY"))
            arguments.push_back("--headless");
        arguments.push_back(jar.string());
        std::vector<char *> argv;
        for (std::string &a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        if (posix_spawn(&m_child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw Error("cannot start " + emulator.string());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        m_input = in[1];
        m_output = out[0];
    }

    ~Served()
    {
        close(m_input); // a windowless emulator ends with its input
        close(m_output);
        kill(m_child, SIGTERM);
        waitpid(m_child, nullptr, 0);
    }

    void send(const std::string &line)
    {
        if (write(m_input, line.data(), line.size()) != ssize_t(line.size()))
            throw Error("the emulator does not read");
    }

    // Waits for the line that reports a first frame, skipping the game's own output.
    void awaitFirstFrame()
    {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            const size_t end = m_pending.find('\n');
            if (end != std::string::npos) {
                const std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (line.starts_with(firstFrame))
                    return;
                if (line.starts_with("emulator:"))
                    throw Error(line);
                continue;
            }
            pollfd wait{m_output, POLLIN, 0};
            if (Clock::now() > deadline || poll(&wait, 1, 1000) < 0)
                throw Error("no first frame within a minute");
            char buffer[4096];
            const ssize_t n = read(m_output, buffer, sizeof buffer);
            if (n == 0)
                throw Error("the emulator ended");
            if (n > 0)
                m_pending.append(buffer, size_t(n));
        }
    }

private:
    pid_t m_child = 0;
    int m_input = -1;
    int m_output = -1;
    std::string m_pending;
};

double millisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    try {
        const fs::path folder =
            fs::temp_directory_path() / ("bench_warmstart-" + std::to_string(getpid()));
        fs::create_directories(folder);
        auto project = std::make_unique<Project>();
        applyStartupValues(*project, folder.string());
        loadProject(*project, fs::path(ZOR_DATA_DIR) / "projects" / "demo.zor");
        const fs::path jar = buildGame(*project, folder);
        const fs::path emulator = ToolChain::configured().programFolder / "wtk/bin/emulator";

        std::vector<double> cold;
        std::vector<double> warm;
        for (int i = 0; i < runs; ++i) {
            const auto started = Clock::now();
            Served served(emulator, jar);
            served.awaitFirstFrame();
            cold.push_back(millisSince(started));
            // The first warm runs warm the Java machine up, as the user's first runs do.
            for (int w = 0; w < 3; ++w) {
                const auto handed = Clock::now();
                served.send("run " + jar.string() + "\n");
                served.awaitFirstFrame();
                warm.push_back(millisSince(handed));
            }
        }
        fs::remove_all(folder);
        std::printf("first frame of the demo, median of %d:\n", runs);
        std::printf("  cold (a new emulator)          %8.1f ms\n", median(cold));
        std::printf("  warm (handed to the running)   %8.1f ms   %.2f x cold   (goal 600 ms)\n",
                    median(warm), median(warm) / median(cold));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_warmstart: %s\n", e.what());
        return 1;
    }
    return 0;
}
