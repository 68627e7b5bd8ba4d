#include "recoverycopy.h"

#include "projectfile.h"

#include <system_error>

namespace fs = std::filesystem;

namespace zor {

RecoveryCopy::RecoveryCopy(const fs::path &programFolder)
    : m_index(programFolder)
{}

void RecoveryCopy::write(const Project &project)
{
    const fs::path projectFile = project.projectFile;
    if (m_live && m_live->project != projectFile)
        remove();
    if (!m_live) {
        HeldCopy claimed = m_index.claim(projectFile);
        m_live = claimed.entry;
        m_hold = std::move(claimed.hold);
    }
    // The folder may be gone (the projects/ folder of a fresh program folder, or a project's
    // folder deleted meanwhile): the work is kept all the same.
    fs::create_directories(m_live->copy.parent_path());
    saveProject(project, m_live->copy);
}

void RecoveryCopy::remove()
{
    if (!m_live)
        return;
    std::error_code failure;
    fs::remove(m_live->copy, failure);
    m_index.remove(m_live->copy);
    // Let go last: no other studio may see the entry unheld while it is still listed.
    m_hold.reset();
    m_live.reset();
}

void RecoveryCopy::adopt(const RecoveryEntry &entry)
{
    if (m_live && m_live->copy != entry.copy)
        remove();
    if (!m_live)
        m_hold = m_index.hold(entry.copy);
    if (m_hold)
        m_live = entry;
}

void standForOriginalFile(Project &project, const RecoveryEntry &entry)
{
    project.projectFile = entry.project.string();
    if (!entry.project.empty())
        project.projectDir = entry.project.parent_path().string();
}

} // namespace zor
