// How long the autosave of the demo project holds up the GUI thread, against the 5 ms it may
// take and against writing the same copy on the GUI thread, all measured in the same run.
//
//   bench_autosave [ROUNDS]
//
// Each round does what the studio does when a copy is due (copy the project, queue the write)
// and keeps the event loop running until the worker has written the copy. The figures are
// the GUI thread's processor time: on a busy machine the clock on the wall also counts the
// time the thread waited for a processor, which no code of the studio can change (the longest
// wall-clock gap of a timer that asks to fire every millisecond is shown beside them, for the
// round and for an idle event loop of the same length).
#include "gui/document/autosave.h"
#include "model/projectfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace zor;

namespace {

constexpr double budgetMs = 5.0;

double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The processor time this thread has used.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double longest(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

// Ticks every millisecond and keeps the longest gap between two ticks.
class Ticker
{
public:
    Ticker()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, milliseconds(m_sinceTick));
            m_sinceTick.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    // The longest the thread went without ticking, the last stretch included.
    double stop()
    {
        m_timer.stop();
        return std::max(m_longest, milliseconds(m_sinceTick));
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    double m_longest = 0;
};

template<typename Condition>
void runEventsUntil(Condition done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// What one round of copying cost the GUI thread.
struct Round
{
    double queueCpu = 0;  // copying the project and queueing the write
    double roundCpu = 0;  // the whole round, the event loop's own ticking included
    double idleCpu = 0;   // an idle event loop as long as the round
    double stall = 0;     // the longest gap between ticks during the round
    double idleStall = 0; // the same for the idle loop
    double wall = 0;      // the round's length
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const fs::path folder =
        fs::temp_directory_path() / ("bench_autosave." + std::to_string(getpid()));
    fs::create_directories(folder / "System");
    const fs::path projectFile = folder / "demo.zor";
    fs::copy_file(fs::path(ZOR_DATA_DIR) / "projects" / "demo.zor", projectFile);
    auto project = std::make_unique<Project>();
    loadProject(*project, projectFile);

    std::vector<double> syncWrites, syncWalls;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        const double start = threadMilliseconds();
        saveProject(*project, folder / "direct.zor");
        syncWrites.push_back(threadMilliseconds() - start);
        syncWalls.push_back(milliseconds(clock));
    }

    std::vector<Round> measured;
    {
        gui::Autosave autosave(
            folder, [&project]() -> const Project & { return *project; }, std::chrono::hours(1));
        int written = 0;
        QObject::connect(&autosave, &gui::Autosave::written, [&written] { ++written; });
        // The studio runs for a while before its first copy is due.
        QElapsedTimer settle;
        settle.start();
        runEventsUntil([&settle] { return milliseconds(settle) >= 200; });

        Ticker ticker;
        for (int round = 0; round < rounds; ++round) {
            Round r;
            QElapsedTimer clock;
            clock.start();
            ticker.start();
            const double start = threadMilliseconds();
            autosave.writeNow();
            r.queueCpu = threadMilliseconds() - start;
            runEventsUntil([&written, round] { return written > round; });
            r.roundCpu = threadMilliseconds() - start;
            r.stall = ticker.stop();
            r.wall = milliseconds(clock);

            clock.start();
            ticker.start();
            const double idleStart = threadMilliseconds();
            runEventsUntil([&clock, &r] { return milliseconds(clock) >= r.wall; });
            r.idleCpu = threadMilliseconds() - idleStart;
            r.idleStall = ticker.stop();
            measured.push_back(r);
        }
    }
    fs::remove_all(folder);

    std::vector<double> queue, extra, stall, idleStall, wall;
    for (const Round &r : measured) {
        queue.push_back(r.queueCpu);
        extra.push_back(std::max(0.0, r.roundCpu - r.idleCpu));
        stall.push_back(r.stall);
        idleStall.push_back(r.idleStall);
        wall.push_back(r.wall);
    }
    const double sync = median(syncWrites);
    const double held = std::max(longest(queue), median(extra));
    std::printf("autosave of the demo project, %d rounds; the worker takes %.0f ms a copy\n",
                rounds, median(wall));
    std::printf("  GUI thread, copying the project and queueing the write: median %.2f ms,"
                " longest %.2f ms\n",
                median(queue), longest(queue));
    std::printf("  GUI thread, the whole round beyond an idle event loop: median %.2f ms\n",
                median(extra));
    std::printf(
        "  writing the copy on the GUI thread instead: %.1f ms (%.0f ms on the wall clock)\n", sync,
        median(syncWalls));
    std::printf("  held up: %.2f ms = %.2f x the %.0f ms budget = %.3f x writing on the GUI"
                " thread\n",
                held, held / budgetMs, budgetMs, held / sync);
    std::printf("  wall clock, longest gap of a 1 ms timer: median %.1f ms a round"
                " (idle event loop: %.1f ms)\n",
                median(stall), median(idleStall));
    const bool met = held <= budgetMs;
    std::printf("%s\n", met ? "within the budget" : "OVER THE BUDGET");
    return met ? 0 : 1;
}
