/*
 * Tests ProjectDocument's edit history, starting each case from a copy of richProject loaded with
 * replaceProject. The project is snapshotted with contentOf and compared with operator== after
 * random sequences of operations are fully undone and redone. Other cases check that edits sharing
 * a gesture number merge into one undo step, and that a gesture ending where it began leaves no
 * step. They also check the modified flag against saves, how definition moves and deletions
 * rewrite event texts and carry actions, and the signals that announce changed numbers. The last
 * cases check that the current and armed level follow their level.
 */
#include "base/error.h"
#include "editing/definitiondefaults.h"
#include "events/catalogue.h"
#include "events/eventreferences.h"
#include "gui/document/projectdocument.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "support/testsupport.h"

#include <QSignalSpy>
#include <QStringList>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace zor;
using namespace zor::gui;

namespace {

// The project's content as it is now, to compare with later. (A project is too large for the
// stack.)
std::unique_ptr<Project> contentOf(const Project &project)
{
    // The copy lives on the heap and is independent of the document, so later edits do not change
    // it and operator== compares against the state at this moment.
    return std::make_unique<Project>(project);
}

// Appends one action to an object's list in the fon or active column of an event. Lists are
// 1-based: the count is raised first and then used as the slot, so the first call for an object
// fills slot 1. The code is the text with ";" appended.
void addAction(TEvent &event, ObjectKind kind, int object, const std::string &text)
{
    // A reference, so the increment changes the event's own count, not a copy.
    int &count = kind == ObjectKind::Fon ? event.fonActCount[object] : event.actActCount[object];
    ++count;
    (kind == ObjectKind::Fon ? event.fonText : event.actText)[object][count] = text;
    (kind == ObjectKind::Fon ? event.fonCode : event.actCode)[object][count] = text + ";";
}

// A project with something in every table the operations touch, stale rows beyond the counts
// included, and more active objects than can carry actions.
std::unique_ptr<Project> richProject()
{
    auto project = std::make_unique<Project>();
    for (const char *name : {"Лес", "Замок", "Подвал"})
        createLevel(*project, name);
    for (int f = 1; f <= 5; ++f) {
        createFon(*project, "фон" + std::to_string(f));
        // The chained assignment makes every map 4 by 4; cell [2][3] then holds the fon's own
        // number, which the stroke test paints over and back.
        project->fonObjects[f].mapCols = project->fonObjects[f].mapRows = 4;
        project->fonObjects[f].cells[2][3] = f;
        project->fonObjects[f].tilesPicture = Picture(8, 8, std::uint32_t(f));
    }
    // Thirty-three active objects, more than carry actions, so deletions and moves shift objects
    // across the last slot that carries actions.
    for (int a = 1; a <= 33; ++a)
        createActive(*project, "акт" + std::to_string(a));
    // Slot 7 lies beyond the five fons created above, a stale row past the count.
    project->fonObjects[7].name = "stale definition";
    for (int level = 1; level <= 3; ++level) {
        for (int k = 1; k <= 4; ++k) {
            // Fon placements use objects 1 + k % 5, that is 2, 3, 4 and 5. Active placements use 1
            // + (k * 9) % 33, that is 10, 19, 28 and 4, so object 10 is always the first placement
            // on every level.
            project->fonPlaced[level][k] = {k * 16, level * 8, 1 + k % 5, "фон", 16, 16};
            project->activePlaced[level][k] = {k * 8, k * 8, 1 + (k * 9) % 33, "акт", 8, 8};
        }
        project->levelFon[level].fonPlacedCount = 4;
        project->levelActive[level].activePlacedCount = 4;
        // Slot 40 is beyond the count of 4 set above, a stale placement.
        project->fonPlaced[level][40] = {1, 2, 3, "stale placement", 4, 5};
        // Level 1 writes object 29, level 2 object 30 and level 3 object 31. The deletion test
        // expects level 2's value at 29 once active 2 is gone.
        project->levelActive[level].controlKind[level + 28] = level;
        project->paths[level][1].pointCount = 1;
        project->paths[level][1].points[1] = {level, level};
        project->levelWidth[level] = 240;
        project->levelHeight[level] = 320;
    }
    // The count is 3 while the loop fills four events, so event 4 is stale data beyond the count.
    project->eventCount = 3;
    for (int e = 1; e <= 4; ++e) {
        project->events[e].condText = "условие " + std::to_string(e);
        // Event e gives fon object e, active object 26 + e (27 to 30) and active object 1 one
        // action each; only stale event 4 puts an action on active 30.
        addAction(project->events[e], ObjectKind::Fon, e, "fon" + std::to_string(e));
        addAction(project->events[e], ObjectKind::Active, 26 + e, "act" + std::to_string(e));
        addAction(project->events[e], ObjectKind::Active, 1, "first");
    }
    // Active 5 has no actions in event 2, so slot 9 lies beyond its count.
    project->events[2].actText[5][9] = "stale action";

    // Texts made by the catalogue, which name levels and objects by number.
    ItemValues values;
    values.n = 2;
    values.m = 3;
    values.l = 1;
    // With n = 2 and m = 3, this condition names active 2 and fon 3. The events test expects
    // act[3-1] and fonPole[3-1] after active 2 moves down.
    const EventItem collision = itemTexts(
        catalogueEntry(CatalogueMenu::ActiveConditions, {"столкновение", "с фоновым объектом"}),
        values);
    project->events[1].condText = collision.text;
    project->events[1].condCode = collision.code;
    const EventItem next =
        itemTexts(catalogueEntry(CatalogueMenu::LevelActions, {"следующий уровень"}), values);
    TEvent &second = project->events[2];
    // The pre-increment makes the new count the slot for the text, and the next line reuses that
    // count for the code.
    second.generalText[3][++second.generalCount[3]] = next.text;
    second.generalCode[3][second.generalCount[3]] = next.code;
    // n = 4 gives the chase action to active 4 while m still names 3, hence kd=kr3 in the expected
    // code.
    values.n = 4;
    const EventItem chase =
        itemTexts(catalogueEntry(CatalogueMenu::ActiveActions, {"режим", "преследование"}), values);
    TEvent &third = project->events[3];
    third.actText[4][++third.actActCount[4]] = chase.text;
    third.actCode[4][third.actActCount[4]] = chase.code;
    // An object's own action names it: the list moves with the object and follows its number.
    values.n = 2;
    const EventItem calm =
        itemTexts(catalogueEntry(CatalogueMenu::ActiveActions, {"режим", "спокойствие"}), values);
    third.actText[2][++third.actActCount[2]] = calm.text;
    third.actCode[2][third.actActCount[2]] = calm.code;
    // Placement sizes are taken from the definitions here. The field-edit test expects every
    // placement of an object without a preview width at width 0.
    refreshPlacementSizes(*project);
    return project;
}

// Each test gets a fresh document holding richProject.
class Document : public testing::Test
{
protected:
    // replaceProject leaves no undo step and an unmodified document, as the modified test checks
    // at its end.
    Document() { document.replaceProject(richProject()); }

