#pragma once

#include "childprocess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zor::game {

// The toolkit's emulator serving headless runs (emulator --headless --serve-runs), kept by a
// test program for all the games it plays on one screen size: each run gets a fresh phone in
// a Java machine that has warmed up.
class ServedEmulator
{
public:
    // Starts the emulator `emulator` with the screen "WIDTHxHEIGHT"; throws Error when it cannot.
    ServedEmulator(const std::filesystem::path &emulator, const std::string &screen);

    // Runs a game with the options and archive of a headless run (no --screen); returns the
    // exit status a run of its own would have, with the run's output in `output`, or none when
    // the emulator has ended.
    std::optional<int> run(const std::vector<std::string> &arguments,
                           const std::filesystem::path &outputFile, std::string &output);

private:
    ChildProcess m_emulator;
};

} // namespace zor::game
