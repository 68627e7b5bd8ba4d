#pragma once

#include "sparserows.h"

#include "model/project.h"

#include <string>
#include <vector>

namespace zor {

// What a set of levels holds (placements, control kinds, trajectories, name, size, extra text)
// and the level count, saved before or after a level operation so that undo and redo can put
// it back exactly. The canvas state of the per-level headers is not saved.
class LevelsState
{
public:
    LevelsState(const Project &project, const std::vector<int> &levels);

    void restore(Project &project) const;

private:
    struct Level
    {
        int number = 0;
        int fonPlacedCount = 0;
        int activePlacedCount = 0;
        SparseRows<Tfon2, 1, maxPlacements> fonPlaced;
        SparseRows<Tactive2, 1, maxPlacements> activePlaced;
        SparseRows<int, 0, maxDefinitions> controlKind;
        SparseRows<Trajectory, 0, maxPaths> paths;
        std::string name;
        int width = 0;
        int height = 0;
        std::string extra;
    };

    int m_levelCount = 0;
    std::vector<Level> m_levels;
};

// The levels from `first` to the last that an operation can reach (the spare level included).
std::vector<int> levelsFrom(int first, int last);

} // namespace zor
