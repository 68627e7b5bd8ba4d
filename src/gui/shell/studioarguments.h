#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zor::gui {

// What the command line `zor-studio [--root DIR] [--no-splash] [FILE.zor]` asks for.
struct StudioArguments
{
    // The folder that holds System/, projects/ and images/; none for the executable's folder.
    std::optional<std::filesystem::path> programFolder;
    bool showSplash = true;
    // The project to open at start.
    std::optional<std::filesystem::path> projectFile;
    bool showUsage = false;

    bool operator==(const StudioArguments &) const = default;
};

// Reads the arguments that follow the program's name; a misuse throws an Error that says what
// is wrong.
StudioArguments parseStudioArguments(const std::vector<std::string> &arguments);

} // namespace zor::gui