    const Project &project() const { return document.project(); }
    // QUndoStack::count includes undone commands, so undoing alone does not lower it; only pushing
    // or dropping commands does.
    int steps() const { return document.undoStack()->count(); }

    ProjectDocument document{"/tmp"};
};

} // namespace

TEST_F(Document, RandomOperationsUndoToTheStartAndRedoToTheEnd)
{
    // Fixed seeds make a failing sequence reproducible; each failure message names its seed.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        // The fixture's constructor runs once per test, so each seed reloads the project itself.
        document.replaceProject(richProject());
        const std::unique_ptr<Project> start = contentOf(project());
        std::mt19937 random(seed);
        // uniform_int_distribution includes both bounds, so pick(1, 3) yields 1, 2 or 3; every
        // call draws from the one shared engine.
        auto pick = [&random](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        auto kind = [&] { return pick(0, 1) ? ObjectKind::Fon : ObjectKind::Active; };
        auto actionCell = [&] {
            const ColumnKind columns[] = {ColumnKind::General, ColumnKind::Fon, ColumnKind::Active};
            const ColumnKind column = columns[pick(0, 2)];
            // Event numbers reach 5, past the three counted events; the third number goes up to 4
            // in the general column and 6 in the others.
            return ActionCell{pick(1, 5), column, pick(1, column == ColumnKind::General ? 4 : 6)};
        };
        // One gesture number shared by all operations. Some operations renew it by chance before
        // merging, so consecutive edits often merge into one step. Operations that never renew it
        // reuse whatever number is current.
        int gesture = document.nextGesture();
        // Many ranges include 0 and numbers past the counts, such as levels up to 11 against
        // three, objects up to 36 and events up to 5, so some calls name things that do not exist.
        const std::vector<std::function<void()>> operations = {
            [&] { document.createLevel("новый" + std::to_string(pick(1, 99)), 240, 320); },
            [&] { document.renameLevel(pick(0, 11), "имя" + std::to_string(pick(1, 9))); },
            [&] {
                // A new gesture one time in three.
                if (pick(0, 2) == 0)
                    gesture = document.nextGesture();
                document.resizeLevel(pick(1, 10), pick(1, 500), pick(1, 500), gesture);
            },
            [&] { document.moveLevelUp(pick(0, 11)); },
            [&] { document.moveLevelDown(pick(0, 11)); },
            [&] { document.deleteLevel(pick(1, 10)); },
            [&] { document.clearLevel(pick(1, 10)); },
            [&] { document.copyLevel(pick(1, 10), pick(1, 10)); },
            [&] { document.createDefinition(kind(), "объект"); },
            [&] { document.moveDefinitionUp(kind(), pick(0, 40)); },
            [&] { document.moveDefinitionDown(kind(), pick(0, 40)); },
            [&] { document.deleteDefinition(kind(), pick(1, 36)); },
            [&] { document.deleteDefinition(ObjectKind::Active, pick(25, 36)); },
            [&] { document.copyDefinition(kind(), pick(1, 36), pick(1, 36), pick(0, 4)); },
            [&] { document.clearDefinition(kind(), pick(1, 36), pick(0, 4)); },
            [&] {
                // A new gesture one time in four, so strokes are usually longer than the other
                // merged edits.
                if (pick(0, 3) == 0)
                    gesture = document.nextGesture();
                document.paintCell(pick(1, 6), pick(1, 5), pick(1, 5), pick(0, 3), gesture);
            },
            [&] {
                document.createPlacement(kind(), pick(1, 10), pick(0, 300), pick(0, 300),
                                         pick(1, 36));
            },
            [&] {
                if (pick(0, 2) == 0)
                    gesture = document.nextGesture();
                // Only fon placement 2 on level 1 is dragged, to x = 0, 16, 32 or 48, so a drag
                // often returns to a position it had before.
                document.movePlacement(ObjectKind::Fon, 1, 2, pick(0, 3) * 16, 8, gesture);
            },
            [&] { document.deletePlacement(kind(), pick(1, 10), pick(1, 6)); },
            [&] {
                if (pick(0, 2) == 0)
                    gesture = document.nextGesture();
                document.setPropertyValue(kind(), pick(1, 6), pick(1, 5),
                                          std::to_string(pick(0, 9)), gesture);
            },
            [&] { document.renameDefinition(kind(), pick(1, 6), "имя", 0); },
            [&] { document.loadTileSet(pick(1, 6), Picture(pick(1, 16), pick(1, 16), 0x102030)); },
            [&] { document.setTileGrid(pick(1, 6), pick(1, 3), pick(1, 3), gesture); },
            [&] { document.setMapSize(pick(1, 6), pick(1, 6), pick(1, 6), gesture); },
            [&] {
                document.fillRegion(pick(1, 6), {pick(1, 5), pick(1, 5)}, pick(0, 9));
            },
            [&] {
                document.fillRectangle(pick(1, 6), {pick(1, 5), pick(1, 5)},
                                       {pick(1, 5), pick(1, 5)}, pick(0, 9));
            },
            [&] { document.setDefinitionLayer(kind(), pick(1, 6), pick(1, 3), gesture); },
            [&] { document.setDefinitionTransparent(kind(), pick(1, 6), pick(0, 1)); },
            [&] {
                document.loadActiveStrip(pick(1, 6),
                                         Picture(pick(1, 40), 8, std::uint32_t(pick(0, 9))));
            },
            [&] {
                if (pick(0, 2) == 0)
                    gesture = document.nextGesture();
                document.setFrameCount(pick(1, 6), pick(1, 20), gesture);
            },
            [&] {
                document.setAnimationFrame(pick(1, 6), pick(1, 6), pick(1, 8), pick(1, 9),
                                           pick(0, 20));
            },
            [&] {
                document.setActiveSpeed(pick(1, 6), ProjectDocument::ActiveSpeed(pick(0, 2)),
                                        pick(1, 10), gesture);
            },
            [&] { document.setControlKind(pick(0, 4), pick(1, 36), pick(1, 3)); },
            [&] {
                document.setMidletIdentity("игра" + std::to_string(pick(1, 3)), "я", "1.0", "");
            },
            [&] {
                document.setLevelProperties(pick(0, 11), "уровень" + std::to_string(pick(1, 3)),
                                            pick(1, 500), pick(1, 500));
            },
            [&] { document.setFonKind(pick(0, 7), pick(0, 2)); },
            [&] {
                document.duplicatePlacement(kind(), pick(0, 11), pick(0, 6), pick(0, 300),
                                            pick(0, 300));
            },
            // Trajectories.
            [&] { document.addPathPoint(pick(0, 11), pick(0, 3), pick(0, 300), pick(0, 300)); },
            [&] {
                if (pick(0, 2) == 0)
                    gesture = document.nextGesture();
                document.movePathPoint(pick(1, 3), 1, pick(0, 3), pick(0, 3) * 10, 5, gesture);
            },
            [&] { document.removeLastPathPoint(pick(0, 11), pick(0, 3)); },
            [&] {
                document.setPathSuccessor(pick(1, 3), pick(0, 3), pick(0, 4), pick(0, 4),
                                          pick(0, 4));
            },
            // The event table.
            [&] {
                const ChooserMode modes[] = {ChooserMode::New, ChooserMode::Dob, ChooserMode::Izm};
                // Four draws in five give a numbered text, one in five an empty one.
                const std::string text = pick(0, 4) ? "условие" + std::to_string(pick(1, 9)) : "";
                document.storeCondition(modes[pick(0, 2)], pick(0, 5), {text, text + "()"});
            },
            [&] {
                document.addAction(actionCell(), {"действие", "act();"}, pick(0, 1));
            },
            [&] { document.deleteAction(actionCell(), pick(0, 3)); },
            [&] { document.deleteLastEvent(); },
            [&] { document.setEventGroup(pick(0, 5), pick(0, 10)); },
            [&] { document.renameGroup(pick(0, 11), "группа" + std::to_string(pick(1, 3))); },
            [&] { document.moveEventUp(pick(0, 5)); },
            [&] { document.moveEventDown(pick(0, 5)); },
            [&] { document.deleteEvent(pick(0, 5)); },
            [&] {
                const int count = project().eventCount;
                // Insertion needs an event to copy and room in the table; the two picks choose the
                // position and the source event separately.
                if (count >= 1 && count < maxEvents)
                    document.insertEvent(pick(1, count), project().events[pick(1, count)]);
            },
            [&] {
                document.pasteActions(actionCell(),
                                      {{"первое", "one();"}, {"иначе второе", "two();"}});
            },
        };
        for (int step = 0; step < 300; ++step) {
            try {
                // Each step runs one operation chosen uniformly from the list.
                operations[size_t(pick(0, int(operations.size()) - 1))]();
            } catch (const Error &) {
                // Refused operations (a full table, actions that a move would lose) change
                // nothing and leave no step.
            }
        }
        const std::unique_ptr<Project> end = contentOf(project());
        // ASSERT ends the whole test, so later seeds are skipped. More than 100 steps shows that
        // most operations were accepted or merged into steps.
        ASSERT_GT(steps(), 100) << seed;
        // A changed end state keeps the round trip below from passing trivially.
        ASSERT_FALSE(*end == *start) << seed;

        // Undo until the stack reports nothing left, whatever its count.
        while (document.undoStack()->canUndo())
            document.undoStack()->undo();
        EXPECT_TRUE(*contentOf(project()) == *start) << "seed " << seed;
        while (document.undoStack()->canRedo())
            document.undoStack()->redo();
        EXPECT_TRUE(*contentOf(project()) == *end) << "seed " << seed;
    }
}

