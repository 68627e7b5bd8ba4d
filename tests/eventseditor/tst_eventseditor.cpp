// The events editor: the table operations it adds, the grid's columns and glyphs, the
// document's events operations with their undo, and the editor driven through its grid, tool
// strip and menus.
#include "codegen/eventcode.h"
#include "editing/eventsstate.h"
#include "editing/headerglyph.h"
#include "events/catalogue.h"
#include "events/eventgrid.h"
#include "events/eventtable.h"
#include "events/expressionbuilder.h"
#include "events/valuetokens.h"
#include "gui/document/projectdocument.h"
#include "gui/events/eventsmodel.h"
#include "gui/events/tfreventseditor.h"
#include "gui/events/tfrnewevent.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"

#include "base/error.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zor {
namespace {

using gui::EventsTool;
using gui::ProjectDocument;
using gui::TFrEventsEditor;
using Menu = CatalogueMenu;

// A project with three background and three active objects and five events "c1".."c5".
std::unique_ptr<Project> fiveEvents()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    for (int i = 1; i <= 3; ++i) {
        createFon(*project, "fon" + std::to_string(i));
        createActive(*project, "act" + std::to_string(i));
    }
    for (int e = 1; e <= 5; ++e) {
        const std::string n = std::to_string(e);
        perevod(*project, ChooserMode::New, 0, {"c" + n, "(k" + n + ")"});
    }
    return project;
}

std::vector<std::string> conditions(const Project &project)
{
    std::vector<std::string> texts;
    for (int e = 1; e <= project.eventCount; ++e)
        texts.push_back(project.events[e].condText);
    return texts;
}

// ---- table operations, layout, glyphs --------------------------------------------------------

TEST(ConditionChooser, EachPictureNamesTheConditionsItOffers)
{
    // A QApplication must exist before the chooser widget is built, since it is a Qt widget.
    test::startApplication();
    gui::TfrNewEvent chooser(nullptr);
    // The button index and the category share a position here: button i is checked against the
    // entries of categories[i].
    const Menu categories[] = {Menu::GeneralConditions1, Menu::GeneralConditions2,
                               Menu::GeneralConditions3, Menu::GeneralConditions4,
                               Menu::GeneralConditions5};
    // The expected tooltip for each picture is built from the catalogue itself. It joins, with
    // newlines and in catalogue order, the one-level entries of that category whose state is
    // Shown. Deeper or hidden entries never appear.
    for (int i = 0; i < 5; ++i) {
        QStringList offered;
        for (const CatalogueEntry &e : catalogue()) {
            if (e.menu == categories[i] && e.path.size() == 1 && e.state == EntryState::Shown)
                offered << QString::fromStdString(e.path.front());
        }
        EXPECT_EQ(chooser.categoryButton(i)->toolTip(), offered.join('\n')) << i;
    }
    // The third picture offers exactly one shown entry, so its tooltip is that single name with no
    // newline.
    EXPECT_EQ(chooser.categoryButton(2)->toolTip(), "Начало уровня");
    // The second picture offers only a disabled line, and says nothing.
    EXPECT_EQ(chooser.categoryButton(1)->toolTip(), "");
}

TEST(EventRows, MoveDeleteAndInsertKeepEachEventWhole)
{
    // This test works on the data alone, with no widget or application.
    auto project = fiveEvents();
    // The fields are the event number (1-based), the column kind and the object number within that
    // kind.
    const ActionCell cell{2, ColumnKind::Active, 1};
    // The last argument is the else switch; false stores the plain text and code, as the else test
    // below shows.
    metka(*project, cell, {"A", "a"}, false);
    // swapEvents(project, 2) exchanges events 2 and 3, so c2 and c3 trade places.
    swapEvents(*project, 2);
    EXPECT_EQ(conditions(*project), (std::vector<std::string>{"c1", "c3", "c2", "c4", "c5"}));
    // The action added to event 2 travelled with its event into slot 3, so rows move as whole
    // events.
    EXPECT_EQ(project->events[3].actActCount[1], 1);
    const TEvent moved = project->events[3];
    // Deleting slot 3 shifts events 4 and 5 up by one. The count drops to 4.
    deleteEvent(*project, 3);
    EXPECT_EQ(conditions(*project), (std::vector<std::string>{"c1", "c3", "c4", "c5"}));
    // Slot 5 is past the new count. It is compared with a default TEvent, so the shift clears the
    // slot it leaves behind.
    EXPECT_EQ(project->events[5], TEvent()) << "the freed slot starts empty";
    // insertEvent(1, ...) puts the event in front of position 1 and shifts the rest down: c1 c3 c4
    // c5 becomes c2 c1 c3 c4 c5.
    insertEvent(*project, 1, moved);
    EXPECT_EQ(conditions(*project), (std::vector<std::string>{"c2", "c1", "c3", "c4", "c5"}));
    EXPECT_EQ(project->events[1], moved);
    // With five events there is no event 6, so swapping 5 with the next one is refused with Error.
    EXPECT_THROW(swapEvents(*project, 5), Error);
    EXPECT_THROW(deleteEvent(*project, 6), Error);
    EXPECT_THROW(insertEvent(*project, 7, moved), Error);
    // Fills the table up to maxEvents so that the next insertion goes past the limit.
    for (int e = project->eventCount; e < maxEvents; ++e)
        insertEvent(*project, 1, moved);
    EXPECT_THROW(insertEvent(*project, 1, moved), Error);
}

TEST(EventRows, CopiedActionsArePastedWholeOrNotAtAll)
{
    auto project = fiveEvents();
    const ActionCell from{1, ColumnKind::General, 3};
    // Two actions go into the same General cell: a plain one and an else one (true).
    metka(*project, from, {"A", "a"}, false);
    metka(*project, from, {"B", "b"}, true);
    const std::vector<EventItem> copied = cellActions(*project, from);
    // An else action is stored with the text prefix "иначе " and the code prefix "}else{".
    // cellActions returns the stored pairs as they are.
    EXPECT_EQ(copied, (std::vector<EventItem>{{"A", "a"}, {"иначе B", "}else{b"}}));
    const ActionCell to{4, ColumnKind::General, 3};
    // The copied pairs already carry their prefixes. appending them must store them verbatim
    // rather than treat them as new else actions.
    appendActions(*project, to, copied);
    EXPECT_EQ(cellActions(*project, to), copied) << "else prefixes are not doubled";
    // The cell already holds 2 actions. Adding maxActions-2 more (k from 3 to maxActions) fills it
    // exactly to maxActions.
    for (int k = 3; k <= maxActions; ++k)
        metka(*project, to, {"x", "x"}, false);
    // Appending two more would overflow, so the whole paste is refused. The next line shows that
    // not even one action was added.
    EXPECT_THROW(appendActions(*project, to, copied), Error);
    EXPECT_EQ(project->events[4].generalCount[3], maxActions);
}

