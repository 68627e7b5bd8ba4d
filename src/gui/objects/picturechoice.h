#pragma once

#include "base/picture.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace zor::gui {

class UserPrompts;

// Asks for a PNG picture, starting in `folder` with the file dialog's `filter`, and reads it within
// the picture limits that the project reader applies. Nothing when the user cancels, or when the
// file cannot be read: the reader's message is then shown, so the object the picture was meant for
// stays as it was.
std::optional<Picture> choosePngPicture(UserPrompts &prompts, const std::filesystem::path &folder,
                                        const QString &filter);

} // namespace zor::gui
