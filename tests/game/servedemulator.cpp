/*
 * Keeps one emulator started with --serve-runs and asks it for runs one at a time: a request line
 * goes in, and lines are read back until the one that ends the run.
 */
#include "servedemulator.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace zor::game {

ServedEmulator::ServedEmulator(const fs::path &emulator, const std::string &screen)
    : m_emulator({emulator.string(), "--headless", "--serve-runs", "--screen", screen},
                 fs::temp_directory_path())
{}

std::optional<int> ServedEmulator::run(const std::vector<std::string> &arguments,
                                       const fs::path &outputFile, std::string &output)
{
    output.clear();
    // A request is one line: the output file, then each argument after a tab.
    std::string request = outputFile.string();
    for (const std::string &argument : arguments)
        request += "\t" + argument;
    if (!m_emulator.write(request + "\n"))
        return std::nullopt;
    const std::string ended = "emulator: run ended ";
    std::string line;
    // Other lines are skipped. When the lines run out, nullopt tells the caller that the emulator
    // has ended.
    while (m_emulator.readLine(line)) {
        if (line.starts_with(ended)) {
            std::ifstream file(outputFile, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            output = text.str();
            // Once the run's output has been read from its file, the status after the marker is
            // returned.
            return std::stoi(line.substr(ended.size()));
        }
    }
    return std::nullopt;
}

} // namespace zor::game