TEST(EventGrid, ColumnsFollowTheSwitchAndTheObjectsList)
{
    // Only the object counts are set and no objects are created, since the layout reads the counts
    // alone.
    auto shared = std::make_unique<Project>();
    Project &project = *shared;
    project.fonCount = 3;
    project.activeCount = 35;
    const struct
    {
        bool general;
        ObjectKind shown;
        int columns;
        int withoutColumn;
    } cases[] = {
        {true, ObjectKind::Fon, 7, 0},
        {false, ObjectKind::Fon, 6, 0},
        {false, ObjectKind::Active, 33, 5},
    };
    for (const auto &c : cases) {
        const EventGridLayout layout = eventGridLayout(project, c.general, c.shown);
        EXPECT_EQ(layout.columnCount(), c.columns);
        EXPECT_EQ(layout.objectsWithoutColumn, c.withoutColumn);
    }
    const EventGridLayout fon = eventGridLayout(project, false, ObjectKind::Fon);
    // Row 2, column 5 is the third background column: column 3 holds object 1, 4 holds object 2
    // and 5 holds object 3.
    EXPECT_EQ(fon.cell(2, 5)->object, 3);
    EXPECT_EQ(fon.cell(2, 5)->kind, ColumnKind::Fon);
    // Fixed columns (0 to 2) and indices past the last column (6, 7) have no action cell, so
    // cell() returns an empty result.
    for (int column : {0, 1, 2, 6, 7})
        EXPECT_FALSE(fon.cell(2, column)) << column;
    // Widths are fixed per column index and do not depend on the project; column 1 is the wide
    // condition column.
    const int widths[] = {33, 237, 93, 33, 33};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(EventGridLayout::columnWidth(column), widths[column]);
}

TEST(ValueTokens, TextAndIndicatorTokensOnlyWhereTheGameOpensTheirLoops)
{
    // The builder's translations of "позиция[текст1]" and "кол[индикатор1]".
    const std::string text = "x=tek_str[gr_text[1][krt1]];";
    const std::string line = "x=line_tek[gr_text[1][krl1]];";
    // Walks every menu value up to ActiveActions. General action menus are the ones from
    // SpecialActions up to, but not including, FonActions.
    for (int m = 0; m <= int(Menu::ActiveActions); ++m) {
        const auto menu = Menu(m);
        const bool general = menu >= Menu::SpecialActions && menu < Menu::FonActions;
        // A menu counts as "opened" only if wrapping both sample lines, in the general or object
        // style of that menu, starts with the loop that declares krt1 and the loop that declares
        // krl1.
        const bool opened = wrapInLoops(text, general).starts_with("for(int krt1=") &&
                            wrapInLoops(line, general).starts_with("for(int krl1=");
        // Offering text and indicator tokens must match exactly the menus whose wrapping opens
        // those loops, in both directions.
        EXPECT_EQ(offersTextAndIndicatorTokens(menu), opened) << m;
    }
}

TEST(HeaderGlyph, PicturesFitByTheirLongerSide)
{
    // A 68 x 34 map: every second pixel, rows 8..24; a 17 x 34 frame: columns 8..24.
    Picture wide(68, 34);
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 68; ++x)
            wide.setPixel(x, y, makeColour(x, y, 7));
    // The longer side, 68, is scaled to 34, which halves the picture. The 34 rows become 17. They
    // are centred: (34 - 17) / 2 rounds to 8, so rows 8 to 24 are filled.
    const Picture glyph = headerGlyph(wide);
    ASSERT_EQ(glyph.width(), 34);
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 34; ++x) {
            const bool inside = y >= 8 && y <= 24;
            // Glyph pixel (x, y) inside the band comes from source pixel (2x, 2(y - 8)). For
            // example, (5, 10) samples (10, 4). Pixels outside the band are 0.
            EXPECT_EQ(glyph.pixel(x, y), inside ? makeColour(2 * x, 2 * (y - 8), 7) : 0u)
                << x << "," << y;
        }
    }
    // Here the longer side is already 34, so the scale is 1. The 17 columns are centred at columns
    // 8 to 24, and every row is filled.
    Picture tall(17, 34, makeColour(9, 9, 9));
    const Picture band = headerGlyph(tall);
    for (int x = 0; x < 34; ++x)
        EXPECT_EQ(band.pixel(x, 10), x >= 8 && x <= 24 ? makeColour(9, 9, 9) : 0u) << x;
    Tfon1 withoutTiles;
    withoutTiles.mapPicture = wide;
    // A background object with only a map picture and no tiles yields an all-zero 34 x 34 glyph.
    EXPECT_EQ(headerGlyphOf(withoutTiles), Picture(34, 34, 0)) << "a map needs its tiles";
}

TEST(EventsState, PutsBackTheEventsAndTheCount)
{
    auto project = fiveEvents();
    metka(*project, {2, ColumnKind::Fon, 3}, {"A", "a"}, false);
    // A text-action slot and its count are set by hand, so the snapshot has to cover the text
    // columns as well as the action columns.
    project->events[2].textText[4][1] = "kept";
    project->events[2].textActCount[4] = 1;
    const auto before = std::make_unique<Project>(*project);
    // The snapshot covers events 2 through 5 and the event count, taken before the changes below.
    const EventsState saved(*project, {2, 5});
    // Deleting event 2 shifts the rest and lowers the count. setGroup then changes another of the
    // saved events.
    deleteEvent(*project, 2);
    setGroup(*project, 4, 3);
    // restore brings back both the count (5 again) and the saved slots, including event 5, which
    // the deletion had cleared.
    saved.restore(*project);
    EXPECT_EQ(project->eventCount, 5);
    EXPECT_EQ(project->events[2], before->events[2]);
    EXPECT_EQ(project->events[5], before->events[5]);
}

// ---- the document's operations -------------------------------------------------------------

class EventsDocument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::startApplication();
        auto project = fiveEvents();
        // Event 3 gets one action in active object 2's cell, so the "delete action" case below has
        // an entry 1 to remove.
        metka(*project, {3, ColumnKind::Active, 2}, {"A", "a"}, false);
        // The document takes ownership of the project. Its operations below work on that copy.
        document.replaceProject(std::move(project));
        // Each undo or redo reports the place it revisits; the test keeps only the latest one.
        QObject::connect(&document, &ProjectDocument::editRevisited,
                         [this](const gui::EditPlace &place) { revisited = place; });
        // Counts eventsChanged signals, so each operation can be checked to announce at least one
        // change.
        QObject::connect(&document, &ProjectDocument::eventsChanged, [this] { ++announced; });
    }

    ProjectDocument document{"/tmp"};
    gui::EditPlace revisited;
    int announced = 0;
};

TEST_F(EventsDocument, EveryOperationUndoesAndShowsItsRowAgain)
{
    // A copy of event 3, taken before any operation runs, is held in a shared pointer. The lambda
    // captures that pointer by value.
    const auto copied = std::make_shared<TEvent>(document.project().events[3]);
    const ActionCell cell{3, ColumnKind::Active, 2};
    const struct
    {
        const char *name;
        std::function<void(ProjectDocument &)> operation;
        // The row that undo must report as revisited. New appends event 6. Dob and Izm name their
        // target row. Paste names its cell's event. Delete last reports 5. Up and down report the
        // row the event was moved to (2 and 4). Delete and insert report their own position.
        int row;
    } cases[] = {
        {"new",
         [](ProjectDocument &d) {
             d.storeCondition(ChooserMode::New, 0, {"n", "(n)"});
         },
         6},
        {"dob",
         [](ProjectDocument &d) {
             d.storeCondition(ChooserMode::Dob, 2, {"n", "(n)"});
         },
         2},
        {"izm",
         [](ProjectDocument &d) {
             d.storeCondition(ChooserMode::Izm, 4, {"n", "(n)"});
         },
         4},
        {"action",
         [cell](ProjectDocument &d) {
             d.addAction(cell, {"B", "b"}, true);
         },
         3},
        {"delete action", [cell](ProjectDocument &d) { d.deleteAction(cell, 1); }, 3},
        {"paste actions",
         [](ProjectDocument &d) {
             d.pasteActions({1, ColumnKind::Active, 2}, {{"A", "a"}});
         },
         1},
        {"delete last", [](ProjectDocument &d) { d.deleteLastEvent(); }, 5},
        {"group", [](ProjectDocument &d) { d.setEventGroup(2, 7); }, 2},
        {"up", [](ProjectDocument &d) { d.moveEventUp(3); }, 2},
        {"down", [](ProjectDocument &d) { d.moveEventDown(3); }, 4},
        {"delete", [](ProjectDocument &d) { d.deleteEvent(3); }, 3},
        {"insert", [copied](ProjectDocument &d) { d.insertEvent(1, *copied); }, 1},
    };
    // Every case ends with an undo, so each one starts from the same five events as the fixture.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshots are full Project copies, so equality compares the whole table, not just the
        // texts.
        const auto before = std::make_unique<Project>(document.project());
        announced = 0;
        c.operation(document);
        EXPECT_GE(announced, 1);
        const auto after = std::make_unique<Project>(document.project());
        // The operation must actually change the project, or the undo check after it would prove
        // nothing.
        EXPECT_NE(*after, *before);
        // The place is cleared first, so the comparison below sees only what this undo reported.
        revisited = {};
        document.undoStack()->undo();
        EXPECT_EQ(conditions(document.project()), conditions(*before));
        // Only slots up to the earlier count are compared, because slots beyond it may hold data
        // from the undone step.
        for (int e = 1; e <= before->eventCount; ++e)
            EXPECT_EQ(document.project().events[e], before->events[e]) << e;
        EXPECT_EQ(revisited, (gui::EditPlace{gui::EditPlace::Event, c.row}));
        // Redo must reproduce exactly the state right after the operation.
        document.undoStack()->redo();
        for (int e = 1; e <= after->eventCount; ++e)
            EXPECT_EQ(document.project().events[e], after->events[e]) << e;
        document.undoStack()->undo();
    }
}