TEST_F(Document, AStrokeIsOneStepAndAStrokeThatChangesNothingLeavesNone)
{
    const int stroke = document.nextGesture();
    // Arguments are fon, row and column into cells, value and gesture. Three paints on map 1 make
    // one step, and the cell painted twice ends at the last value, 8.
    document.paintCell(1, 1, 1, 7, stroke);
    document.paintCell(1, 1, 2, 7, stroke);
    document.paintCell(1, 1, 1, 8, stroke);
    document.paintCell(2, 1, 1, 7, stroke); // another map: its own step
    // Map 1's stroke and map 2's paint make two steps.
    EXPECT_EQ(steps(), 2);

    document.undoStack()->undo();
    document.undoStack()->undo();
    // Both cells were 0 in richProject, which painted only [2][3].
    EXPECT_EQ(project().fonObjects[1].cells[1][1], 0);
    EXPECT_EQ(project().fonObjects[1].cells[1][2], 0);
    // The first redo replays the older step, map 1's stroke, with its final values.
    document.undoStack()->redo();
    EXPECT_EQ(project().fonObjects[1].cells[1][1], 8);
    EXPECT_EQ(project().fonObjects[1].cells[1][2], 7);

    // Painting a cell and painting it back in one stroke.
    const int before = document.undoStack()->index();
    const int back = document.nextGesture();
    document.paintCell(3, 2, 3, 9, back);
    // Cell [2][3] of fon 3 held 3 from richProject, so this ends the stroke where it began.
    document.paintCell(3, 2, 3, 3, back);
    // The unchanged index shows that no step was pushed.
    EXPECT_EQ(document.undoStack()->index(), before);
    EXPECT_EQ(project().fonObjects[3].cells[2][3], 3);
}

