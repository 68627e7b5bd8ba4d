/*
 * The studio's main window: it builds the side columns, the five work panels with their editors,
 * the actions, the menu row and the command bar, then lays them out in one vertical layout. Tabs
 * in the TabStrip pick which work panel shows, and showTab points the document at the tab's level
 * or object. Document signals about renumbered, removed or inserted levels and definitions are
 * passed on to the tabs, so each tab keeps naming the same item. File and build commands are
 * forwarded to ProjectFiles and BuildControl. The constructor's order matters: m_status must exist
 * before those two helpers take it, and the actions must exist before any bar or menu fetches
 * them.
 */
#include "tmainform.h"

#include "base/messages.h"
#include "buildcontrol.h"
#include "commandgroup.h"
#include "defaultcursor.h"
#include "dialogprompts.h"
#include "editing/definitionuse.h"
#include "events/eventreferences.h"
#include "events/foreigncode.h"
#include "gui/active/tfrnewact.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/common/artwork.h"
#include "gui/common/qtbridge.h"
#include "gui/dialogs/fieldundokeys.h"
#include "gui/dialogs/tfmsave_pr.h"
#include "gui/dialogs/tfmsetup_ur.h"
#include "gui/document/projectdocument.h"
#include "gui/events/tfreventseditor.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/levels/tfrscripteditor.h"
#include "gui/objects/tfrlayers.h"
#include "gui/objects/tfrobjects.h"
#include "gui/trajectories/tfrred_gener.h"
#include "gui/trajectories/trajectoryoverlay.h"
#include "projectfiles.h"
#include "tabstrip.h"
#include "tsplashform.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace fs = std::filesystem;

namespace zor::gui {
namespace {

// Size of the logo picture, which sits in the window's top-left corner over the menu row and the
// command bar; barsLeft starts 6 pixels past its width, at 116.
constexpr int logoWidth = 110;
constexpr int logoHeight = 108;
// Where the menu buttons and the command groups begin, clear of the logo.
constexpr int barsLeft = logoWidth + 6;
// Smallest size of each menu button in the top row; buttons are also given a fixed size policy, so
// they do not stretch.
constexpr int menuButtonWidth = 89;
constexpr int menuButtonHeight = 22;
// What the work area leaves between itself and the layers and objects column.
constexpr int workAreaGap = 2;
// Fixed height of the layers panel at the top of the right column; the objects panel below it
// takes the rest of the column's height.
constexpr int layersPanelHeight = 145;
// Y position where the trajectory panel is placed over the levels column, inside the logo's
// 108-pixel height, so the two overlap.
constexpr int trajectoryPanelTop = 90;
// Used for the window palette's Window role; the status bar's style sheet repeats the same colour
// as a literal, so a change must be made in both places.
constexpr QRgb windowColour = 0xBFDAFF; // 0x00FFDABF in the project's BGR order

// One captioned group of commands on the command bar; buildCommandBar turns each into a widget
// through commandGroup().
struct CommandGroup
{
    const char *caption;
    std::vector<Command> commands;
};

// A styled frame that paints its own background; callers then choose its background role and
// usually hide it.
QFrame *panel(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    return frame;
}

// The events that name a level or an object, a line each with its number and condition; empty
// when none does.
std::string namingEvents(const Project &project, ReferenceKind kind, int number)
{
    // The lines are joined with a newline between them, so the result has no leading or trailing
    // newline and stays empty when no event matches.
    std::string lines;
    for (const int event : eventsNaming(project, kind, number))
        lines += (lines.empty() ? "" : "\n") +
                 message(Msg::NamingEvent, event, project.events[event].condText);
    return lines;
}

} // namespace

// Callers may pass their own prompts (options.prompts); when they do not, the window makes and
// owns a DialogPrompts. Either way m_prompts is usable before anything else is built.
TMainform::TMainform(StartupOptions options)
    : m_folders(std::move(options.folders))
    , m_prompts(options.prompts)
{
    // m_ownPrompts keeps the owned DialogPrompts alive for the window's lifetime, while m_prompts
    // points at whichever prompts are in use.
    if (!m_prompts) {
        m_ownPrompts = std::make_unique<DialogPrompts>(this);
        m_prompts = m_ownPrompts.get();
    }
    setObjectName("TMainform");
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(windowColour));
    setPalette(colours);
    setAutoFillBackground(true);

