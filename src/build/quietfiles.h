#pragma once

#include <filesystem>
#include <string_view>

namespace zor {

// Deletes every plain file of `folder` that matches the "*.ext"-style pattern; a file that
// cannot be deleted is skipped, and a missing folder has nothing to delete.
void deleteFilesQuietly(const std::filesystem::path &folder, std::string_view pattern);

// Deletes everything inside `folder`, sub-folders with their contents, and keeps the folder;
// what cannot be deleted is skipped.
void emptyFolderQuietly(const std::filesystem::path &folder);

} // namespace zor
