/*
 * Drives the level canvas of a full main window with simulated mouse, key and wheel events. Each
 * test checks what results: the project, the undo stack, the selection, the readouts and pixels
 * grabbed from the canvas. Every test starts from the fixture, which builds a window over a fresh
 * temporary folder, loads the small project and opens its only level. The canvas therefore begins
 * at zoom 100 with no placements, so canvas and level coordinates agree until a test changes the
 * zoom. Placements come either straight from the document or from a canvas click after arming one.
 */
#include "base/messages.h"
#include "editing/canvasgeometry.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/canvas/tfrleveleditor.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "gui/trajectories/trajectoryoverlay.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace zor;
using namespace zor::gui;
using zor::test::ScriptedPrompts;
using zor::test::startApplication;

namespace {

// Judged by the pixel checks below, these values hold red in the low byte: tileColour reads back
// as (0, 128, 128), background as (255, 255, 0), spriteColour as green and otherSpriteColour as
// blue.
constexpr std::uint32_t tileColour = 0x808000;   // teal tiles
constexpr std::uint32_t spriteColour = 0x00FF00; // green and blue sprites
constexpr std::uint32_t otherSpriteColour = 0xFF0000;
constexpr std::uint32_t background = 0x00FFFF;

// Flat colours let a single pixel read anywhere inside a drawn object tell which object is on top.
Picture filled(int width, int height, std::uint32_t colour)
{
    return Picture(width, height, colour);
}

// A project of one 400 × 300 level with a background object "карта" (a 3 × 2 map of 16 × 16
// tiles, layer 1) and two active objects "герой" and "враг" (20 × 20 previews, layer 2).
std::unique_ptr<Project> smallProject()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    project->bgColor = background;
    createLevel(*project, "Поле");
    // The arrays count from 1, so index 1 is the level createLevel has just made.
    project->levelWidth[1] = 400;
    project->levelHeight[1] = 300;
    createFon(*project, "карта");
    Tfon1 &map = project->fonObjects[1];
    // A 48 × 16 sheet holds three 16-pixel tiles in one row; every cell names tile 1, so the whole
    // 48 × 32 map is one flat tile colour.
    map.tilesPicture = filled(48, 16, tileColour);
    map.tilesWidth = 48;
    map.tilesHeight = 16;
    map.tileCols = 3;
    map.tileRows = 1;
    map.mapCols = 3;
    map.mapRows = 2;
    map.layer = 1;
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column)
            map.cells[row][column] = 1;
    const std::pair<const char *, std::uint32_t> sprites[] = {{"герой", spriteColour},
                                                              {"враг", otherSpriteColour}};
    for (const auto &[name, colour] : sprites) {
        createActive(*project, name);
        // The test takes the object createActive has just made to sit at index activeCount: 1 for
        // герой, then 2 for враг.
        Tactive1 &sprite = project->activeObjects[project->activeCount];
        sprite.preview = filled(20, 20, colour);
        sprite.previewWidth = sprite.previewHeight = 20;
        sprite.layer = 2;
    }
    return project;
}

class Canvas : public testing::Test
{
protected:
    // The application must exist before any widget is built. The window is shown so that the
    // isVisible checks and grabs below act on a visible widget. The canvas pointer is taken only
    // after openLevel, once the level editor shows level 1.
    void SetUp() override
    {
        startApplication();
        window = std::make_unique<TMainform>(StartupOptions{folder.path(), false, &prompts});
        window->resize(1292, 776);
        window->show();
        document().replaceProject(smallProject());
        window->openLevel(1);
        canvas = window->levelEditor().canvas();
    }

    ProjectDocument &document() { return window->document(); }
    const Project &project() { return document().project(); }

    // Goes straight through the document on level 1, with no arming, snapping or hit test, unlike
    // a click on the canvas.
    void place(ObjectKind kind, int x, int y, int object)
    {
        document().createPlacement(kind, 1, x, y, object);
    }
    void showKind(ObjectKind kind) { window->objectsList().setMode(kind); }
    void setTrackBar(int position) { window->levelEditor().zoomTrackBar()->setValue(position); }