    // The document starts with the user's home folder as its base path.
    m_document = new ProjectDocument(QDir::homePath().toStdString(), this);
    buildPanels();
    // Both helpers dereference m_status, so they must be made after buildPanels. ProjectFiles gets
    // unlock as a callback; unlock only shows the columns once the project has a folder.
    m_files = std::make_unique<ProjectFiles>(*m_document, *m_prompts, m_folders, *m_status,
                                             [this] { unlock(); });
    m_build = std::make_unique<BuildControl>(*m_document, *m_prompts, m_folders, m_settings,
                                             *m_status, this);
    // Actions come before the top bar, the command bar and FieldUndoKeys, since all three fetch
    // actions by command.
    buildActions();
    buildTopBar();
    buildCommandBar();
    // Both helpers are parented to the window, so Qt deletes them with it.
    new DefaultCursor(this);
    new FieldUndoKeys(this, action(Command::Undo), action(Command::Redo));
    // The title is rewritten when the modified flag changes, when a project is loaded, and when
    // project values change.
    connect(m_document, &ProjectDocument::modifiedChanged, this, &TMainform::setProjectTitle);
    connect(m_document, &ProjectDocument::projectReplaced, this, &TMainform::setProjectTitle);
    connect(m_document, &ProjectDocument::projectValuesChanged, this, &TMainform::setProjectTitle);
    connect(m_document, &ProjectDocument::editRevisited, this, &TMainform::revisit);
    // The splash is modal, and runs before the window is sized and laid out.
    if (options.showSplash)
        TSplashForm(this).exec();

    setMinimumSize(640, 480);
    resize(1292, 776);
    arrange();
    // Settings are read after the layout exists and before the console starts. Any problems in
    // them are reported through the prompts.
    readSettings();
    m_build->startConsole();
    // All work panels start hidden. The columns show only if the loaded project already has a
    // folder. The title comes last, so its status text is what is left in the status bar.
    hideWorkPanels();
    unlock();
    setProjectTitle();
}

TMainform::~TMainform() = default;

const Project &TMainform::project() const
{
    return m_document->project();
}

int TMainform::currentObject() const
{
    return m_document->currentObject();
}

// Indexes m_workPanels by the enum's value, with no range check, so each WorkPanel value must be a
// valid index.
QWidget *TMainform::workPanel(WorkPanel panel) const
{
    return m_workPanels[size_t(panel)];
}

QWidget *TMainform::levelsColumn() const
{
    return m_levelsColumn;
}

QWidget *TMainform::layersPanel() const
{
    return m_layersPanel;
}

QWidget *TMainform::objectsPanel() const
{
    return m_objectsPanel;
}

