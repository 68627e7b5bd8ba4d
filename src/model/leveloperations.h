#pragma once

#include "project.h"

#include <string>

namespace zor {

// Copies level `from`'s placements (with their counts), name and size into level `to`.
// Placements of `to` beyond the copied counts keep their contents.
void copy_ur(Project &project, int from, int to);
// Empties a level's placements, name and size.
void clear_ur(Project &project, int level);
// Removes placement `index` of one kind from `level` and closes the gap. An index outside the
// placements does nothing; a level outside the tables is refused.
void deletePlacement(Project &project, ObjectKind kind, int level, int index);

// Appends a level named `name`; refused when ten levels exist.
void createLevel(Project &project, const std::string &name);

// Moving and deleting levels carry everything that belongs to a level: placements, control
// kinds, trajectories, name, size and extra text.
void moveLevelUp(Project &project, int level);
void moveLevelDown(Project &project, int level);
// The last remaining level cannot be deleted.
void deleteLevel(Project &project, int level);

} // namespace zor