TEST_F(EventsDocument, RefusalsLeaveNoStep)
{
    // An empty text is refused by returning 0 instead of throwing. Neither mode adds an event or
    // pushes a step.
    EXPECT_EQ(document.storeCondition(ChooserMode::New, 0, {"", "(x)"}), 0);
    EXPECT_EQ(document.storeCondition(ChooserMode::Dob, 2, {"", "(x)"}), 0);
    EXPECT_EQ(document.project().eventCount, 5);
    auto full = std::make_unique<Project>(document.project());
    // The cell already has the fixture's one action, so k starts at 2 and the cell ends with
    // exactly maxActions.
    for (int k = 2; k <= maxActions; ++k)
        metka(*full, {3, ColumnKind::Active, 2}, {"x", "x"}, false);
    // New events are appended through the data operation, not the document, until the table is
    // full.
    while (full->eventCount < maxEvents)
        perevod(*full, ChooserMode::New, 0, {"c", "(c)"});
    // Replacing the project leaves the undo stack empty, so any count above 0 could only come from
    // the refused calls.
    document.replaceProject(std::move(full));
    // Each of these three calls would pass a limit: the full cell, or the full event table for the
    // two inserts. Each one throws Error.
    EXPECT_THROW(document.addAction({3, ColumnKind::Active, 2}, {"B", "b"}, false), Error);
    EXPECT_THROW(document.storeCondition(ChooserMode::New, 0, {"n", "(n)"}), Error);
    EXPECT_THROW(document.insertEvent(1, TEvent()), Error);
    EXPECT_EQ(document.undoStack()->count(), 0);
}

// ---- the editor ------------------------------------------------------------------------------

// The entry reached by following `path` through a menu's submenus, or null.
QAction *entry(QMenu *menu, const std::vector<std::string> &path)
{
    // Walks the path one level at a time, descending into the submenu of each matched entry.
    for (size_t i = 0; i < path.size(); ++i) {
        QAction *found = nullptr;
        // Every action at this level is checked and the last one with a matching text wins. Texts
        // are compared exactly as shown.
        for (QAction *action : menu->actions()) {
            if (action->text() == QString::fromStdString(path[i]))
                found = action;
        }
        // Returns at the last path element, or as soon as a level has no match (null).
        if (!found || i + 1 == path.size())
            return found;
        menu = found->menu();
        // A match that has no submenu cannot be descended into before the path ends, so the result
        // is null.
        if (!menu)
            return nullptr;
    }
    // Reached only with an empty path.
    return nullptr;
}

void choose(QMenu *menu, const std::vector<std::string> &path)
{
    QAction *found = entry(menu, path);
    // The entry must exist and be enabled before it is triggered. Otherwise the fatal assertion
    // stops this helper with the entry's name in the message.
    ASSERT_TRUE(found) << path.back();
    ASSERT_TRUE(found->isEnabled()) << path.back();
    // trigger() runs the action's handler directly, without the menu having to be on screen.
    found->trigger();
}

class EventsEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::startApplication();
        // Every test here starts from the same five events and three objects of each kind.
        document.replaceProject(fiveEvents());
        editor = std::make_unique<TFrEventsEditor>(
            document, prompts, [] { return false; }, nullptr);
        // Status messages are collected in order. Tests count them to see refusals that change
        // nothing else.
        QObject::connect(editor.get(), &TFrEventsEditor::statusMessage,
                         [this](const QString &text) { status << text; });
        // The window gets a real size and is laid out before any test runs, so visualRect gives
        // on-screen positions that mouse clicks can hit.
        editor->resize(1100, 700);
        editor->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Popups opened by clicks (condition, group and action menus) may still be open. Each
        // close exposes the next active popup until none is left.
        for (QWidget *popup = QApplication::activePopupWidget(); popup;
             popup = QApplication::activePopupWidget())
            popup->close();
    }

    QTableView *grid() const { return editor->grid(); }
    void clickCell(int event, int column)
    {
        // Events are numbered from 1 and model rows from 0, hence event - 1.
        const QModelIndex index = grid()->model()->index(event - 1, column);
        // Scrolling first ensures the cell's rectangle lies inside the viewport before the click
        // is aimed at its centre.
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(index).center());
    }
    QString shown(int event, int column) const
    {
        // Returns the display text of the cell.
        return grid()->model()->index(event - 1, column).data().toString();
    }
    // Adds an action through the cell's list and the column's menu.
    void addAction(int event, int column, const std::vector<std::string> &path)
    {
        clickCell(event, column);
        ASSERT_TRUE(editor->actionList()->isVisible());
        // Every action list starts its menu path with the "Новое действие" entry; the caller's
        // path is appended after it.
        std::vector<std::string> full{"Новое действие"};
        full.insert(full.end(), path.begin(), path.end());
        choose(editor->actionList(), full);
    }
    const Project &project() const { return document.project(); }

    ProjectDocument document{"/tmp"};
    test::ScriptedPrompts prompts;
    std::unique_ptr<TFrEventsEditor> editor;
    QStringList status;
};

TEST_F(EventsEditor, MenusHoldTheCatalogueAndNothingElse)
{
    gui::TfrNewEvent *chooser = editor->chooser();
    // Counts, per menu, how many catalogue entries should appear as leaf actions.
    std::map<Menu, int> items;
    for (const CatalogueEntry &e : catalogue()) {
        // Condition menus belong to the chooser and action menus to the editor, according to the
        // entry's kind.
        QMenu *menu = itemKind(e.menu) == ItemKind::Condition ? chooser->menu(e.menu)
                                                              : editor->actionMenu(e.menu);
        SCOPED_TRACE(e.path.back());
        QAction *action = entry(menu, e.path);
        ASSERT_TRUE(action);
        // Hidden entries are still built but not visible. Enabled state is only checked for
        // visible ones.
        EXPECT_EQ(action->isVisible(), e.state != EntryState::Hidden);
        if (e.state != EntryState::Hidden) {
            EXPECT_EQ(action->isEnabled(), e.state != EntryState::Disabled);
        }
        ++items[e.menu];
    }
    // Counts the leaf actions of a menu, recursing into submenus. The submenu entries themselves
    // are not counted.
    const std::function<int(QMenu *)> leaves = [&](QMenu *menu) {
        int count = 0;
        for (QAction *action : menu->actions())
            count += action->menu() ? leaves(action->menu()) : 1;
        return count;
    };
    for (const auto &[which, count] : items) {
        QMenu *menu = itemKind(which) == ItemKind::Condition ? chooser->menu(which)
                                                             : editor->actionMenu(which);
        // Equal counts show that each menu holds every catalogue entry and no extra leaves.
        EXPECT_EQ(leaves(menu), count) << int(which);
    }
    // A submenu whose entries are all hidden is hidden; one with entries to use is offered.
    EXPECT_FALSE(entry(chooser->menu(Menu::FonConditions), {"Видимость"})->isVisible());
    EXPECT_TRUE(entry(chooser->menu(Menu::FonConditions), {"Преграда"})->isVisible());
    EXPECT_TRUE(entry(editor->actionMenu(Menu::FonActions), {"Препятствие"})->isEnabled());
}

