/*
 * Drives the active-object editor of the main window through real widget events, then checks what
 * lands in the project's definitions and in the undo history. The fixture writes a three-frame
 * strip into a temporary images folder and builds a project of two active objects and two levels.
 * Object 1 is placed on both levels and object 2 only on the second, and the editor opens on
 * object 1 with level 1 current. loadStrip stores a file in the scripted prompts before clicking
 * the load button, so the picture dialog is answered without a user. Controls are found by object
 * name, and the strip box and the rose get mouse events at pixel positions.
 */
#include "base/filelimits.h"
#include "base/messages.h"
#include "base/pngfile.h"
#include "editing/definitiondefaults.h"
#include "editing/spriteframes.h"
#include "gui/active/animationpreview.h"
#include "gui/active/roseview.h"
#include "gui/active/slotpanel.h"
#include "gui/active/stripbox.h"
#include "gui/active/tfrnewact.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "gui/objects/tfrobjects.h"
#include "gui/shell/tabstrip.h"
#include "gui/shell/tmainform.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "support/guisupport.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::gui;
using zor::test::ScriptedPrompts;
using zor::test::waitUntil;

namespace {

// Frame k of a test strip is filled with this colour.
std::uint32_t frameColour(int frame)
{
    // Frame 1 is (40, 215, 128) and frame 2 is (80, 175, 128), so neighbouring frames of the
    // strips used here (at most four) differ and a pixel's colour tells which frame it came from.
    return makeColour(40 * frame, 255 - 40 * frame, 128);
}

// A strip of `frames` frames, each `frameWidth` × `height` and of its own colour.
Picture stripPicture(int frames, int frameWidth, int height)
{
    Picture strip(frames * frameWidth, height);
    // x / frameWidth + 1 numbers frames from 1: with frames 33 wide, columns 0..32 take frame 1's
    // colour and 33..65 take frame 2's.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < strip.width(); ++x)
            strip.setPixel(x, y, frameColour(x / frameWidth + 1));
    return strip;
}

// Where a release on the rose picks each direction 1..8.
const QPoint directionPoints[] = {{115, 60}, {90, 40}, {65, 20},  {40, 40},
                                  {15, 60},  {40, 90}, {65, 110}, {90, 90}};

class ActiveEditor : public testing::Test
{
protected:
    // The project is handed to the document before level 1 is made current and object 1 opened, so
    // the editor starts on a level where object 1 is placed once.
    void SetUp() override
    {
        test::startApplication();
        fs::create_directories(folder / "images");
        writePng(folder / "images" / "hero.png", stripPicture(3, 33, 41));
        auto project = std::make_unique<Project>();
        for (const char *name : {"герой", "враг"}) {
            // Each name is added and its slot, numbered by the count just raised, then gets
            // newActive's record under the same name.
            createActive(*project, name);
            project->activeObjects[project->activeCount] = newActive(name);
        }
        createLevel(*project, "Лес");
        createLevel(*project, "Замок");
        // Level "Лес" places object 1 once, and "Замок" places objects 1 and 2; the control-kind
        // test depends on object 2 being absent from level 1.
        project->levelActive[1].activePlacedCount = 1;
        project->activePlaced[1][1].object = 1;
        project->levelActive[2].activePlacedCount = 2;
        project->activePlaced[2][1].object = 1;
        project->activePlaced[2][2].object = 2;
        window = std::make_unique<TMainform>(StartupOptions{folder.path(), false, &prompts});
        window->document().replaceProject(std::move(project));
        window->document().setCurrentLevel(1);
        window->show();
        window->openObject(ObjectKind::Active, 1);
    }

