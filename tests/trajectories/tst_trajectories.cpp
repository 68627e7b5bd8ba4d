/*
 * Tests trajectory editing on a level. TrajectoryOverlay turns canvas presses into points of the
 * current trajectory and drags them, TfrRed_gener shows and edits the three successors of a chosen
 * point, and ProjectDocument records each change as one undo step. Most tests drive the overlay
 * directly at zoom 200, where one level pixel is two canvas pixels, and read the results back from
 * the project's paths table. The last test checks the same parts inside the main window.
 */
#include "base/messages.h"
#include "editing/pathgeometry.h"
#include "gui/document/projectdocument.h"
#include "gui/shell/tmainform.h"
#include "gui/trajectories/tfrred_gener.h"
#include "gui/trajectories/trajectoryoverlay.h"
#include "model/leveloperations.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace zor;
using namespace zor::gui;

namespace {

// A document with two levels, the first one open at zoom 200, and the trajectory panel on a
// window of its own.
class Trajectories : public testing::Test
{
protected:
    // The menu project gets two levels; level 1 is made current, so clicks edit level 1's
    // trajectories.
    void SetUp() override
    {
        auto project = document.startupProject(NewProjectKind::Menu);
        createLevel(*project, "Лес");
        createLevel(*project, "Замок");
        document.replaceProject(std::move(project));
        document.setCurrentLevel(1);
        document.setZoom(200);
        window.resize(TfrRed_gener::panelWidth, TfrRed_gener::panelHeight);
        window.show();
    }

    // paths is indexed by level, then by trajectory number, both from 1; by default trajectory 1
    // of level 1.
    const Trajectory &path(int number = 1, int level = 1) const
    {
        return document.project().paths[level][number];
    }

    // A press and release without a move, as a click on the canvas hands them over.
    void click(int x, int y)
    {
        // Nothing moves between press and release, so the overlay never sees a drag.
        overlay.press({x, y}, Qt::LeftButton);
        overlay.release({x, y});
    }

