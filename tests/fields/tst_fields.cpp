/*
 * Checks the number fields of the background, active, level and trajectory editors, and some text
 * fields, against the project and its undo history. Each Field pairs an editor, the object name of
 * a NumberField in it and a reading of the project value it writes. The fixture gives every test a
 * fresh main window holding smallProject. A case calls open() to show the editor and focus the
 * field, then typeOver() to type while checking that nothing is stored yet, then end() to finish
 * by Enter, Tab or moving the focus away. Typed values must be stored once, clamped into range, as
 * one undo step, and undo keys pressed in a field must first drop its own unstored typing.
 */
#include "editing/definitiondefaults.h"
#include "gui/active/tfrnewact.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/dialogs/numberfield.h"
#include "gui/document/projectdocument.h"
#include "gui/events/tfreventseditor.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "gui/trajectories/tfrred_gener.h"
#include "gui/trajectories/trajectoryoverlay.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace zor;
using namespace zor::gui;

namespace {

// Chooses what open() shows to reach a field; Path shows level 1 with its trajectory overlay
// active and the trajectory panel on its third point.
enum class Editor
{
    Fon,
    Active,
    Level,
    Path
};

// How a case ends its typing.
enum class Ending
{
    Enter,
    Tab,
    Leaving
};

using Reading = std::function<int(const Project &)>;

// A number field of an editor and the project value it stores.
struct Field
{
    Editor editor;
    const char *name;
    // Reads the value the field writes; index 1 is the one level and the objects that smallProject
    // creates.
    Reading stored;
};

// The names are widget object names for findChild, so "sSpinEdit1" can name two fields, told apart
// by their editor.
const Field mapColumns{Editor::Fon, "SpinEdit3",
                       [](const Project &p) { return p.fonObjects[1].mapCols; }};
const Field fonLayer{Editor::Fon, "sSpinEdit1",
                     [](const Project &p) { return p.fonObjects[1].layer; }};
const Field frameCount{Editor::Active, "seQuanCadre",
                       [](const Project &p) { return p.activeObjects[1].frameCount; }};
const Field moveSpeed{Editor::Active, "tSpinEdit1",
                      [](const Project &p) { return p.activeObjects[1].moveSpeed; }};
const Field activeLayer{Editor::Active, "sSpinEdit1",
                        [](const Project &p) { return p.activeObjects[1].layer; }};
const Field levelWidth{Editor::Level, "widthBox", [](const Project &p) { return p.levelWidth[1]; }};
const Field levelHeight{Editor::Level, "heightBox",
                        [](const Project &p) { return p.levelHeight[1]; }};
// Trajectory points are numbered from 1, and open() selects point 3, whose successor is dirA[3].
const Field successor{Editor::Path, "direction1",
                      [](const Project &p) { return p.paths[1][1].dirA[3]; }};

// A project of one 400 × 300 level whose trajectory 1 has three points, a background object
// with a 3 × 2 map of 16 × 16 tiles and an active object.
std::unique_ptr<Project> smallProject()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    createLevel(*project, "Поле");
    project->levelWidth[1] = 400;
    project->levelHeight[1] = 300;
    Trajectory &path = project->paths[1][1];
    path.pointCount = 3;
    path.points[1] = {10, 10};
    path.points[2] = {100, 10};
    path.points[3] = {100, 100};
    createFon(*project, "карта");
    Tfon1 &map = project->fonObjects[1];
    // 48 × 16 pixels split into 3 columns and 1 row gives the 16 × 16 tiles; the map is 3 × 2
    // cells.
    map.tilesPicture = Picture(48, 16, 0x808000);
    map.tilesWidth = 48;
    map.tilesHeight = 16;
    map.tileCols = 3;
    map.tileRows = 1;
    map.mapCols = 3;
    map.mapRows = 2;
    map.layer = 1;
    map.propValues[1] = "5";
    createActive(*project, "герой");
    // Overwrites the slot that createActive filled with the values newActive returns.
    project->activeObjects[1] = newActive("герой");
    return project;
}

class Fields : public testing::Test
{
protected:
    void SetUp() override
    {
        test::startApplication();
        // Key clicks and focus checks need a shown, active window, so SetUp waits for activation
        // before the tests run.
        window = std::make_unique<TMainform>(StartupOptions{folder.path(), false, &prompts});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Every test starts from the same small project, not from whatever the window builds at
        // startup.
        document().replaceProject(smallProject());
    }

    ProjectDocument &document() { return window->document(); }
    const Project &project() { return document().project(); }
    // index() counts the commands applied so far, so "steps + 1" means exactly one new undo step.
    QUndoStack &history() { return *document().undoStack(); }

