/*
 * Checks the background object editor: how it cuts a tile set into tiles, how it resizes and
 * renders the map, how its painting tools turn into undo steps, and how it handles properties,
 * unusable pictures, edits to its controls, having no object, and zooming. The fixture opens a
 * main window, creates background object 1 through the document, opens it and clears the undo
 * stack so that steps() counts only the test's own commands. loadTiles() writes a numbered tile
 * picture and makes the scripted prompts hand it to the editor's load button. click() acts at cell
 * centres, where MapCell gives the column first and cells[row][column] holds the tile. SpinEdit1
 * and SpinEdit2 set the tile grid's columns and rows; SpinEdit3 and SpinEdit4 set the map's
 * columns and rows.
 */
#include "base/messages.h"
#include "base/pngfile.h"
#include "editing/maprendering.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "gui/fon/fonmapview.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/objects/propertygrid.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "model/definitionoperations.h"
#include "model/projectfile.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::gui;
using zor::test::ScriptedPrompts;
using zor::test::startApplication;
using zor::test::typeInto;

namespace {

// A tile set whose pixel (x, y) has red x and green y, so that every tile can be told apart.
Picture numberedPicture(int width, int height)
{
    // Each pixel's colour comes from its own coordinates, so a sampled colour tells which tile and
    // which pixel of it is shown.
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, makeColour(x, y, 7));
    return picture;
}

// The fixture shared by all the background editor tests below.
class Fon : public testing::Test
{
protected:
    void SetUp() override
    {
        startApplication();
        window = std::make_unique<TMainform>(StartupOptions{folder.path(), false, &prompts});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The new object gets number 1, which openObject and fon() then use.
        window->document().createDefinition(ObjectKind::Fon, "трава");
        window->openObject(ObjectKind::Fon, 1);
        // Clearing makes steps() count only commands the test itself causes.
        document().undoStack()->clear();
    }

    ProjectDocument &document() { return window->document(); }
    TfrNewFon &editor() { return window->fonEditor(); }
    FonMapView &map() { return *editor().mapView(); }
    const Tfon1 &fon() { return window->project().fonObjects[1]; }
    // count() includes undone commands, so an undo followed by a redo leaves it unchanged.
    int steps() { return document().undoStack()->count(); }
    // Defaults to spin boxes; findChild returns null if the name or the widget type does not
    // match.
    template<typename Widget = QSpinBox>
    Widget *control(const char *name)
    {
        return editor().findChild<Widget *>(name);
    }

    // Loads a numbered tile set of the given size through the editor's button.
    void loadTiles(int width, int height)
    {
        const fs::path file = folder / "tiles.png";
        writePng(file, numberedPicture(width, height));
        // The scripted file dialog answers the next picture choice with this file.
        prompts.pictureFile = file;
        QTest::mouseClick(control<QWidget>("loadTiles"), Qt::LeftButton);
    }

    void click(MapCell cell, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        // Presses at a cell's centre, so zoom and cell size do not change which cell is hit.
        QTest::mouseClick(&map(), button, modifiers, map().cellCentre(cell));
    }

    test::TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainform> window;
};