// Builds every panel, list and editor, all hidden at first. m_objectsList must exist before
// buildLevelEditor and buildEventsEditor, since both read its mode. followNumbers runs last, once
// m_tabs exists.
void TMainform::buildPanels()
{
    m_levelsColumn = panel(this, "levelsColumn");
    m_layersPanel = panel(this, "layersPanel");
    m_objectsPanel = panel(this, "objectsPanel");
    // Panel i gets the name at index i, and the loop reads one name per entry of m_workPanels, so
    // this array needs at least that many names.
    const char *const names[] = {"levelPanel", "fonPanel", "activePanel", "textPanel",
                                 "eventsPanel"};
    for (size_t i = 0; i < m_workPanels.size(); ++i) {
        m_workPanels[i] = panel(this, names[i]);
        m_workPanels[i]->setBackgroundRole(QPalette::Base);
        m_workPanels[i]->hide();
    }
    // The side columns stay hidden until unlock finds a project folder.
    for (QFrame *column : {m_levelsColumn, m_layersPanel, m_objectsPanel}) {
        column->setBackgroundRole(QPalette::Base);
        column->hide();
    }
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    m_status->setAutoFillBackground(true);
    // The colour here is the same as windowColour, so the status bar blends with the window.
    m_status->setStyleSheet("QStatusBar { background: #bfdaff; border-top: 1px solid #8fb0dc; }");
    m_tabs = new TabStrip(this);
    // Every selection in the strip, including the -1 sent when the last tab closes, goes through
    // showTab.
    connect(m_tabs, &TabStrip::tabSelected, this, &TMainform::showTab);

    // The levels list fills its column with no margin; its open, properties and delete requests
    // come back to this window.
    m_levelsList = new TFrScriptEditor(*m_document, m_levelsColumn);
    auto *levels = new QVBoxLayout(m_levelsColumn);
    levels->setContentsMargins(0, 0, 0, 0);
    levels->addWidget(m_levelsList);
    connect(m_levelsList, &TFrScriptEditor::openRequested, this, &TMainform::openLevel);
    connect(m_levelsList, &TFrScriptEditor::propertiesRequested, this,
            &TMainform::showLevelProperties);
    connect(m_levelsList, &TFrScriptEditor::deleteRequested, this, &TMainform::deleteLevel);

    m_layerFilter = new TfrLayers(*m_document, m_layersPanel);
    m_objectsList = new TfrObjects(*m_document, m_objectsPanel);
    auto *objects = new QVBoxLayout(m_objectsPanel);
    objects->setContentsMargins(0, 0, 0, 0);
    objects->addWidget(m_objectsList);
    connect(m_objectsList, &TfrObjects::openRequested, this, &TMainform::openObject);
    connect(m_objectsList, &TfrObjects::deleteRequested, this, &TMainform::deleteObject);

    m_trajectoryOverlay = new TrajectoryOverlay(*m_document, this);
    m_trajectoryPanel = new TfrRed_gener(*m_document, *m_trajectoryOverlay, this);
    // The active editor is parented to its panel directly. The fon editor below has no parent at
    // first; adding it to the Fon panel's layout makes that panel its parent.
    m_activeEditor =
        new TfrNewAct(*m_document, *m_prompts, m_folders.images(), workPanel(WorkPanel::Active));
    auto *active = new QVBoxLayout(workPanel(WorkPanel::Active));
    active->setContentsMargins(0, 0, 0, 0);
    active->addWidget(m_activeEditor);
    connect(m_activeEditor, &TfrNewAct::closeRequested, this, &TMainform::closeShownTab);
    m_fonEditor = new TfrNewFon(*m_document, *m_prompts, m_folders.images());
    auto *fon = new QVBoxLayout(workPanel(WorkPanel::Fon));
    fon->setContentsMargins(0, 0, 0, 0);
    fon->addWidget(m_fonEditor);
    // This connects through the base class signal ObjectEditorFrame::closeRequested, and, like
    // every other editor's close request, it closes the tab on show.
    connect(m_fonEditor, &ObjectEditorFrame::closeRequested, this, &TMainform::closeShownTab);
    buildLevelEditor();
    buildEventsEditor();
    followNumbers();
}

// Puts the level editor into the Level panel and hands it the trajectory overlay. Its canvas shows
// the same object kind as the objects list, both now and after each mode change.
void TMainform::buildLevelEditor()
{
    QWidget *levelPanel = workPanel(WorkPanel::Level);
    m_levelEditor = new TFrLevelEditor(*m_document, levelPanel);
    auto *layout = new QVBoxLayout(levelPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_levelEditor);
    m_levelEditor->setOverlay(m_trajectoryOverlay);
    m_levelEditor->canvas()->setShownKind(m_objectsList->mode());
    connect(m_objectsList, &TfrObjects::modeChanged, m_levelEditor->canvas(),
            &LevelCanvas::setShownKind);
    // The last level-editor message is kept in m_levelNote, so showTab can later clear that
    // message without touching any other.
    connect(m_levelEditor, &TFrLevelEditor::statusMessage, m_status, [this](const QString &text) {
        m_levelNote = text;
        m_status->showMessage(text);
    });
    connect(m_levelEditor, &TFrLevelEditor::closeRequested, this, &TMainform::closeShownTab);
}

// The events editor can save the project through a callback that calls save(). Its status messages
// disappear after 10000 ms, which is 10 seconds.
void TMainform::buildEventsEditor()
{
    m_eventsEditor = new TFrEventsEditor(
        *m_document, *m_prompts, [this] { return save(); }, workPanel(WorkPanel::Events));
    auto *events = new QVBoxLayout(workPanel(WorkPanel::Events));
    events->setContentsMargins(0, 0, 0, 0);
    events->addWidget(m_eventsEditor);
    m_eventsEditor->setObjectsMode(m_objectsList->mode());
    connect(m_objectsList, &TfrObjects::modeChanged, m_eventsEditor,
            &TFrEventsEditor::setObjectsMode);
    connect(m_eventsEditor, &TFrEventsEditor::statusMessage, this,
            [this](const QString &text) { m_status->showMessage(text, 10000); });
}

