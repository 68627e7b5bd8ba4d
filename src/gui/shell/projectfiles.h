#pragma once

#include "model/programfolders.h"

#include <filesystem>
#include <functional>

class QStatusBar;

namespace zor::gui {

class ProjectDocument;
class UserPrompts;

// The open project's file: a new project, opening, saving under its name or another, and the
// offer to save a modified project before it is replaced or closed. Each command reports a
// failure to the user, keeps the project as it was and returns whether it did its work.
class ProjectFiles
{
public:
    // `unlock` shows the window's project panels once a project has a folder.
    ProjectFiles(ProjectDocument &document, UserPrompts &prompts, const ProgramFolders &folders,
                 QStatusBar &status, std::function<void()> unlock);

    void newFromToolbar();
    void newFromMenu();
    bool open(bool unlockAfterwards);
    // Opens a given file (as from the command line).
    bool openFile(const std::filesystem::path &file);
    bool save();
    bool saveAs();
    // Offers to save a modified project before it is replaced or closed; false when the user
    // cancels or the save failed.
    bool settleUnsavedChanges();

private:
    bool read(const std::filesystem::path &file, bool unlockAfterwards);
    bool saveProject(bool askForFile);

    ProjectDocument &m_document;
    UserPrompts &m_prompts;
    const ProgramFolders &m_folders;
    QStatusBar &m_status;
    std::function<void()> m_unlock;
};

} // namespace zor::gui
