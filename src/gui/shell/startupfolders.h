#pragma once

#include "model/programfolders.h"

#include <filesystem>
#include <optional>

namespace zor::gui {

// The folders the studio works in: those "--root" names, or those found from the executable's
// place (see locateProgramFolders), made ready for the run. When they cannot serve, a message
// box says why and nothing is returned.
std::optional<ProgramFolders> openStudioFolders(const std::optional<std::filesystem::path> &root);

} // namespace zor::gui