    // The move comes first, so the canvas sees the pointer at the point before the press, as a
    // real click would deliver it.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseMove(canvas, at);
        QTest::mousePress(canvas, button, {}, at);
        QTest::mouseRelease(canvas, button, {}, at);
    }
    // The release happens at the last point passed through; with an empty list it lands where the
    // press was.
    void drag(QPoint from, std::initializer_list<QPoint> through)
    {
        QTest::mouseMove(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QPoint last = from;
        for (QPoint point : through) {
            QTest::mouseMove(canvas, point);
            last = point;
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, last);
    }
    // Grabs the whole canvas on every call, so the result reflects every change made before it.
    QColor pixel(QPoint at) { return canvas->grab().toImage().pixelColor(at); }
    // Reads an active placement of level 1, with indexes counting from 1.
    QPoint activeAt(int index)
    {
        return {project().activePlaced[1][index].x, project().activePlaced[1][index].y};
    }

    test::TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainform> window;
    LevelCanvas *canvas = nullptr;
};

TEST_F(Canvas, TrackBarGivesTheZoomAndTheCanvasTakesTheZoomedLevelSize)
{
    // Each case gives a track-bar position, the zoom percent it yields and the 400 × 300 level
    // scaled by it. At position 25 the zoom is 55: 400 × 55 / 100 = 220 and 300 × 55 / 100 = 165.
    const std::tuple<int, int, QSize> cases[] = {
        {25, 55, {220, 165}}, {75, 150, {600, 450}}, {0, 10, {40, 30}}, {50, 100, {400, 300}}};
    for (const auto &[position, zoom, size] : cases) {
        setTrackBar(position);
        EXPECT_EQ(document().zoom(), zoom) << position;
        EXPECT_EQ(window->levelEditor().zoomField()->text(), QString::number(zoom));
        EXPECT_EQ(canvas->size(), size) << position;
    }
}

TEST_F(Canvas, AnArmedPlacementGoesDownSnappedToTheGridAndIsOneUndoStep)
{
    showKind(ObjectKind::Active);
    // The pointer snaps to the nearest multiple of 16. For x, 23 is nearer 16 than 32, while 24
    // sits halfway and goes up to 32. For y, 7 goes to 0 and 9 to 16.
    const std::pair<QPoint, QPoint> cases[] = {{{23, 7}, {16, 0}}, {{24, 9}, {32, 16}}};
    for (const auto &[pointer, placed] : cases) {
        document().armPlacement(ObjectKind::Active, 2);
        click(pointer);
        const int count = project().levelActive[1].activePlacedCount;
        ASSERT_GT(count, 0);
        EXPECT_EQ(activeAt(count), placed) << pointer.x();
        EXPECT_EQ(project().activePlaced[1][count].object, 2);
        EXPECT_EQ(project().activePlaced[1][count].width, 20);
        // Arming is used up by a single click, so nothing stays armed on level 1.
        EXPECT_FALSE(document().armedKind(1));
    }
    // Two clicks made two placements, each a single undo step.
    EXPECT_EQ(document().undoStack()->count(), 2);
    // The next click places nothing: the placement was used up.
    click({100, 100});
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 2);
}

TEST_F(Canvas, AHundredthPlacementIsTheLastAndTheStatusBarSaysWhy)
{
    // Fills the level to its limit through the document, so the armed click below is the first
    // attempt past it.
    for (int i = 0; i < maxPlacements; ++i)
        place(ObjectKind::Active, 0, 0, 1);
    document().armPlacement(ObjectKind::Active, 1);
    click({200, 200});
    EXPECT_EQ(project().levelActive[1].activePlacedCount, maxPlacements);
    // The refused click leaves the count at the limit and gives the reason in the status bar.
    EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
              message(Msg::TooManyPlacements, maxPlacements));
}