    // Types a number over a field's text, as a user who selects it all first, and ends the
    // typing with Enter.
    static void type(QSpinBox *field, const QString &text)
    {
        // Ctrl+A selects the spin box's text so the typed number replaces it; Return commits the
        // value.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Each key press is one step of the spin box's arrows, and the value stops at its bounds.
    static void press(QWidget *field, Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(field, key);
    }

    // The application comes before the widgets.
    bool started = (test::startApplication(), true);
    ProjectDocument document{std::string()};
    TrajectoryOverlay overlay{document};
    QWidget window;
    // The panel is a child of `window` and takes the overlay, so it is declared after both.
    TfrRed_gener panel{document, overlay, &window};
};

TEST_F(Trajectories, PressesAddPointsAtTheLevelPixelsUnderThePointer)
{
    click(100, 60);
    // Before setActive(true), a click adds nothing.
    EXPECT_EQ(path().pointCount, 0) << "the trajectory mode is off";

    overlay.setActive(true);
    struct Case
    {
        int zoom, x, y;
        PathPoint expected;
    };
    // The expected level pixel is the canvas pixel times 100 over the zoom, with these halves
    // going to the even neighbour: 5 at zoom 200 gives 2, 7 gives 4, 301 gives 150, and 50 at zoom
    // 33 (151.5) gives 152; 300 at zoom 55 gives 545.
    const Case cases[] = {
        {200, 100, 60, {50, 30}}, {200, 301, 3, {150, 2}}, {200, 5, 7, {2, 4}},
        {33, 5, 50, {15, 152}},   {10, 27, 0, {270, 0}},   {55, 11, 300, {20, 545}},
    };
    int count = 0;
    for (const Case &c : cases) {
        document.setZoom(c.zoom);
        click(c.x, c.y);
        ++count;
        ASSERT_EQ(path().pointCount, count);
        EXPECT_EQ(path().points[count], c.expected) << c.x << "," << c.y << " at " << c.zoom;
    }
    // Only trajectory 1 of level 1 took the points.
    EXPECT_EQ(path(1, 2).pointCount, 0);
    EXPECT_EQ(path(2).pointCount, 0);
}

TEST_F(Trajectories, TheTwentyFirstPointIsRefusedWithANoteAndNoStep)
{
    overlay.setActive(true);
    // Fills the trajectory to maxEditedPathPoints, which the next check expects to be 20.
    for (int i = 0; i < maxEditedPathPoints; ++i)
        click(20 + 30 * i, 40);
    ASSERT_EQ(path().pointCount, 20);
    // The undo count is kept to show that the refused click adds no step.
    const int steps = document.undoStack()->count();
    QSignalSpy notes(&overlay, &TrajectoryOverlay::statusMessage);
    click(20, 200);
    EXPECT_EQ(path().pointCount, 20);
    EXPECT_EQ(document.undoStack()->count(), steps);
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes[0][0].toString(),
              QString::fromStdString(message(Msg::TooManyPathPoints, 1, 20)));
    // Another trajectory still takes points.
    overlay.setPathSlot(2);
    click(20, 200);
    EXPECT_EQ(path(2).pointCount, 1);
}

TEST_F(Trajectories, ThePanelShowsAndStoresTheSuccessorsOfTheChosenPoint)
{
    // The panel is on show only while the overlay is active.
    EXPECT_FALSE(panel.isVisibleTo(&window));
    overlay.setActive(true);
    EXPECT_TRUE(panel.isVisibleTo(&window));
    for (int i = 1; i <= 5; ++i)
        click(40 * i, 40);
    // As the checks below read them: on level 1, trajectory 1, point 3, successor 1 becomes 4 and
    // successor 3 becomes 1.
    document.setPathSuccessor(1, 1, 3, 1, 4);
    document.setPathSuccessor(1, 1, 3, 3, 1);

    QSpinBox *start = panel.startPoint();
    // The start point runs from 0 to the point count; 0 chooses no point.
    EXPECT_EQ(start->minimum(), 0);
    EXPECT_EQ(start->maximum(), 5);
    EXPECT_FALSE(panel.direction(1)->isEnabled()) << "point 0 has no successors to set";
    // Eight presses from 0 stop at the maximum of 5.
    press(start, Qt::Key_Up, 8);
    EXPECT_EQ(start->value(), 5);
    type(start, "3");
    EXPECT_EQ(start->value(), 3);
    EXPECT_EQ(panel.direction(1)->value(), 4);
    EXPECT_EQ(panel.direction(2)->value(), 0);
    EXPECT_EQ(panel.direction(3)->value(), 1);

    QSpinBox *second = panel.direction(2);
    ASSERT_TRUE(second->isEnabled());
    press(second, Qt::Key_Up, 8);
    EXPECT_EQ(second->value(), 5) << "the arrows stop at the last point";
    // A successor field stores its value as soon as it changes, without Enter.
    EXPECT_EQ(path().dirB[3], 5);
    type(second, "2");
    EXPECT_EQ(path().dirB[3], 2);
    // A number beyond the points is brought to the last point.
    type(panel.direction(3), "7");
    EXPECT_EQ(path().dirC[3], 5);
    // Changing the other fields left the first successor at 4.
    EXPECT_EQ(path().dirA[3], 4);

    // Another point shows its own successors; storing needs a point.
    type(start, "2");
    EXPECT_EQ(panel.direction(2)->value(), 0);
    type(start, "0");
    EXPECT_FALSE(second->isEnabled());
    // With start 0 the successor fields are disabled, so nothing was stored for point 2.
    EXPECT_EQ(path().dirB[2], 0);
}

TEST_F(Trajectories, ARemovedPointComesBackWithoutSuccessors)
{
    overlay.setActive(true);
    for (int i = 1; i <= 3; ++i)
        click(40 * i, 40);
    type(panel.startPoint(), "3");
    type(panel.direction(1), "1");
    type(panel.direction(2), "2");
    ASSERT_EQ(path().dirA[3], 1);
    ASSERT_EQ(path().dirB[3], 2);

    QTest::mouseClick(panel.removeLastButton(), Qt::LeftButton);
    EXPECT_EQ(path().pointCount, 2);
    EXPECT_EQ(panel.startPoint()->maximum(), 2);
    // The chosen point was 3 and drops to the new maximum of 2.
    EXPECT_EQ(panel.startPoint()->value(), 2) << "the chosen point went with the removal";
    // Canvas (200,100) at zoom 200 is level (100,50); the new point 3 starts with every successor
    // 0, although the removed point had 1 and 2.
    click(200, 100);
    ASSERT_EQ(path().pointCount, 3);
    EXPECT_EQ(path().points[3], (PathPoint{100, 50}));
    EXPECT_EQ(path().dirA[3], 0);
    EXPECT_EQ(path().dirB[3], 0);
    EXPECT_EQ(path().dirC[3], 0);

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panel.removeLastButton(), Qt::LeftButton);
    EXPECT_EQ(path().pointCount, 0);
    // With no points left, the remove button is disabled.
    EXPECT_FALSE(panel.removeLastButton()->isEnabled());
    const int steps = document.undoStack()->count();
    // Called on the document directly, to show that an empty trajectory records no step.
    document.removeLastPathPoint(1, 1);
    EXPECT_EQ(document.undoStack()->count(), steps) << "an empty trajectory has nothing to remove";
}