    // Opens the field's editor and gives the field the focus.
    NumberField *open(const Field &field)
    {
        QWidget *editor = nullptr;
        switch (field.editor) {
        case Editor::Fon:
            window->openObject(ObjectKind::Fon, 1);
            editor = &window->fonEditor();
            break;
        case Editor::Active:
            window->openObject(ObjectKind::Active, 1);
            editor = &window->activeEditor();
            break;
        case Editor::Level:
            window->openLevel(1);
            editor = &window->levelEditor();
            break;
        case Editor::Path:
            window->openLevel(1);
            window->trajectoryOverlay().setActive(true);
            // Selecting point 3 makes the panel's direction fields refer to that point.
            window->trajectoryPanel().startPoint()->setValue(3);
            editor = &window->trajectoryPanel();
            break;
        }
        // EXPECT rather than ASSERT, because gtest's ASSERT only works in functions returning
        // void; callers assert on the null result instead.
        auto *box = editor->findChild<NumberField *>(field.name);
        EXPECT_NE(box, nullptr) << field.name;
        if (box) {
            // Keys and the Leaving ending act on the focused widget, so the field must hold the
            // focus before typing.
            box->setFocus();
            EXPECT_TRUE(box->hasFocus()) << field.name;
        }
        return box;
    }

    // Types over the field's text, checking that no key stores anything.
    void typeOver(NumberField *box, const Field &field, const QString &typed)
    {
        const int before = field.stored(project());
        const int steps = history().index();
        // Ctrl+A selects the whole text so that the first typed key replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar key : typed) {
            // One key at a time, so that a store after any single key is caught at once.
            QTest::keyClicks(box, QString(key));
            EXPECT_EQ(field.stored(project()), before) << "stored while typing " << key.toLatin1();
            EXPECT_EQ(history().index(), steps);
        }
    }

    // Leaving ends typing without a key: the focus moves to the tab strip.
    void end(NumberField *box, Ending ending)
    {
        switch (ending) {
        case Ending::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Ending::Tab:
            QTest::keyClick(box, Qt::Key_Tab);
            break;
        case Ending::Leaving:
            window->tabStrip().setFocus();
            break;
        }
    }

    test::TemporaryFolder folder;
    test::ScriptedPrompts prompts;
    std::unique_ptr<TMainform> window;
};

// Out-of-range input is clamped on store: map columns 150 → 100 and 0 → 1, background layer 9 → 3,
// frames 25 → 20, speed 12 → 10, width 0 → 1, and successor 7 → 3, the trajectory's point count.
TEST_F(Fields, TypedNumbersAreStoredOnceWhenTheTypingEndsBroughtIntoTheRange)
{
    const struct Case
    {
        const Field &field;
        QString typed;
        Ending ending;
        int stored;
    } cases[] = {
        {mapColumns, "15", Ending::Enter, 15},   {mapColumns, "150", Ending::Tab, 100},
        {mapColumns, "0", Ending::Leaving, 1},   {fonLayer, "2", Ending::Enter, 2},
        {fonLayer, "9", Ending::Tab, 3},         {frameCount, "4", Ending::Enter, 4},
        {frameCount, "25", Ending::Leaving, 20}, {moveSpeed, "7", Ending::Tab, 7},
        {moveSpeed, "12", Ending::Enter, 10},    {activeLayer, "3", Ending::Enter, 3},
        {levelWidth, "640", Ending::Enter, 640}, {levelWidth, "0", Ending::Tab, 1},
        {successor, "1", Ending::Enter, 1},      {successor, "7", Ending::Leaving, 3},
    };
    // Each case ends with an undo, so the next one starts from the same project.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.name << " typed " << c.typed.toStdString());
        NumberField *box = open(c.field);
        ASSERT_NE(box, nullptr);
        const int before = c.field.stored(project());
        const int steps = history().index();
        typeOver(box, c.field, c.typed);
        end(box, c.ending);
        EXPECT_EQ(c.field.stored(project()), c.stored);
        EXPECT_EQ(box->value(), c.stored);
        // However many keys were typed, the store is a single command.
        EXPECT_EQ(history().index(), steps + 1) << "one undo step";
        history().undo();
        EXPECT_EQ(c.field.stored(project()), before);
        // Undo must also put the shown value back, not only the stored one.
        EXPECT_EQ(box->value(), before);
    }
}

// Clicks one of the field's arrow buttons with the mouse.
void clickArrow(NumberField *box, QStyle::SubControl arrow)
{
    // Builds the option the spin box itself would draw with, so that subControlRect returns where
    // this style puts the arrow.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    // Both directions are enabled, so neither arrow's rectangle is computed for a disabled state.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect button = box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box);
    // Clicking the centre of the arrow's rectangle lands on that arrow whatever the style's
    // layout.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, button.center());
}

