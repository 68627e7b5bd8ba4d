/*
 * Edits the project's object definitions, fon and active alike, while keeping three tables in
 * step: the definition records, the per-event action lists that only slots 1..maxActionObjects
 * carry, and the level placements that name definitions by slot number. Copy and clear work on one
 * slot and touch the placements of one level only. Moves and deletes swap whole records through
 * swapRecords and renumber the placements of every level up to spareLevel, so each placement keeps
 * naming the same definition. Copy and clear throw an Error for a bad slot; moves and deletes
 * ignore one.
 */
#include "definitionoperations.h"

#include "leveloperations.h"

#include "base/error.h"
#include "base/messages.h"

#include <algorithm>
#include <utility>

namespace zor {
namespace {

// References to one event's three parallel action tables for one kind, so callers treat fon and
// active lists alike; it points into the event and must not outlive it.
struct ActionLists
{
    Table<ActionTexts, 0, maxActionObjects> &text;
    Table<ActionTexts, 0, maxActionObjects> &code;
    Table<int, 0, maxActionObjects> &count;
};

// Any kind other than Fon gets the act tables.
ActionLists actionLists(TEvent &event, ObjectKind kind)
{
    if (kind == ObjectKind::Fon)
        return {event.fonText, event.fonCode, event.fonActCount};
    return {event.actText, event.actCode, event.actActCount};
}

// Only definitions numbered 1..maxActionObjects have action lists; higher slots have no entry in
// these tables.
bool hasActionList(int object)
{
    return object >= 1 && object <= maxActionObjects;
}

// Copies a's first count[a] entries into b and gives b the same count; b's entries past that count
// keep their old text and code.
void copyActionList(ActionLists lists, int a, int b)
{
    for (int k = 1; k <= lists.count[a]; ++k) {
        lists.text[b][k] = lists.text[a][k];
        lists.code[b][k] = lists.code[a][k];
    }
    lists.count[b] = lists.count[a];
}

// Only entries up to the current count are cleared, then the count becomes 0, so the list reads as
// empty.
void clearActionList(ActionLists lists, int a)
{
    for (int k = 1; k <= lists.count[a]; ++k) {
        lists.text[a][k].clear();
        lists.code[a][k].clear();
    }
    lists.count[a] = 0;
}

// Returned by reference so deleteDefinition can lower the count in place.
int &definitionCount(Project &project, ObjectKind kind)
{
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

// Calls `visit(object number)` for the placements of one kind on one level.
template<typename Visit>
void forEachPlacement(Project &project, ObjectKind kind, int level, Visit visit)
{
    if (!project.levelFon.contains(level))
        return; // no level is open
    // `visit` receives the placement's object field itself, so a visitor taking int& rewrites the
    // placement, as the renumbering lambdas do.
    if (kind == ObjectKind::Fon) {
        for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k)
            visit(project.fonPlaced[level][k].object);
    } else {
        for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k)
            visit(project.activePlaced[level][k].object);
    }
}

// Unlike forEachPlacement these do not check that the level exists; their caller checks first.
int placementCount(Project &project, ObjectKind kind, int level)
{
    return kind == ObjectKind::Fon ? project.levelFon[level].fonPlacedCount
                                   : project.levelActive[level].activePlacedCount;
}

int placedObject(Project &project, ObjectKind kind, int level, int index)
{
    return kind == ObjectKind::Fon ? project.fonPlaced[level][index].object
                                   : project.activePlaced[level][index].object;
}

// Removes every placement of `object` on `level`, from the last to the first so that the
// remaining indices stay valid while the gaps close.
void removePlacementsOf(Project &project, ObjectKind kind, int level, int object)
{
    if (!project.levelFon.contains(level))
        return;
    // For example, placements [5, 3, 5] with object 5: k=3 removes the last, k=2 keeps 3, k=1
    // removes the first, leaving [3].
    for (int k = placementCount(project, kind, level); k >= 1; --k) {
        if (placedObject(project, kind, level, k) == object)
            deletePlacement(project, kind, level, k);
    }
}

// Accepts any slot from 1 to spareDefinition, whatever the current count of definitions.
void checkSlot(int slot)
{
    if (slot < 1 || slot > spareDefinition)
        throw Error(message(Msg::ObjectSlotOutside, slot, maxDefinitions));
}

// Swaps two whole definitions with their action lists and control kinds. Only the first
// objects have action lists: when just one of the two slots has them, it is left empty.
void swapRecords(Project &project, ObjectKind kind, int a, int b)
{
    if (kind == ObjectKind::Fon)
        std::swap(project.fonObjects[a], project.fonObjects[b]);
    else
        std::swap(project.activeObjects[a], project.activeObjects[b]);

    // Runs over all maxEvents events, not only the first eventCount.
    for (int e = 1; e <= maxEvents; ++e) {
        ActionLists lists = actionLists(project.events[e], kind);
        if (hasActionList(a) && hasActionList(b)) {
            std::swap(lists.text[a], lists.text[b]);
            std::swap(lists.code[a], lists.code[b]);
            std::swap(lists.count[a], lists.count[b]);
        } else if (hasActionList(a) || hasActionList(b)) {
            clearActionList(lists, hasActionList(a) ? a : b);
        }
    }

    // Only active definitions have control kinds; each level keeps one per definition, so every
    // level's entry moves with the record.
    if (kind == ObjectKind::Active) {
        for (int level = 1; level <= spareLevel; ++level)
            std::swap(project.levelActive[level].controlKind[a],
                      project.levelActive[level].controlKind[b]);
    }
}

// Applies `renumber(object number)` to the placements of one kind on every level.
template<typename Renumber>
void renumberPlacements(Project &project, ObjectKind kind, Renumber renumber)
{
    // Covers every level up to spareLevel; forEachPlacement skips any level missing from levelFon.
    for (int level = 1; level <= spareLevel; ++level)
        forEachPlacement(project, kind, level, renumber);
}

bool anyActions(Project &project, ObjectKind kind, int object)
{
    // Only events 1..eventCount are looked at.
    for (int e = 1; e <= project.eventCount; ++e) {
        if (actionLists(project.events[e], kind).count[object] > 0)
            return true;
    }
    return false;
}

void moveDefinition(Project &project, ObjectKind kind, int slot, int neighbour)
{
    const int count = definitionCount(project, kind);
    // Both numbers must lie within the current count; otherwise the move does nothing.
    if (slot < 1 || slot > count || neighbour < 1 || neighbour > count)
        return;
    const int lower = std::min(slot, neighbour);
    const int upper = std::max(slot, neighbour);
    // Refused when the lower slot holds actions in some event but the upper slot cannot carry any,
    // since swapRecords would empty them; for example, moving slot maxActionObjects down past the
    // last slot with lists.
    if (hasActionList(lower) && !hasActionList(upper) && anyActions(project, kind, lower))
        throw Error(message(Msg::MoveWouldLoseActions, maxActionObjects, lower));
    swapRecords(project, kind, slot, neighbour);
    // A placement naming either slot now names the other, on every level, so it still shows the
    // same definition.
    renumberPlacements(project, kind, [slot, neighbour](int &object) {
        if (object == slot)
            object = neighbour;
        else if (object == neighbour)
            object = slot;
    });
}

} // namespace

