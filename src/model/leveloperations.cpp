/*
 * Edits the per-level tables of the project, where each level's data is spread over parallel
 * arrays indexed by level number: placements with their counts, control kinds, trajectories,
 * names, sizes and extra text. copy_ur and clear_ur touch only placements, names and sizes.
 * swapLevels moves all of these together, and moves and deletes go through it. A delete carries
 * the level to the end by repeated swaps and then empties that last level.
 */
#include "leveloperations.h"

#include "base/error.h"
#include "base/messages.h"

#include <utility>

namespace zor {

void copy_ur(Project &project, int from, int to)
{
    // Neither level number is checked here.
    const int fonCount = project.levelFon[from].fonPlacedCount;
    for (int k = 1; k <= fonCount; ++k)
        project.fonPlaced[to][k] = project.fonPlaced[from][k];
    project.levelFon[to].fonPlacedCount = fonCount;

    const int activeCount = project.levelActive[from].activePlacedCount;
    for (int k = 1; k <= activeCount; ++k)
        project.activePlaced[to][k] = project.activePlaced[from][k];
    project.levelActive[to].activePlacedCount = activeCount;

    project.levelNames[to] = project.levelNames[from];
    project.levelHeight[to] = project.levelHeight[from];
    project.levelWidth[to] = project.levelWidth[from];
}

void clear_ur(Project &project, int level)
{
    Tfon &fonHeader = project.levelFon[level];
    // Only entries up to each count are reset before the counts drop to 0; control kinds,
    // trajectories and extra text are left to emptyLevel.
    for (int k = 1; k <= fonHeader.fonPlacedCount; ++k)
        project.fonPlaced[level][k] = Tfon2();
    fonHeader.fonPlacedCount = 0;

    Tactive &activeHeader = project.levelActive[level];
    for (int k = 1; k <= activeHeader.activePlacedCount; ++k)
        project.activePlaced[level][k] = Tactive2();
    activeHeader.activePlacedCount = 0;

    project.levelNames[level].clear();
    project.levelHeight[level] = 0;
    project.levelWidth[level] = 0;
}

namespace {

// Shifts the entries after index down one step, resets the freed last entry and lowers count;
// count 4, index 2 moves entries 3 and 4 to 2 and 3, resets entry 4 and leaves count 3.
template<typename Placement>
void removePlacement(Table<Placement, 1, maxPlacements> &placements, int &count, int index)
{
    if (index < 1 || index > count)
        return;
    for (int j = index + 1; j <= count; ++j)
        placements[j - 1] = placements[j];
    placements[count] = Placement();
    --count;
}

// Everything stored for one level, in one place so that moves cannot forget a part.
void swapLevels(Project &project, int a, int b)
{
    // The level headers are swapped field by field, so only these three header fields move with
    // the level.
    std::swap(project.levelFon[a].fonPlacedCount, project.levelFon[b].fonPlacedCount);
    std::swap(project.levelActive[a].activePlacedCount, project.levelActive[b].activePlacedCount);
    std::swap(project.levelActive[a].controlKind, project.levelActive[b].controlKind);
    std::swap(project.fonPlaced[a], project.fonPlaced[b]);
    std::swap(project.activePlaced[a], project.activePlaced[b]);
    std::swap(project.paths[a], project.paths[b]);
    std::swap(project.levelNames[a], project.levelNames[b]);
    std::swap(project.levelWidth[a], project.levelWidth[b]);
    std::swap(project.levelHeight[a], project.levelHeight[b]);
    std::swap(project.levelExtra[a], project.levelExtra[b]);
}

// Beyond clear_ur, resets the whole placement tables, the control kinds, the trajectories and the
// extra text of the level.
void emptyLevel(Project &project, int level)
{
    clear_ur(project, level);
    project.fonPlaced[level] = {};
    project.activePlaced[level] = {};
    project.levelActive[level].controlKind = {};
    project.paths[level] = {};
    project.levelExtra[level].clear();
}

bool isLevel(const Project &project, int level)
{
    return level >= 1 && level <= project.levelCount;
}

} // namespace

void deletePlacement(Project &project, ObjectKind kind, int level, int index)
{
    if (kind == ObjectKind::Fon)
        removePlacement(project.fonPlaced[level], project.levelFon[level].fonPlacedCount, index);
    else
        removePlacement(project.activePlaced[level], project.levelActive[level].activePlacedCount,
                        index);
}

void createLevel(Project &project, const std::string &name)
{
    // Refused at maxLevels; the new level only gets its name.
    if (project.levelCount >= maxLevels)
        throw Error(message(Msg::TooManyLevels, maxLevels));
    project.levelNames[++project.levelCount] = name;
}

void moveLevelUp(Project &project, int level)
{
    if (isLevel(project, level) && level > 1)
        swapLevels(project, level, level - 1);
}

void moveLevelDown(Project &project, int level)
{
    if (isLevel(project, level) && level < project.levelCount)
        swapLevels(project, level, level + 1);
}

void deleteLevel(Project &project, int level)
{
    // Nothing happens with fewer than two levels or a number outside 1..levelCount.
    if (project.levelCount < 2 || !isLevel(project, level))
        return;
    // With four levels, deleting 2 swaps (2,3), then (3,4): levels 3 and 4 become 2 and 3, and the
    // deleted one lands at 4, which is emptied.
    for (int i = level + 1; i <= project.levelCount; ++i)
        swapLevels(project, i - 1, i);
    emptyLevel(project, project.levelCount);
    --project.levelCount;
}

} // namespace zor