    TfrNewAct &editor() { return window->activeEditor(); }
    // Reads through the window on every call, so it sees what an undo has put back.
    const Tactive1 &definition(int slot = 1) { return window->project().activeObjects[slot]; }
    QUndoStack &history() { return *window->document().undoStack(); }
    template<typename Widget>
    Widget *control(const char *name)
    {
        auto *found = editor().findChild<Widget *>(name);
        // EXPECT_NE records a failure naming the control but lets the test go on, and the null
        // pointer is still returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void loadStrip(const fs::path &file)
    {
        // The scripted prompt answers the load button's file dialog with this file.
        prompts.pictureFile = file;
        QTest::mouseClick(control<QToolButton>("loadStrip"), Qt::LeftButton);
    }
    // Loads a strip of `frames` frames of 25 × 41 pixels, which the strip box shows unscaled.
    void loadUnscaledStrip(int frames)
    {
        // Four frames of 25 make a strip 100 wide. After the frame count is set to `frames`, frame
        // f spans x from (f − 1) · 25 to f · 25 − 1 in the strip box.
        writePng(folder / "images" / "strip.png", stripPicture(frames, 25, 41));
        loadStrip(folder / "images" / "strip.png");
        control<QSpinBox>("seQuanCadre")->setValue(frames);
    }
    // y = 20 lies inside the 41-pixel strip; only x decides the frame.
    void pickFrameAt(int x) { QTest::mousePress(editor().stripBox(), Qt::LeftButton, {}, {x, 20}); }
    void pickDirection(int direction)
    {
        // A release, not a press, picks the direction on the rose; direction d uses
        // directionPoints[d − 1].
        QTest::mouseRelease(editor().rose(), Qt::LeftButton, {}, directionPoints[direction - 1]);
    }

    test::TemporaryFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<TMainform> window;
};

} // namespace

TEST_F(ActiveEditor, AStripLoadsFromTheImagesFolderAndTheFrameCountCutsThePreviewAgain)
{
    // Opening object 1 in SetUp showed the active work panel.
    EXPECT_TRUE(window->workPanel(WorkPanel::Active)->isVisible());
    window->objectsList().setMode(ObjectKind::Active);
    // Renders entry 1's icon in the objects list, so a changed preview shows as a changed image.
    const auto thumbnail = [this] {
        return window->objectsList().entryButton(1)->icon().pixmap(40, 40).toImage();
    };
    const QImage blank = thumbnail();
    loadStrip(folder / "images" / "hero.png");
    // The objects list shows the new preview.
    EXPECT_NE(thumbnail(), blank);
    // The editor passes the PNG filter and the project's images folder to the prompt.
    EXPECT_EQ(prompts.pictureFilters.value(0), "Картинки PNG (*.png)");
    EXPECT_EQ(prompts.pictureFolders.at(0), window->folders().images());
    // hero.png is three frames of 33 × 41, so the sheet is 99 × 41.
    EXPECT_EQ(definition().sheetWidth, 99);
    EXPECT_EQ(definition().sheetHeight, 41);
    // A fresh object holds 2 frames: the preview is the first half of the strip.
    EXPECT_EQ(definition().frameCount, 2);
    // 99 / 2 = 49.5, which rounds to the even 50. Column 49 is in the strip's second 33-pixel
    // frame, hence frameColour(2).
    EXPECT_EQ(definition().previewWidth, 50);
    EXPECT_EQ(definition().preview.pixel(49, 40), frameColour(2));

    // Two steps up in one run of the spin box are one undo step.
    auto *frames = control<QSpinBox>("seQuanCadre");
    frames->setFocus();
    // Two Up presses go from 2 to 4 frames: 99 / 4 = 24.75, stored as a frame width of 25, and
    // column 24 then belongs to frame 1.
    QTest::keyClick(frames, Qt::Key_Up);
    QTest::keyClick(frames, Qt::Key_Up);
    EXPECT_EQ(definition().frameCount, 4);
    EXPECT_EQ(definition().frameWidth, 25);
    EXPECT_EQ(definition().previewWidth, 25);
    EXPECT_EQ(definition().preview.pixel(24, 0), frameColour(1));
    // Typed digits wait for the end of the typing.
    QTest::keyClicks(frames, "9");
    EXPECT_EQ(frames->value(), 4);
    EXPECT_EQ(definition().frameCount, 4);
    // The first undo takes back both Up steps at once, to 2 frames and the 50-pixel preview, and
    // the spin box follows.
    history().undo();
    EXPECT_EQ(definition().frameCount, 2);
    EXPECT_EQ(definition().previewWidth, 50);
    EXPECT_EQ(frames->value(), 2);
    // The second undo takes back the strip load itself.
    history().undo();
    EXPECT_TRUE(definition().sheet.isEmpty());
    EXPECT_EQ(definition().previewWidth, 0);

    QTest::mouseClick(editor().closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window->workPanel(WorkPanel::Active)->isVisible());
}

TEST_F(ActiveEditor, APressOnTheStripPicksTheFrameUnderItCappedAtTheFrameCount)
{
    // frames, frameWidth and height make the picture; count is the frame count set in the editor;
    // x is the press in the strip box; frame is the expected 1-based pick.
    const struct
    {
        int frames;
        int frameWidth;
        int height;
        int count;
        int x;
        int frame;
    } cases[] = {
        {1, 100, 41, 3, 99, 3},                           // 99 / 33.33 → 2, the third frame
        {1, 100, 41, 3, 66, 2},                           // 66 / 33.33 → 1.98
        {1, 100, 41, 3, 67, 3},                           // 67 / 33.33 → 2.01
        {1, 100, 41, 3, 0, 1},   {1, 100, 41, 3, 300, 3}, // right of the strip: the last frame
        {1, 200, 10, 3, 188, 2}, // shrunk by its width: 188 × 200 / 377 = 99.7
        {1, 30, 82, 3, 14, 3},   // shrunk by its height: 14 × 2 = 28, frames of 10
        {1, 30, 82, 3, 100, 3},  // far right of the drawn strip
        {1, 10, 41, 20, 3, 7},   // frames of half a pixel: they round to no width
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameWidth << "×" << c.height << " at " << c.x);
        // Each case rewrites case.png and loads it again. The frame count set next, not the
        // picture's single colour, divides the strip.
        writePng(folder / "images" / "case.png", stripPicture(c.frames, c.frameWidth, c.height));
        loadStrip(folder / "images" / "case.png");
        control<QSpinBox>("seQuanCadre")->setValue(c.count);
        pickFrameAt(c.x);
        EXPECT_EQ(editor().currentFrame(), c.frame);
    }
}

