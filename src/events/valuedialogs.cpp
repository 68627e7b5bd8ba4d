/*
 * Helpers for the value dialogs of event items. They read the timer edits into a time, name a
 * chosen sound and its content type, copy sounds into a project's "res" folder, and tell what an
 * object-number dialog counts and how high its number may go. Failures throw Error with a message
 * from the message table.
 */
#include "valuedialogs.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "base/rounding.h"

namespace zor {
namespace {

// Parses one edit with parseDecimal and throws the given message, quoting the text, when the text
// is not a number.
double timeValue(std::string_view text, Msg notANumber)
{
    double value = 0;
    if (!parseDecimal(text, value))
        throw Error(message(notANumber, text));
    return value;
}

} // namespace

TimerSetting timerSetting(std::string_view minutes, std::string_view seconds,
                          std::string_view hundredths)
{
    // Example: "1", "30" and "50" give 60000 + 30000 + 500 = 90500 ms and the text "1/30/50"; the
    // sum is passed through rnd to become the int.
    const double milliseconds = timeValue(minutes, Msg::MinutesNotANumber) * 60000 +
                                timeValue(seconds, Msg::SecondsNotANumber) * 1000 +
                                timeValue(hundredths, Msg::HundredthsNotANumber) * 10;
    return {std::string(minutes) + "/" + std::string(seconds) + "/" + std::string(hundredths),
            rnd(milliseconds)};
}

SoundFile soundFile(const std::filesystem::path &chosen)
{
    const std::string extension = chosen.extension().string();
    std::string contentType;
    // The comparison is case-sensitive, so ".MP3" gets an empty content type.
    if (extension == ".mid")
        contentType = "audio/midi";
    else if (extension == ".mp3")
        contentType = "audio/mpeg";
    else if (extension == ".wav")
        contentType = "audio/x-wav";
    return {chosen.filename().string(), contentType};
}

void copySoundFile(const std::filesystem::path &chosen, const std::filesystem::path &projectDir)
{
    const std::filesystem::path folder = projectDir / "res";
    std::error_code error;
    // The copy is tried only when the folder exists or was made. An error from either step throws
    // and names the folder.
    std::filesystem::create_directories(folder, error);
    if (!error) {
        std::filesystem::copy_file(chosen, folder / chosen.filename(),
                                   std::filesystem::copy_options::skip_existing, error);
    }
    if (error)
        throw Error(chosen.string(), 0,
                    message(Msg::CannotCopySound, folder, systemErrorText(error)));
}

void carrySounds(const std::filesystem::path &fromProjectDir,
                 const std::filesystem::path &toProjectDir)
{
    const std::filesystem::path from = fromProjectDir / "res";
    std::error_code error;
    // Nothing is copied when both projects share one "res" folder or the source has no such
    // folder.
    if (std::filesystem::equivalent(from, toProjectDir / "res", error) ||
        !std::filesystem::is_directory(from, error))
        return;
    for (const auto &file : std::filesystem::directory_iterator(from, error)) {
        // Only regular files whose extension soundFile knows are carried; a failing copy throws
        // from inside copySoundFile.
        if (file.is_regular_file(error) && !soundFile(file.path()).contentType.empty())
            copySoundFile(file.path(), toProjectDir);
    }
    if (error)
        throw Error(from.string(), 0, message(Msg::CannotReadSounds, systemErrorText(error)));
}

NumberedThing numberedThing(const CatalogueEntry &entry)
{
    // Decided by the last step of the catalogue path; any other entry counts active objects.
    if (entry.path.back() == "с фоновым объектом")
        return NumberedThing::FonObject;
    if (entry.path.back() == "перемещение по траектории")
        return NumberedThing::Trajectory;
    return NumberedThing::ActiveObject;
}

int highestNumber(NumberedThing thing, const Project &project)
{
    switch (thing) {
    case NumberedThing::FonObject:
        return project.fonCount;
    case NumberedThing::ActiveObject:
        return project.activeCount;
    case NumberedThing::Trajectory:
        return generatedPaths;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

} // namespace zor