TEST_F(Canvas, HitsAreStrictAndAMapIsHitAllOverItsFrame)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 10, 10, 1);
    setTrackBar(100); // zoom 200: the sprite covers canvas 20..60
    // Hits exclude an object's edge. At zoom 200, canvas x 20 is exactly the sprite's left edge
    // and selects nothing, while 21 selects it.
    click({20, 30});
    EXPECT_EQ(canvas->selection().index, 0);
    EXPECT_EQ(document().currentObject(), 0);
    click({21, 30});
    EXPECT_EQ(canvas->selection().index, 1);
    EXPECT_EQ(document().currentObject(), 1);
    EXPECT_EQ(canvas->selectionFrame(), QRect(20, 20, 40, 40));
    EXPECT_EQ(window->levelEditor().selectedReadout()->text(), "ВО(Х:10 ;Y:10 )");
    // Canvas (21, 30) divided by the zoom factor of 2 gives level (10.5, 15), shown rounded down
    // to (10, 15).
    EXPECT_EQ(window->levelEditor().pointerReadout()->text(), "Мышь(Х:10 ;Y:15 )");

    // Back at zoom 100, the map placed at the origin spans canvas 0..48 by 0..32.
    setTrackBar(50);
    showKind(ObjectKind::Fon);
    place(ObjectKind::Fon, 0, 0, 1);
    // The map's last column and row (a wall, a floor) pick it like the rest.
    const std::pair<QPoint, bool> presses[] = {{{47, 10}, true}, {{48, 10}, false},
                                               {{10, 31}, true}, {{10, 32}, false},
                                               {{0, 10}, false}, {{46, 30}, true}};
    // x 47 and y 31 are the map's last pixels and hit, while 48 and 32 lie past it. x 0 is its
    // left edge and misses, as the hit is strict.
    for (const auto &[at, hit] : presses) {
        click(at);
        EXPECT_EQ(canvas->selection().index, hit ? 1 : 0) << at.x() << "," << at.y();
        EXPECT_EQ(document().currentObject(), hit ? 1 : 0);
    }
    click({1, 1});
    EXPECT_EQ(canvas->selectionFrame(), QRect(0, 0, 48, 32));
    // The frame is red, two pixels thick; the tiles show inside it.
    EXPECT_EQ(pixel({47, 10}), QColor(255, 0, 0));
    EXPECT_EQ(pixel({46, 10}), QColor(255, 0, 0));
    EXPECT_EQ(pixel({45, 10}), QColor(0, 128, 128));
    EXPECT_EQ(pixel({20, 31}), QColor(255, 0, 0));
    // Outside the map the level background shows.
    EXPECT_EQ(pixel({60, 10}), QColor(255, 255, 0));
    // The phone screen's outline is drawn last, over the frame.
    EXPECT_EQ(pixel({0, 10}), QColor(100, 200, 150));
}

TEST_F(Canvas, TheHigherIndexIsDrawnOnTopGrabbedAndSelected)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 100, 100, 1);
    place(ObjectKind::Active, 110, 100, 2);
    // The sprites overlap over x 110..120. враг, placed second, shows blue there, while x 105 is
    // covered by герой alone.
    EXPECT_EQ(pixel({115, 110}), QColor(0, 0, 255));
    EXPECT_EQ(pixel({105, 110}), QColor(0, 255, 0));
    click({115, 110});
    EXPECT_EQ(window->statusBar()->currentMessage(), "враг №2 (X: 110, Y: 100)");
    EXPECT_EQ(canvas->selection().index, 2);
    EXPECT_EQ(document().currentObject(), 2);
    // The press in the overlap grabs враг. The pointer travels 16 in x and moves it from 110 to
    // 126, while герой stays put.
    drag({115, 110}, {{125, 110}, {131, 110}});
    EXPECT_EQ(activeAt(1), QPoint(100, 100));
    EXPECT_EQ(activeAt(2), QPoint(126, 100));
}

TEST_F(Canvas, ADragIsOneUndoStepAndADragBackLeavesNone)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    const int steps = document().undoStack()->count();
    drag({40, 40}, {{50, 40}, {60, 45}, {75, 60}});
    // From (32, 32), a pointer travel of (35, 20) leaves the placement at (80, 64).
    EXPECT_EQ(activeAt(1), QPoint(80, 64));
    // The three intermediate moves collapse into one undo step.
    EXPECT_EQ(document().undoStack()->count(), steps + 1);
    document().undoStack()->undo();
    EXPECT_EQ(activeAt(1), QPoint(32, 32));

    // A drag back to its start pushes nothing. The index is checked rather than the count, because
    // the undone drag still sits on the stack above it.
    drag({40, 40}, {{60, 40}, {40, 40}});
    EXPECT_EQ(activeAt(1), QPoint(32, 32));
    EXPECT_EQ(document().undoStack()->index(), steps);
}