TEST_F(ActiveEditor, AReleaseOnTheRosePicksTheDirectionOfItsSector)
{
    // from is the direction set before the release; at is the release point on the rose; direction
    // is what must then be current.
    const struct
    {
        int from;
        QPoint at;
        int direction;
    } cases[] = {
        {1, {90, 40}, 2},  // dx = 25, dy = −25: neither a third of the other
        {4, {100, 65}, 1}, // the horizontal centre line, through the right marker's middle
        {6, {15, 65}, 5},  // and through the left one's
        {5, {65, 65}, 5},  // the centre keeps the direction
        {1, {65, 30}, 3},  // the vertical line above the centre
        {1, {65, 100}, 7}, // and below it
        {1, {65, 66}, 7},  {1, {95, 55}, 1}, // dx = 30, dy = −10: exactly a third
        {1, {95, 54}, 2},                    // dy = −11: the diagonal
        {1, {55, 95}, 7},                    // dx = −10, dy = 30
        {1, {54, 95}, 6},  {1, {20, 70}, 5}, {1, {100, 100}, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        // Starting from another direction shows that the release changed it. Where `from` equals
        // the result, as at the centre, the direction is kept.
        editor().setCurrentDirection(c.from);
        QTest::mouseRelease(editor().rose(), Qt::RightButton, {}, c.at);
        // The editor's current direction and the rose widget's own direction must agree.
        EXPECT_EQ(editor().currentDirection(), c.direction);
        EXPECT_EQ(editor().rose()->direction(), c.direction);
    }
}

TEST_F(ActiveEditor, EachOfTheSeventyTwoSequencesKeepsItsOwnSlots)
{
    loadUnscaledStrip(4);
    // Direction 2, kind 1 gives frame 1 + 3 % 4 = 4 and slot 1 + 2 % 6 = 3. Each of the 72
    // sequences thus gets one slot among 1..6 and one frame among 1..4.
    const auto frameOf = [](int direction, int kind) { return 1 + (direction + kind) % 4; };
    const auto slotOf = [](int direction, int kind) { return 1 + direction * kind % 6; };
    auto *kinds = control<QComboBox>("animationKind");
    // The combo offers nine kinds, the ninth captioned "Уничтожение".
    ASSERT_EQ(kinds->count(), 9);
    EXPECT_EQ(kinds->itemText(8), "Уничтожение");
    for (int direction = 1; direction <= 8; ++direction) {
        pickDirection(direction);
        for (int kind = 1; kind <= 9; ++kind) {
            kinds->setCurrentIndex(kind - 1);
            // (f − 1) · 25 + 12 is the middle of frame f in the unscaled strip; frame 4 is picked
            // at x = 87.
            pickFrameAt((frameOf(direction, kind) - 1) * 25 + 12);
            QTest::mouseClick(editor().slotPanel(slotOf(direction, kind)), Qt::LeftButton);
        }
    }
    // Every slot, direction and kind of the table is checked, including any kind past the combo's
    // nine. A click must have written only to its own sequence's slot, and every other cell must
    // stay 0.
    for (int slot = 1; slot <= animSlots; ++slot)
        for (int direction = 1; direction <= animDirections; ++direction)
            for (int kind = 1; kind <= animKinds; ++kind) {
                const bool filled = kind <= 9 && slot == slotOf(direction, kind);
                ASSERT_EQ(definition().anim[slot][direction][kind],
                          filled ? frameOf(direction, kind) : 0)
                    << slot << " " << direction << " " << kind;
            }
    // Coming back to a sequence shows its slots again, and only them.
    for (int direction : {3, 8, 1}) {
        pickDirection(direction);
        for (int kind : {9, 2, 5}) {
            kinds->setCurrentIndex(kind - 1);
            for (int slot = 1; slot <= animSlots; ++slot)
                EXPECT_EQ(editor().slotPanel(slot)->frame(),
                          slot == slotOf(direction, kind) ? frameOf(direction, kind) : 0);
        }
    }
    // A slot click is one undo step; the right button empties the slot.
    pickDirection(2);
    kinds->setCurrentIndex(0);
    // For direction 2 and kind 1 this is slot 3, which held frame 4. The right button empties it
    // in both the table and the panel.
    QTest::mouseClick(editor().slotPanel(slotOf(2, 1)), Qt::RightButton);
    EXPECT_EQ(definition().anim[slotOf(2, 1)][2][1], 0);
    EXPECT_EQ(editor().slotPanel(slotOf(2, 1))->frame(), 0);
    // One undo brings frame 4 back in both places.
    history().undo();
    EXPECT_EQ(definition().anim[slotOf(2, 1)][2][1], frameOf(2, 1));
    EXPECT_EQ(editor().slotPanel(slotOf(2, 1))->frame(), frameOf(2, 1));
}

TEST_F(ActiveEditor, ThePreviewPlaysTheChosenSequenceAtTheGamesFrameRate)
{
    loadUnscaledStrip(4);
    pickDirection(5);
    control<QComboBox>("animationKind")->setCurrentIndex(1);
    // Direction 5, kind 2: slot 1 gets frame 4 (picked at x = 76) and slot 3 gets frame 2 (x =
    // 26), and slot 2 stays empty.
    for (const auto &[slot, frame] : {std::pair{1, 4}, {3, 2}}) {
        pickFrameAt((frame - 1) * 25 + 1);
        QTest::mouseClick(editor().slotPanel(slot), Qt::LeftButton);
    }
    // A new frame every 4 of the game's 30 ticks a second.
    EXPECT_EQ(AnimationPreview::ticksPerSecond, 30);
    // 4 ticks at 30 a second is about 133 ms a frame.
    EXPECT_EQ(AnimationPreview::ticksPerFrame, 4);
    AnimationPreview &preview = *editor().preview();
    // The preview starts on the first filled slot's frame and, with slot 2 empty, goes 4, 2, 4.
    EXPECT_EQ(preview.shownFrame(), 4);
    waitUntil([&] { return preview.shownFrame() == 2; });
    waitUntil([&] { return preview.shownFrame() == 4; });
    // Direction 1 has nothing filled for kind 2, so the preview shows frame 0.
    pickDirection(1);
    EXPECT_EQ(preview.shownFrame(), 0);
}

TEST_F(ActiveEditor, TheControlTypeBelongsToTheCurrentLevel)
{
    ProjectDocument &document = window->document();
    const auto button = [this](int kind) {
        // The three radio buttons are named controlKind1..controlKind3.
        return control<QAbstractButton>(qPrintable(QString("controlKind%1").arg(kind)));
    };
    // A radio button takes clicks on its circle and its caption.
    const auto click = [&](int kind) {
        // x = 8 at half the height lands on the button's circle.
        QTest::mouseClick(button(kind), Qt::LeftButton, {}, {8, button(kind)->height() / 2});
    };
    const auto checked = [&] {
        // Returns 0 when no button is checked.
        for (int kind = 1; kind <= 3; ++kind)
            if (button(kind)->isChecked())
                return kind;
        return 0;
    };
    click(2);
    // The choice is stored for object 1 on level 1. No note is shown, as object 1 is placed there.
    EXPECT_EQ(window->project().levelActive[1].controlKind[1], 2);
    EXPECT_TRUE(editor().controlKindNote()->text().isEmpty());

    // Level 2 keeps its own choice, still none.
    document.setCurrentLevel(2);
    EXPECT_EQ(checked(), 0);
    click(3);
    EXPECT_EQ(window->project().levelActive[2].controlKind[1], 3);
    // Going back to level 1 shows its stored 2 again.
    document.setCurrentLevel(1);
    EXPECT_EQ(checked(), 2);
    // Undo takes back the level 2 click even while level 1 is current; level 2 is then empty
    // again.
    history().undo();
    document.setCurrentLevel(2);
    EXPECT_EQ(checked(), 0);
    EXPECT_EQ(window->project().levelActive[2].controlKind[1], 0);

    // Object 2 on a level with one placement: the file would not keep the choice.
    document.setCurrentLevel(1);
    // Object 2 has no placement on level 1, so the note gives the message for a choice that cannot
    // be kept.
    window->openObject(ObjectKind::Active, 2);
    EXPECT_EQ(editor().controlKindNote()->text().toStdString(),
              message(Msg::ControlKindNotSaved, "Лес", 1));

    // No level open: nowhere to keep it.
    document.setCurrentLevel(0);
    // With level 0 current, all three buttons are disabled and the note asks for a level.
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_FALSE(button(kind)->isEnabled());
    EXPECT_EQ(editor().controlKindNote()->text().toStdString(),
              message(Msg::ControlKindNeedsLevel));
}

TEST_F(ActiveEditor, APictureThatCannotBeReadLeavesTheObjectAsItWas)
{
    // A strip is loaded first, so the definition has a sheet that a failed load must keep.
    loadStrip(folder / "images" / "hero.png");
    const std::string png = test::readFile(folder / "images" / "hero.png");
    const struct
    {
        const char *name;
        std::optional<std::string> bytes; // none: the file is missing
    } cases[] = {
        {"missing.png", std::nullopt},
        {"text.png", "просто текст"},
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"header-only.png", png.substr(0, 8)},
        {"too-wide.png", test::pngClaiming(maxPictureSide + 1, 1)},
        {"too-many-pixels.png", test::pngClaiming(maxPictureSide, maxPictureSide)},
    };
    // The definition and the undo count are taken before the cases; each failed load must leave
    // both unchanged.
    const Tactive1 before = definition();
    const int steps = history().count();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "images" / c.name;
        // For the missing case nothing is written, so the file does not exist.
        if (c.bytes)
            test::writeFile(file, *c.bytes);
        QString readerMessage;
        // The reader is run directly to get its own message, which the editor must show word for
        // word.
        try {
            readPng(file);
        } catch (const std::exception &error) {
            readerMessage = errorText(error);
        }
        ASSERT_FALSE(readerMessage.isEmpty());
        loadStrip(file);
        // The newest error given to the prompts is the reader's message.
        EXPECT_EQ(prompts.errors.value(prompts.errors.size() - 1), readerMessage);
        EXPECT_TRUE(definition() == before);
        EXPECT_EQ(history().count(), steps);
    }
}

