// The cost of the project document's undo history.
//
//   bench_document [DEMO.zor]
//
// 1. Deleting background definition 1 and undoing it, on a project of 100 background
//    definitions with 100 x 100-cell maps and 100 placements on each of 10 levels, against
//    copying one definition slot in the same run. Goal: at most 5 ms.
// 2. The memory that the history of 200 level deletions and re-creations on the demo project
//    adds to the process. Goal: at most 32 MB.
#include "../benchtiming.h"
#include "gui/document/projectdocument.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"

#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

namespace {

std::unique_ptr<Project> largeProject()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    constexpr int cells = 100;
    constexpr int tile = 4;
    for (int f = 1; f <= maxDefinitions; ++f) {
        createFon(*project, "Фон " + std::to_string(f));
        Tfon1 &definition = project->fonObjects[f];
        definition.tileCols = definition.tileRows = 4;
        definition.mapCols = definition.mapRows = cells;
        for (int r = 1; r <= cells; ++r) {
            for (int c = 1; c <= cells; ++c)
                definition.cells[r][c] = 1 + (r * c + f) % 16;
        }
        definition.tilesPicture = Picture(16, 16, std::uint32_t(f));
        definition.mapPicture = Picture(cells * tile, cells * tile, std::uint32_t(f));
    }
    for (int level = 1; level <= maxLevels; ++level) {
        createLevel(*project, "Уровень " + std::to_string(level));
        for (int k = 1; k <= maxPlacements; ++k)
            project->fonPlaced[level][k] = {k * 8, level * 8, 1 + (k * 7 + level) % maxDefinitions,
                                            "Фон", tile,      tile};
        project->levelFon[level].fonPlacedCount = maxPlacements;
    }
    return project;
}

// Bytes the process has allocated from the heap.
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

} // namespace

int main(int argc, char **argv)
{
    const char *demo = argc > 1 ? argv[1] : ZOR_DEMO;
    bool met = true;

    {
        ProjectDocument document("/tmp");
        document.replaceProject(largeProject());
        const Project &project = document.project();
        constexpr int repeats = 21;
        auto copied = std::make_unique<Tfon1>();
        const double copy = medianMilliseconds(
            [&] {
                *copied = project.fonObjects[1];
                // The copy must happen even though nothing reads it.
                asm volatile("" : : "g"(copied.get()) : "memory");
            },
            repeats);
        const double deletion = medianMilliseconds(
            [&] {
                document.deleteDefinition(ObjectKind::Fon, 1);
                document.undoStack()->undo();
            },
            repeats);
        std::printf("delete definition 1 and undo: %.3f ms (goal 5 ms); copying one definition "
                    "slot: %.4f ms; ratio %.0f\n",
                    deletion, copy, deletion / copy);
        met = met && deletion <= 5.0;
    }

    {
        ProjectDocument document("/tmp");
        document.openFile(demo);
        const double before = heapMegabytes();
        for (int i = 0; i < 200; ++i) {
            document.deleteLevel(1);
            document.createLevel("Уровень", 240, 320);
        }
        const double added = heapMegabytes() - before;
        std::printf("history of 200 level deletions and re-creations on the demo: %d steps, "
                    "%.2f MB (goal 32 MB)\n",
                    document.undoStack()->count(), added);
        met = met && added <= 32.0;
    }
    return met ? 0 : 1;
}