TEST_F(EventsEditor, EveryItemWithoutDialogIsStoredWithTheCataloguesTexts)
{
    ItemValues values;
    // The same value set is reused for every entry; n and s are reset per kind below.
    values.l = 0;
    for (const CatalogueEntry &e : catalogue()) {
        // Only shown entries that open no dialog and do something are stored directly on
        // selection, so only those are checked.
        if (e.dialog != ValueDialog::None || e.state != EntryState::Shown || doesNothing(e))
            continue;
        SCOPED_TRACE(e.path.back());
        if (itemKind(e.menu) == ItemKind::Condition) {
            // Object number 2 and the name fon2 match the second list item clicked below, which is
            // index 1.
            values.n = 2;
            values.s = "fon2";
            editor->toolButton(EventsTool::NewEvent)->click();
            gui::TfrNewEvent *chooser = editor->chooser();
            ASSERT_TRUE(chooser->isVisible());
            // Background and active conditions are reached by picking an object from the chooser's
            // list. The other categories are reached by their category button, whose index equals
            // the menu value.
            if (e.menu == Menu::FonConditions || e.menu == Menu::ActiveConditions) {
                QListWidget *list =
                    e.menu == Menu::FonConditions ? chooser->fonList() : chooser->activeList();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
                ASSERT_TRUE(chooser->menu(e.menu)->isVisible());
            } else {
                chooser->categoryButton(int(e.menu))->click();
            }
            choose(chooser->menu(e.menu), e.path);
            EXPECT_FALSE(chooser->isVisible());
            // A new condition becomes the last event, and the editor moves its selection to it.
            const TEvent &last = project().events[project().eventCount];
            EXPECT_EQ((EventItem{last.condText, last.condCode}), itemTexts(e, values));
            EXPECT_EQ(editor->currentEvent(), project().eventCount);
            // Removing the event again keeps the table at five events for the next entry.
            document.deleteLastEvent();
            continue;
        }
        // Action menus before FonActions are general categories. Object menus use object 2 in the
        // matching mode.
        const bool general = e.menu < Menu::FonActions;
        editor->toolButton(EventsTool::GeneralColumns)->setChecked(general);
        editor->setObjectsMode(e.menu == Menu::FonActions ? ObjectKind::Fon : ObjectKind::Active);
        // A general category's column number is its offset from SpecialActions plus 1. For
        // example, SpecialActions itself lands in column fixedColumns + 0.
        const int object = general ? int(e.menu) - int(Menu::SpecialActions) + 1 : 2;
        values.n = object;
        addAction(1, EventGridLayout::fixedColumns + object - 1, e.path);
        const ActionCell cell =
            *editor->layout().cell(1, EventGridLayout::fixedColumns + object - 1);
        const std::vector<EventItem> stored = cellActions(project(), cell);
        // The cell was empty before, so exactly one stored action must result. It must equal what
        // itemTexts builds for the same values.
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0], itemTexts(e, values));
        // Clearing the cell lets the next entry of the same menu start empty.
        document.deleteAction(cell, 1);
    }
}

TEST_F(EventsEditor, ConditionsGoWhereTheChooserWasOpenedFor)
{
    // Event 5 is kept so the test can check that adding to event 2 leaves the table's other events
    // untouched.
    const TEvent fifth = project().events[5];
    // "добавить условие" on event 2 of 5.
    clickCell(2, 1);
    // A click on column 1 of a row opens that event's condition menu.
    ASSERT_TRUE(editor->conditionMenu()->isVisible());
    choose(editor->conditionMenu(), {"добавить условие"});
    ASSERT_TRUE(editor->chooser()->isVisible());
    choose(editor->chooser()->menu(Menu::GeneralConditions3), {"Начало уровня"});
    // Adding a condition joins texts with " и " and codes with "&", keeping the earlier condition
    // first.
    EXPECT_EQ(project().events[2].condText, "c2 и Начало уровня");
    EXPECT_EQ(project().events[2].condCode, "(k2)&((obtime>=0)&(obtime<10))");
    // Adding to an existing event creates no new event; the count stays 5.
    EXPECT_EQ(project().eventCount, 5);
    EXPECT_EQ(project().events[5], fifth);
    // "заменить условие" on event 4; the grid's context menu works in the last mode.
    clickCell(4, 1);
    choose(editor->conditionMenu(), {"заменить условие"});
    choose(editor->chooser()->menu(Menu::GeneralConditions1), {"Всегда"});
    EXPECT_EQ(shown(4, 1), "Всегда");
    EXPECT_EQ(project().events[4].condCode, "(obtime>0)");
    // The tooltip shows the condition's code wrapped in the if statement it forms.
    EXPECT_EQ(grid()->model()->index(3, 1).data(Qt::ToolTipRole).toString(), "if((obtime>0)){…}");
    clickCell(4, 1);
    choose(editor->conditionMenu(), {"заменить условие"});
    QListWidget *active = editor->chooser()->activeList();
    // Picks the second active object (item 1). The tooltip below then wraps the test in a loop
    // over every instance of active object 2.
    QTest::mouseClick(active->viewport(), Qt::LeftButton, {},
                      active->visualItemRect(active->item(1)).center());
    choose(editor->chooser()->menu(Menu::ActiveConditions), {"режим", "смерть"});
    EXPECT_EQ(grid()->model()->index(3, 1).data(Qt::ToolTipRole).toString(),
              "for(int kr2=1;kr2<=quan_act[2-1];kr2++){if((act_upr[2-1][kr2]==5)){…}}");
    // The grid's context menu is the chooser's first menu.
    emit grid()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(editor->chooser()->menu(Menu::GeneralConditions1)->isVisible());
    editor->chooser()->menu(Menu::GeneralConditions1)->hide();
    // A second press of an opener only closes the chooser.
    editor->toolButton(EventsTool::NewEvent)->click();
    editor->toolButton(EventsTool::NewEvent)->click();
    EXPECT_FALSE(editor->chooser()->isVisible());
    // A condition whose dialog is cancelled is dropped.
    editor->toolButton(EventsTool::NewEvent)->click();
    // A zero-delay timer fires once the modal dialog's own event loop runs, and rejects whatever
    // dialog is modal at that moment.
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    choose(editor->chooser()->menu(Menu::GeneralConditions1), {"Сравнение двух значений"});
    // The cancelled value dialog adds nothing, so the count stays 5.
    EXPECT_EQ(project().eventCount, 5);
}