TEST_F(ActiveEditor, WithoutAnObjectTheEditorShowsAHintAndTakesNoInput)
{
    // Loading a strip and picking a frame give the project content and history that the no-object
    // state must not touch.
    loadStrip(folder / "images" / "hero.png");
    pickFrameAt(10);
    const std::unique_ptr<Project> before = std::make_unique<Project>(window->project());
    const int steps = history().count();
    // Object 0 is no object: the hint shows, the slot panels hide and the load button is disabled.
    window->document().setCurrentObject(0);
    auto *hint = control<QLabel>("noObjectHint");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_FALSE(editor().slotPanel(1)->isVisible());
    EXPECT_FALSE(control<QToolButton>("loadStrip")->isEnabled());
    // Calling loadStrip directly goes around the disabled button. It still asks for no file, so
    // the recorded filters stay at the one from the first load.
    editor().loadStrip();
    QTest::mouseClick(editor().slotPanel(1), Qt::LeftButton);
    EXPECT_EQ(history().count(), steps);
    EXPECT_EQ(prompts.pictureFilters.size(), 1);

    // Another number than an active object's (a background object's, say) is no object either.
    window->document().setCurrentObject(5);
    EXPECT_TRUE(hint->isVisible());
    // Opening a real active object hides the hint and shows the slots again.
    window->openObject(ObjectKind::Active, 1);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(editor().slotPanel(1)->isVisible());
}