TEST_F(Canvas, TheReadoutFollowsAnUndoneAndRedoneDrag)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    drag({40, 40}, {{50, 40}, {75, 60}});
    const QLabel *readout = window->levelEditor().selectedReadout();
    // The readout follows the placement the drag selected, and must keep up with undo and redo,
    // which move it without the canvas.
    EXPECT_EQ(readout->text(), "ВО(Х:80 ;Y:64 )");
    document().undoStack()->undo();
    EXPECT_EQ(readout->text(), "ВО(Х:32 ;Y:32 )");
    document().undoStack()->redo();
    EXPECT_EQ(readout->text(), "ВО(Х:80 ;Y:64 )");
}

// Whatever changes the tab in the middle of a drag, the drag ends first, as its release would
// end it, and the canvas takes the next drag.
TEST_F(Canvas, AGestureEndsCommittedBeforeTheTabChanges)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    // Puts a renaming on top of the undo stack. In the first case, Ctrl+Z then undoes it, and that
    // brings up the object's editor tab.
    window->openObject(ObjectKind::Active, 1);
    document().renameDefinition(ObjectKind::Active, 1, "рыцарь", document().nextGesture());
    window->openLevel(1);
    struct Case
    {
        const char *how;
        std::optional<QPoint> dragTo; // where the pointer is when the tab changes
        std::function<void()> change;
    };
    const Case cases[] = {
        {"Ctrl+Z reaching the renaming in the object's editor", std::nullopt,
         [this] { window->action(Command::Undo)->trigger(); }},
        {"a click on the object's tab", QPoint(75, 60),
         [this] { window->tabStrip().selectTab(1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        const QPoint before = activeAt(1);
        const QPoint from = before + QPoint(8, 8);
        QTest::mouseMove(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        if (c.dragTo)
            QTest::mouseMove(canvas, *c.dragTo);
        const QPoint dragged = activeAt(1);
        // Only a press followed by a move shifts the placement before the tab changes.
        EXPECT_EQ(dragged != before, c.dragTo.has_value());
        c.change();
        EXPECT_TRUE(window->workPanel(WorkPanel::Active)->isVisible());
        EXPECT_FALSE(window->workPanel(WorkPanel::Level)->isVisible());
        EXPECT_EQ(activeAt(1), dragged) << "the drag is kept where it was";
        const int steps = document().undoStack()->count();
        // This release arrives after the tab change, so it must neither move the placement nor
        // push a step.
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, c.dragTo.value_or(from));
        EXPECT_EQ(activeAt(1), dragged);
        EXPECT_EQ(document().undoStack()->count(), steps) << "a late release changes nothing";
        window->openLevel(1);
        const QPoint next = activeAt(1) + QPoint(8, 8);
        drag(next, {next + QPoint(40, 0)});
        EXPECT_GT(activeAt(1).x(), dragged.x()) << "the canvas takes the next drag";
        // Undoes only the probing drag, so the committed drag of each case stays and the next case
        // starts from there.
        document().undoStack()->undo();
    }
    // Only the first case's Ctrl+Z reached the renaming, so the name is back to its earlier value.
    EXPECT_EQ(project().activeObjects[1].name, "герой");
}

TEST_F(Canvas, TheRightButtonOffersDeletionOverAPlacementAndCancelsElsewhere)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 100, 100, 1);
    document().armPlacement(ObjectKind::Active, 2);
    // A right click on empty level disarms the pending placement, selects nothing and offers no
    // menu.
    click({300, 250}, Qt::RightButton);
    EXPECT_FALSE(document().armedKind(1));
    EXPECT_EQ(canvas->selection().index, 0);
    EXPECT_FALSE(canvas->deleteMenu()->isVisible());

    click({110, 110}, Qt::RightButton);
    EXPECT_EQ(canvas->selection().index, 1);
    ASSERT_TRUE(canvas->deleteMenu()->isVisible());
    EXPECT_EQ(canvas->deleteMenu()->actions().front()->text(), "Удалить");
    // Deleting clears the selection, and the deletion is one undo step.
    canvas->deleteMenu()->actions().front()->trigger();
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 0);
    EXPECT_EQ(canvas->selection().index, 0);
    document().undoStack()->undo();
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 1);
}