TEST_F(EventsEditor, ActionsAreAddedListedAndDeleted)
{
    // Column 4 belongs to active object 2 only while the grid shows active objects.
    editor->setObjectsMode(ObjectKind::Active);
    // The else switch on active object 2 (column 4).
    editor->toolButton(EventsTool::Else)->setChecked(true);
    addAction(1, 4, {"видимость", "видимый"});
    // The switch applies when the action is stored. Turning it off right away keeps it from
    // affecting later additions.
    editor->toolButton(EventsTool::Else)->setChecked(false);
    EXPECT_EQ(
        cellActions(project(), {1, ColumnKind::Active, 2}),
        (std::vector<EventItem>{{"иначе видимый", "}else{{act[2-1][kr2].setVisible(true);}"}}));
    // An action cell displays how many actions it holds, not their texts.
    EXPECT_EQ(shown(1, 4), "1");
    // The tooltip marks else actions with "else: " and shows the object loop that will wrap the
    // code.
    EXPECT_EQ(grid()->model()->index(0, 4).data(Qt::ToolTipRole).toString(),
              "else: for(int kr2=1;kr2<=quan_act[2-1];kr2++){{act[2-1][kr2].setVisible(true);}}");
    // Deleting entry 2 of A, B, C leaves A, C.
    const ActionCell cell{2, ColumnKind::Active, 3};
    // Adds three actions in order to active object 3's cell in event 2 (column 5).
    for (const char *path : {"спокойствие", "смерть", "управление игроком"})
        addAction(2, 5, {"режим", path});
    clickCell(2, 5);
    // The list's entries follow the stored order; index 1 is the second action, and its submenu
    // holds "Удалить".
    QAction *second = editor->actionList()->actions()[1];
    choose(second->menu(), {"Удалить"});
    const std::vector<EventItem> left = cellActions(project(), cell);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].text, "режим: спокойствие");
    EXPECT_EQ(left[1].text, "режим: управление игроком");
    // Delete on the highlighted entry of the open list.
    clickCell(2, 5);
    // Marks the first entry as the active one, so the Delete key removes that entry.
    editor->actionList()->setActiveAction(editor->actionList()->actions()[0]);
    QTest::keyClick(editor->actionList(), Qt::Key_Delete);
    ASSERT_EQ(cellActions(project(), cell).size(), 1u);
    // Enter opens the current cell's list.
    grid()->setCurrentIndex(grid()->model()->index(1, 5));
    // Return on the current cell opens the same list as a click would.
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_TRUE(editor->actionList()->isVisible());
    EXPECT_EQ(editor->actionList()->actions().size(), 2) << "one action and Новое действие";
}

// The first entry offered of a kind with that value dialog.
const CatalogueEntry &firstEntry(ItemKind kind, ValueDialog dialog)
{
    // Scans the catalogue in order and returns the first shown entry of the given kind with the
    // given dialog.
    for (const CatalogueEntry &e : catalogue()) {
        if (itemKind(e.menu) == kind && e.dialog == dialog && e.state == EntryState::Shown)
            return e;
    }
    // Thrown when the catalogue has no such entry, which stops the case that asked for it.
    throw Error("no such entry");
}

template<typename Field>
Field *field(QDialog *dialog, const char *name)
{
    // Looks the field up by its object name among all of the dialog's descendants, and records a
    // failure with that name if it is missing.
    Field *found = dialog->findChild<Field *>(name);
    EXPECT_TRUE(found) << name;
    return found;
}

void confirmDialog(QDialog *dialog)
{
    // Confirms through the dialog's own "yes" button instead of calling accept(), so the button's
    // wiring is exercised.
    field<QPushButton>(dialog, "yes")->click();
}