TEST_F(Trajectories, APressOnAPointDragsItAsOneStepThatUndoes)
{
    overlay.setActive(true);
    click(100, 60);
    click(300, 200);
    const int steps = document.undoStack()->count();

    QSignalSpy repaints(&overlay, &TrajectoryOverlay::repaintNeeded);
    // The press at (101,61) hits point 1 at canvas (100,60), one pixel off; the end at (141,81)
    // less that pixel is (140,80), level (70,40).
    overlay.press({101, 61}, Qt::LeftButton);
    overlay.move({121, 71});
    overlay.move({141, 81});
    overlay.release({141, 81});
    EXPECT_EQ(path().pointCount, 2) << "a press on a point adds none";
    // Grabbed one pixel off its position, the point keeps that offset under the pointer.
    EXPECT_EQ(path().points[1], (PathPoint{70, 40}));
    // The whole drag is one undo step, however many moves it had.
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    // Only the moved point's surroundings are repainted, never the other point.
    ASSERT_EQ(repaints.count(), 2);
    // One repaint for each move; the second covers the 6-by-6 squares around (120,70), where the
    // first move left the point, and (140,80), but not point 2 at (300,200).
    const QRect last = repaints[1][0].toRect();
    EXPECT_TRUE(last.contains(QRect(117, 67, 6, 6)));
    EXPECT_TRUE(last.contains(QRect(137, 77, 6, 6)));
    EXPECT_FALSE(last.intersects(QRect(297, 197, 6, 6)));

    // A drag back to where it started leaves no step.
    overlay.press({140, 80}, Qt::LeftButton);
    overlay.move({180, 80});
    overlay.move({140, 80});
    overlay.release({140, 80});
    EXPECT_EQ(document.undoStack()->count(), steps + 1);

    // Each undo should report the level through placementsChanged and the place of the edit
    // through editRevisited.
    QSignalSpy changed(&document, &ProjectDocument::placementsChanged);
    QSignalSpy revisited(&document, &ProjectDocument::editRevisited);
    document.undoStack()->undo();
    EXPECT_EQ(path().points[1], (PathPoint{50, 30}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 1);
    ASSERT_EQ(revisited.count(), 1);
    EXPECT_EQ(revisited[0][0].value<EditPlace>(), (EditPlace{EditPlace::Level, 1}));
    document.undoStack()->redo();
    EXPECT_EQ(path().points[1], (PathPoint{70, 40}));
}

TEST_F(Trajectories, EveryEditIsOneStepThatUndoesExactly)
{
    overlay.setActive(true);
    // A removed point leaves its values behind; undoing the point that overwrote them brings
    // them back too.
    click(40, 40);
    click(80, 40);
    // Point 2's second successor becomes 1; removing the point leaves that value in the table, and
    // `before` keeps it.
    document.setPathSuccessor(1, 1, 2, 2, 1);
    document.removeLastPathPoint(1, 1);
    const Trajectory before = path();
    const int steps = document.undoStack()->count();

    // The new point 2 clears the values left behind; undoing its addition brings them back.
    click(120, 40);
    document.setPathSuccessor(1, 1, 2, 1, 1);
    document.setPathSuccessor(1, 1, 2, 1, 1); // no change, no step
    document.removeLastPathPoint(1, 1);
    // Three steps: the point, the successor and the removal.
    EXPECT_EQ(document.undoStack()->count(), steps + 3);

    QSignalSpy changed(&document, &ProjectDocument::placementsChanged);
    QSignalSpy revisited(&document, &ProjectDocument::editRevisited);
    for (int i = 0; i < 3; ++i)
        document.undoStack()->undo();
    EXPECT_EQ(path(), before);
    EXPECT_EQ(path().dirB[2], 1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(revisited.count(), 3);
    for (int i = 0; i < 3; ++i)
        document.undoStack()->redo();
    EXPECT_EQ(path().pointCount, 1);
    // After redo, the removal has again left point 2's first successor behind.
    EXPECT_EQ(path().dirA[2], 1);
    EXPECT_TRUE(document.isModified());
}

TEST_F(Trajectories, TheNumberRunsFromOneToTenAndChoosingOneStartsOver)
{
    QSpinBox *number = panel.pathNumber();
    EXPECT_EQ(number->minimum(), 1);
    EXPECT_EQ(number->maximum(), 10);
    EXPECT_EQ(overlay.pathSlot(), 1);
    overlay.setActive(true);
    click(40, 40);
    click(80, 40);
    type(panel.startPoint(), "2");
    // Below 1 and above 10 the number stays at its bound.
    press(number, Qt::Key_Down, 3);
    EXPECT_EQ(overlay.pathSlot(), 1);
    press(number, Qt::Key_Up, 12);
    EXPECT_EQ(overlay.pathSlot(), 10);
    type(number, "4");
    EXPECT_EQ(overlay.pathSlot(), 4);
    // A newly chosen number starts with no point chosen and with its own point count, here 0.
    EXPECT_EQ(panel.startPoint()->value(), 0);
    EXPECT_EQ(panel.startPoint()->maximum(), 0);
    click(40, 40);
    EXPECT_EQ(path(4).pointCount, 1);

    // Hiding the panel leaves the number; choosing one shows it again.
    overlay.setActive(false);
    EXPECT_FALSE(panel.isVisibleTo(&window));
    overlay.setPathSlot(1);
    // Choosing a number turns the trajectory mode back on, and the panel shows trajectory 1's two
    // points again.
    EXPECT_TRUE(overlay.isActive());
    EXPECT_EQ(number->value(), 1);
    EXPECT_EQ(panel.startPoint()->maximum(), 2);

    // A level operation elsewhere keeps the chosen point; another level shows its own
    // trajectory of the same number.
    type(panel.startPoint(), "2");
    // Renaming level 2 while level 1 is current keeps point 2 chosen.
    document.renameLevel(2, "Башня");
    EXPECT_EQ(panel.startPoint()->value(), 2);
    document.setCurrentLevel(2);
    EXPECT_EQ(panel.startPoint()->value(), 0);
    EXPECT_EQ(panel.startPoint()->maximum(), 0);
    click(40, 40);
    EXPECT_EQ(path(1, 2).pointCount, 1);
    EXPECT_EQ(path(1, 1).pointCount, 2);
    // Level 0 is no level: the start field is disabled and the click adds nothing.
    document.setCurrentLevel(0);
    EXPECT_FALSE(panel.startPoint()->isEnabled());
    click(60, 60);
    EXPECT_EQ(path(1, 2).pointCount, 1);
}

// Smoothed lines blend the link colour into the background.
bool bluish(QRgb pixel)
{
    // A pixel counts as blue when blue exceeds red and green by more than 50 each, which still
    // holds where a smoothed line is mixed with the white background.
    return qBlue(pixel) > qRed(pixel) + 50 && qBlue(pixel) > qGreen(pixel) + 50;
}

// The pixels' colours where the geometry puts the squares, labels and arrows.
TEST_F(Trajectories, TheOverlayDrawsSquaresLabelsAndArrows)
{
    overlay.setActive(true);
    click(100, 60);
    click(300, 60);
    document.setPathSuccessor(1, 1, 1, 1, 2);
    const auto render = [this](const QRect &exposed) {
        // Each render starts from white and paints only `exposed`.
        QImage image(400, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        overlay.paint(painter, exposed);
        return image;
    };
    const QImage image = render(QRect(0, 0, 400, 160));
    // The colours the overlay is expected to use; at zoom 200 the points sit at canvas (100,60)
    // and (300,60).
    const QRgb fill = qRgb(25, 0, 255);
    const QRgb outline = qRgb(100, 200, 150);
    EXPECT_EQ(image.pixel(100, 60), fill);
    EXPECT_EQ(image.pixel(98, 58), fill);
    // The square spans 97..102 on both axes: its corners are outline colour, its inside fill, and
    // the pixels one further out on either side are white.
    for (const QPoint &edge : {QPoint(97, 57), QPoint(102, 57), QPoint(97, 62), QPoint(102, 62)})
        EXPECT_EQ(image.pixel(edge), outline) << edge.x() << "," << edge.y();
    EXPECT_EQ(image.pixel(103, 60), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(96, 60), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 60), fill);

    // The label "1" is green, right of and below the point.
    const QRect label(110, 70, 20, 25);
    int green = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            green += qGreen(pixel) > 150 && qRed(pixel) < 100 && qBlue(pixel) < 100;
        }
    }
    EXPECT_GT(green, 5);
    // The pixel just outside the label's area stays white.
    EXPECT_EQ(image.pixel(109, 69), qRgb(255, 255, 255));

    // The arrow runs from point 1 to point 2 and has its head at point 2.
    EXPECT_TRUE(bluish(image.pixel(200, 60)));
    // (290,58) lies just before point 2's square, where a barb of the head is drawn.
    EXPECT_TRUE(bluish(image.pixel(290, 58))) << "the head's barb";
    EXPECT_EQ(image.pixel(110, 58), qRgb(255, 255, 255)) << "no head at the tail";
    // No link back, no arrow for a successor beyond the points.
    document.setPathSuccessor(1, 1, 2, 1, 9);
    EXPECT_EQ(render(QRect(0, 0, 400, 160)), image);

    // Only the exposed part is drawn; nothing at all outside the trajectory mode.
    const QImage part = render(QRect(250, 0, 150, 160));
    EXPECT_EQ(part.pixel(300, 60), fill);
    EXPECT_EQ(part.pixel(100, 60), qRgb(255, 255, 255));
    overlay.setActive(false);
    QImage blank(400, 160, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(render(QRect(0, 0, 400, 160)), blank);
}

TEST_F(Trajectories, RepaintsCoverWhatWasAndIsDrawn)
{
    QSignalSpy repaints(&overlay, &TrajectoryOverlay::repaintNeeded);
    overlay.setActive(true);
    // Entering the mode with no points emits no repaint.
    EXPECT_EQ(repaints.count(), 0) << "nothing to draw yet";
    click(100, 60);
    ASSERT_EQ(repaints.count(), 1);
    // The repaint covers the new point's square and its label at (110,70).
    EXPECT_TRUE(repaints[0][0].toRect().contains(QRect(97, 57, 6, 6)));
    EXPECT_TRUE(repaints[0][0].toRect().contains(QPoint(110, 70)));
    // Leaving the mode repaints where the points were.
    repaints.clear();
    overlay.setActive(false);
    ASSERT_EQ(repaints.count(), 1);
    EXPECT_TRUE(repaints[0][0].toRect().contains(QRect(97, 57, 6, 6)));
    // Undone while the mode is off: nothing is drawn, nothing to repaint.
    repaints.clear();
    // With the mode off, undoing the point draws nothing and asks for no repaint.
    document.undoStack()->undo();
    EXPECT_EQ(repaints.count(), 0);
}

TEST(TrajectoryWindow, TheMainWindowOwnsTheOverlayAndShowsThePanelTopLeft)
{
    test::startApplication();
    test::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "projects");
    test::ScriptedPrompts prompts;
    TMainform window(StartupOptions{folder.path(), false, &prompts});
    window.show();
    TrajectoryOverlay &overlay = window.trajectoryOverlay();
    TfrRed_gener &panel = window.trajectoryPanel();
    EXPECT_FALSE(panel.isVisible());
    // The panel keeps its place in the window while hidden.
    EXPECT_EQ(panel.geometry(), QRect(0, 90, 160, 200));
    window.document().createLevel("Лес", 240, 320);
    window.document().setCurrentLevel(1);
    overlay.setActive(true);
    EXPECT_TRUE(panel.isVisible());
    // Twenty-one presses: the last one is refused, and the main window shows the overlay's note in
    // its status bar.
    for (int i = 0; i <= maxEditedPathPoints; ++i)
        overlay.press({10 + 20 * i, 10}, Qt::LeftButton);
    EXPECT_EQ(window.findChild<QStatusBar *>()->currentMessage(),
              QString::fromStdString(message(Msg::TooManyPathPoints, 1, 20)));
    overlay.setActive(false);
    EXPECT_FALSE(panel.isVisible());

    // Showing the events ends the mode, and the level's note goes with the level.
    window.openLevel(1);
    overlay.setActive(true);
    overlay.press({10, 30}, Qt::LeftButton);
    ASSERT_FALSE(window.findChild<QStatusBar *>()->currentMessage().isEmpty());
    // Opening the events tab turns the mode off and clears the level's note from the status bar.
    window.openEventsTab();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(window.findChild<QStatusBar *>()->currentMessage(), QString());
}

} // namespace