TEST_F(ActiveEditor, NameAndSpeedsAreStoredAsTypedWithinTheirRanges)
{
    auto *name = control<QLineEdit>("sedit1");
    // The new name is stored and also becomes the caption of the first tab.
    test::retype(name, "рыцарь");
    EXPECT_EQ(definition().name, "рыцарь");
    EXPECT_EQ(window->tabStrip().entry(0).caption.toStdString(), "рыцарь");
    // Undo puts the old name back into the definition and into the line edit.
    history().undo();
    EXPECT_EQ(definition().name, "герой");
    EXPECT_EQ(name->text(), "герой");

    // box is a spin box's object name, typed is the text entered over its selection, and stored is
    // the value it keeps after Return. The first two cases are clamped: 15 to 10 and 0 to 1.
    const struct
    {
        const char *box;
        QString typed;
        int stored;
    } cases[] = {{"tsSpinEdit1", "15", 10},
                 {"tsSpinEdit2", "0", 1},
                 {"tsSpinEdit2", "7", 7},
                 {"tSpinEdit1", "4", 4},
                 {"sSpinEdit1", "2", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        auto *box = control<QSpinBox>(c.box);
        box->setFocus();
        box->selectAll();
        test::typeInto(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->value(), c.stored);
    }
    // tsSpinEdit1 sets accel and tsSpinEdit2 braking; braking holds the later 7.
    EXPECT_EQ(definition().accel, 10);
    EXPECT_EQ(definition().braking, 7);
    auto *property = control<QLineEdit>("property2");
    // A property value is stored as typed text, not evaluated.
    test::retype(property, "2*3");
    EXPECT_EQ(definition().propValues[2], "2*3");
    // tSpinEdit1 sets moveSpeed and sSpinEdit1 sets layer.
    EXPECT_EQ(definition().moveSpeed, 4);
    EXPECT_EQ(definition().layer, 2);
}

TEST_F(ActiveEditor, EachOfTheDemosObjectsCanBeBuiltFromItsStrip)
{
    ProjectDocument &document = window->document();
    // ZOR_DEMO names the demo project file; its active objects are rebuilt one by one through the
    // editor.
    const std::unique_ptr<Project> demo = document.readFile(ZOR_DEMO);
    ASSERT_GT(demo->activeCount, 0);
    auto *kinds = control<QComboBox>("animationKind");
    for (int object = 1; object <= demo->activeCount; ++object) {
        const Tactive1 &wanted = demo->activeObjects[object];
        SCOPED_TRACE(wanted.name);
        // Each object is created under the demo's name, and the newest slot is opened.
        document.createDefinition(ObjectKind::Active, wanted.name);
        const int slot = window->project().activeCount;
        window->openObject(ObjectKind::Active, slot);
        // The strip comes from ZOR_IMAGES under the object's name.
        loadStrip(fs::path(ZOR_IMAGES) / (wanted.name + ".png"));
        control<QSpinBox>("seQuanCadre")->setValue(wanted.frameCount);
        control<QSpinBox>("sSpinEdit1")->setValue(wanted.layer);
        control<QSpinBox>("tSpinEdit1")->setValue(wanted.moveSpeed);
        control<QSpinBox>("tsSpinEdit1")->setValue(wanted.accel);
        control<QSpinBox>("tsSpinEdit2")->setValue(wanted.braking);
        // The checkbox is clicked only when its state differs from the demo's transparency, since
        // a click toggles it.
        if (control<QAbstractButton>("sCheckBox1")->isChecked() != (wanted.transparent != 0))
            QTest::mouseClick(control<QAbstractButton>("sCheckBox1"), Qt::LeftButton);
        const Picture &strip = definition(slot).sheet;
        // scale relates picture pixels to strip-box pixels; a frame's width is taken in picture
        // pixels.
        const double scale =
            stripBoxScale(strip.width(), strip.height(), StripBox::boxWidth, StripBox::boxHeight);
        const int width = zor::frameWidth(strip.width(), wanted.frameCount);
        for (int direction = 1; direction <= animDirections; ++direction) {
            pickDirection(direction);
            for (int kind = 1; kind <= 9; ++kind) {
                kinds->setCurrentIndex(kind - 1);
                for (int k = 1; k <= animSlots; ++k) {
                    const int frame = wanted.anim[k][direction][kind];
                    if (frame == 0)
                        continue;
                    // Dividing the centre of the frame in picture pixels by the scale gives the
                    // strip-box pixel. For example, width 20, frame 3 and scale 2 give (40 + 10) /
                    // 2 = 25.
                    pickFrameAt(int(((frame - 1) * width + width / 2.0) / scale));
                    QTest::mouseClick(editor().slotPanel(k), Qt::LeftButton);
                }
            }
        }
        // The loaded sheet and the preview made from it must match the demo's exactly.
        Tactive1 built = definition(slot);
        EXPECT_TRUE(built.sheet == wanted.sheet);
        EXPECT_TRUE(built.preview == wanted.preview);
        // The rest of the record as the demo has it (its texts and properties are not typed here).
        built.sheet = wanted.sheet;
        built.preview = wanted.preview;
        built.propNames = wanted.propNames;
        built.propValues = wanted.propValues;
        built.extraText = wanted.extraText;
        // Once the untyped texts and properties are copied over, the record built through the
        // editor equals the demo's in every other field.
        EXPECT_TRUE(built == wanted);
    }
}
