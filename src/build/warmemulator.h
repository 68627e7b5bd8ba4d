#pragma once

#include "buildpaths.h"

#include <sys/types.h>

namespace zor {

// The emulator that «Запуск» runs games in. The first run starts it with the game; it stays,
// and each later run hands it the new game over its standard input, so that the game replaces
// the one shown, in the same window, without starting another Java machine. Once the user has
// closed the window (or the game has ended) the next run starts the emulator afresh. The
// emulator runs in a session of its own and outlives the studio, as a game started from it
// always has; the end of the studio only closes its standard input.
class WarmEmulator
{
public:
    WarmEmulator() = default;
    WarmEmulator(const WarmEmulator &) = delete;
    WarmEmulator &operator=(const WarmEmulator &) = delete;
    ~WarmEmulator();

    // Runs the game's archive. Returns false and starts nothing when there is no archive;
    // throws Error when the emulator cannot be started.
    bool run(const BuildPaths &paths);

    // Whether the emulator of an earlier run still takes games.
    bool isRunning();

private:
    void start(const BuildPaths &paths);
    bool send(const std::string &line);
    void forget();

    pid_t m_child = 0;
    int m_input = -1;
};

} // namespace zor
