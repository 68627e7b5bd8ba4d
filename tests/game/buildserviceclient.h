#pragma once

#include "childprocess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zor::game {

// The toolkit's build service (wtk/bin/build-service), kept by a test program for all the
// games it builds: the compiler, the preverifier and the archiver run in one Java machine that
// has warmed up, as in the studio.
class BuildServiceClient
{
public:
    // Starts the service of the toolkit in `programFolder`/wtk; throws Error when it cannot.
    explicit BuildServiceClient(const std::filesystem::path &programFolder);

    // Runs a tool's command line (the program first; paths absolute); returns its exit status
    // with what it printed in `output`, or none when the service cannot run it or has ended.
    std::optional<int> run(const std::vector<std::string> &words, std::string &output);

private:
    std::filesystem::path m_folder;
    ChildProcess m_service;
    bool m_ready = false;
    int m_lastStep = 0;
};

} // namespace zor::game
