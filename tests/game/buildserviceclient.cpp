/*
 * Drives the toolkit's build service over its standard input and output. The constructor starts it
 * in the system's temporary folder. run() waits once for the greeting, sends one numbered request
 * of length-prefixed fields, and collects reply lines until a status or a refusal.
 */
#include "buildserviceclient.h"

#include <sstream>

namespace fs = std::filesystem;

namespace zor::game {

BuildServiceClient::BuildServiceClient(const fs::path &programFolder)
    : m_folder(fs::canonical(fs::temp_directory_path()))
    , m_service({(programFolder / "wtk" / "bin" / "build-service").string()}, m_folder)
{}

std::optional<int> BuildServiceClient::run(const std::vector<std::string> &words,
                                           std::string &output)
{
    output.clear();
    std::string line;
    if (!m_ready) {
        // Read before the first request, and again after any run that left m_ready false.
        if (!m_service.readLine(line) || line != "H 1")
            return std::nullopt;
        m_ready = true;
    }
    const int step = ++m_lastStep;
    // The fields: the working folder, then the words.
    const std::string folder = m_folder.string();
    // Example: folder "/tmp" and words {"javac", "A.java"} give "R 1 3\n4\n/tmp5\njavac6\nA.java".
    std::string request = "R " + std::to_string(step) + " " + std::to_string(words.size() + 1) +
                          "\n" + std::to_string(folder.size()) + "\n" + folder;
    for (const std::string &word : words)
        request += std::to_string(word.size()) + "\n" + word;
    if (!m_service.write(request))
        return std::nullopt;
    // Replies: O and E with what the tool printed, then X with its status, or U.
    while (m_service.readLine(line)) {
        std::istringstream fields(line);
        char kind = 0;
        int replyStep = 0;
        fields >> kind >> replyStep;
        if (kind == 'U')
            return std::nullopt;
        if (kind == 'X') {
            int status = -1;
            fields >> status;
            return status;
        }
        // Any other kind gives a byte count as its third field. Those raw bytes, which may hold
        // newlines, join output, so printed output and errors interleave as they arrive.
        size_t length = 0;
        fields >> length;
        std::string bytes;
        if (!m_service.read(length, bytes))
            break;
        output += bytes;
    }
    // Reached only when the output ends or runs short of the counted bytes.
    m_ready = false;
    return std::nullopt;
}

} // namespace zor::game
