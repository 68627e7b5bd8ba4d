#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// Every message that the studio or zorc shows a user. The texts stand in one table
// (messages.cpp), in the interface's language, so both programs say the same thing; %1, %2…
// in a text are filled with the values given to message().
enum class Msg
{
    // Files, pictures and text.
    CannotOpenFile,
    CannotReadFile,
    NotAPlainFile,
    FileEndsEarly,

    // The project file and the settings file.

    // Project, level and definition operations.
    TooManyLevels,
    TooManyDefinitions,

    // Names, MIDlet fields and property values.

    // Events and the catalogue.

    // Conversion and code generation.

    // The build, the console and the emulator.

    // The command line.

    // The program folder and installation.

    // The project document, undo and recovery copies.
    TooManyPlacements,
    LastLevelStays,
    RecoveryCopyNotWritten,
    RecoveryCopyNotRead,
    RecoveryTitle,
    RecoveryQuestion,
    RecoveryUntitled,
    RecoveryRestore,
    RecoveryDiscard,
    RecoveryKeep,
    StudioUsage,
    StudioUnknownOption,
    StudioRootNeedsFolder,
    StudioOneFileOnly,

    // The studio's dialogs.

    // The main window.
    Compiling,
    NoArchive,
};

// A message's text with its values filled in.
std::string messageText(Msg id, const std::vector<std::string> &values);

inline std::string messageValue(const std::string &value)
{
    return value;
}
inline std::string messageValue(std::string_view value)
{
    return std::string(value);
}
inline std::string messageValue(const char *value)
{
    return value;
}
inline std::string messageValue(const std::filesystem::path &value)
{
    return value.string();
}
template<std::integral Number>
std::string messageValue(Number value)
{
    return std::to_string(value);
}

template<typename... Values>
std::string message(Msg id, const Values &...values)
{
    return messageText(id, {messageValue(values)...});
}

} // namespace zor
