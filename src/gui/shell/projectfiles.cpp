/*
 * Carries out the project file commands. Each command first passes settleUnsavedChanges, which
 * returns true only when the current project may be replaced. Reading and writing run inside
 * reportFailure, so an exception becomes a shown error and a false result. m_unlock runs after a
 * new project from the menu, and after a successful read when the caller asks for it.
 */
#include "projectfiles.h"

#include "base/messages.h"
#include "events/valuedialogs.h"
#include "gui/common/userprompts.h"
#include "gui/document/projectdocument.h"

#include <QStatusBar>

#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace zor::gui {

ProjectFiles::ProjectFiles(ProjectDocument &document, UserPrompts &prompts,
                           const ProgramFolders &folders, QStatusBar &status,
                           std::function<void()> unlock)
    : m_document(document)
    , m_prompts(prompts)
    , m_folders(folders)
    , m_status(status)
    , m_unlock(std::move(unlock))
{}

bool ProjectFiles::settleUnsavedChanges()
{
    // An unmodified project passes without a prompt.
    if (!m_document.isModified())
        return true;
    switch (m_prompts.saveChanges()) {
    case SaveAnswer::Save:
        // The result is the save's own. A cancelled save dialog or a failed write returns false,
        // so nothing replaces the project.
        return save();
    case SaveAnswer::DontSave:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void ProjectFiles::newFromToolbar()
{
    // Unlike newFromMenu, this never calls m_unlock.
    if (settleUnsavedChanges())
        m_document.newProject(NewProjectKind::Toolbar);
}

void ProjectFiles::newFromMenu()
{
    if (!settleUnsavedChanges())
        return;
    m_document.newProject(NewProjectKind::Menu);
    m_unlock();
}

bool ProjectFiles::open(bool unlockAfterwards)
{
    if (!settleUnsavedChanges())
        return false;
    const std::optional<fs::path> file = m_prompts.projectToOpen(m_folders.projects());
    // A cancelled dialog returns false without reading anything.
    return file && read(*file, unlockAfterwards);
}

bool ProjectFiles::openFile(const fs::path &file)
{
    return settleUnsavedChanges() && read(file, true);
}

bool ProjectFiles::read(const fs::path &file, bool unlockAfterwards)
{
    // A file that cannot be read leaves the open project exactly as it was.
    if (!m_prompts.reportFailure([this, &file] { m_document.openFile(file); }))
        return false;
    if (unlockAfterwards)
        m_unlock();
    return true;
}

bool ProjectFiles::save()
{
    return saveProject(false);
}

bool ProjectFiles::saveAs()
{
    return saveProject(true);
}

bool ProjectFiles::saveProject(bool askForFile)
{
    std::optional<fs::path> target;
    // A plain save of a project that already has a file writes there. Save As, or a project with
    // no file yet, asks for a target.
    if (!askForFile && !m_document.projectFile().empty())
        target = m_document.projectFile();
    else
        target = m_prompts.projectToSave(m_folders.projects());
    if (!target)
        return false;
    // The project takes the file's name only once the file is written. Its sounds live in its
    // folder, so they go along into another one.
    const std::string previousDir = m_document.project().projectDir;
    // True when the target came from the dialog. Only then is saveAsChosen used, and the MIDlet
    // name it may derive from the file is shown in the status bar.
    const bool chosen = askForFile || m_document.projectFile().empty();
    return m_prompts.reportFailure([this, &target, &previousDir, chosen] {
        if (!chosen) {
            m_document.saveTo(*target);
        } else if (const std::optional<std::string> named = m_document.saveAsChosen(*target)) {
            m_status.showMessage(
                QString::fromStdString(message(Msg::MidletNamedAfterFile, *named)));
        }
        // An empty previous folder means the project was never saved, so there are no sounds to
        // carry.
        if (!previousDir.empty())
            carrySounds(previousDir, m_document.project().projectDir);
    });
}

} // namespace zor::gui