TEST_F(Fields, ArrowsAndTheWheelStillStep)
{
    // A run of steps of any field, up to the end of its edit, is one undo step; a run that ends
    // where it began leaves none.
    for (const Field *field :
         {&mapColumns, &fonLayer, &frameCount, &moveSpeed, &levelWidth, &levelHeight}) {
        SCOPED_TRACE(field->name);
        NumberField *box = open(*field);
        ASSERT_NE(box, nullptr);
        const int before = field->stored(project());
        const int steps = history().index();
        // Trace: Up +1, one wheel notch +1, down arrow −1, up arrow +1, so the stored value reads
        // before + 1 after the down arrow and before + 2 after the last up arrow.
        QTest::keyClick(box, Qt::Key_Up);
        const QPointF centre = QRectF(box->rect()).center();
        // An angle delta of 120 is one standard wheel notch, upward.
        QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        clickArrow(box, QStyle::SC_SpinBoxDown);
        // Unlike typing, each step is stored at once, while the run is still open.
        EXPECT_EQ(field->stored(project()), before + 1);
        clickArrow(box, QStyle::SC_SpinBoxUp);
        EXPECT_EQ(field->stored(project()), before + 2);
        // Ending the edit closes the run: the four changes make one undo step.
        end(box, Ending::Tab);
        EXPECT_EQ(history().index(), steps + 1);

        // A down then up run returns to where it began, so no second step is pushed.
        box->setFocus();
        clickArrow(box, QStyle::SC_SpinBoxDown);
        clickArrow(box, QStyle::SC_SpinBoxUp);
        end(box, Ending::Tab);
        EXPECT_EQ(field->stored(project()), before + 2);
        EXPECT_EQ(history().index(), steps + 1) << "a run back to where it began";

        // Undoing the one step restores the value from before the first run.
        history().undo();
        EXPECT_EQ(field->stored(project()), before);
        EXPECT_EQ(box->value(), before);
    }
}

TEST_F(Fields, UndoKeysReachTheHistoryFromAFieldUnlessItHoldsTyping)
{
    const QKeyCombination undo(Qt::ControlModifier, Qt::Key_Z);
    const struct Case
    {
        QKeyCombination redo;
    } redoKeys[] = {{Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z},
                    {Qt::ControlModifier | Qt::Key_Y}};
    for (const Field *field : {&mapColumns, &moveSpeed, &levelWidth, &successor}) {
        for (const Case &c : redoKeys) {
            SCOPED_TRACE(testing::Message() << field->name << " " << c.redo.toCombined());
            NumberField *box = open(*field);
            ASSERT_NE(box, nullptr);
            const int before = field->stored(project());
            typeOver(box, *field, "2");
            QTest::keyClick(box, Qt::Key_Return);
            ASSERT_EQ(field->stored(project()), 2);
            // Enter stores the value but keeps the focus, so the next keys still go to the field.
            ASSERT_TRUE(box->hasFocus());

            // With no typing pending, Ctrl+Z in the field reaches the project history.
            QTest::keyClick(box, undo.key(), undo.keyboardModifiers());
            EXPECT_EQ(field->stored(project()), before) << "undone from the field";
            EXPECT_EQ(box->value(), before);
            EXPECT_TRUE(box->hasFocus());
            QTest::keyClick(box, c.redo.key(), c.redo.keyboardModifiers());
            EXPECT_EQ(field->stored(project()), 2) << "redone from the field";

            // Typing not yet stored is the field's own: the first undo key drops it.
            typeOver(box, *field, "3");
            // Typing "3" is held by the field: the first Ctrl+Z restores the text "2" and leaves
            // the history alone.
            const int index = history().index();
            QTest::keyClick(box, undo.key(), undo.keyboardModifiers());
            EXPECT_EQ(history().index(), index);
            EXPECT_EQ(box->text(), "2");
            EXPECT_EQ(field->stored(project()), 2);
            // The second Ctrl+Z then undoes the stored 2.
            QTest::keyClick(box, undo.key(), undo.keyboardModifiers());
            EXPECT_EQ(field->stored(project()), before);
            EXPECT_EQ(box->value(), before);
        }
    }
}

// These line edits store on each key, so they have no pending typing for undo to drop first.
TEST_F(Fields, UndoKeysReachTheHistoryFromTextFieldsThatStoreEveryKey)
{
    window->openObject(ObjectKind::Fon, 1);
    const char *const names[] = {"sEdit1", "property1"};
    for (const char *name : names) {
        SCOPED_TRACE(name);
        auto *field = window->fonEditor().findChild<QLineEdit *>(name);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        const int steps = history().index();
        test::typeInto(field, "7");
        // One typed character is one history step.
        ASSERT_EQ(history().index(), steps + 1);
        const QString typed = field->text();
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(history().index(), steps);
        // Undo from the field keeps the focus there, and redo brings back the same text.
        EXPECT_TRUE(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(history().index(), steps + 1);
        EXPECT_EQ(field->text(), typed);
    }
}

TEST_F(Fields, AGroupNameKeepsItsTypingUntilItIsStored)
{
    window->openEventsTab();
    TFrEventsEditor &editor = window->eventsEditor();
    // Shows the group tools, where group name fields can be reached.
    editor.toolButton(EventsTool::Groups)->click();
    QLineEdit *name = editor.groupNameField(2);
    ASSERT_TRUE(name->isVisible());
    const std::string before = project().groupNames[2];
    test::retype(name, "Враги");
    const int steps = history().index();
    // Text not yet stored belongs to the field, so Ctrl+Z reverts the text and pushes or pops no
    // step.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(history().index(), steps) << "the typing was the field's own";
    EXPECT_NE(name->text(), "Враги");
    test::retype(name, "Враги");
    // Enter stores the name as one step, which the next Ctrl+Z undoes.
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(project().groupNames[2], "Враги");
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().groupNames[2], before);
}

} // namespace