TEST_F(Canvas, TheLayerFilterHidesAndUnselectsAndAPressGrabsNothingItHides)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 96, 96, 1); // layer 2
    // Filter 3 hides the layer-2 sprite, so its pixels show the background and a press there
    // neither grabs, moves nor selects it.
    document().setLayerFilter(3);
    EXPECT_EQ(pixel({100, 100}), QColor(255, 255, 0));
    const int steps = document().undoStack()->count();
    drag({100, 100}, {{117, 100}});
    EXPECT_EQ(activeAt(1), QPoint(96, 96));
    EXPECT_EQ(document().undoStack()->count(), steps);
    EXPECT_EQ(canvas->selection().index, 0);
    EXPECT_EQ(document().currentObject(), 0);
    document().setLayerFilter(2);
    EXPECT_EQ(pixel({100, 100}), QColor(0, 255, 0));
}

TEST_F(Canvas, KeysMoveDuplicateAndDeleteTheSelectedPlacement)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    click({40, 40});
    ASSERT_EQ(canvas->selection().index, 1);
    // An arrow key moves by 16 and Shift with an arrow moves by 1, so (32, 32) becomes (48, 33).
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(activeAt(1), QPoint(48, 33));
    // Ctrl+D puts a copy 16 right and 16 down of the original, keeps its label and selects the
    // copy.
    QTest::keyClick(canvas, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(project().levelActive[1].activePlacedCount, 2);
    EXPECT_EQ(activeAt(2), QPoint(64, 49));
    EXPECT_EQ(project().activePlaced[1][2].label, project().activePlaced[1][1].label);
    EXPECT_EQ(canvas->selection().index, 2);
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 1);
    // Four steps undo the deletion, the duplicate and both moves, back to one placement at (32,
    // 32).
    for (int step = 0; step < 4; ++step)
        document().undoStack()->undo();
    EXPECT_EQ(activeAt(1), QPoint(32, 32));
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 1);
}

TEST_F(Canvas, TheStatusBarNamesWhatLiesUnderThePointerAndFollowsAMoveByKeys)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    QStatusBar *status = window->findChild<QStatusBar *>();
    // From elsewhere: a move to where the pointer already is reaches no one.
    QTest::mouseMove(canvas, {200, 200});
    click({40, 40});
    EXPECT_EQ(status->currentMessage(), "герой №1 (X: 32, Y: 32)");
    // A move by keys rewrites the message with the new position.
    QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(status->currentMessage(), "герой №1 (X: 33, Y: 32)");
    // Leaving the placement clears the message.
    QTest::mouseMove(canvas, {200, 200});
    EXPECT_EQ(status->currentMessage(), QString());

    // A switch of the list's kind lets the placement of the other kind go; keys leave it be.
    showKind(ObjectKind::Fon);
    EXPECT_EQ(canvas->selection().index, 0);
    // With nothing selected, Delete removes nothing.
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(project().levelActive[1].activePlacedCount, 1);
}

TEST_F(Canvas, CtrlWheelZoomsUnderThePointerAndTheTrackBarFollows)
{
    // Enlarges the level so the scroll bars have room for the offsets set below.
    document().resizeLevel(1, 2000, 1500, 0);
    TFrLevelEditor &editor = window->levelEditor();
    editor.scrollArea()->horizontalScrollBar()->setValue(100);
    editor.scrollArea()->verticalScrollBar()->setValue(50);
    // The level point (600, 450) lies under the pointer at (500, 400) of the view.
    const QPointF at(600, 450);
    // One notch up (120 units) with Ctrl held moves the track bar by zoomNotch, which takes the
    // zoom from 100 to 110.
    QWheelEvent up(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &up);
    EXPECT_EQ(editor.zoomTrackBar()->value(), 50 + TFrLevelEditor::zoomNotch);
    ASSERT_EQ(document().zoom(), 110);
    EXPECT_EQ(editor.zoomField()->text(), "110");
    // At zoom 110 the level point (600, 450) lies at canvas (660, 495). Keeping it under view
    // point (500, 400) needs scroll values 160 and 95.
    EXPECT_EQ(editor.scrollArea()->horizontalScrollBar()->value(), 660 - 500);
    EXPECT_EQ(editor.scrollArea()->verticalScrollBar()->value(), 495 - 400);
}

