/*
 * Keeps the program folder's shared list of recovery copies in System/recovery.lst and marks each
 * copy that a running studio writes by locking one byte of System/recovery.lock. Each change to
 * the list (add, remove, claim, takeStock) first takes the list lock on byte 0, then re-reads the
 * file with entries(), edits the vector and writes it back whole with store(), so studios sharing
 * the folder keep each other's entries. claim() picks an unused name and takes its hold under that
 * same lock, and hold() re-takes the hold of a copy left by an earlier run. takeStock() drops
 * entries whose copy is gone and unheld, and returns the unheld copies that hold newer work,
 * newest first.
 */
#include "recoveryindex.h"

#include "base/linefile.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace zor {
namespace {

fs::file_time_type modified(const fs::path &file)
{
    std::error_code failure;
    const fs::file_time_type time = fs::last_write_time(file, failure);
    // A time that cannot be read counts as the oldest possible. Such a copy sorts last and never
    // counts as newer than its project, while a readable copy always counts as newer than a
    // project whose time cannot be read.
    return failure ? fs::file_time_type::min() : time;
}

// A copy is worth offering when it may hold work that its project file lacks.
bool holdsNewerWork(const RecoveryEntry &entry)
{
    std::error_code failure;
    // exists() with an error code returns false on failure, so a project that cannot be checked is
    // treated as missing and its copy is offered.
    if (entry.project.empty() || !fs::exists(entry.project, failure))
        return true;
    return modified(entry.copy) > modified(entry.project);
}

// Byte 0 of the lock file guards the list; each copy's hold has a byte after it, found from the
// copy's path. Two paths meet on one byte as seldom as two 62-bit hashes agree.
constexpr long long listByte = 0;

long long holdByte(const fs::path &copy)
{
    constexpr unsigned long long holdBytes = 1ULL << 62;
    // The result lies in 1 to 2^62, so a hold never uses byte 0, the list's byte, and always fits
    // a long long.
    return 1 + static_cast<long long>(std::hash<std::string>{}(copy.string()) % holdBytes);
}

} // namespace

RecoveryIndex::RecoveryIndex(const fs::path &programFolder)
    : m_programFolder(fs::absolute(programFolder))
    , m_file(m_programFolder / "System" / "recovery.lst")
    , m_lockFile(m_programFolder / "System" / "recovery.lock")
{}

FileLock RecoveryIndex::lockList() const
{
    // A fresh program folder may have no System folder yet, and the lock is taken on a file inside
    // it.
    fs::create_directories(m_lockFile.parent_path());
    return FileLock::wait(m_lockFile, listByte);
}

std::vector<RecoveryEntry> RecoveryIndex::entries() const
{
    std::vector<RecoveryEntry> entries;
    std::error_code failure;
    // A missing list, or one whose existence cannot be checked, reads as no entries, and the lock
    // file is not touched.
    if (!fs::exists(m_file, failure))
        return entries;
    LineReader in(m_file);
    while (!in.atEnd()) {
        RecoveryEntry entry;
        // Lines are taken in pairs: four lines give two entries, and three lines give a third
        // entry with an empty project.
        entry.copy = std::string(in.nextRaw("копия для восстановления"));
        // A half-written pair cannot happen (the list is replaced whole), but a hand-edited
        // list may end after a copy; that copy then stands for no project.
        if (!in.atEnd())
            entry.project = std::string(in.nextRaw("проект копии для восстановления"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

void RecoveryIndex::store(const std::vector<RecoveryEntry> &entries) const
{
    fs::create_directories(m_file.parent_path());
    LineWriter out(m_file);
    for (const RecoveryEntry &entry : entries) {
        out.writeRaw(entry.copy.string());
        out.writeRaw(entry.project.string());
    }
    out.commit();
}

void RecoveryIndex::add(const RecoveryEntry &entry)
{
    const FileLock locked = lockList();
    std::vector<RecoveryEntry> listed = entries();
    auto same = std::find_if(listed.begin(), listed.end(),
                             [&entry](const RecoveryEntry &e) { return e.copy == entry.copy; });
    // An identical entry leaves the file unwritten. The same copy with another project is
    // overwritten where it stands, keeping its place in the list.
    if (same != listed.end() && *same == entry)
        return;
    if (same != listed.end())
        *same = entry;
    else
        listed.push_back(entry);
    store(listed);
}

void RecoveryIndex::remove(const fs::path &copy)
{
    const FileLock locked = lockList();
    std::vector<RecoveryEntry> listed = entries();
    // Every entry of that copy is erased, and the file is rewritten only when at least one was
    // erased.
    if (std::erase_if(listed, [&copy](const RecoveryEntry &e) { return e.copy == copy; }) > 0)
        store(listed);
}

HeldCopy RecoveryIndex::claim(const fs::path &projectFile)
{
    const fs::path base =
        projectFile.empty() ? m_programFolder / "projects" / "untitled.zor" : projectFile;
    const FileLock locked = lockList();
    std::vector<RecoveryEntry> listed = entries();
    // For /a/game.zor, n=1 tries /a/game.zor.autosave and n=2 tries /a/game-2.zor.autosave. The
    // loop ends only at a name that is both unlisted and free of any hold; a byte shared by two
    // paths through the hash also counts as taken.
    for (int n = 1;; ++n) {
        fs::path candidate = base;
        if (n > 1)
            candidate.replace_filename(base.stem().string() + "-" + std::to_string(n) +
                                       base.extension().string());
        // += appends to the whole path, so the project's own extension stays in front of
        // .autosave.
        candidate += ".autosave";
        if (std::any_of(listed.begin(), listed.end(),
                        [&candidate](const RecoveryEntry &e) { return e.copy == candidate; }))
            continue;
        std::optional<FileLock> held = FileLock::tryTake(m_lockFile, holdByte(candidate));
        if (!held)
            continue;
        const RecoveryEntry entry{candidate, projectFile};
        listed.push_back(entry);
        // The hold is already taken when the entry is listed, so takeStock in another studio sees
        // it as held, even though no copy has been written yet.
        store(listed);
        return {entry, std::move(*held)};
    }
}

std::optional<FileLock> RecoveryIndex::hold(const fs::path &copy)
{
    const FileLock locked = lockList();
    // Taken under the list lock so that it cannot interleave with another studio's claim or
    // takeStock.
    return FileLock::tryTake(m_lockFile, holdByte(copy));
}

std::vector<RecoveryEntry> RecoveryIndex::takeStock()
{
    std::error_code failure;
    // Checked before locking, so a folder with no list gets no lock file either.
    if (!fs::exists(m_file, failure))
        return {};
    const FileLock locked = lockList();
    std::vector<RecoveryEntry> listed = entries();
    const auto held = [this](const RecoveryEntry &e) {
        return FileLock::isHeld(m_lockFile, holdByte(e.copy));
    };
    // A held copy may not be written yet: its studio lists it first.
    if (std::erase_if(listed, [&held](const RecoveryEntry &e) {
            std::error_code missing;
            // An entry is dropped only when its copy is missing and no running studio holds it.
            return !fs::exists(e.copy, missing) && !held(e);
        }) > 0)
        store(listed);
    std::vector<RecoveryEntry> offered;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(offered),
                 [&held](const RecoveryEntry &e) { return holdsNewerWork(e) && !held(e); });
    std::stable_sort(offered.begin(), offered.end(),
                     [](const RecoveryEntry &a, const RecoveryEntry &b) {
                         // Times are read again at each comparison. The stable sort keeps list
                         // order among copies with equal times.
                         return modified(a.copy) > modified(b.copy);
                     });
    return offered;
}

} // namespace zor
