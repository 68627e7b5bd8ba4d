#pragma once

#include "project.h"
#include "recoveryindex.h"

#include <filesystem>
#include <optional>

namespace zor {

// The recovery copy of the project that this run edits. The caller runs its operations one
// at a time (the studio does so on one worker thread).
class RecoveryCopy
{
public:
    explicit RecoveryCopy(const std::filesystem::path &programFolder);

    // Writes `project` as the copy of its project file, replacing this run's previous copy.
    // The index lists the copy before it is written, so that start-up finds it even when the
    // program stops during the write; the copy itself is replaced atomically. The copy is held
    // until remove() or the end of this object, so that other studios leave it alone.
    void write(const Project &project);
    // Removes this run's copy and its entry; there may be none.
    void remove();
    // Takes a copy that an earlier run left as this run's own (its project was restored): the
    // next write replaces it and remove() deletes it. A copy that another running studio took
    // meanwhile stays that studio's: the next write makes a copy of this run's own.
    void adopt(const RecoveryEntry &entry);

    const std::optional<RecoveryEntry> &live() const { return m_live; }

private:
    RecoveryIndex m_index;
    std::optional<RecoveryEntry> m_live;
    std::optional<FileLock> m_hold; // of m_live's copy
};

// A project read from a recovery copy stands for the file the copy was made from (none for a
// project never saved), so that saving writes there and not over the copy.
void standForOriginalFile(Project &project, const RecoveryEntry &entry);

} // namespace zor
