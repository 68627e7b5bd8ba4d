/*
 * Saves chosen levels together with the level count, and writes them back for undo and redo.
 * Placements, control kinds and trajectories are stored as sparse copies. restore sets the count,
 * then overwrites each saved level by its number.
 */
#include "levelsstate.h"

#include <algorithm>

namespace zor {

LevelsState::LevelsState(const Project &project, const std::vector<int> &levels)
    : m_levelCount(project.levelCount)
{
    // There is one entry per listed level, in the order given.
    m_levels.reserve(levels.size());
    for (int number : levels) {
        // The braced values must follow the field order of Level.
        m_levels.push_back(
            {number, project.levelFon[number].fonPlacedCount,
             project.levelActive[number].activePlacedCount, SparseRows(project.fonPlaced[number]),
             SparseRows(project.activePlaced[number]),
             SparseRows(project.levelActive[number].controlKind), SparseRows(project.paths[number]),
             project.levelNames[number], project.levelWidth[number], project.levelHeight[number],
             project.levelExtra[number]});
    }
}

void LevelsState::restore(Project &project) const
{
    project.levelCount = m_levelCount;
    for (const Level &level : m_levels) {
        const int n = level.number;
        project.levelFon[n].fonPlacedCount = level.fonPlacedCount;
        project.levelActive[n].activePlacedCount = level.activePlacedCount;
        level.fonPlaced.restoreInto(project.fonPlaced[n]);
        level.activePlaced.restoreInto(project.activePlaced[n]);
        level.controlKind.restoreInto(project.levelActive[n].controlKind);
        level.paths.restoreInto(project.paths[n]);
        project.levelNames[n] = level.name;
        project.levelWidth[n] = level.width;
        project.levelHeight[n] = level.height;
        project.levelExtra[n] = level.extra;
    }
}

std::vector<int> levelsFrom(int first, int last)
{
    std::vector<int> levels;
    // Clamped to the range 1 to spareLevel. For example, levelsFrom(0, 99) with a spareLevel below
    // 99 gives 1 to spareLevel, and a first above last gives none.
    for (int level = std::max(first, 1); level <= std::min(last, spareLevel); ++level)
        levels.push_back(level);
    return levels;
}

} // namespace zor