TEST_F(Canvas, WAndHResizeTheLevelAndTheMiddleButtonPans)
{
    TFrLevelEditor &editor = window->levelEditor();
    // The boxes resize the level as their values change, and at zoom 100 the canvas takes the new
    // size.
    editor.widthBox()->setValue(2000);
    editor.heightBox()->setValue(1500);
    EXPECT_EQ(project().levelWidth[1], 2000);
    EXPECT_EQ(project().levelHeight[1], 1500);
    EXPECT_EQ(canvas->size(), QSize(2000, 1500));
    // The pointer travels (-100, -50) with the middle button down, and the view scrolls the other
    // way, ending at 100 and 50.
    QTest::mousePress(canvas, Qt::MiddleButton, {}, {300, 300});
    QTest::mouseMove(canvas, {200, 250});
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, {200, 250});
    EXPECT_EQ(editor.scrollArea()->horizontalScrollBar()->value(), 100);
    EXPECT_EQ(editor.scrollArea()->verticalScrollBar()->value(), 50);
    // Space and the left button pan as well, and grab nothing.
    place(ObjectKind::Active, 496, 496, 1);
    showKind(ObjectKind::Active);
    // With Space held, a left-button travel of (-30, -20) scrolls on to 130 and 70. The placement
    // under the press stays put and unselected.
    QTest::keyPress(canvas, Qt::Key_Space);
    QTest::mousePress(canvas, Qt::LeftButton, {}, {500, 500});
    QTest::mouseMove(canvas, {470, 480});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {470, 480});
    QTest::keyRelease(canvas, Qt::Key_Space);
    EXPECT_EQ(editor.scrollArea()->horizontalScrollBar()->value(), 130);
    EXPECT_EQ(editor.scrollArea()->verticalScrollBar()->value(), 70);
    EXPECT_EQ(activeAt(1), QPoint(496, 496));
    EXPECT_EQ(canvas->selection().index, 0);

    // A Menu project disables both size boxes.
    document().newProject(NewProjectKind::Menu);
    EXPECT_FALSE(editor.widthBox()->isEnabled());
    EXPECT_FALSE(editor.heightBox()->isEnabled());
}

TEST_F(Canvas, InTrajectoryModeAClickChangesOnlyTheTrajectory)
{
    showKind(ObjectKind::Active);
    place(ObjectKind::Active, 32, 32, 1);
    place(ObjectKind::Active, 100, 100, 2);
    // The armed placement and current object are set before entering trajectory mode, so the
    // checks below can see that clicks leave them alone.
    document().armPlacement(ObjectKind::Active, 2);
    document().setCurrentObject(2);
    TrajectoryOverlay &overlay = window->trajectoryOverlay();
    window->levelEditor().trajectoryButton()->click();
    ASSERT_TRUE(overlay.isActive());
    // A reference into the project, read again after each click.
    const Trajectory &path = project().paths[1][overlay.pathSlot()];
    // Each click lands on a placement: it adds a point there, and neither selects the
    // placement, nor offers its deletion, nor puts down or drops the armed one.
    const std::pair<Qt::MouseButton, QPoint> clicks[] = {{Qt::LeftButton, {40, 40}},
                                                         {Qt::RightButton, {110, 110}}};
    int points = path.pointCount;
    for (const auto &[button, at] : clicks) {
        const int steps = document().undoStack()->count();
        click(at, button);
        // Each click appends one point at the pointer, with indexes counting from 1, as one undo
        // step.
        ASSERT_EQ(path.pointCount, ++points) << button;
        EXPECT_EQ(path.points[points], (PathPoint{at.x(), at.y()}));
        EXPECT_EQ(document().undoStack()->count(), steps + 1);
        EXPECT_EQ(canvas->selection().index, 0);
        EXPECT_FALSE(canvas->deleteMenu()->isVisible());
        EXPECT_EQ(document().currentObject(), 2);
        EXPECT_EQ(document().armedKind(1), ObjectKind::Active);
        EXPECT_EQ(project().levelActive[1].activePlacedCount, 2);
    }
    // A drag from a placement moves the point it grabbed, not the placement.
    drag({40, 40}, {{80, 80}});
    // Point 1, added by the first click at (40, 40), is the one grabbed and moved. Both placements
    // stay where they were.
    EXPECT_EQ(path.points[1], (PathPoint{80, 80}));
    EXPECT_EQ(activeAt(1), QPoint(32, 32));
    EXPECT_EQ(activeAt(2), QPoint(100, 100));
    EXPECT_EQ(canvas->selection().index, 0);

    // The overlay's messages reach the window's status bar.
    emit overlay.statusMessage("точка 3");
    EXPECT_EQ(window->statusBar()->currentMessage(), "точка 3");
    // A second click leaves trajectory mode and unchecks the button.
    window->levelEditor().trajectoryButton()->click();
    EXPECT_FALSE(overlay.isActive());
    EXPECT_FALSE(window->levelEditor().trajectoryButton()->isChecked());
    // Out of trajectory mode the canvas selects again.
    click({40, 40});
    EXPECT_EQ(canvas->selection().index, 1);
}

