#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zor {

// A recovery copy and the project file it stands for; `project` is empty for a project that
// was never saved.
struct RecoveryEntry
{
    std::filesystem::path copy;
    std::filesystem::path project;

    bool operator==(const RecoveryEntry &) const = default;
};

// The program folder's list of the recovery copies that exist, wherever they lie, so that
// start-up finds them. It is the file System/recovery.lst: two lines an entry, the copy and
// its project, spelt as the file system spells them.
class RecoveryIndex
{
public:
    explicit RecoveryIndex(const std::filesystem::path &programFolder);

    std::vector<RecoveryEntry> entries() const;
    // Lists `entry`, replacing an entry of the same copy.
    void add(const RecoveryEntry &entry);
    void remove(const std::filesystem::path &copy);

    // Where a new copy of `projectFile` goes: NAME.zor.autosave beside the project, or
    // projects/untitled.zor.autosave for a project never saved. A name that another entry
    // holds is passed over (NAME-2.zor.autosave, …), so a copy kept for later stays as it is.
    std::filesystem::path freeCopyPath(const std::filesystem::path &projectFile) const;

    // The copies to offer at start-up: those newer than their project, or whose project is
    // missing or was never saved, newest first. Entries whose copy is gone are dropped. A copy
    // older than its project is not offered but stays as it is: it may be one the user kept
    // for later before saving the project again.
    std::vector<RecoveryEntry> takeStock();

private:
    void store(const std::vector<RecoveryEntry> &entries) const;

    std::filesystem::path m_programFolder;
    std::filesystem::path m_file;
};

} // namespace zor
