#pragma once

#include "gui/dialogs/tfmsetup_ur.h"
#include "gui/document/editplace.h"
#include "model/programfolders.h"
#include "model/project.h"
#include "model/settingsfile.h"
#include "studiocommands.h"

#include <QWidget>

namespace zor {
class BuildPipeline;
} // namespace zor

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDialog;
class QFrame;
class QMenu;
class QStatusBar;
class QToolButton;

namespace zor::gui {

class BuildControl;
class ProjectDocument;
class ProjectFiles;
class TFrLevelEditor;
class TFrEventsEditor;
class TFrScriptEditor;
class TfrLayers;
class TfrNewAct;
class TfrObjects;
class TabStrip;
class TfrNewFon;
class TfrmConsole;
class TfrRed_gener;
class TrajectoryOverlay;
class UserPrompts;
struct TabEntry;

struct StartupOptions
{
    // Where the studio reads its templates and toolkit and writes everything else.
    ProgramFolders folders{std::filesystem::path()};
    // The five-second picture before the window opens.
    bool showSplash = true;
    // Who answers the window's questions; null for the real dialogs.
    UserPrompts *prompts = nullptr;
};

// The work panels under the tab strip; at most one of the first four is visible at a time.
enum class WorkPanel
{
    Level,
    Fon,
    Active,
    Text,
    Events
};

// The studio's single main window: command bars and menus, the tab strip, the levels column,
// the layers and objects panels, the work panels and the status bar. It owns the project
// document and the settings for the whole run.
class TMainform : public QWidget
{
public:
    // Sizes of the fixed parts of the window.
    static constexpr int topBarHeight = 25;
    static constexpr int commandBarHeight = 86;
    static constexpr int levelsColumnWidth = 160;
    static constexpr int objectsColumnWidth = 161;

    explicit TMainform(StartupOptions options);
    ~TMainform() override;

    ProjectDocument &document() { return *m_document; }
    UserPrompts &prompts() { return *m_prompts; }
    const Project &project() const;
    const Settings &settings() const { return m_settings; }
    const ProgramFolders &folders() const { return m_folders; }
    int currentObject() const;
    QAction *action(Command command) const { return m_actions.at(size_t(command)); }
    TabStrip &tabStrip() { return *m_tabs; }
    QWidget *workPanel(WorkPanel panel) const;
    QWidget *levelsColumn() const;
    TFrScriptEditor &levelsList() { return *m_levelsList; }
    TfrObjects &objectsList() { return *m_objectsList; }
    TfrLayers &layerFilter() { return *m_layerFilter; }
    TFrEventsEditor &eventsEditor() { return *m_eventsEditor; }
    TfrNewAct &activeEditor() { return *m_activeEditor; }
    QWidget *layersPanel() const;
    QWidget *objectsPanel() const;
    TfrmConsole &console();
    // The level canvas on the level panel, its trajectory mode and the trajectory panel that
    // shows with it.
    TFrLevelEditor &levelEditor() { return *m_levelEditor; }
    TrajectoryOverlay &trajectoryOverlay() { return *m_trajectoryOverlay; }
    TfrRed_gener &trajectoryPanel() { return *m_trajectoryPanel; }
    QStatusBar *statusBar() const { return m_status; }
    TfrNewFon &fonEditor() { return *m_fonEditor; }
    BuildPipeline &buildPipeline();

    // The project commands. Each reports a failure to the user and keeps the project as it
    // was; each returns whether it did its work. New and open first offer to save a modified
    // project.
    void newProjectFromToolbar();
    void newProjectFromMenu();
    bool openProject(bool unlockAfterwards);
    // Opens a given file (as from the command line), after offering to save a modified project.
    bool openProjectFile(const std::filesystem::path &file);
    bool save();
    bool saveAs();

    // Converts the project and builds the game's archive; the tools run in the console while
    // the window stays usable.
    void compile();
    // Opens the built archive in the emulator.
    void runGame();
    // Deletes build leftovers from the program folder.
    void cleanBuildOutput();

    void openEventsTab();
    // Shows a level in the level panel under its own tab.
    void openLevel(int level);
    // Shows a definition's editor under its own tab.
    void openObject(ObjectKind kind, int slot);
    // Deletes a definition once the user agrees, told what goes with it and which events name
    // it.
    void deleteObject(ObjectKind kind, int slot);
    // Deletes a level; when events name it, only once the user agrees, told which.
    void deleteLevel(int level);
    // Uses the settings written by the settings dialog from now on.
    void applySettings(const Settings &settings);
    // Shows the levels column and the panels beside it once there is a project folder.
    void unlock();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    void buildTopBar();
    void buildCommandBar();
    void buildPanels();
    void buildLevelEditor();
    void buildEventsEditor();
    void arrange();
    void readSettings();
    QMenu *addMenuButton(const QString &caption, int index);
    void showMenuUnderButton(QMenu *menu, QToolButton *button);

    friend const std::vector<CommandDefinition> &studioCommands();

    void showTab(int tab);
    // Keeps the tabs on the levels and definitions they show when those move or go, and their
    // captions on their names.
    void followNumbers();
    // After the tabs followed new numbers: the object editors show the selected tab's object at
    // its number (the document's current level follows its level by itself).
    void keepSelectedObject();
    void refreshTabCaptions();
    void hideWorkPanels();
    void setProjectTitle();
    // Shows again what an undo or redo changed.
    void revisit(const EditPlace &place);
    void showHistory();

    void showNameDialog(CreatedKind kind);
    void showLevelProperties(int level);
    void showSettingsDialog();
    void showMidletDialog();
    void showAboutBox();
    void showSourceEditor();
    // «Создать» › «Фоновый объект» / «Активный объект»: the editor of that kind on the current
    // object, under the object's tab.
    void showEditorOfCurrentObject(ObjectKind kind);
    void showKindInList(ObjectKind kind);
    // The «×» of an editor panel: closes the tab whose work it shows.
    void closeShownTab();
    void openProductPage();

    ProgramFolders m_folders;
    std::unique_ptr<UserPrompts> m_ownPrompts;
    UserPrompts *m_prompts = nullptr;
    ProjectDocument *m_document = nullptr;
    Settings m_settings;
    std::vector<QAction *> m_actions; // by Command
    QDialog *m_history = nullptr;

    QFrame *m_topBar = nullptr;
    QFrame *m_commandBar = nullptr;
    QToolButton *m_logo = nullptr;
    TabStrip *m_tabs = nullptr;
    QFrame *m_levelsColumn = nullptr;
    TFrScriptEditor *m_levelsList = nullptr;
    TfrObjects *m_objectsList = nullptr;
    TfrLayers *m_layerFilter = nullptr;
    TFrLevelEditor *m_levelEditor = nullptr;
    TFrEventsEditor *m_eventsEditor = nullptr;
    TfrNewAct *m_activeEditor = nullptr;
    QFrame *m_layersPanel = nullptr;
    QFrame *m_objectsPanel = nullptr;
    std::array<QFrame *, 5> m_workPanels{};
    QStatusBar *m_status = nullptr;
    // The level editor's last note (what lies under the pointer, a moved point): it belongs to
    // the level on show and goes when another tab is shown.
    QString m_levelNote;
    TrajectoryOverlay *m_trajectoryOverlay = nullptr;
    TfrRed_gener *m_trajectoryPanel = nullptr;
    TfrNewFon *m_fonEditor = nullptr;
    std::unique_ptr<ProjectFiles> m_files;
    std::unique_ptr<BuildControl> m_build;
    // What the status bar says of the open project's foreign code, or nothing.
    QString m_foreignNote;
};

} // namespace zor::gui
