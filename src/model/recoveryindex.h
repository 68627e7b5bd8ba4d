#pragma once

#include "base/filelock.h"

#include <filesystem>
#include <optional>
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

// A copy that a running studio writes, and the hold that tells other studios so.
struct HeldCopy
{
    RecoveryEntry entry;
    FileLock hold;
};

// The program folder's list of the recovery copies that exist, wherever they lie, so that
// start-up finds them. It is the file System/recovery.lst: two lines an entry, the copy and
// its project, spelt as the file system spells them.
//
// Studios started from one program folder share the list: each change re-reads it under a lock
// (System/recovery.lock), so that no studio drops another's entries. A running studio holds its
// copy there too; the hold ends with the studio, orderly or not, so a copy is offered at
// start-up only when no running studio writes it.
class RecoveryIndex
{
public:
    explicit RecoveryIndex(const std::filesystem::path &programFolder);

    std::vector<RecoveryEntry> entries() const;
    // Lists `entry`, replacing an entry of the same copy.
    void add(const RecoveryEntry &entry);
    void remove(const std::filesystem::path &copy);

    // Lists and holds a new copy of `projectFile`, in one step so that two studios never take
    // one name: NAME.zor.autosave beside the project, or projects/untitled.zor.autosave for a
    // project never saved. A name that an entry or a hold has is passed over
    // (NAME-2.zor.autosave, …), so a copy kept for later stays as it is.
    HeldCopy claim(const std::filesystem::path &projectFile);
    // Holds a listed copy that an earlier run left; nothing when a running studio holds it.
    std::optional<FileLock> hold(const std::filesystem::path &copy);

    // The copies to offer at start-up: those newer than their project, or whose project is
    // missing or was never saved, newest first. Entries whose copy is gone are dropped. A copy
    // older than its project is not offered but stays as it is: it may be one the user kept
    // for later before saving the project again. Copies that running studios hold are neither
    // offered nor dropped.
    std::vector<RecoveryEntry> takeStock();

private:
    // Held while the list is read, changed and replaced.
    FileLock lockList() const;
    void store(const std::vector<RecoveryEntry> &entries) const;

    std::filesystem::path m_programFolder;
    std::filesystem::path m_file;
    std::filesystem::path m_lockFile;
};

} // namespace zor
