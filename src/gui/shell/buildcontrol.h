#pragma once

#include "events/foreigncodeallowance.h"
#include "model/programfolders.h"
#include "model/settingsfile.h"

#include <QObject>

#include <memory>

class QStatusBar;
class QWidget;

namespace zor {
class BuildPaths;
class BuildPipeline;
class WarmEmulator;
struct BuildResult;
} // namespace zor

namespace zor::gui {

class ProjectDocument;
class TfrmConsole;
class UserPrompts;

// Building and running the open project's game: the console with its build service, the
// conversion and the tools run there while the window stays usable, the emulator kept warm
// between runs, and the foreign code the user allowed in this session.
class BuildControl : public QObject
{
public:
    // The console and the conversion strip open over `window`; `settings` are the window's,
    // read at each build. The window outlives this.
    BuildControl(ProjectDocument &document, UserPrompts &prompts, const ProgramFolders &folders,
                 const Settings &settings, QStatusBar &status, QWidget *window);
    ~BuildControl() override;

    TfrmConsole &console() { return *m_console; }
    BuildPipeline &pipeline() { return *m_pipeline; }

    // Starts the console's command processor; without one the studio still edits projects and
    // building reports why it cannot run.
    void startConsole();
    // Converts the project and builds the game's archive.
    void compile();
    // Opens the built archive in the emulator.
    void runGame();
    // Deletes build leftovers from the program folder.
    void cleanBuildOutput();

private:
    // Where the build of the open project reads and writes; refuses an unusable MIDlet name.
    BuildPaths buildPaths() const;
    void buildStarted();
    void buildFinished(const BuildResult &result);

    ProjectDocument &m_document;
    UserPrompts &m_prompts;
    const ProgramFolders &m_folders;
    const Settings &m_settings;
    QStatusBar &m_status;
    QWidget *m_window;
    TfrmConsole *m_console;
    BuildPipeline *m_pipeline;
    std::unique_ptr<WarmEmulator> m_emulator;
    // The foreign code the user allowed for this project in this session.
    ForeignCodeAllowance m_foreignAllowance;
};

} // namespace zor::gui
