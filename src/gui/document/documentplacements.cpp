/*
 * Places, moves, duplicates and removes objects on a level. Background (Fon) and active objects
 * keep separate per-level lists, each with its own count and indexed from 1; placementCount picks
 * the count for a kind. Additions and deletions are editLevels steps that save the level. Moves go
 * through dragPosition, which writes the new position at once and pushes a PositionDrag that later
 * moves of the same drag merge into.
 */
#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "editing/placementsizes.h"
#include "model/leveloperations.h"
#include "projectdocumentsteps.h"

#include <QUndoStack>

namespace zor::gui {
namespace {

int placementCount(const Project &project, ObjectKind kind, int level)
{
    // Any kind other than Fon counts as active.
    return kind == ObjectKind::Fon ? project.levelFon[level].fonPlacedCount
                                   : project.levelActive[level].activePlacedCount;
}

} // namespace

void ProjectDocument::createPlacement(ObjectKind kind, int level, int x, int y, int object)
{
    if (!isLevel(level) || !isDefinition(kind, object))
        return;
    // Throws before any step when the list already holds maxPlacements entries.
    if (placementCount(*m_project, kind, level) >= maxPlacements)
        throw Error(message(Msg::TooManyPlacements, maxPlacements));
    editLevels("Размещение объекта", {EditPlace::Level, level}, {level},
               [kind, level, x, y, object](Project &project) {
                   if (kind == ObjectKind::Fon) {
                       // The count is raised first and the new entry goes at that index: with 4
                       // placed, the new one is 5.
                       const int index = ++project.levelFon[level].fonPlacedCount;
                       project.fonPlaced[level][index] =
                           placedFon(project.fonObjects[object], object, x, y);
                   } else {
                       const int index = ++project.levelActive[level].activePlacedCount;
                       project.activePlaced[level][index] =
                           placedActive(project.activeObjects[object], object, x, y);
                   }
               });
}

void ProjectDocument::movePlacement(ObjectKind kind, int level, int index, int x, int y, int drag)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    dragPosition("Перемещение объекта", PositionDrag::Target::placement(kind, level, index), x, y,
                 drag);
}

void ProjectDocument::dragPosition(const QString &text, const PositionDrag::Target &target, int x,
                                   int y, int drag)
{
    // coordinates returns references into the project, so atX and atY name the target's own
    // fields.
    auto [atX, atY] = PositionDrag::coordinates(*m_project, target);
    // Copied before the write below, so from keeps the old position.
    const PositionDrag::Position from{atX, atY};
    if (from == PositionDrag::Position{x, y})
        return;
    atX = x;
    atY = y;
    // The new position is already in the project when the command is pushed; its first redo writes
    // the same values again.
    m_undoStack->push(new PositionDrag(*this, text, target, drag, from, {x, y}));
}

void ProjectDocument::deletePlacement(ObjectKind kind, int level, int index)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    editLevels("Удаление объекта с уровня", {EditPlace::Level, level}, {level},
               [kind, level, index](Project &project) {
                   zor::deletePlacement(project, kind, level, index);
               });
}

// Level canvas.

void ProjectDocument::cancelPlacement()
{
    const int level = m_view.currentLevel;
    // Disarms only when the current level is the armed one; otherwise nothing is emitted.
    if (!isLevel(level) || m_view.armedLevel != level)
        return;
    m_view.armedLevel = 0;
    emit placementArmed(level);
}

void ProjectDocument::duplicatePlacement(ObjectKind kind, int level, int index, int x, int y)
{
    if (!isLevel(level) || index < 1 || index > placementCount(*m_project, kind, level))
        return;
    const bool fon = kind == ObjectKind::Fon;
    const int object = fon ? m_project->fonPlaced[level][index].object
                           : m_project->activePlaced[level][index].object;
    // A placement whose object is no longer a valid definition is not copied.
    if (!isDefinition(kind, object))
        return;
    if (placementCount(*m_project, kind, level) >= maxPlacements)
        throw Error(message(Msg::TooManyPlacements, maxPlacements));
    editLevels("Копирование размещения", {EditPlace::Level, level}, {level},
               [fon, level, index, x, y, object](Project &project) {
                   if (fon) {
                       // The label is read before the count grows; the copy is rebuilt from the
                       // definition at x, y and keeps only the source's label.
                       const std::string label = project.fonPlaced[level][index].label;
                       const int copy = ++project.levelFon[level].fonPlacedCount;
                       project.fonPlaced[level][copy] =
                           placedFon(project.fonObjects[object], object, x, y);
                       project.fonPlaced[level][copy].label = label;
                   } else {
                       const std::string label = project.activePlaced[level][index].label;
                       const int copy = ++project.levelActive[level].activePlacedCount;
                       project.activePlaced[level][copy] =
                           placedActive(project.activeObjects[object], object, x, y);
                       project.activePlaced[level][copy].label = label;
                   }
               });
}

} // namespace zor::gui