void copy_ob(Project &project, ObjectKind kind, int a, int b, int level)
{
    // Both slots are checked against 1..spareDefinition, not against the current count.
    checkSlot(a);
    checkSlot(b);
    if (kind == ObjectKind::Fon) {
        const Tfon1 &from = project.fonObjects[a];
        Tfon1 &to = project.fonObjects[b];
        to.name = from.name;
        to.fonKind = from.fonKind;
        to.tileCols = from.tileCols;
        to.tileRows = from.tileRows;
        to.mapCols = from.mapCols;
        to.mapRows = from.mapRows;
        to.mapWidth = from.mapWidth;
        to.mapHeight = from.mapHeight;
        to.tilesWidth = from.tilesWidth;
        to.tilesHeight = from.tilesHeight;
        // Only cells inside a's mapRows by mapCols are copied; b's cells outside that rectangle
        // keep their values.
        for (int r = 1; r <= from.mapRows; ++r) {
            for (int c = 1; c <= from.mapCols; ++c)
                to.cells[r][c] = from.cells[r][c];
        }
    } else {
        const Tactive1 &from = project.activeObjects[a];
        Tactive1 &to = project.activeObjects[b];
        to.name = from.name;
        to.extraText = from.extraText;
        to.frameWidth = from.frameWidth;
        to.frameHeight = from.frameHeight;
        to.frameCount = from.frameCount;
        to.moveSpeed = from.moveSpeed;
        to.accel = from.accel;
        to.braking = from.braking;
        to.reserved1 = from.reserved1;
        to.previewWidth = from.previewWidth;
        to.previewHeight = from.previewHeight;
        to.sheetWidth = from.sheetWidth;
        to.sheetHeight = from.sheetHeight;
        to.anim = from.anim;
    }
    // Action lists are copied only when both slots can carry them; otherwise b's lists stay as
    // they were.
    if (hasActionList(a) && hasActionList(b)) {
        for (int e = 1; e <= project.eventCount; ++e)
            copyActionList(actionLists(project.events[e], kind), a, b);
    }
    // Only placements on this one level are repointed from a to b; a level absent from levelFon is
    // skipped.
    forEachPlacement(project, kind, level, [a, b](int &object) {
        if (object == a)
            object = b;
    });
}

