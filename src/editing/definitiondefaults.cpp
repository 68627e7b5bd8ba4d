#include "definitiondefaults.h"

#include "base/rounding.h"

#include <algorithm>

namespace zor {
namespace {

constexpr int freshFrames = 2;

void normaliseProperties(Table<std::string, 1, 10> &values)
{
    for (int p = 1; p <= propertyCount; ++p) {
        if (values[p].empty())
            values[p] = "0";
    }
}

int ratio(int size, int parts)
{
    return parts > 0 ? rnd(double(size) / parts) : 0;
}

} // namespace

void normaliseDefinition(Tfon1 &definition)
{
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

} // namespace zor