TEST_F(EventsEditor, ItemsAreChangedInTheirDialogsFilledWithTheirValues)
{
    struct Case
    {
        ItemKind kind;
        ValueDialog dialog;
        // Each case builds the item twice: from the original values and from the changed ones. The
        // two expected texts come from itemTexts.
        std::function<void(ItemValues &)> made;    // the values the item was made with
        std::function<void(QDialog *)> answer;     // checks the filled fields, changes one
        std::function<void(ItemValues &)> changed; // what that does to the values
    };
    // A two-value comparison with 5 and 3 and operator index 3, built once; its confirmed text and
    // code form the item that is stored.
    const ExpressionBuilder compareTwo = [] {
        ExpressionBuilder builder(BuilderMode::CompareTwo);
        builder.activateField(1);
        builder.type("5");
        builder.activateField(2);
        builder.type("3");
        builder.setOperator(3);
        return builder;
    }();
    const std::vector<Case> cases{
        {ItemKind::Action, ValueDialog::ActionObjectNumber, [](ItemValues &v) { v.m = 2; },
         [](QDialog *d) {
             EXPECT_EQ(field<QSpinBox>(d, "number")->value(), 2);
             field<QSpinBox>(d, "number")->setValue(3);
             d->accept();
         },
         [](ItemValues &v) { v.m = 3; }},
        {ItemKind::Condition, ValueDialog::ConditionObjectNumber, [](ItemValues &v) { v.m = 2; },
         [](QDialog *d) {
             EXPECT_EQ(field<QSpinBox>(d, "number")->value(), 2);
             field<QSpinBox>(d, "number")->setValue(1);
             confirmDialog(d);
         },
         [](ItemValues &v) { v.m = 1; }},
        {ItemKind::Action, ValueDialog::TimerSetup, [](ItemValues &v) { v.m = 61230; },
         [](QDialog *d) {
             EXPECT_EQ(field<QLineEdit>(d, "minutes")->text(), "1");
             EXPECT_EQ(field<QLineEdit>(d, "seconds")->text(), "1");
             EXPECT_EQ(field<QLineEdit>(d, "hundredths")->text(), "23");
             field<QLineEdit>(d, "seconds")->setText("5");
             confirmDialog(d);
         },
         [](ItemValues &v) { v.m = 65230; }},
        {ItemKind::Condition, ValueDialog::Detection,
         [](ItemValues &v) {
             v.min = 10;
             v.max = 50;
             v.m = 3;
         },
         [](QDialog *d) {
             EXPECT_EQ(field<QSpinBox>(d, "min")->value(), 10);
             EXPECT_EQ(field<QSpinBox>(d, "object")->value(), 3);
             EXPECT_EQ(field<QSpinBox>(d, "max")->value(), 50);
             field<QSpinBox>(d, "max")->setValue(60);
             confirmDialog(d);
         },
         [](ItemValues &v) { v.max = 60; }},
        {ItemKind::Condition, ValueDialog::ExpressionBuilder,
         [&](ItemValues &v) {
             v.d = compareTwo.confirm().text;
             v.j = compareTwo.confirm().code;
         },
         [](QDialog *d) {
             EXPECT_EQ(field<QLineEdit>(d, "field1")->text(), "5");
             EXPECT_EQ(field<QLineEdit>(d, "field2")->text(), "3");
             EXPECT_EQ(field<QComboBox>(d, "operator")->currentIndex(), 3);
             field<QComboBox>(d, "operator")->setCurrentIndex(4);
             confirmDialog(d);
         },
         [](ItemValues &v) { v.d = v.j = "5<3"; }},
        {ItemKind::Action, ValueDialog::DrawingPrimitive,
         [](ItemValues &v) { v.primitive = sampleValues().primitive; },
         [](QDialog *d) {
             EXPECT_EQ(field<QSpinBox>(d, "p1")->value(), 10);
             EXPECT_EQ(field<QSpinBox>(d, "p4")->value(), 40);
             field<QSpinBox>(d, "p1")->setValue(15);
             confirmDialog(d);
         },
         [](ItemValues &v) { v.primitive.parameters[0] = 15; }},
        {ItemKind::Action, ValueDialog::IndicatorSetup,
         [](ItemValues &v) {
             v.indicator.length = 77;
             v.indicator.x = 12;
         },
         [](QDialog *d) {
             EXPECT_EQ(field<QSpinBox>(d, "length")->value(), 77);
             EXPECT_EQ(field<QSpinBox>(d, "x")->value(), 12);
             field<QSpinBox>(d, "x")->setValue(30);
             confirmDialog(d);
         },
         [](ItemValues &v) { v.indicator.x = 30; }},
    };
    // Schedules the answer for the next pass of the event loop, which runs inside the dialog's
    // exec. By then the dialog is the active modal widget.
    const auto whenModal = [](const std::function<void(QDialog *)> &answer) {
        QTimer::singleShot(0, [answer] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            answer(dialog);
        });
    };
    for (const Case &c : cases) {
        const CatalogueEntry &e = firstEntry(c.kind, c.dialog);
        SCOPED_TRACE(e.path.back());
        ItemValues values;
        values.n = 2;
        values.s = "fon2";
        c.made(values);
        const EventItem made = itemTexts(e, values);
        c.changed(values);
        const EventItem changed = itemTexts(e, values);
        // Both versions must differ, or the replacement checked below would prove nothing.
        ASSERT_NE(made, changed);
        // The condition of event 1, or the only action of a cell in event 1.
        int column = 1;
        std::function<EventItem()> stored;
        if (c.kind == ItemKind::Condition) {
            // Conditions replace event 1's condition (Izm). Actions are added to the empty cell
            // that the grid shows for this menu.
            document.storeCondition(ChooserMode::Izm, 1, made);
            stored = [this] {
                return EventItem{project().events[1].condText, project().events[1].condCode};
            };
        } else {
            const bool general = e.menu < Menu::FonActions;
            editor->toolButton(EventsTool::GeneralColumns)->setChecked(general);
            editor->setObjectsMode(e.menu == Menu::FonActions ? ObjectKind::Fon
                                                              : ObjectKind::Active);
            const int object = general ? int(e.menu) - int(Menu::SpecialActions) + 1 : 2;
            column = EventGridLayout::fixedColumns + object - 1;
            const ActionCell cell = *editor->layout().cell(1, column);
            document.addAction(cell, made, false);
            stored = [this, cell] { return cellActions(project(), cell).at(0); };
        }
        // The undo count before any edit; the cancelled edit must not add to it.
        const int steps = document.undoStack()->count();
        // «Изменить…» in the menu, cancelled: nothing changes.
        clickCell(1, column);
        // The timer is set before the menu entry is triggered, because the dialog blocks inside
        // choose().
        whenModal([](QDialog *d) { d->reject(); });
        if (c.kind == ItemKind::Condition)
            choose(editor->conditionMenu(), {"Изменить…"});
        else
            choose(editor->actionList()->actions()[0]->menu(), {"Изменить…"});
        EXPECT_EQ(stored(), made);
        EXPECT_EQ(document.undoStack()->count(), steps);
        // A double-click, answered: one step replaces the item, and its undo brings it back.
        clickCell(1, column);
        whenModal(c.answer);
        const QModelIndex index = grid()->model()->index(0, column);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                           grid()->visualRect(index).center());
        EXPECT_EQ(stored(), changed);
        // One answered dialog pushes exactly one step that replaces the item.
        EXPECT_EQ(document.undoStack()->count(), steps + 1);
        document.undoStack()->undo();
        EXPECT_EQ(stored(), made);
        document.undoStack()->redo();
        EXPECT_EQ(stored(), changed);
        // Conditions are overwritten by the next case's Izm. Actions are removed so the cell is
        // empty again for the next case.
        if (c.kind == ItemKind::Action)
            document.deleteAction(*editor->layout().cell(1, column), 1);
    }
    // No case may have raised an error prompt along the way.
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(EventsEditor, ForeignItemsSayTheyCannotBeChangedInsteadOfOpeningADialog)
{
    const ActionCell cell{1, ColumnKind::General, 1};
    // Neither text is produced by any catalogue entry, so the editor cannot rebuild its values.
    document.addAction(cell, {"моё действие", "myCall();"}, false);
    document.storeCondition(ChooserMode::Izm, 1, {"моё условие", "myTest()"});
    editor->toolButton(EventsTool::GeneralColumns)->setChecked(true);
    const TEvent before = project().events[1];
    const int steps = document.undoStack()->count();
    // If a dialog opened anyway, it would be rejected here instead of blocking the test.
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    clickCell(1, 1);
    choose(editor->conditionMenu(), {"Изменить…"});
    // With the general switch on, column fixedColumns is general category 1, the cell the action
    // was added to.
    clickCell(1, EventGridLayout::fixedColumns);
    choose(editor->actionList()->actions()[0]->menu(), {"Изменить…"});
    // Each attempt gives an error prompt instead of a dialog, in the order the items were tried.
    ASSERT_EQ(prompts.errors.size(), 2);
    EXPECT_TRUE(prompts.errors[0].startsWith("Это условие написано не из списков условий"));
    EXPECT_TRUE(prompts.errors[1].startsWith("Это действие написано не из списков действий"));
    // Neither the event nor the undo stack changes.
    EXPECT_EQ(project().events[1], before);
    EXPECT_EQ(document.undoStack()->count(), steps);
}

TEST_F(EventsEditor, TheLastEventIsDeletedAndItsSlotReusedEmpty)
{
    // Event 5 gets an action in background object 1's column (3) and group 3 through the group
    // column (2).
    addAction(5, 3, {"Видимость", "Видимый"});
    clickCell(5, 2);
    choose(editor->groupMenu(), {"Группа 3"});
    EXPECT_EQ(shown(5, 2), "Группа 3");
    // Event 1 is selected when the tool is pressed; the last event is still the one removed.
    clickCell(1, 1);
    editor->conditionMenu()->hide();
    editor->toolButton(EventsTool::DeleteLastEvent)->click();
    EXPECT_EQ(conditions(project()), (std::vector<std::string>{"c1", "c2", "c3", "c4"}));
    editor->toolButton(EventsTool::NewEvent)->click();
    choose(editor->chooser()->menu(Menu::GeneralConditions1), {"Всегда"});
    // The new event reuses slot 5. Its group and action cells show nothing, because the deleted
    // event's data did not survive in the slot.
    EXPECT_EQ(grid()->model()->rowCount(), 5);
    EXPECT_EQ(shown(5, 1), "Всегда");
    EXPECT_EQ(shown(5, 2), "");
    EXPECT_EQ(shown(5, 3), "");
}