TEST_F(Canvas, DrawingChangesNothingAndSurvivesDataItCannotDraw)
{
    // Corrupts a fresh copy of the small project in several ways. Map cells name no tile (99, -1)
    // or are empty (0). A background placement names object 7, which does not exist. An active
    // placement names object 3 where only two exist.
    auto broken = smallProject();
    Tfon1 &map = broken->fonObjects[1];
    map.cells[1][1] = 99;
    map.cells[1][2] = -1;
    map.cells[1][3] = 0;
    broken->levelFon[1].fonPlacedCount = 2;
    broken->fonPlaced[1][1] = {0, 0, 1, "карта", 5, 5};
    broken->fonPlaced[1][2] = {100, 0, 7, "нет такого", 0, 0};
    broken->levelActive[1].activePlacedCount = 1;
    broken->activePlaced[1][1] = {200, 0, 3, "нет такого", 0, 0};
    document().replaceProject(std::move(broken));
    window->openLevel(1);
    const Project before = project();
    // Grabbing at zoom 33 first puts a scaled draw of the same data through the painter as well.
    setTrackBar(33);
    canvas->grab();
    setTrackBar(50);
    const QImage picture = canvas->grab().toImage();
    // Neither drawing may change the project.
    EXPECT_TRUE(project() == before);
    // Cells naming no tile and empty cells show the level; valid cells their tile.
    EXPECT_EQ(picture.pixelColor(8, 8), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(40, 8), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(8, 24), QColor(0, 128, 128));
}

TEST_F(Canvas, TheGridButtonShowsADotAtEveryGridStep)
{
    const QColor grid = toQColor(document().settings().gridColor);
    const QColor level(255, 255, 0);
    // The dot checks below mean something only if the grid colour differs from the level's.
    ASSERT_NE(grid, level);
    EXPECT_EQ(pixel({31, 31}), level);
    window->levelEditor().gridButton()->click();
    // The dot of level (32, 32) fills canvas 30..32 but its corners.
    const std::pair<QPoint, bool> pixels[] = {{{31, 31}, true},  {{30, 31}, true},
                                              {{32, 32}, false}, {{30, 30}, false},
                                              {{40, 40}, false}, {{47, 15}, true}};
    // (47, 15) lies in the dot of level (48, 16), one grid step of 16 from (32, 32), away from its
    // corners.
    for (const auto &[at, dot] : pixels)
        EXPECT_EQ(pixel(at), dot ? grid : level) << at.x() << "," << at.y();
}

TEST_F(Canvas, AChangedMapIsDrawnAnew)
{
    // The placed map covers canvas (8, 8) with its tile until the cell there is painted empty.
    place(ObjectKind::Fon, 0, 0, 1);
    EXPECT_EQ(pixel({8, 8}), QColor(0, 128, 128));
    // The canvas redraws the changed cell with no other call.
    document().paintCell(1, 1, 1, 0, document().nextGesture());
    EXPECT_EQ(pixel({8, 8}), QColor(255, 255, 0));
}

} // namespace
