#pragma once

#include <QDateTime>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace zor::gui {

// The answer to "save the project first?".
enum class SaveAnswer
{
    Save,
    DontSave,
    Cancel
};

// What to do with a recovery copy found at start-up.
enum class RecoveryChoice
{
    Restore,
    Discard,
    KeepForLater
};

// The questions the main window asks the user with modal dialogs. Tests answer them from a
// script so that nothing blocks.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // The project file to read or to write, or nothing when the user cancels; the dialog
    // starts in `folder`.
    virtual std::optional<std::filesystem::path>
    projectToOpen(const std::filesystem::path &folder) = 0;
    virtual std::optional<std::filesystem::path>
    projectToSave(const std::filesystem::path &folder) = 0;
    // A picture (a tile set or a strip, offered by the file dialog's `filter`) or a sound to
    // load, or nothing when the user cancels; the dialog starts in `folder`.
    virtual std::optional<std::filesystem::path> pictureToOpen(const std::filesystem::path &folder,
                                                               const QString &filter) = 0;
    virtual std::optional<std::filesystem::path>
    soundToOpen(const std::filesystem::path &folder) = 0;
    // Whether to save the modified project before it is closed, replaced by a new one or by
    // an opened one; Cancel keeps it open and abandons the command.
    virtual SaveAnswer saveChanges() = 0;
    virtual void showError(const QString &message) = 0;
    // Whether to go on with what `question` describes.
    virtual bool confirm(const QString &question) = 0;
    // Whether to restore the recovery copy of `project` (empty for a project never saved)
    // that was written at `written` and holds work the project file lacks.
    virtual RecoveryChoice recoverProject(const std::filesystem::path &project,
                                          const QDateTime &written) = 0;

    // Runs `command` and shows its failure; returns whether it succeeded.
    bool reportFailure(const std::function<void()> &command);
};

} // namespace zor::gui
