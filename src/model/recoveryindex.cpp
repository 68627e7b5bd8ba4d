#include "recoveryindex.h"

#include "base/linefile.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace zor {
namespace {

fs::file_time_type modified(const fs::path &file)
{
    std::error_code failure;
    const fs::file_time_type time = fs::last_write_time(file, failure);
    return failure ? fs::file_time_type::min() : time;
}

// A copy is worth offering when it may hold work that its project file lacks.
bool holdsNewerWork(const RecoveryEntry &entry)
{
    std::error_code failure;
    if (entry.project.empty() || !fs::exists(entry.project, failure))
        return true;
    return modified(entry.copy) > modified(entry.project);
}

} // namespace

RecoveryIndex::RecoveryIndex(const fs::path &programFolder)
    : m_programFolder(fs::absolute(programFolder))
    , m_file(m_programFolder / "System" / "recovery.lst")
{}

std::vector<RecoveryEntry> RecoveryIndex::entries() const
{
    std::vector<RecoveryEntry> entries;
    std::error_code failure;
    if (!fs::exists(m_file, failure))
        return entries;
    LineReader in(m_file);
    while (!in.atEnd()) {
        RecoveryEntry entry;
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
    std::vector<RecoveryEntry> listed = entries();
    auto same = std::find_if(listed.begin(), listed.end(),
                             [&entry](const RecoveryEntry &e) { return e.copy == entry.copy; });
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
    std::vector<RecoveryEntry> listed = entries();
    if (std::erase_if(listed, [&copy](const RecoveryEntry &e) { return e.copy == copy; }) > 0)
        store(listed);
}

fs::path RecoveryIndex::freeCopyPath(const fs::path &projectFile) const
{
    const fs::path base =
        projectFile.empty() ? m_programFolder / "projects" / "untitled.zor" : projectFile;
    const std::vector<RecoveryEntry> listed = entries();
    for (int n = 1;; ++n) {
        fs::path candidate = base;
        if (n > 1)
            candidate.replace_filename(base.stem().string() + "-" + std::to_string(n) +
                                       base.extension().string());
        candidate += ".autosave";
        if (std::none_of(listed.begin(), listed.end(),
                         [&candidate](const RecoveryEntry &e) { return e.copy == candidate; }))
            return candidate;
    }
}

std::vector<RecoveryEntry> RecoveryIndex::takeStock()
{
    std::vector<RecoveryEntry> listed = entries();
    if (std::erase_if(listed, [](const RecoveryEntry &e) {
            std::error_code failure;
            return !fs::exists(e.copy, failure);
        }) > 0)
        store(listed);
    std::vector<RecoveryEntry> offered;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(offered), holdsNewerWork);
    std::stable_sort(offered.begin(), offered.end(),
                     [](const RecoveryEntry &a, const RecoveryEntry &b) {
                         return modified(a.copy) > modified(b.copy);
                     });
    return offered;
}

} // namespace zor