TEST_F(Document, ADragIsOneStepAndADragBackToItsStartLeavesNone)
{
    const Tfon2 placed = project().fonPlaced[2][3];
    int drag = document.nextGesture();
    for (int x : {60, 70, 80})
        document.movePlacement(ObjectKind::Fon, 2, 3, x, 100, drag);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(project().fonPlaced[2][3].x, 80);

    std::vector<EditPlace> revisited;
    QObject::connect(&document, &ProjectDocument::editRevisited,
                     [&revisited](const EditPlace &place) { revisited.push_back(place); });
    document.undoStack()->undo();
    EXPECT_EQ(project().fonPlaced[2][3], placed);
    // Undo reports the level whose placement moved, level 2, exactly once.
    EXPECT_EQ(revisited, (std::vector<EditPlace>{EditPlace{EditPlace::Level, 2}}));

    drag = document.nextGesture();
    document.movePlacement(ObjectKind::Fon, 2, 3, 90, 90, drag);
    document.movePlacement(ObjectKind::Fon, 2, 3, placed.x, placed.y, drag);
    // Zero counts the undone drag as gone too, not only the return drag that left no step.
    EXPECT_EQ(steps(), 0);
    // With no steps left, the document is back at its clean state.
    EXPECT_FALSE(document.isModified());
}