// Keeps the tabs in step with the document when levels or definitions are renumbered, when a
// project is replaced, and when names change.
void TMainform::followNumbers()
{
    // Maps an EditPlace to a tab kind: Level and Fon map to their own kinds, and every other kind
    // maps to Active.
    const auto tabKind = [](const EditPlace &place) {
        return place.kind == EditPlace::Level ? TabKind::Level
               : place.kind == EditPlace::Fon ? TabKind::Fon
                                              : TabKind::Active;
    };
    // After the tabs follow a renumbering, keepSelectedObject points the document's current object
    // back at the number that the selected object tab now holds.
    connect(m_document, &ProjectDocument::numbersSwapped, this,
            [this, tabKind](const EditPlace &upper) {
                m_tabs->followSwap(tabKind(upper), upper.number);
                keepSelectedObject();
            });
    connect(m_document, &ProjectDocument::numberRemoved, this,
            [this, tabKind](const EditPlace &removed) {
                m_tabs->followRemoval(tabKind(removed), removed.number);
                keepSelectedObject();
            });
    connect(m_document, &ProjectDocument::numberInserted, this,
            [this, tabKind](const EditPlace &inserted) {
                m_tabs->followInsertion(tabKind(inserted), inserted.number);
                keepSelectedObject();
            });
    // Another project: the tabs of the last one's levels and objects would name others.
    connect(m_document, &ProjectDocument::projectReplaced, this, [this] {
        // The foreign-code note is kept in m_foreignNote, so setProjectTitle shows it in place of
        // the file path until a project without foreign code is loaded.
        const size_t foreign = foreignItems(project()).size();
        m_foreignNote =
            foreign > 0 ? QString::fromStdString(message(Msg::ForeignCodeLoaded, foreign)) : "";
        if (!m_foreignNote.isEmpty())
            m_status->showMessage(m_foreignNote);
        // The loop walks backwards, so closing a tab never shifts the index of a tab it has yet to
        // visit. The events tab stays, since it names no level or object.
        for (int tab = m_tabs->count() - 1; tab >= 0; --tab) {
            if (m_tabs->entry(tab).kind != TabKind::Events)
                m_tabs->closeTab(tab);
        }
    });
    // Any change to levels or definitions refreshes all captions, not just the caption of the item
    // that changed.
    connect(m_document, &ProjectDocument::levelsChanged, this, &TMainform::refreshTabCaptions);
    connect(m_document, &ProjectDocument::definitionsChanged, this, &TMainform::refreshTabCaptions);
    // A definition renamed in its editor: its tab follows the name.
    connect(m_document, &ProjectDocument::definitionChanged, this, &TMainform::refreshTabCaptions);
}

// Numbers are 1-based. A tab whose number is out of range keeps its old caption; for example, a
// level tab with ref 3 keeps its caption when levelCount is 2. Events tabs are never touched.
void TMainform::refreshTabCaptions()
{
    const Project &shown = project();
    for (int tab = 0; tab < m_tabs->count(); ++tab) {
        const TabEntry &entry = m_tabs->entry(tab);
        const int n = entry.ref;
        if (entry.kind == TabKind::Level && n >= 1 && n <= shown.levelCount)
            m_tabs->setCaption(tab, QString::fromStdString(shown.levelNames[n]));
        else if (entry.kind == TabKind::Fon && n >= 1 && n <= shown.fonCount)
            m_tabs->setCaption(tab, QString::fromStdString(shown.fonObjects[n].name));
        else if (entry.kind == TabKind::Active && n >= 1 && n <= shown.activeCount)
            m_tabs->setCaption(tab, QString::fromStdString(shown.activeObjects[n].name));
    }
}

// Puts a flat, fixed-size button into the top bar at the given layout index. The menu it returns
// is owned by the button and opens when the button is clicked.
QMenu *TMainform::addMenuButton(const QString &caption, int index)
{
    auto *button = new QToolButton(m_topBar);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setMinimumSize(menuButtonWidth, menuButtonHeight);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The cast needs the top bar's layout to be a box layout, so buildTopBar creates its
    // QHBoxLayout before calling this.
    static_cast<QBoxLayout *>(m_topBar->layout())->insertWidget(index, button);
    auto *menu = new QMenu(button);
    connect(button, &QToolButton::clicked, this,
            [this, menu, button] { showMenuUnderButton(menu, button); });
    return menu;
}

void TMainform::showMenuUnderButton(QMenu *menu, QToolButton *button)
{
    // The menu opens at the button's left edge, just below the bottom of the top bar, in screen
    // coordinates.
    menu->popup(m_topBar->mapToGlobal(QPoint(button->x(), m_topBar->height())));
}