// Tile width = picture width / columns, with halves rounded to even: 100/3 = 33.3 → 33, 50/4 =
// 12.5 → 12, 30/4 = 7.5 → 8.
TEST_F(Fon, TileGeometryRoundsHalvesToEvenAndThePaletteNumbersTilesRowByRow)
{
    struct Case
    {
        int tilesWidth, tileCols, tileWidth;
    };
    for (const Case &c : {Case{100, 3, 33}, Case{50, 4, 12}, Case{30, 4, 8}}) {
        loadTiles(c.tilesWidth, 10);
        control("SpinEdit1")->setValue(c.tileCols);
        EXPECT_EQ(map().cellSize(), QSize(c.tileWidth, 10)) << c.tilesWidth << "/" << c.tileCols;
        // The test expects the tile width to be stored as mapWidth.
        EXPECT_EQ(fon().mapWidth, c.tileWidth) << c.tilesWidth;
    }

    // 20 × 20 tiles of 2 × 2 pixels: 400 rows, the last one the bottom-right tile.
    loadTiles(40, 40);
    control("SpinEdit1")->setValue(20);
    control("SpinEdit2")->setValue(20);
    ASSERT_EQ(editor().palette()->count(), 400);
    editor().palette()->setCurrentRow(399);
    EXPECT_EQ(editor().currentTile(), 400);
    click({1, 1});
    EXPECT_EQ(fon().cells[1][1], 400);
    // Tile 400 covers picture pixels 38–39 in both directions, so the top-left cell shows them at
    // (0, 0) and (1, 1).
    EXPECT_EQ(fon().mapPicture.pixel(0, 0), makeColour(38, 38, 7));
    EXPECT_EQ(fon().mapPicture.pixel(1, 1), makeColour(39, 39, 7));
}

TEST_F(Fon, ShrinkingTheMapKeepsHiddenCellsAndEveryChangeRendersTheMapAtItsSize)
{
    loadTiles(8, 8);
    // Map 3 × 2 cells of 4 × 8 pixels, so the map picture is 12 × 16; tile 2 is the right half of
    // the tiles.
    control("SpinEdit1")->setValue(2); // tiles of 4 × 8
    control("SpinEdit3")->setValue(3);
    control("SpinEdit4")->setValue(2);
    editor().setCurrentTile(2);
    click({3, 2});
    EXPECT_EQ(fon().cells[2][3], 2);

    struct Step
    {
        const char *spinBox;
        int value;
        int width, height; // of the map picture
        QColor shown;      // by the map view a little left of the centre of cell (3, 2)
    };
    const QColor tileColour = toQColor(makeColour(4, 3, 7));
    // Narrowing the map hides cell (3, 2) without erasing it, and widening shows it again; one
    // tile column makes tiles 8 wide, so 3 cells give 24 pixels.
    const Step steps[] = {
        {"SpinEdit3", 2, 8, 16, QColor()},
        {"SpinEdit3", 3, 12, 16, tileColour},
        // Tile 2 now lies beyond the 1 × 1 grid: a mark.
        {"SpinEdit1", 1, 24, 16, toQColor(missingTileColour)},
        {"SpinEdit1", 2, 12, 16, tileColour},
    };
    for (const Step &step : steps) {
        control(step.spinBox)->setValue(step.value);
        EXPECT_EQ(fon().cells[2][3], 2) << step.spinBox << "=" << step.value;
        EXPECT_EQ(fon().mapPicture.width(), step.width) << step.spinBox << "=" << step.value;
        EXPECT_EQ(fon().mapPicture.height(), step.height) << step.spinBox << "=" << step.value;
        EXPECT_EQ(fon().mapPicture, renderMapPicture(fon()));
        // An invalid colour skips the check while the cell is hidden.
        if (step.shown.isValid()) {
            const QPoint centre = map().cellCentre({3, 2});
            const QPoint left = centre - QPoint(map().cellSize().width() / 4, 0);
            EXPECT_EQ(map().grab().toImage().pixelColor(left), step.shown)
                << step.spinBox << "=" << step.value;
        }
    }
    // Cell (3, 2), shown again, holds tile 2 again.
    EXPECT_EQ(fon().mapPicture.pixel(11, 15), makeColour(7, 7, 7));
}