TEST_F(Document, FieldEditsMergePerGestureAndPlacementsFollowTheDefinitionsSizes)
{
    // Typing "-5" into a property field, then "2" into the next one.
    const std::string untyped = project().activeObjects[2].propValues[1];
    int typing = document.nextGesture();
    document.setPropertyValue(ObjectKind::Active, 2, 1, "-", typing);
    // The same gesture makes "-" and "-5" one step that ends at "-5"; the next field needs a new
    // gesture and makes a second step.
    document.setPropertyValue(ObjectKind::Active, 2, 1, "-5", typing);
    typing = document.nextGesture();
    document.setPropertyValue(ObjectKind::Active, 2, 2, "2", typing);
    EXPECT_EQ(steps(), 2);
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(project().activeObjects[2].propValues[1], untyped);
    document.undoStack()->redo();
    EXPECT_EQ(project().activeObjects[2].propValues[1], "-5");

    // Typing a value and typing it back leaves no step; nothing changed leaves none either.
    document.undoStack()->undo();
    const std::string fonValue = project().fonObjects[1].propValues[3];
    typing = document.nextGesture();
    document.setPropertyValue(ObjectKind::Fon, 1, 3, "7", typing);
    // Typing the value back ends the gesture with no change, so it leaves no step.
    document.setPropertyValue(ObjectKind::Fon, 1, 3, fonValue, typing);
    // Setting a layer to the value it already has leaves no step.
    document.setDefinitionLayer(ObjectKind::Fon, 1, project().fonObjects[1].layer, 0);
    // No step remains: the two undone property steps are gone as well.
    EXPECT_EQ(steps(), 0);

    // An edit of an active object gives its placements its preview's size on every level.
    auto grown = std::make_unique<Project>(project());
    grown->activeObjects[10].previewWidth = 30;
    document.replaceProject(std::move(grown));
    document.setDefinitionLayer(ObjectKind::Active, 10, 3, 0);
    for (int level = 1; level <= 3; ++level) {
        for (int k = 1; k <= 4; ++k) {
            const Tactive2 &placed = project().activePlaced[level][k];
            // Only placement 1 on each level holds object 10 (1 + 9 % 33); the others are expected
            // at width 0.
            EXPECT_EQ(placed.width, placed.object == 10 ? 30 : 0);
        }
    }
}

TEST_F(Document, ModifiedFollowsEditsSavesAndUndoToTheSavedState)
{
    // Every modifiedChanged value is recorded so the order of the announcements can be checked.
    std::vector<bool> announced;
    QObject::connect(&document, &ProjectDocument::modifiedChanged,
                     [&announced](bool modified) { announced.push_back(modified); });
    EXPECT_FALSE(document.isModified());

    document.createLevel("Крыша", 240, 320);
    EXPECT_TRUE(document.isModified());
    // Saving keeps the history.
    test::TemporaryFolder folder;
    document.saveTo(folder / "roof.zor");
    EXPECT_FALSE(document.isModified());
    // Saving keeps the one step and moves the document's saved point to it.
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(document.projectFile(), folder / "roof.zor");
    document.renameLevel(4, "Чердак");
    EXPECT_TRUE(document.isModified());
    // Undoing the rename returns to the saved point, so the document is unmodified.
    document.undoStack()->undo();
    EXPECT_FALSE(document.isModified());
    // Undoing the level creation goes below the saved point, so the document is modified again.
    document.undoStack()->undo();
    EXPECT_TRUE(document.isModified());
    document.undoStack()->redo();
    EXPECT_FALSE(document.isModified());
    // Six announcements, one for each change: create, save, rename, undo, undo and redo.
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false, true, false}));

    // View state is no edit.
    document.setCurrentLevel(2);
    document.setCurrentObject(3);
    document.setZoom(150);
    document.setLayerFilter(2);
    EXPECT_FALSE(document.isModified());
    // The count is still 2 because the undone rename was redone, not replaced.
    EXPECT_EQ(steps(), 2);

    // The background colour is written into the file once per level: a new one from the
    // settings modifies a project with levels, without a step.
    Settings settings;
    settings.bgColor = 0x00FF00;
    // A new background colour modifies a project that has levels, but leaves no undo step.
    document.applySettings(settings);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(steps(), 2);
    document.markSaved();
    document.replaceProject(std::make_unique<Project>());
    // The new project has no levels, so the default settings leave it unmodified.
    document.applySettings(Settings());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.startupProject(NewProjectKind::Menu)->bgColor, Settings().bgColor);

    // A restored copy is modified without a step; loading another project ends it.
    document.markModified();
    EXPECT_TRUE(document.isModified());
    document.replaceProject(richProject());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(steps(), 0);
}