TEST_F(EventsEditor, RowMenuMovesCopiesPastesAndDeletesWithUndo)
{
    const struct
    {
        const char *entry;
        int row;
        std::vector<std::string> result;
        // The event that must be selected after undo: the row the moved event sits in once the
        // move is undone, or the deleted event's row.
        int selectedAfterUndo;
    } cases[] = {
        {"Вверх", 3, {"c1", "c3", "c2", "c4", "c5"}, 2},
        {"Вниз", 3, {"c1", "c2", "c4", "c3", "c5"}, 4},
        {"Удалить событие", 2, {"c1", "c3", "c4", "c5"}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // Column 0 is the row header column; a click there opens the row menu.
        clickCell(c.row, 0);
        ASSERT_TRUE(editor->rowMenu()->isVisible());
        choose(editor->rowMenu(), {c.entry});
        EXPECT_EQ(conditions(project()), c.result);
        // Moves the selection to event 1 first, so the reselection done by undo is visible below.
        clickCell(1, 2);
        editor->groupMenu()->hide();
        document.undoStack()->undo();
        EXPECT_EQ(conditions(project()), (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5"}));
        EXPECT_EQ(editor->currentEvent(), c.selectedAfterUndo);
        EXPECT_EQ(grid()->currentIndex().row(), c.selectedAfterUndo - 1);
    }
    clickCell(4, 0);
    choose(editor->rowMenu(), {"Вставить"});
    // Pasting before anything is copied is refused with a status message. This is the first
    // message of the test.
    EXPECT_EQ(status.size(), 1) << "nothing copied yet";
    clickCell(4, 0);
    choose(editor->rowMenu(), {"Копировать"});
    clickCell(1, 0);
    // The copy is inserted after the row it is pasted on: pasting on row 1 puts the copy of c4 at
    // position 2.
    choose(editor->rowMenu(), {"Вставить"});
    EXPECT_EQ(conditions(project()),
              (std::vector<std::string>{"c1", "c4", "c2", "c3", "c4", "c5"}));
    document.undoStack()->undo();
    EXPECT_EQ(project().eventCount, 5);
}

TEST_F(EventsEditor, CellsAreCopiedIntoTheSameObjectsColumnOnly)
{
    // Column 4 is background object 2, the default mode showing background objects.
    addAction(1, 4, {"Видимость", "Невидимый"});
    addAction(1, 4, {"Видимость", "Видимый"});
    // The keyboard shortcuts work on the grid's current cell, not on a mouse selection.
    grid()->setCurrentIndex(grid()->model()->index(0, 4));
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Down);
    // Two Downs move to event 3. Ctrl+V appends the copied actions to the same object's cell
    // there.
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cellActions(project(), {3, ColumnKind::Fon, 2}),
              cellActions(project(), {1, ColumnKind::Fon, 2}));
    QTest::keyClick(grid(), Qt::Key_Right);
    // Right moves to background object 3's column. Pasting into another object's column is refused
    // and stores nothing.
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(project().events[3].fonActCount[3], 0);
    EXPECT_EQ(status.size(), 1) << "another object's column refuses";
    // Undo removes the paste into event 3 and selects that event again.
    document.undoStack()->undo();
    EXPECT_EQ(project().events[3].fonActCount[2], 0);
    EXPECT_EQ(editor->currentEvent(), 3);
}

TEST_F(EventsEditor, LimitsAreRefusedInTheStatusBar)
{
    auto full = std::make_unique<Project>(project());
    // Fills background object 1's cell in event 1 to maxActions, then fills the table to
    // maxEvents, so both limits are reached.
    for (int k = 1; k <= maxActions; ++k)
        metka(*full, {1, ColumnKind::Fon, 1}, {"x", "x"}, false);
    while (full->eventCount < maxEvents)
        perevod(*full, ChooserMode::New, 0, {"c", "(c)"});
    document.replaceProject(std::move(full));
    // Column 3 is background object 1; the add is refused and the cell keeps exactly maxActions.
    addAction(1, 3, {"Видимость", "Видимый"});
    EXPECT_EQ(project().events[1].fonActCount[1], maxActions);
    editor->toolButton(EventsTool::NewEvent)->click();
    // A full table keeps the chooser closed. Together with the refused action, this gives two
    // status messages.
    EXPECT_FALSE(editor->chooser()->isVisible());
    EXPECT_EQ(status.size(), 2);
    // Refusals push nothing onto the undo stack.
    EXPECT_EQ(document.undoStack()->count(), 0);
}

TEST_F(EventsEditor, ColumnsFollowTheObjectsAndSayWhichHaveNone)
{
    EXPECT_EQ(grid()->model()->columnCount(), 6) << "three background objects";
    EXPECT_EQ(grid()->columnWidth(1), 237);
    EXPECT_EQ(grid()->rowHeight(0), EventGridLayout::rowHeight);
    editor->toolButton(EventsTool::GeneralColumns)->setChecked(true);
    EXPECT_EQ(grid()->model()->columnCount(), 7);
    editor->toolButton(EventsTool::GeneralColumns)->setChecked(false);
    // Adds 30 active objects to the existing 3, making 33.
    for (int i = 4; i <= 33; ++i)
        document.createDefinition(ObjectKind::Active, "a" + std::to_string(i));
    editor->setObjectsMode(ObjectKind::Active);
    // 3 fixed columns + 30 object columns = 33. Active objects 31 to 33 get no column, and the
    // note names that range.
    EXPECT_EQ(grid()->model()->columnCount(), 33);
    EXPECT_TRUE(editor->columnsNote()->isVisible());
    EXPECT_TRUE(editor->columnsNote()->text().contains("31–33"));
}

TEST_F(EventsEditor, ObjectColumnsShowTheirGlyphs)
{
    auto withPicture = std::make_unique<Project>(project());
    // A 20 × 40 preview: the longer side, 40, is scaled to 34, leaving a band 17 wide centred in a
    // 34-wide glyph.
    withPicture->activeObjects[2].preview = Picture(20, 40, makeColour(255, 0, 0));
    document.replaceProject(std::move(withPicture));
    editor->setObjectsMode(ObjectKind::Active);
    QHeaderView *header = grid()->horizontalHeader();
    const QImage painted = header->grab().toImage();
    // Active object 2 is at column fixedColumns + 2 - 1 = 4. The middle of its section falls
    // inside the red band.
    const int centre = header->sectionViewportPosition(4) + header->sectionSize(4) / 2;
    EXPECT_EQ(painted.pixelColor(centre, header->height() / 2), QColor(255, 0, 0));
    // Two pixels from the section's left edge lie outside the narrower band, so the background
    // shows there.
    const int besideBand = header->sectionViewportPosition(4) + 2;
    EXPECT_EQ(painted.pixelColor(besideBand, header->height() / 2), QColor(0, 0, 0));
}

TEST_F(EventsEditor, TextsNamingWhatWasDeletedAreMarkedRedWithWhatIsMissing)
{
    auto named = std::make_unique<Project>(project());
    // The project gets two levels, so one of them can be deleted later.
    createLevel(*named, "один");
    createLevel(*named, "два");
    ItemValues values;
    values.n = 1;
    values.m = 3;
    values.l = 1;
    // Builds the texts exactly as the catalogue would, so they are neither foreign nor, at first,
    // missing anything.
    const EventItem collision = itemTexts(
        catalogueEntry(CatalogueMenu::ActiveConditions, {"столкновение", "с фоновым объектом"}),
        values);
    named->events[1].condText = collision.text;
    named->events[1].condCode = collision.code;
    const EventItem next =
        itemTexts(catalogueEntry(CatalogueMenu::LevelActions, {"следующий уровень"}), values);
    named->events[2].generalText[3][1] = next.text;
    named->events[2].generalCode[3][1] = next.code;
    // Sets the action count along with the text, since the cell holds only as many actions as its
    // count.
    named->events[2].generalCount[3] = 1;
    document.replaceProject(std::move(named));
    editor->toolButton(EventsTool::GeneralColumns)->setChecked(true);

    const auto marked = [this](int event, int column) {
        // A foreground role is set only on cells whose texts refer to something missing.
        return grid()->model()->index(event - 1, column).data(Qt::ForegroundRole).isValid();
    };
    const auto tooltip = [this](int event, int column) {
        return grid()->model()->index(event - 1, column).data(Qt::ToolTipRole).toString();
    };
    EXPECT_FALSE(marked(1, 1));
    EXPECT_FALSE(marked(2, 5));
    // Deleting background object 3 and level 2 leaves texts that name them. The marks are computed
    // from the current project and appear without editing the events.
    document.deleteDefinition(ObjectKind::Fon, 3);
    document.deleteLevel(2);
    EXPECT_TRUE(marked(1, 1));
    EXPECT_TRUE(tooltip(1, 1).startsWith(
        "Ссылается на то, чего нет в проекте: удалённый фоновый объект.\n"));
    EXPECT_TRUE(marked(2, 5));
    // The tooltip starts with what is missing, followed by the stored code.
    EXPECT_EQ(tooltip(2, 5), "Ссылается на то, чего нет в проекте: удалённый уровень.\n"
                             "{midlet.changeEtap(1,-1);}");
    EXPECT_FALSE(marked(1, 3)) << "the group";
    EXPECT_FALSE(marked(3, 1));
    // The marks are painted.
    const QRect cell = grid()->visualRect(grid()->model()->index(0, 1));
    const QImage painted = grid()->viewport()->grab(cell).toImage();
    bool red = false;
    // Searches the cell's painted image for at least one pixel in the missing colour.
    for (int y = 0; y < painted.height() && !red; ++y)
        for (int x = 0; x < painted.width() && !red; ++x)
            red = painted.pixel(x, y) == gui::EventsModel::missingColour;
    EXPECT_TRUE(red);

    // Undoing both deletions brings the objects back, and the marks disappear along with them.
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_FALSE(marked(1, 1));
    EXPECT_FALSE(marked(2, 5));
}

TEST_F(EventsEditor, ForeignCodeHasABackgroundOfItsOwnAndATooltipSayingWhy)
{
    auto hostile = std::make_unique<Project>(project());
    hostile->events[1].condText = "Всегда";
    // The stored code does not match what the catalogue would build for the text "Всегда", so the
    // condition counts as foreign.
    hostile->events[1].condCode = "(obtime>0)){}System.out.println(\"EVIL-OUT\");if((false)";
    hostile->events[2].generalText[1][1] = "glob[1]=5";
    hostile->events[2].generalCode[1][1] = "{}//\\u000aSystem.out.println(\"X\");";
    hostile->events[2].generalCount[1] = 1;
    hostile->events[3].condText = "Всегда";
    // Event 3's text and code agree, so it serves as the unmarked comparison.
    hostile->events[3].condCode = "(obtime>0)";
    document.replaceProject(std::move(hostile));
    editor->toolButton(EventsTool::GeneralColumns)->setChecked(true);

    const auto foreign = [this](int event, int column) {
        // A background role is set only on cells whose code does not match their text.
        return grid()->model()->index(event - 1, column).data(Qt::BackgroundRole).isValid();
    };
    const auto tooltip = [this](int event, int column) {
        return grid()->model()->index(event - 1, column).data(Qt::ToolTipRole).toString();
    };
    EXPECT_TRUE(foreign(1, 1));
    // A foreign item uses its own background, not the red foreground of missing references.
    EXPECT_FALSE(grid()->model()->index(0, 1).data(Qt::ForegroundRole).isValid())
        << "not the red of missing references";
    EXPECT_TRUE(tooltip(1, 1).startsWith("Чужой код: выражение «Всегда» не составлено"));
    // The tooltip quotes the stored code itself, so a reader can see what the code does.
    EXPECT_TRUE(tooltip(1, 1).contains("System.out.println(\"EVIL-OUT\")"));
    EXPECT_TRUE(foreign(2, 3));
    EXPECT_TRUE(tooltip(2, 3).startsWith("«glob[1]=5»: Чужой код: код"));
    // The escape sequence stays as it was written in the tooltip; it is not turned into a line
    // break.
    EXPECT_TRUE(tooltip(2, 3).contains("\\u000a"));
    EXPECT_FALSE(foreign(3, 1));
    // Column 4 of event 2 is an empty action cell, and it has no mark.
    EXPECT_FALSE(foreign(2, 4));
    // The marks are painted, on the condition and on an action cell without text.
    grid()->clearSelection();
    const auto painted = [this](int event, int column) {
        const QRect cell = grid()->visualRect(grid()->model()->index(event - 1, column));
        const QImage picture = grid()->viewport()->grab(cell).toImage();
        // Samples a pixel near the right edge of the cell, away from the text, where only the
        // background is painted.
        return picture.pixel(picture.width() - 2, picture.height() / 2) ==
               gui::EventsModel::foreignBackground;
    };
    EXPECT_TRUE(painted(1, 1));
    EXPECT_TRUE(painted(2, 3));
    EXPECT_FALSE(painted(3, 1));
}

TEST_F(EventsEditor, GroupNamesAreRenamedInTheGroupsPanel)
{
    // The Groups tool toggles the panel: the first click shows it, the second one (below) hides
    // it.
    editor->toolButton(EventsTool::Groups)->click();
    ASSERT_TRUE(editor->groupsPanel()->isVisible());
    QLineEdit *name = editor->groupNameField(2);
    EXPECT_EQ(name->text(), "Группа 2");
    test::retype(name, "Враги");
    // Return stores the typed name.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(project().groupNames[2], "Враги");
    editor->toolButton(EventsTool::Groups)->click();
    EXPECT_FALSE(editor->groupsPanel()->isVisible());
    clickCell(1, 2);
    // The group menu offers the new name right away.
    choose(editor->groupMenu(), {"Враги"});
    EXPECT_EQ(shown(1, 2), "Враги");
    // The rename and the group choice each pushed one step. Both are undone to bring back the old
    // name.
    EXPECT_EQ(document.undoStack()->count(), 2);
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(project().groupNames[2], "Группа 2");
}

TEST(EventsPanel, TheWindowsEventsTabShowsTheEditorThatFollowsTheObjectsList)
{
    test::startApplication();
    test::TemporaryFolder folder;
    // The main window looks for a projects folder inside the startup folder, so the test creates
    // it first.
    std::filesystem::create_directories(folder.path() / "projects");
    test::ScriptedPrompts prompts;
    gui::TMainform window(gui::StartupOptions{folder.path(), false, &prompts});
    window.show();
    window.document().replaceProject(fiveEvents());
    window.openEventsTab();
    TFrEventsEditor &editor = window.eventsEditor();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(window.workPanel(gui::WorkPanel::Events)->isAncestorOf(&editor));
    // The grid takes the keys at once.
    EXPECT_EQ(window.focusWidget(), editor.grid());
    // Esc puts the condition chooser away.
    editor.toolButton(EventsTool::NewEvent)->click();
    ASSERT_TRUE(editor.chooser()->isVisible());
    window.activateWindow();
    // The key press only reaches the editor once the window is active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(editor.grid(), Qt::Key_Escape);
    EXPECT_FALSE(editor.chooser()->isVisible());
    // Switching the window's objects list changes the editor's columns to active objects.
    window.objectsList().setMode(ObjectKind::Active);
    EXPECT_EQ(editor.layout().kind, ColumnKind::Active);
    window.document().createDefinition(ObjectKind::Active, "act4");
    // 3 fixed columns + 4 active objects = 7.
    EXPECT_EQ(editor.grid()->model()->columnCount(), 7);
    // A refusal shows in the window's status bar; undo brings the events tab back.
    auto full = std::make_unique<Project>(window.project());
    while (full->eventCount < maxEvents)
        perevod(*full, ChooserMode::New, 0, {"c", "(c)"});
    window.document().replaceProject(std::move(full));
    editor.toolButton(EventsTool::NewEvent)->click();
    // The editor's refusal to add a 51st event reaches the window's status bar.
    EXPECT_TRUE(window.findChild<QStatusBar *>()->currentMessage().contains("50"));
    editor.toolButton(EventsTool::DeleteLastEvent)->click();
    // After one event is removed, the events tab is closed, which hides the editor.
    window.tabStrip().closeTab(0);
    EXPECT_FALSE(editor.isVisible());
    // Undoing the deletion reopens the events tab and selects the restored last event, maxEvents.
    window.document().undoStack()->undo();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.currentEvent(), maxEvents);
}

} // namespace
} // namespace zor
