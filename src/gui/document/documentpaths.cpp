/*
 * Edits the trajectories of a level, each addressed by level, path number and 1-based point.
 * Adding and removing points and changing a point's successor save the whole trajectory in a
 * PathState through editPath and announce the level's placements. Moving a point is a drag handed
 * to dragPosition, where the moves of one drag merge.
 */
#include "projectdocument.h"

#include "base/error.h"
#include "base/messages.h"
#include "editing/pathgeometry.h"
#include "projectdocumentsteps.h"

#include <algorithm>

namespace zor::gui {
namespace {

bool isPathNumber(int path)
{
    // Path numbers run from 0 to maxPaths inclusive.
    return path >= 0 && path <= maxPaths;
}

// One trajectory of a level, saved for undo.
struct PathState
{
    int level = 0;
    int path = 0;
    Trajectory trajectory;

    void restore(Project &project) const { project.paths[level][path] = trajectory; }
};

} // namespace

bool ProjectDocument::isPathPoint(int level, int path, int point) const
{
    // The point must lie within both the trajectory's point count and maxPoints.
    return isLevel(level) && isPathNumber(path) && point >= 1 &&
           point <= std::min(m_project->paths[level][path].pointCount, maxPoints);
}

template<typename Change>
void ProjectDocument::editPath(const QString &text, int level, int path, Change change)
{
    editStates<PathState>(
        text, {EditPlace::Level, level},
        [level, path](const Project &project) {
            return PathState{level, path, project.paths[level][path]};
        },
        change, [level](ProjectDocument &document) { emit document.placementsChanged(level); });
}

void ProjectDocument::addPathPoint(int level, int path, int x, int y)
{
    if (!isLevel(level) || !isPathNumber(path))
        return;
    // Throws before any step once the trajectory already has maxEditedPathPoints points.
    if (m_project->paths[level][path].pointCount >= maxEditedPathPoints)
        throw Error(message(Msg::TooManyPathPoints, path, maxEditedPathPoints));
    editPath("Точка траектории", level, path, [level, path, x, y](Project &project) {
        appendPathPoint(project.paths[level][path], {x, y});
    });
}

void ProjectDocument::movePathPoint(int level, int path, int point, int x, int y, int drag)
{
    if (!isPathPoint(level, path, point))
        return;
    dragPosition("Перемещение точки траектории",
                 PositionDrag::Target::pathPoint(level, path, point), x, y, drag);
}

void ProjectDocument::removeLastPathPoint(int level, int path)
{
    if (!isLevel(level) || !isPathNumber(path) || m_project->paths[level][path].pointCount < 1)
        return;
    // Only the count shrinks; the dropped point's data stays in the array, and undo restores the
    // whole saved trajectory, count included.
    editPath("Удаление точки траектории", level, path,
             [level, path](Project &project) { --project.paths[level][path].pointCount; });
}

void ProjectDocument::setPathSuccessor(int level, int path, int point, int which, int successor)
{
    // Each point has three successor fields, chosen by which from 1 to 3; an unchanged value makes
    // no step.
    if (!isPathPoint(level, path, point) || which < 1 || which > 3)
        return;
    if (successorField(m_project->paths[level][path], point, which) == successor)
        return;
    editPath("Направление траектории", level, path,
             [level, path, point, which, successor](Project &project) {
                 successorField(project.paths[level][path], point, which) = successor;
             });
}

} // namespace zor::gui