TEST_F(Document, DefinitionStepsUndoEverythingThatFollowsTheirObjects)
{
    const std::unique_ptr<Project> start = contentOf(project());
    document.deleteDefinition(ObjectKind::Active, 2);
    // Deleting active 2 of 33 leaves 32, and object 3 takes number 2.
    EXPECT_EQ(project().activeCount, 32);
    EXPECT_EQ(project().activeObjects[2].name, "акт3");
    // The actions follow their objects; object 31, which moves into the last slot that carries
    // actions, has none.
    EXPECT_EQ(project().events[1].actText[26][1], "act1");
    EXPECT_EQ(project().events[4].actText[29][1], "act4");
    EXPECT_EQ(project().events[4].actActCount[30], 0);
    // Level 2's control kind, written for object 30, follows it to 29.
    EXPECT_EQ(project().levelActive[2].controlKind[29], 2);
    document.undoStack()->undo();
    // A single undo restores names, actions and control kinds alike.
    EXPECT_TRUE(*contentOf(project()) == *start);

    // Moving the last object that carries actions past them empties its lists (only an event
    // beyond the count has any here, so the move is allowed); undo gives them back.
    document.moveDefinitionDown(ObjectKind::Active, 30);
    EXPECT_EQ(project().events[4].actActCount[30], 0);
    EXPECT_EQ(project().activeObjects[30].name, "акт31");
    document.undoStack()->undo();
    EXPECT_TRUE(*contentOf(project()) == *start);
}

TEST_F(Document, ACopiedObjectsOwnActionsActOnTheCopy)
{
    const std::unique_ptr<Project> start = contentOf(project());
    // Object 4 chases object 3 in event 3: so does the copy, itself the chaser.
    document.copyDefinition(ObjectKind::Active, 4, 6, 1);
    EXPECT_EQ(project().events[3].actCode[6][1], "{act_upr[6-1][kr6]=2;kd=kr3;}");
    EXPECT_EQ(project().events[3].actText[6][1], project().events[3].actText[4][1]);
    EXPECT_EQ(project().events[3].actCode[4][1], "{act_upr[4-1][kr4]=2;kd=kr3;}");
    document.undoStack()->undo();
    EXPECT_TRUE(*contentOf(project()) == *start);
}

