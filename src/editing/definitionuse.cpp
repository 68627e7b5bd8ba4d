/*
 * Counts what deleting a definition would take with it: the levels that place it at least once and
 * the events whose column for it holds actions. Levels are scanned up to levelCount and events up
 * to eventCount.
 */
#include "definitionuse.h"

namespace zor {
namespace {

// Returns at the first placement naming the slot, so a level counts once however many copies it
// holds.
bool placedOn(const Project &project, ObjectKind kind, int level, int slot)
{
    if (kind == ObjectKind::Fon) {
        for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k) {
            if (project.fonPlaced[level][k].object == slot)
                return true;
        }
        return false;
    }
    for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k) {
        if (project.activePlaced[level][k].object == slot)
            return true;
    }
    return false;
}

} // namespace

DefinitionUse useOf(const Project &project, ObjectKind kind, int slot)
{
    DefinitionUse use;
    for (int level = 1; level <= project.levelCount; ++level)
        use.levels += placedOn(project, kind, level, slot) ? 1 : 0;
    // Only the first definitions have action columns.
    if (slot >= 0 && slot <= maxActionObjects) {
        for (int e = 1; e <= project.eventCount; ++e) {
            const TEvent &event = project.events[e];
            const int actions =
                kind == ObjectKind::Fon ? event.fonActCount[slot] : event.actActCount[slot];
            use.events += actions > 0 ? 1 : 0;
        }
    }
    return use;
}

} // namespace zor