// Makes one QAction per command definition and stores it at the command's value. Undo and Redo
// then follow the document's undo stack.
void TMainform::buildActions()
{
    const std::vector<CommandDefinition> &definitions = studioCommands();
    // at() throws if a command's value is not below the number of definitions. If two definitions
    // share a command, the later one overwrites the earlier.
    m_actions.resize(definitions.size());
    for (const CommandDefinition &definition : definitions) {
        auto *action = new QAction(definition.text, this);
        if (definition.barText)
            action->setIconText(definition.barText);
        action->setToolTip(definition.hint ? definition.hint : "");
        if (definition.picture)
            action->setIcon(commandIcon(*definition.picture));
        action->setShortcuts(definition.keys);
        // The keys work wherever the focus is in the window.
        addAction(action);
        // Each action's run function is copied into its own lambda and is called with this window.
        connect(action, &QAction::triggered, this, [this, run = definition.run] { run(*this); });
        m_actions.at(size_t(definition.command)) = action;
    }

    QUndoStack *history = m_document->undoStack();
    QAction *undo = action(Command::Undo);
    QAction *redo = action(Command::Redo);
    // The undo stack's signals only fire on a change, so the starting enabled state is set here by
    // hand.
    undo->setEnabled(history->canUndo());
    redo->setEnabled(history->canRedo());
    connect(history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(history, &QUndoStack::undoTextChanged, undo, &QAction::setStatusTip);
    connect(history, &QUndoStack::redoTextChanged, redo, &QAction::setStatusTip);
}

// The menu row sits above the command bar and keeps a fixed height of at least topBarHeight. Its
// buttons start at barsLeft, clear of the logo.
void TMainform::buildTopBar()
{
    m_topBar = new QFrame(this);
    m_topBar->setObjectName("topBar");
    m_topBar->setMinimumHeight(topBarHeight);
    m_topBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The menu buttons stand in a row right of the logo.
    auto *menus = new QHBoxLayout(m_topBar);
    menus->setContentsMargins(barsLeft, 1, 0, 0);
    menus->setSpacing(2);
    // The stretch goes in first. The buttons are then inserted at indexes 0 to 3 in front of it,
    // so they stay left-aligned in call order.
    menus->addStretch();
    auto addCommands = [this](QMenu *menu, std::initializer_list<Command> commands) {
        for (Command command : commands)
            menu->addAction(action(command));
    };

    // The File menu holds the file and build commands, then a separator, then Undo, Redo and
    // History.
    QMenu *file = addMenuButton("Файл", 0);
    addCommands(file, {Command::Open, Command::NewFromMenu, Command::Save, Command::SaveAs,
                       Command::Clean, Command::Compile, Command::Run, Command::SourceCode,
                       Command::Exit});
    file->addSeparator();
    addCommands(file, {Command::Undo, Command::Redo, Command::History});
    addCommands(addMenuButton("Настройки", 1), {Command::GeneralSettings, Command::MidletSettings});
    addCommands(addMenuButton("Создать", 2),
                {Command::EditFon, Command::EditActive, Command::CreateLevel});
    addCommands(addMenuButton("Справка", 3), {Command::About});
}

// Builds the command bar: a row of captioned command groups on top, and the tab strip along its
// bottom edge. It also builds the logo button, which arrange places.
void TMainform::buildCommandBar()
{
    m_commandBar = new QFrame(this);
    m_commandBar->setObjectName("commandBar");
    m_commandBar->setStyleSheet("#commandBar { background: qlineargradient(x1:0, y1:0, x2:0, "
                                "y2:1, stop:0 #f4f8ff, stop:1 #cfe0f8);"
                                " border-bottom: 1px solid #8fb0dc; }");
    const std::vector<CommandGroup> groups = {
        {"Проекты", {Command::NewFromToolbar, Command::Open, Command::Save}},
        {"Создание", {Command::CreateFon, Command::CreateActive, Command::CreateLevel}},
        {"Сборка", {Command::Compile, Command::Run}},
        {"Открыть", {Command::Events}},
    };

    // The command groups right of the logo, and the tab strip along the bar's foot over the
    // work area.
    auto *bar = new QVBoxLayout(m_commandBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(barsLeft, 1, 0, 0);
    row->setSpacing(4);
    bar->addLayout(row, 1);
    // The strip spans the work area and stops a pixel short of its gap to the objects column.
    auto *tabs = new QHBoxLayout;
    // The left margin lines the strip up with the work area. With workAreaGap at 2, the right
    // margin is objectsColumnWidth + 1.
    tabs->setContentsMargins(levelsColumnWidth, 0, objectsColumnWidth + workAreaGap - 1, 0);
    // The strip's height is its tab height plus 6, which is 24 pixels with the default tab height
    // of 18.
    m_tabs->setFixedHeight(m_tabs->stripHeight());
    tabs->addWidget(m_tabs);
    bar->addLayout(tabs);
    for (const CommandGroup &group : groups) {
        std::vector<QAction *> actions;
        for (Command command : group.commands)
            actions.push_back(action(command));
        row->addWidget(commandGroup(group.caption, actions));
    }
    row->addStretch();
    // The bar keeps its height unless a larger font needs more; the buttons take what the
    // groups' captions leave.
    m_commandBar->setFixedHeight(std::max(commandBarHeight, bar->minimumSize().height()));

    // The logo is a child of the window but sits in no layout; arrange gives it a fixed geometry
    // and raises it.
    m_logo = new QToolButton(this);
    m_logo->setObjectName("logo");
    m_logo->setIcon(logoPicture());
    m_logo->setIconSize(QSize(logoWidth, logoHeight));
    m_logo->setStyleSheet("QToolButton { border: none; padding: 0; }");
    m_logo->setCursor(Qt::PointingHandCursor);
    connect(m_logo, &QToolButton::clicked, this, &TMainform::openProductPage);
}

// Must run after all the build steps, since it places m_topBar, m_commandBar, m_logo and the
// trajectory panel.
void TMainform::arrange()
{
    // From the top: the menu buttons, the command bar, the columns beside the work area and the
    // status bar. The work area takes what the window gains; the columns keep their width.
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(m_topBar);
    window->addWidget(m_commandBar);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    m_levelsColumn->setFixedWidth(levelsColumnWidth);
    columns->addWidget(m_levelsColumn);
    // The work panels share one place, held while none is on show; the one on show fills it.
    auto *workArea = new QWidget(this);
    auto *work = new QGridLayout(workArea);
    work->setContentsMargins(0, 0, 0, 0);
    for (QFrame *panel : m_workPanels)
        work->addWidget(panel, 0, 0);
    columns->addWidget(workArea, 1);
    columns->addSpacing(workAreaGap);
    auto *objects = new QVBoxLayout;
    objects->setSpacing(0);
    // The layers panel is fixed in both width and height; the objects panel below it gets stretch
    // 1.
    m_layersPanel->setFixedSize(objectsColumnWidth, layersPanelHeight);
    m_objectsPanel->setFixedWidth(objectsColumnWidth);
    objects->addWidget(m_layersPanel);
    objects->addWidget(m_objectsPanel, 1);
    columns->addLayout(objects);
    window->addLayout(columns, 1);
    m_status->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    window->addWidget(m_status);
    // The columns keep their place while no project shows them.
    for (QFrame *column : {m_levelsColumn, m_layersPanel, m_objectsPanel}) {
        QSizePolicy policy = column->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        column->setSizePolicy(policy);
    }

    // The logo and the trajectory panel lie over the bars and the levels column.
    m_logo->setGeometry(0, 0, logoWidth, logoHeight);
    m_trajectoryPanel->setGeometry(0, trajectoryPanelTop, TfrRed_gener::panelWidth,
                                   TfrRed_gener::panelHeight);
    m_logo->raise();
    m_trajectoryPanel->raise();
}

// Does nothing when no tab is selected or the selected tab is a level or events tab.
void TMainform::keepSelectedObject()
{
    const int tab = m_tabs->selectedTab();
    if (tab < 0)
        return;
    const TabEntry &entry = m_tabs->entry(tab);
    if (entry.kind == TabKind::Fon || entry.kind == TabKind::Active)
        m_document->setCurrentObject(entry.ref);
}

// Errors thrown while reading are passed to the prompts' reportFailure. The loaded settings are
// applied before any listed problems are shown, one per line.
void TMainform::readSettings()
{
    m_prompts->reportFailure([this] {
        const LoadedSettings loaded = loadSettings(m_folders.user);
        applySettings(loaded.settings);
        if (!loaded.problems.empty()) {
            QStringList problems;
            for (const std::string &problem : loaded.problems)
                problems << QString::fromStdString(problem);
            m_prompts->showError(problems.join('\n'));
        }
    });
}

// The window keeps its own copy of the settings and also hands them to the document.
void TMainform::applySettings(const Settings &settings)
{
    m_settings = settings;
    m_document->applySettings(settings);
}

// Only ever shows the columns; it never hides them, and does nothing while the project has no
// folder.
void TMainform::unlock()
{
    if (project().projectDir.empty())
        return;
    for (QFrame *column : {m_levelsColumn, m_layersPanel, m_objectsPanel})
        column->show();
}

// Hides the level, fon, active and events panels.
void TMainform::hideWorkPanels()
{
    for (WorkPanel shown : {WorkPanel::Level, WorkPanel::Fon, WorkPanel::Active, WorkPanel::Events})
        workPanel(shown)->hide();
}

// Any gesture on the canvas is finished before its panel may be hidden. After that, all panels are
// hidden, and then only the one for the tab's kind is shown.
void TMainform::showTab(int tab)
{
    m_levelEditor->canvas()->finishGesture();
    hideWorkPanels();
    // Trajectories are drawn on a level's canvas: the mode ends with it.
    if (tab < 0 || m_tabs->entry(tab).kind != TabKind::Level) {
        m_trajectoryOverlay->setActive(false);
        // The status bar is cleared only if it still shows the level editor's own last message; a
        // newer message from elsewhere is left alone.
        if (!m_levelNote.isEmpty() && m_status->currentMessage() == m_levelNote)
            m_status->clearMessage();
    }
    if (tab < 0)
        return;
    const TabEntry &entry = m_tabs->entry(tab);
    switch (entry.kind) {
    // Level tabs set the current level, while fon and active tabs set the current object; the
    // events tab sets neither.
    case TabKind::Level:
        m_document->setCurrentLevel(entry.ref);
        workPanel(WorkPanel::Level)->show();
        break;
    case TabKind::Active:
        m_document->setCurrentObject(entry.ref);
        workPanel(WorkPanel::Active)->show();
        break;
    case TabKind::Fon:
        m_document->setCurrentObject(entry.ref);
        workPanel(WorkPanel::Fon)->show();
        break;
    case TabKind::Events:
        workPanel(WorkPanel::Events)->show();
        // The grid's keys (arrows, Enter, Ctrl+C, Delete) work at once; otherwise the focus
        // fell to the first button of the window and Enter did nothing the guide promises.
        m_eventsEditor->grid()->setFocus();
        break;
    }
}

// Events tabs always have ref 0, so openTab finds the existing one and there is never more than
// one.
void TMainform::openEventsTab()
{
    m_tabs->openTab({TabKind::Events, "События", 0});
}

// Level numbers outside 1 to levelCount are ignored, so no tab is opened for them.
void TMainform::openLevel(int level)
{
    const Project &shown = project();
    if (level < 1 || level > shown.levelCount)
        return;
    m_tabs->openTab({TabKind::Level, QString::fromStdString(shown.levelNames[level]), level});
}

// The slot is checked against the count for its kind, which is fonCount for fon and activeCount
// for active. The tab takes the object's current name as its caption.
void TMainform::openObject(ObjectKind kind, int slot)
{
    const Project &shown = project();
    const bool fon = kind == ObjectKind::Fon;
    if (slot < 1 || slot > (fon ? shown.fonCount : shown.activeCount))
        return;
    const std::string &name = fon ? shown.fonObjects[slot].name : shown.activeObjects[slot].name;
    m_tabs->openTab({fon ? TabKind::Fon : TabKind::Active, QString::fromStdString(name), slot});
}

// The question includes the object's name and the levels and events figures that useOf reports. A
// list of naming events is added when there is one. The definition is deleted only after
// confirmation, and the tabs then follow through numberRemoved.
void TMainform::deleteObject(ObjectKind kind, int slot)
{
    const Project &shown = project();
    const bool fon = kind == ObjectKind::Fon;
    if (slot < 1 || slot > (fon ? shown.fonCount : shown.activeCount))
        return;
    const DefinitionUse use = useOf(shown, kind, slot);
    const std::string &name = fon ? shown.fonObjects[slot].name : shown.activeObjects[slot].name;
    std::string question = message(Msg::DeleteObjectQuestion, name, use.levels, use.events);
    const std::string naming =
        namingEvents(shown, fon ? ReferenceKind::Fon : ReferenceKind::Active, slot);
    if (!naming.empty())
        question += "\n" + message(Msg::ObjectNamedByEvents, naming);
    if (m_prompts->confirm(QString::fromStdString(question)))
        m_document->deleteDefinition(kind, slot);
}

// Confirmation is asked only when some event names the level; otherwise the level is deleted at
// once. A failed delete is reported through the prompts.
void TMainform::deleteLevel(int level)
{
    const Project &shown = project();
    if (level < 1 || level > shown.levelCount)
        return;
    const std::string naming = namingEvents(shown, ReferenceKind::Level, level);
    if (!naming.empty() && !m_prompts->confirm(QString::fromStdString(
                               message(Msg::DeleteLevelQuestion, shown.levelNames[level], naming))))
        return;
    m_prompts->reportFailure([this, level] { m_document->deleteLevel(level); });
}

// With a valid current object, the list is switched to its kind first, since switching kinds hides
// the object editors; the object's tab is opened after that.
void TMainform::showEditorOfCurrentObject(ObjectKind kind)
{
    const int slot = currentObject();
    const bool fon = kind == ObjectKind::Fon;
    if (slot >= 1 && slot <= (fon ? project().fonCount : project().activeCount)) {
        showKindInList(kind);
        openObject(kind, slot);
        return;
    }
    // No object to edit. With no tab selected the editor shows that it has none, as after
    // the last tab closed. A tab bar with tabs always has one selected, and showing the
    // editor under it would break the rule that the work area shows what that tab names: the
    // tab and its work stay, and the status bar says why no editor opened.
    if (m_tabs->selectedTab() >= 0) {
        m_status->showMessage(QString::fromStdString(message(Msg::NoObjectChosen)), 10000);
        return;
    }
    // With no tab selected, the editor is shown empty under no tab; closeShownTab later just hides
    // it.
    hideWorkPanels();
    workPanel(fon ? WorkPanel::Fon : WorkPanel::Active)->show();
}

void TMainform::showKindInList(ObjectKind kind)
{
    // The list shows one kind at a time, and showing the other kind hides the object editors.
    if (m_objectsList->mode() != kind)
        m_objectsList->setMode(kind);
}

void TMainform::closeShownTab()
{
    // Closing the selected tab shows the next one's work, or nothing when none is left; an
    // editor shown under no tab just goes.
    if (m_tabs->selectedTab() >= 0)
        m_tabs->closeSelectedTab();
    else
        hideWorkPanels();
}

// For a file named demo.prj with unsaved changes, the title reads "ZOR Studio - [demo]*"; a
// project without a file shows "untitled". Each call also rewrites the status bar.
void TMainform::setProjectTitle()
{
    const fs::path file = m_document->projectFile();
    const std::string name = file.empty() ? "untitled" : file.stem().string();
    setWindowTitle(QString("ZOR Studio - [%1]%2")
                       .arg(QString::fromStdString(name), m_document->isModified() ? "*" : ""));
    // A project holding foreign code says so where its file name would stand.
    m_status->showMessage(m_foreignNote.isEmpty() ? toQString(file) : m_foreignNote);
}

TfrmConsole &TMainform::console()
{
    return m_build->console();
}

BuildPipeline &TMainform::buildPipeline()
{
    return m_build->pipeline();
}

void TMainform::newProjectFromToolbar()
{
    m_files->newFromToolbar();
}

void TMainform::newProjectFromMenu()
{
    m_files->newFromMenu();
}

bool TMainform::openProject(bool unlockAfterwards)
{
    return m_files->open(unlockAfterwards);
}

bool TMainform::openProjectFile(const fs::path &file)
{
    return m_files->openFile(file);
}

bool TMainform::save()
{
    return m_files->save();
}

bool TMainform::saveAs()
{
    return m_files->saveAs();
}

void TMainform::compile()
{
    m_build->compile();
}

void TMainform::runGame()
{
    m_build->runGame();
}

void TMainform::cleanBuildOutput()
{
    m_build->cleanBuildOutput();
}

// The window closes only if ProjectFiles settles the unsaved changes; otherwise the close is
// ignored and the window stays open.
void TMainform::closeEvent(QCloseEvent *event)
{
    if (m_files->settleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}

// When undo or redo revisits an edit, the tab where that edit was made is opened. Project-wide
// edits have no tab, so nothing opens for them.
void TMainform::revisit(const EditPlace &place)
{
    switch (place.kind) {
    case EditPlace::Level:
        openLevel(place.number);
        break;
    case EditPlace::Fon:
        openObject(ObjectKind::Fon, place.number);
        break;
    case EditPlace::Active:
        openObject(ObjectKind::Active, place.number);
        break;
    case EditPlace::Event:
        openEventsTab();
        break;
    case EditPlace::Project:
        break;
    }
}

} // namespace zor::gui
