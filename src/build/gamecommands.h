#pragma once

#include "buildpaths.h"
#include "model/programfolders.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace zor {

// Starts the emulator on the game's archive, sharing this program's standard output and error,
// and watches it for `patience`. Returns nothing when it still runs then: the game has started
// and goes on on its own. Returns the emulator's exit status (128 + the signal when a signal
// ended it) when it ended sooner. Throws Error when there is no archive or the emulator cannot
// be started.
std::optional<int> startGame(const BuildPaths &paths, std::chrono::milliseconds patience);

// Deletes what conversions and builds write into the user folder, and nothing else: the
// contents of the class and staging folders, the generated sources, resources and intermediate
// level classes, the filled manifest, and the archives with their descriptors. A file that
// cannot be deleted is skipped.
void cleanProgramFolder(const ProgramFolders &folders);

} // namespace zor