TEST_F(Fon, ButtonsAndToolsPaintEraseFillAndPickEachAsOneUndoStep)
{
    // Without a tile set the cells still take clicks: the right button erases.
    control("SpinEdit3")->setValue(4);
    control("SpinEdit4")->setValue(3);
    editor().setCurrentTile(1);
    click({2, 2});
    // The right button erases the cell back to 0 even though no tile set is loaded.
    click({2, 2}, Qt::RightButton);
    EXPECT_EQ(fon().cells[2][2], 0);

    loadTiles(8, 8);
    control("SpinEdit1")->setValue(2);
    control("SpinEdit2")->setValue(2); // four tiles of 4 × 4
    document().undoStack()->clear();
    // Counts the document's change notices, by which the test checks that painting reports a
    // change.
    QSignalSpy thumbnails(&document(), &ProjectDocument::definitionChanged);

    // A drag over a row of cells is one step; its undo draws the map as it was.
    const Picture before = fon().mapPicture;
    editor().setCurrentTile(3);
    QTest::mousePress(&map(), Qt::LeftButton, {}, map().cellCentre({1, 1}));
    QTest::mouseMove(&map(), map().cellCentre({4, 1}));
    // Press, one move and release are a single drag across row 1, columns 1 to 4.
    QTest::mouseRelease(&map(), Qt::LeftButton, {}, map().cellCentre({4, 1}));
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(fon().cells[1][column], 3) << column;
    EXPECT_EQ(fon().mapPicture, renderMapPicture(fon()));
    EXPECT_FALSE(thumbnails.isEmpty());
    EXPECT_EQ(steps(), 1);
    document().undoStack()->undo();
    EXPECT_EQ(fon().cells[1][4], 0);
    EXPECT_EQ(fon().mapPicture, before);
    // Redo keeps the painted row, which the tool cases below start from.
    document().undoStack()->redo();

    // The tools, chosen by their letters, each one step.
    struct Case
    {
        const char *key;
        MapCell press, release;
        Qt::MouseButton button;
        int tile;
        std::vector<MapCell> changed; // besides those, nothing changes
    };
    // Trace: fill at (2, 2) fills the empty rows 2–3 with tile 4; a right-button fill at (1, 1)
    // empties row 1 of tile 3; a rectangle from (3, 3) to (2, 2), corners in either order, paints
    // a 2 × 2 block; a middle click erases one cell.
    const Case cases[] = {
        {"F",
         {2, 2},
         {2, 2},
         Qt::LeftButton,
         4,
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {"F", {1, 1}, {1, 1}, Qt::RightButton, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"R", {3, 3}, {2, 2}, Qt::LeftButton, 1, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}},
        {"B", {4, 3}, {4, 3}, Qt::MiddleButton, 0, {{4, 3}}},
    };
    for (const Case &c : cases) {
        const Tfon1 start = fon();
        const int stepsBefore = steps();
        // Buttons other than the left erase whatever the current tile is.
        editor().setCurrentTile(c.button == Qt::LeftButton ? c.tile : 2);
        map().setFocus();
        // Turns the tool's letter into its Qt key code.
        QTest::keyClick(&map(), QKeySequence(c.key)[0].key());
        QTest::mousePress(&map(), c.button, {}, map().cellCentre(c.press));
        QTest::mouseMove(&map(), map().cellCentre(c.release));
        QTest::mouseRelease(&map(), c.button, {}, map().cellCentre(c.release));
        Tfon1 expected = start;
        for (const MapCell &cell : c.changed)
            expected.cells[cell.row][cell.column] = c.tile;
        EXPECT_TRUE(fon().cells == expected.cells) << c.key;
        EXPECT_EQ(fon().mapPicture, renderMapPicture(fon())) << c.key;
        EXPECT_EQ(steps(), stepsBefore + 1) << c.key;
        document().undoStack()->undo();
        EXPECT_TRUE(fon().cells == start.cells) << c.key;
        // Each case redoes its step, so the next case starts from the state this one left.
        document().undoStack()->redo();
    }

    // The eyedropper, by its letter or Ctrl with any tool, takes the tile under the pointer.
    editor().setCurrentTile(2);
    // Cell (2, 3) holds tile 1 from the rectangle case, so palette row 0 becomes current.
    click({2, 3}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(editor().currentTile(), 1);
    EXPECT_EQ(editor().palette()->currentRow(), 0);
    map().setFocus();
    QTest::keyClick(&map(), Qt::Key_I);
    click({4, 2});
    // Cell (4, 2) holds tile 4 from the first fill.
    EXPECT_EQ(editor().currentTile(), 4);
    EXPECT_EQ(fon().cells[2][4], 4) << "picking paints nothing";
    // A number beyond the tile count, left by a smaller tile grid, is not picked: the brush
    // would paint it where no tile shows.
    control("SpinEdit2")->setValue(1); // two tiles
    // After this click, the test expects tile 2 to stay current with palette row 1.
    editor().setCurrentTile(2);
    click({2, 4});
    EXPECT_EQ(editor().currentTile(), 2);
    EXPECT_EQ(editor().palette()->currentRow(), 1);
}

TEST_F(Fon, APropertyIsStoredAsTypedAndJudgedWhenTheFieldIsLeft)
{
    QLineEdit *first = editor().properties()->field(1);
    QLineEdit *second = editor().properties()->field(2);
    first->setFocus();
    first->selectAll();
    typeInto(first, "2*3");
    // Saved at once, before the field is left.
    const fs::path file = folder / "typed.zor";
    // Saving right after typing shows that the text was stored before the field lost the focus.
    document().saveTo(file);
    Project read;
    loadProject(read, file);
    EXPECT_EQ(read.fonObjects[1].propValues[1], "2*3");
    // The three typed keys make one step.
    EXPECT_EQ(steps(), 1);

    struct Case
    {
        const char *typed;
        const char *stored;
        bool refused;
    };
    // The text is stored as typed, and judged when the field is left: "-5" is kept without a
    // problem, "abc" is kept but reported, and an empty field becomes "0".
    for (const Case &c :
         {Case{"-5", "-5", false}, Case{"abc", "abc", true}, Case{"", "0", false}}) {
        second->setFocus();
        second->selectAll();
        QTest::keyClick(second, Qt::Key_Delete);
        typeInto(second, c.typed);
        first->setFocus();
        EXPECT_EQ(fon().propValues[2], c.stored) << c.typed;
        EXPECT_EQ(second->text().toStdString(), c.stored) << c.typed;
        EXPECT_EQ(editor().properties()->problem().isEmpty(), !c.refused) << c.typed;
    }
    // Emptying the field and the 0 it became are one step.
    document().undoStack()->undo();
    EXPECT_EQ(fon().propValues[2], "abc");
    EXPECT_EQ(second->text(), "abc");
}

TEST_F(Fon, APictureThatCannotBeUsedLeavesTheObjectAsItWas)
{
    loadTiles(8, 8);
    control("SpinEdit3")->setValue(100);
    editor().setCurrentTile(1);
    click({1, 1});
    const Tfon1 start = fon();
    const int stepsBefore = steps();

    const fs::path truncated = folder / "truncated.png";
    const std::string bytes = encodePng(numberedPicture(30, 30));
    // Half of a valid PNG gives a file that cannot be read.
    test::writeFile(truncated, bytes.substr(0, bytes.size() / 2));
    const fs::path text = folder / "text.png";
    test::writeFile(text, "not a picture");
    // Read well, but 100 cells of 1000 pixels make a map wider than a picture may be.
    const fs::path wide = folder / "wide.png";
    // 100 cells of 1000 pixels would make a map 100 000 pixels wide.
    writePng(wide, Picture(1000, 4));
    for (const fs::path &file : {folder / "missing.png", truncated, text, wide}) {
        prompts.errors.clear();
        prompts.pictureFile = file;
        QTest::mouseClick(control<QWidget>("loadTiles"), Qt::LeftButton);
        EXPECT_EQ(prompts.errors.size(), 1) << file;
        EXPECT_TRUE(fon() == start) << file;
        // Each failure shows exactly one error and pushes no step.
        EXPECT_EQ(steps(), stepsBefore) << file;
    }
    EXPECT_EQ(prompts.pictureFilters.last(), "Картинки PNG (*.png)");

    // A cancelled choice changes nothing either.
    prompts.pictureFile.reset();
    prompts.errors.clear();
    QTest::mouseClick(control<QWidget>("loadTiles"), Qt::LeftButton);
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(fon() == start);
}

TEST_F(Fon, EachControlWritesTheObjectAsOneStepAndTheTabFollowsTheName)
{
    const Tfon1 start = fon();
    QLineEdit *name = control<QLineEdit>("sEdit1");
    name->setFocus();
    name->selectAll();
    // The tools' letters are text in a text field.
    typeInto(name, "Forest");
    QTest::keyClick(name, Qt::Key_Tab);
    QSpinBox *layer = control("sSpinEdit1");
    layer->stepUp();
    // Two steps up give layer 3, as checked below.
    layer->stepUp();
    QTest::mouseClick(control<QWidget>("fonKind2"), Qt::LeftButton, {}, {5, 5});
    QTest::mouseClick(control<QWidget>("sCheckBox1"), Qt::LeftButton, {}, {5, 5});

    EXPECT_EQ(fon().name, "Forest");
    EXPECT_EQ(map().tool(), MapTool::Brush);
    EXPECT_EQ(window->tabStrip().entry(window->tabStrip().count() - 1).caption, "Forest");
    EXPECT_EQ(fon().layer, 3);
    EXPECT_EQ(fon().fonKind, 2);
    EXPECT_EQ(fon().transparent, 1);
    // The test expects one step for each of the four controls touched, however many keys or steps
    // each took.
    EXPECT_EQ(steps(), 4);
    // Undoing everything must also put the controls' shown values back.
    while (document().undoStack()->canUndo())
        document().undoStack()->undo();
    EXPECT_TRUE(fon() == start);
    EXPECT_EQ(name->text(), "трава");
    EXPECT_EQ(layer->value(), start.layer);
}

TEST_F(Fon, WithoutAnObjectTheEditorShowsAHintAndTakesNoInput)
{
    // Object 0 means no object is chosen.
    document().setCurrentObject(0);
    EXPECT_FALSE(editor().showsObject());
    EXPECT_TRUE(editor().hint()->isVisible());
    EXPECT_EQ(editor().hint()->text().toStdString(), message(Msg::NoObjectChosen));
    // A right click, which would otherwise erase, must push no step while no object is shown.
    QTest::mouseClick(&map(), Qt::RightButton, {}, {2, 2});
    EXPECT_EQ(steps(), 0);

    document().setCurrentObject(1);
    EXPECT_TRUE(editor().showsObject());
    // Choosing the object again refills the controls from it.
    EXPECT_EQ(control<QLineEdit>("sEdit1")->text(), "трава");
}

TEST_F(Fon, CtrlWheelZoomsKeepingTheCellUnderThePointer)
{
    loadTiles(32, 32);
    control("SpinEdit3")->setValue(60);
    control("SpinEdit4")->setValue(60);
    // Processes pending events before positions are measured.
    QTest::qWait(10);
    // A point fixed in the map's parent, so that it stays at the same place while the map resizes
    // under it.
    const QPoint inViewport = map().mapToParent(map().cellCentre({10, 8}));
    for (const int notches : {1, 1, -1}) {
        const QPoint before = map().mapFromParent(inViewport);
        const QSize cellBefore = map().cellSize();
        // The column under the pointer before the zoom, worked out from its x position and the
        // cell width.
        const int column = before.x() / cellBefore.width();
        QWheelEvent wheel(before, map().mapToGlobal(before), {}, {0, 120 * notches}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map(), &wheel);
        const QPoint after = map().mapFromParent(inViewport);
        EXPECT_NE(map().cellSize(), cellBefore) << notches;
        // Zooming in twice and out once must each change the cell size and keep the same column
        // under the point.
        EXPECT_EQ(after.x() / map().cellSize().width(), column) << notches;
    }
    // The zoom label shows the view's current zoom followed by " %".
    EXPECT_EQ(control<QLabel>("zoomLabel")->text(), QString("%1 %").arg(map().zoom()));
}

} // namespace
