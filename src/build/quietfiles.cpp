#include "quietfiles.h"

#include "base/filesystem.h"

namespace fs = std::filesystem;

namespace zor {

void deleteFilesQuietly(const fs::path &folder, std::string_view pattern)
{
    for (const fs::path &file : matchFiles(folder, pattern)) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

void emptyFolderQuietly(const fs::path &folder)
{
    std::error_code ignored;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, ignored))
        fs::remove_all(entry.path(), ignored);
}

} // namespace zor