TEST_F(Document, MovesDeletionsAndCreationsAnnounceHowNumbersChangedOnTheStepAndItsUndo)
{
    QStringList heard;
    // Builds one slot per signal that records the label, the place's kind as a number and its
    // number.
    const auto hear = [&heard](const char *what) {
        return [&heard, what](const EditPlace &place) {
            heard << QString("%1 %2 %3").arg(what).arg(int(place.kind)).arg(place.number);
        };
    };
    QObject::connect(&document, &ProjectDocument::numbersSwapped, hear("swap"));
    QObject::connect(&document, &ProjectDocument::numberRemoved, hear("remove"));
    QObject::connect(&document, &ProjectDocument::numberInserted, hear("insert"));
    const int level = EditPlace::Level;
    const int active = EditPlace::Active;
    const int fon = EditPlace::Fon;

    // A swap is announced with the lower of the two numbers: moving level 3 up swaps 2 and 3 and
    // reports 2, and its undo reports 2 again.
    document.moveLevelUp(3);
    document.undoStack()->undo();
    // Deleting level 2 reports remove, its undo insert and its redo remove, each for number 2.
    document.deleteLevel(2);
    document.undoStack()->undo();
    document.undoStack()->redo();
    // Across the last definition that carries actions the move keeps both slots.
    document.moveDefinitionDown(ObjectKind::Active, maxActionObjects);
    document.undoStack()->undo();
    // Deleting active 4 reports remove 4, and its undo insert 4.
    document.deleteDefinition(ObjectKind::Active, 4);
    document.undoStack()->undo();
    // A creation's undo removes what it created; its redo puts it back.
    document.createLevel("Чердак", 240, 320);
    document.undoStack()->undo();
    document.undoStack()->redo();
    // Five fons exist, so the new one is 6.
    document.createDefinition(ObjectKind::Fon, "крыша");
    document.undoStack()->undo();
    EXPECT_EQ(heard, QStringList({
                         QString("swap %1 2").arg(level),
                         QString("swap %1 2").arg(level),
                         QString("remove %1 2").arg(level),
                         QString("insert %1 2").arg(level),
                         QString("remove %1 2").arg(level),
                         QString("swap %1 %2").arg(active).arg(maxActionObjects),
                         QString("swap %1 %2").arg(active).arg(maxActionObjects),
                         QString("remove %1 4").arg(active),
                         QString("insert %1 4").arg(active),
                         QString("insert %1 3").arg(level),
                         QString("remove %1 3").arg(level),
                         QString("insert %1 3").arg(level),
                         QString("insert %1 6").arg(fon),
                         QString("remove %1 6").arg(fon),
                     }));
    // Nothing moves, nothing is announced.
    heard.clear();
    // Level 1 has nothing above it and the last fon nothing below it, so neither call moves
    // anything.
    document.moveLevelUp(1);
    document.moveDefinitionDown(ObjectKind::Fon, project().fonCount);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Document, MovesAndDeletionsRewriteTheEventTextsInTheirStep)
{
    const std::unique_ptr<Project> start = contentOf(project());
    int eventAnnouncements = 0;
    QObject::connect(&document, &ProjectDocument::eventsChanged,
                     [&eventAnnouncements] { ++eventAnnouncements; });
    // Each reader fetches the current text of one catalogue item from richProject.
    const auto condition = [this] { return project().events[1].condCode; };
    const auto levelSwitch = [this] { return project().events[2].generalCode[3][1]; };
    const auto chase = [this] { return project().events[3].actCode[4][1]; };

    document.moveLevelUp(2);
    EXPECT_EQ(levelSwitch(), "{midlet.changeEtap(2,2-1);}");
    EXPECT_EQ(project().events[2].generalText[3][1], "уровень-1");
    // One eventsChanged announcement for the level move's step.
    EXPECT_EQ(eventAnnouncements, 1);
    document.moveDefinitionDown(ObjectKind::Active, 2);
    EXPECT_EQ(condition(), "(act[3-1][kr3].collidesWith(fonPole[3-1],false))");
    // Swapping actives 2 and 3: the condition now names 3, the chase now targets 2, and active 2's
    // list holds the former 3's, which was empty.
    EXPECT_EQ(chase(), "{act_upr[4-1][kr4]=2;kd=kr2;}");
    EXPECT_EQ(project().events[3].actActCount[2], 0);
    // Active 2's calm action moved with it to 3, and its code was rewritten to name 3.
    EXPECT_EQ(project().events[3].actCode[3][1], "{act_upr[3-1][kr3]=1;}");
    document.moveDefinitionUp(ObjectKind::Fon, 3);
    // Fon 3 becomes fon 2, and both the condition code and its text follow.
    EXPECT_EQ(condition(), "(act[3-1][kr3].collidesWith(fonPole[2-1],false))");
    EXPECT_EQ(project().events[1].condText, "столкновение акт[3] с фон[2]");

    // A deletion leaves the events that named the deleted one naming what does not exist.
    document.deleteDefinition(ObjectKind::Fon, 2);
    // The condition named the deleted fon 2, so it is rewritten to 0, a number that names no
    // object.
    EXPECT_EQ(condition(), "(act[3-1][kr3].collidesWith(fonPole[0-1],false))");
    EXPECT_TRUE(
        namesMissing({project().events[1].condText, condition()}, ItemKind::Condition, project()));
    document.deleteLevel(1);
    EXPECT_EQ(levelSwitch(), "{midlet.changeEtap(1,-1);}");
    // Five steps, one for each move and deletion above.
    EXPECT_EQ(document.undoStack()->count(), 5);

    const std::unique_ptr<Project> end = contentOf(project());
    while (document.undoStack()->canUndo())
        document.undoStack()->undo();
    EXPECT_TRUE(*contentOf(project()) == *start);
    while (document.undoStack()->canRedo())
        document.undoStack()->redo();
    EXPECT_TRUE(*contentOf(project()) == *end);
}

TEST_F(Document, UndoingAMoveShowsTheMovedOneAtItsNumberAgain)
{
    std::vector<EditPlace> revisited;
    QObject::connect(&document, &ProjectDocument::editRevisited,
                     [&revisited](const EditPlace &place) { revisited.push_back(place); });
    document.moveLevelUp(3);
    document.moveLevelDown(1);
    document.moveDefinitionDown(ObjectKind::Active, maxActionObjects);
    document.moveDefinitionUp(ObjectKind::Fon, 4);
    for (int step = 0; step < 4; ++step)
        document.undoStack()->undo();
    for (int step = 0; step < 4; ++step)
        document.undoStack()->redo();
    // Undo reports the number the moved one had before its step, and redo the number it has after.
    // For example, undoing moveDefinitionUp(Fon, 4) reports fon 4, and redoing it reports fon 3.
    const EditPlace::Kind level = EditPlace::Level;
    const EditPlace::Kind fon = EditPlace::Fon;
    const EditPlace::Kind active = EditPlace::Active;
    EXPECT_EQ(revisited, (std::vector<EditPlace>{
                             {fon, 4},
                             {active, maxActionObjects},
                             {level, 1},
                             {level, 3},
                             {level, 2},
                             {level, 2},
                             {active, maxActionObjects + 1},
                             {fon, 3},
                         }));
}

