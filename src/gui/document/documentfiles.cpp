/*
 * Replaces, reads, writes and configures the whole project held by the document. New and opened
 * projects both pass through replaceProject, which swaps the contents in place and resets the undo
 * stack and view state. Saving records the file's absolute path and marks the document clean.
 * m_modifiedWithoutStep marks changes that have no undo step, and updateModified is called after
 * each change to it. MIDlet name, vendor, version and icon are edited together as one undo step.
 */
#include "projectdocument.h"

#include "editing/definitiondefaults.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/validation.h"
#include "projectdocumentsteps.h"

#include <QUndoStack>

namespace zor::gui {
namespace {

// The MIDlet's name, vendor, version and icon, saved for undo.
struct MidletIdentity
{
    std::string name;
    std::string vendor;
    std::string version;
    std::string icon;

    static MidletIdentity of(const Project &project)
    {
        return {project.midletName, project.midletVendor, project.midletVersion,
                project.midletIcon};
    }
    void restore(Project &project) const
    {
        project.midletName = name;
        project.midletVendor = vendor;
        project.midletVersion = version;
        project.midletIcon = icon;
    }
    bool operator==(const MidletIdentity &) const = default;
};

} // namespace

void ProjectDocument::replaceProject(std::unique_ptr<Project> project)
{
    // The project object stays the same, so that what views hold of project() stays valid.
    *m_project = std::move(*project);
    // Earlier steps refer to the replaced contents, so they are dropped and the new contents count
    // as unmodified; the level armed for placement is cleared.
    m_undoStack->clear();
    m_modifiedWithoutStep = false;
    m_view.armedLevel = 0;
    m_view.currentLevel = openingLevel(*m_project);
    setCurrentObject(0);
    emit projectReplaced();
    emit currentLevelChanged(m_view.currentLevel);
    updateModified();
}

std::unique_ptr<Project> ProjectDocument::startupProject(NewProjectKind kind) const
{
    auto project = std::make_unique<Project>();
    // The settings' colour and tool paths are applied last, so they win over the startup values
    // and the toolbar variant.
    applyStartupValues(*project, m_homeFolder);
    if (kind == NewProjectKind::Toolbar)
        newProjectFromToolbar(*project);
    project->bgColor = m_settings.bgColor;
    project->jdkPath = m_settings.jdkPath;
    project->wtkPath = m_settings.wtkPath;
    return project;
}

void ProjectDocument::newProject(NewProjectKind kind)
{
    replaceProject(startupProject(kind));
}

std::unique_ptr<Project> ProjectDocument::readFile(const std::filesystem::path &file) const
{
    // A fresh project, so that nothing of the previous one shows through the rows the file
    // does not fill.
    std::unique_ptr<Project> read = startupProject(NewProjectKind::Menu);
    // Loading, normalising definitions and refreshing placement sizes all work on the fresh
    // object; an exception from any of them leaves openFile before replaceProject runs, so the
    // open project stays as it was.
    loadProject(*read, file);
    normaliseDefinitions(*read);
    refreshPlacementSizes(*read);
    return read;
}

void ProjectDocument::openFile(const std::filesystem::path &file)
{
    replaceProject(readFile(file));
}

void ProjectDocument::saveTo(const std::filesystem::path &file)
{
    // The path is recorded and the document marked saved only after saveProject returns; a failed
    // save changes neither.
    saveProject(*m_project, file);
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    m_project->projectFile = absolute.string();
    m_project->projectDir = absolute.parent_path().string();
    markSaved();
    emit projectValuesChanged();
}

std::optional<std::string> ProjectDocument::saveAsChosen(const std::filesystem::path &file)
{
    const std::string named = midletNameOfFile(file.stem().string());
    // The name is taken from the file only while the project has the default MIDlet name and the
    // file's stem gives a non-empty, different name; otherwise the save is plain and nullopt is
    // returned.
    if (!hasDefaultMidletName(*m_project) || named.empty() || named == m_project->midletName) {
        saveTo(file);
        return std::nullopt;
    }
    const std::string previous = m_project->midletName;
    m_project->midletName = named;
    try {
        saveTo(file);
    } catch (...) {
        m_project->midletName = previous;
        throw;
    }
    return named;
}

void ProjectDocument::markModified()
{
    m_modifiedWithoutStep = true;
    updateModified();
}

void ProjectDocument::markSaved()
{
    m_modifiedWithoutStep = false;
    // setClean makes the current undo index the saved one, so undoing or redoing away from it
    // marks the document modified again.
    m_undoStack->setClean();
    updateModified();
}

void ProjectDocument::applySettings(const Settings &settings)
{
    m_settings = settings;
    // The project file stores the background colour once per level.
    if (m_project->bgColor != settings.bgColor && m_project->levelCount > 0)
        m_modifiedWithoutStep = true;
    // The JDK and WTK paths are written without marking the project modified.
    m_project->bgColor = settings.bgColor;
    m_project->jdkPath = settings.jdkPath;
    m_project->wtkPath = settings.wtkPath;
    emit projectValuesChanged();
    updateModified();
}

void ProjectDocument::setMidletIdentity(const std::string &name, const std::string &vendor,
                                        const std::string &version, const std::string &icon)
{
    const MidletIdentity wanted{name, vendor, version, icon};
    // Comparing all four fields with the defaulted == skips the step when nothing differs; the
    // place {} is the project as a whole.
    if (wanted == MidletIdentity::of(*m_project))
        return;
    editStates<MidletIdentity>(
        "Настройки мидлета", {}, &MidletIdentity::of,
        [&wanted](Project &project) { wanted.restore(project); },
        [](ProjectDocument &document) { emit document.projectValuesChanged(); });
}

} // namespace zor::gui
