/*
 * Runs the picture prompt and turns a failed read into an error shown to the user, so the caller
 * gets either a picture or nothing.
 */
#include "picturechoice.h"

#include "base/pngfile.h"
#include "gui/common/qtbridge.h"
#include "gui/common/userprompts.h"

namespace zor::gui {

std::optional<Picture> choosePngPicture(UserPrompts &prompts, const std::filesystem::path &folder,
                                        const QString &filter)
{
    const std::optional<std::filesystem::path> file = prompts.pictureToOpen(folder, filter);
    if (!file)
        return std::nullopt;
    try {
        return readPng(*file);
    } catch (const std::exception &error) {
        prompts.showError(errorText(error));
        return std::nullopt;
    }
}

} // namespace zor::gui