// The level the canvas shows and the level a placement is armed on name a level by number:
// they follow it through moves, deletions, undo and redo, and name none once it is gone.
TEST_F(Document, TheCurrentAndTheArmedLevelFollowTheirLevel)
{
    // richProject has three levels, so the document opens at level 3.
    EXPECT_EQ(document.currentLevel(), 3); // a project read or created opens at its last level
    struct Case
    {
        const char *operation;
        std::function<void()> act;
        int current;   // before
        // 0 means no current level.
        int afterDo;   // after the step and its redo
        int afterUndo; // after its undo
    };
    // Each case starts from a fresh richProject at the given current level, with a placement armed
    // there.
    const Case cases[] = {
        {"moving the current level up", [this] { document.moveLevelUp(2); }, 2, 1, 2},
        {"moving the current level down", [this] { document.moveLevelDown(2); }, 2, 3, 2},
        {"moving the level above the current one down", [this] { document.moveLevelDown(1); }, 2, 1,
         2},
        {"moving the level below the current one up", [this] { document.moveLevelUp(3); }, 2, 3, 2},
        {"moving two other levels", [this] { document.moveLevelUp(3); }, 1, 1, 1},
        {"deleting the current level", [this] { document.deleteLevel(2); }, 2, 0, 0},
        {"deleting a level above the current one", [this] { document.deleteLevel(1); }, 3, 2, 3},
        {"deleting a level below the current one", [this] { document.deleteLevel(3); }, 1, 1, 1},
        {"clearing the current level", [this] { document.clearLevel(2); }, 2, 2, 2},
        {"copying onto the current level", [this] { document.copyLevel(1, 2); }, 2, 2, 2},
    };
    // One spy serves every case; each check reads only its last signal.
    QSignalSpy changes(&document, &ProjectDocument::currentLevelChanged);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.operation);
        document.replaceProject(richProject());
        document.setCurrentLevel(c.current);
        document.armPlacement(ObjectKind::Fon, 1);
        const auto expect = [this, &changes](int level) {
            EXPECT_EQ(document.currentLevel(), level);
            // ASSERT inside the lambda returns only from the lambda, so the loop goes on to the
            // next check.
            ASSERT_FALSE(changes.isEmpty());
            EXPECT_EQ(changes.last().at(0).toInt(), level);
            // The armed placement must be on the current level only, and on no level when the
            // current one is 0.
            for (int other = 1; other <= 3; ++other)
                EXPECT_EQ(document.armedKind(other).has_value(), other == level) << other;
        };
        c.act();
        expect(c.afterDo);
        document.undoStack()->undo();
        expect(c.afterUndo);
        document.undoStack()->redo();
        expect(c.afterDo);
    }
    // A new menu project has no current level.
    document.newProject(NewProjectKind::Menu);
    EXPECT_EQ(document.currentLevel(), 0);
}

TEST_F(Document, OnePlacementIsArmedOnOneLevelAndItIsNeitherAStepNorTheProjects)
{
    QSignalSpy armed(&document, &ProjectDocument::placementArmed);
    document.setCurrentLevel(1);
    document.armPlacement(ObjectKind::Active, 3);
    EXPECT_EQ(document.armedKind(1), ObjectKind::Active);
    // placeObject returns the armed definition's number, here 3.
    EXPECT_EQ(document.placeObject(), 3);
    // Arming on another level drops the first, and both canvases hear of it.
    document.setCurrentLevel(2);
    document.armPlacement(ObjectKind::Fon, 2);
    EXPECT_FALSE(document.armedKind(1));
    EXPECT_EQ(document.armedKind(2), ObjectKind::Fon);
    // Three announcements: the first arming, then the drop on level 1 and the arming on level 2,
    // each carrying its level.
    ASSERT_EQ(armed.count(), 3);
    EXPECT_EQ(armed.at(1).at(0).toInt(), 1);
    EXPECT_EQ(armed.at(2).at(0).toInt(), 2);
    // Cancelling on a level with nothing armed leaves the armed one alone.
    document.setCurrentLevel(1);
    // Level 1 has nothing armed, so cancelling there leaves level 2's placement armed.
    document.cancelPlacement();
    EXPECT_EQ(document.armedKind(2), ObjectKind::Fon);
    document.setCurrentLevel(2);
    document.cancelPlacement();
    EXPECT_FALSE(document.armedKind(2));
    // Arming and cancelling leave no step and do not modify the project.
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(document.isModified());

    document.armPlacement(ObjectKind::Fon, 1);
    // Loading another project drops the armed placement.
    document.replaceProject(richProject());
    EXPECT_FALSE(document.armedKind(2));
}
