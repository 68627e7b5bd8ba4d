/*
 * Brings background and active definitions to the minimum values their editors show, builds fresh
 * definitions, and derives a background's tile size from its tile-set size and grid. It also
 * copies those sizes into the placements that use a definition. newFon and newActive pass through
 * normaliseDefinition, so a fresh definition already meets its floor. Placements keep their own
 * copies of the sizes, so refreshPlacementSizes has to run after a definition's picture or grid
 * changes.
 */
#include "definitiondefaults.h"

#include "base/rounding.h"

#include <algorithm>

namespace zor {
namespace {

// A new active definition starts with two frames. This is set before normalising, so the clamp to
// 1 leaves it as it is.
constexpr int freshFrames = 2;

// Only properties 1 to propertyCount are filled; the table's later rows are left as they are.
void normaliseProperties(Table<std::string, 1, 10> &values)
{
    for (int p = 1; p <= propertyCount; ++p) {
        // push_back rather than assigning "0": GCC 12 warns falsely (-Wrestrict) on the literal.
        if (values[p].empty())
            values[p].push_back('0');
    }
}

// Rounds the quotient with rnd, and a grid of zero or fewer parts gives 0 instead of dividing by
// zero. For example, 100 pixels over 3 columns is 33.33, which rounds to 33.
int ratio(int size, int parts)
{
    return parts > 0 ? rnd(double(size) / parts) : 0;
}

} // namespace

void normaliseDefinition(Tfon1 &definition)
{
    // Only values below 1 are raised; larger ones are kept as they are.
    for (int *count : {&definition.tileCols, &definition.tileRows, &definition.mapCols,
                       &definition.mapRows, &definition.layer})
        *count = std::max(*count, 1);
    normaliseProperties(definition.propValues);
}

void normaliseDefinition(Tactive1 &definition)
{
    for (int *count : {&definition.frameCount, &definition.moveSpeed, &definition.accel,
                       &definition.braking, &definition.layer})
        *count = std::max(*count, 1);
    normaliseProperties(definition.propValues);
}

void normaliseDefinitions(Project &project)
{
    // Only slots 1 to the count in use are normalised.
    for (int slot = 1; slot <= project.fonCount; ++slot)
        normaliseDefinition(project.fonObjects[slot]);
    for (int slot = 1; slot <= project.activeCount; ++slot)
        normaliseDefinition(project.activeObjects[slot]);
}

Tfon1 newFon(const std::string &name)
{
    Tfon1 definition;
    definition.name = name;
    normaliseDefinition(definition);
    return definition;
}

Tactive1 newActive(const std::string &name)
{
    Tactive1 definition;
    definition.name = name;
    definition.frameCount = freshFrames;
    normaliseDefinition(definition);
    return definition;
}

int tileWidth(const Tfon1 &definition)
{
    return ratio(definition.tilesWidth, definition.tileCols);
}

int tileHeight(const Tfon1 &definition)
{
    return ratio(definition.tilesHeight, definition.tileRows);
}

void refreshPlacementSizes(Project &project, ObjectKind kind, int slot)
{
    // Every level up to levelCount is scanned, and only the placements naming this slot change.
    for (int level = 1; level <= project.levelCount; ++level) {
        if (kind == ObjectKind::Fon) {
            const Tfon1 &definition = project.fonObjects[slot];
            for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k) {
                Tfon2 &placed = project.fonPlaced[level][k];
                if (placed.object == slot) {
                    // The size is recomputed from the definition for each placement. A tile set 64
                    // wide cut into 4 columns gives each placement a tileW of 16.
                    placed.tileW = tileWidth(definition);
                    placed.tileH = tileHeight(definition);
                }
            }
        } else {
            const Tactive1 &definition = project.activeObjects[slot];
            for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k) {
                Tactive2 &placed = project.activePlaced[level][k];
                if (placed.object == slot) {
                    placed.width = definition.previewWidth;
                    placed.height = definition.previewHeight;
                }
            }
        }
    }
}

// Walks every definition in use of both kinds, and each call scans all levels again.
void refreshPlacementSizes(Project &project)
{
    for (int slot = 1; slot <= project.fonCount; ++slot)
        refreshPlacementSizes(project, ObjectKind::Fon, slot);
    for (int slot = 1; slot <= project.activeCount; ++slot)
        refreshPlacementSizes(project, ObjectKind::Active, slot);
}

} // namespace zor