void clear_ob(Project &project, ObjectKind kind, int a, int level)
{
    checkSlot(a);
    removePlacementsOf(project, kind, level, a);
    if (kind == ObjectKind::Fon) {
        Tfon1 &slot = project.fonObjects[a];
        slot.name.clear();
        slot.tileCols = slot.tileRows = slot.mapCols = slot.mapRows = slot.fonKind = 0;
        slot.mapWidth = slot.mapHeight = slot.tilesWidth = slot.tilesHeight = 0;
    } else {
        Tactive1 &slot = project.activeObjects[a];
        slot.name.clear();
        slot.extraText.clear();
        slot.frameWidth = slot.frameHeight = 0;
        // frameCount resets to 1, unlike the sizes, which reset to 0.
        slot.frameCount = 1;
        slot.moveSpeed = slot.accel = slot.braking = slot.reserved1 = 0;
        slot.previewWidth = slot.previewHeight = slot.sheetWidth = slot.sheetHeight = 0;
        slot.anim = {};
    }
    if (hasActionList(a)) {
        for (int e = 1; e <= project.eventCount; ++e)
            clearActionList(actionLists(project.events[e], kind), a);
    }
}

void createFon(Project &project, const std::string &name)
{
    // Refused once the count reaches maxDefinitions; otherwise the slot just past the count is
    // taken and only its name and four sizes are set.
    if (project.fonCount >= maxDefinitions)
        throw Error(message(Msg::TooManyDefinitions, maxDefinitions, "фоновых объектов"));
    Tfon1 &definition = project.fonObjects[++project.fonCount];
    definition.name = name;
    definition.tilesWidth = definition.tilesHeight = 0;
    definition.mapWidth = definition.mapHeight = 0;
}

void createActive(Project &project, const std::string &name)
{
    // Same as createFon, for the active table and its count.
    if (project.activeCount >= maxDefinitions)
        throw Error(message(Msg::TooManyDefinitions, maxDefinitions, "активных объектов"));
    Tactive1 &definition = project.activeObjects[++project.activeCount];
    definition.name = name;
    definition.sheetWidth = definition.sheetHeight = 0;
    definition.previewWidth = definition.previewHeight = 0;
}

void moveDefinitionUp(Project &project, ObjectKind kind, int slot)
{
    moveDefinition(project, kind, slot, slot - 1);
}

void moveDefinitionDown(Project &project, ObjectKind kind, int slot)
{
    moveDefinition(project, kind, slot, slot + 1);
}

void deleteDefinition(Project &project, ObjectKind kind, int slot)
{
    int &count = definitionCount(project, kind);
    if (slot < 1 || slot > count)
        return;
    // Placements of the deleted slot are removed first, so the renumbering below cannot turn them
    // into placements of the next definition.
    for (int level = 1; level <= spareLevel; ++level)
        removePlacementsOf(project, kind, level, slot);
    // Numbers above the deleted slot drop by one to match the records moving down; deleting 3
    // turns 4 into 3 and 5 into 4.
    renumberPlacements(project, kind, [slot](int &object) {
        if (object > slot)
            --object;
    });
    // Swapping neighbours upward carries the deleted record to slot count and the others, with
    // their action lists and control kinds, one slot down; count 5, slot 3 swaps (3,4), then
    // (4,5).
    for (int i = slot + 1; i <= count; ++i)
        swapRecords(project, kind, i - 1, i);

    // The deleted definition now lies in the last slot.
    if (kind == ObjectKind::Fon) {
        project.fonObjects[count] = Tfon1();
    } else {
        project.activeObjects[count] = Tactive1();
        for (int level = 1; level <= spareLevel; ++level)
            project.levelActive[level].controlKind[count] = 0;
    }
    // The vacated last slot has its lists emptied in every event, if it can carry lists at all.
    if (hasActionList(count)) {
        for (int e = 1; e <= maxEvents; ++e)
            clearActionList(actionLists(project.events[e], kind), count);
    }
    // The count drops only after the vacated slot has been reset.
    --count;
}

} // namespace zor
