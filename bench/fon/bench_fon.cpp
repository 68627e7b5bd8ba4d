// The cost of painting in the background object editor, through the mouse on the real editor
// in the main window, the map picture, the map view and the objects list's thumbnail included.
//
//   bench_fon
//
// 1. Painting one cell of a 100 x 100-cell map of 32 x 32-pixel tiles. Goal: under 2 ms, and
//    at most 1.5 times painting one cell of a 10 x 10-cell map (the baseline, measured in the
//    same run): the cost must not grow with the map.
// 2. A bucket fill of the whole 100 x 100 map. Goal: under 30 ms. Shown against rendering the
//    whole map picture once, in the same run.
#include "../benchtiming.h"
#include "editing/maprendering.h"
#include "gui/common/userprompts.h"
#include "gui/document/projectdocument.h"
#include "gui/fon/fonmapview.h"
#include "gui/fon/tfrnewfon.h"
#include "gui/shell/tmainform.h"
#include "model/definitionoperations.h"
#include "model/projectstate.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

namespace {

constexpr int tileSide = 32;
constexpr int tileGrid = 8;

void addMap(Project &project, int cells)
{
    const int slot = project.fonCount + 1;
    createFon(project, "Карта " + std::to_string(cells));
    Tfon1 &map = project.fonObjects[slot];
    Picture tiles(tileSide * tileGrid, tileSide * tileGrid);
    for (int y = 0; y < tiles.height(); ++y)
        for (int x = 0; x < tiles.width(); ++x)
            tiles.setPixel(x, y, makeColour(x, y, x ^ y));
    map.tilesPicture = tiles;
    map.tilesWidth = map.tilesHeight = tiles.width();
    map.tileCols = map.tileRows = tileGrid;
    map.mapCols = map.mapRows = cells;
    map.layer = 1;
    for (int row = 1; row <= cells; ++row)
        for (int column = 1; column <= cells; ++column)
            map.cells[row][column] = 1;
    storeMapPicture(map);
}

// Answers every question with "no" and keeps quiet, so that nothing waits for a person.
class QuietPrompts : public UserPrompts
{
public:
    std::optional<std::filesystem::path> projectToOpen(const std::filesystem::path &) override
    {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> projectToSave(const std::filesystem::path &) override
    {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> pictureToOpen(const std::filesystem::path &,
                                                       const QString &) override
    {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> soundToOpen(const std::filesystem::path &) override
    {
        return std::nullopt;
    }
    SaveAnswer saveChanges() override { return SaveAnswer::DontSave; }
    void showError(const QString &message) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    bool confirm(const QString &) override { return false; }
    RecoveryChoice recoverProject(const std::filesystem::path &, const QDateTime &) override
    {
        return RecoveryChoice::KeepForLater;
    }
};

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    constexpr int repeats = 41;

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("bench_fon." + std::to_string(getpid()));
    std::filesystem::create_directories(root);
    QuietPrompts prompts;
    TMainform window(StartupOptions{root, false, &prompts});
    window.show();
    auto project = std::make_unique<Project>(window.project());
    addMap(*project, 100);
    addMap(*project, 10);
    window.document().replaceProject(std::move(project));
    FonMapView &view = *window.fonEditor().mapView();
    window.fonEditor().setCurrentTile(2);

    // Clicks one cell of an object's map with a tool, left and right in turn, so that every
    // click changes the map.
    const auto clickInTurn = [&](int object, MapTool tool, MapCell cell) {
        window.openObject(ObjectKind::Fon, object);
        window.fonEditor().setTool(tool);
        QApplication::processEvents();
        bool left = true;
        return medianMilliseconds(
            [&] {
                QTest::mouseClick(&view, left ? Qt::LeftButton : Qt::RightButton, {},
                                  view.cellCentre(cell));
                left = !left;
                QApplication::processEvents();
            },
            repeats);
    };
    const double small = clickInTurn(2, MapTool::Brush, {3, 3});
    const double large = clickInTurn(1, MapTool::Brush, {3, 3});
    const double fill = clickInTurn(1, MapTool::Bucket, {5, 5});
    const Tfon1 &map = window.project().fonObjects[1];
    const double render = medianMilliseconds([&] { renderMapPicture(map); }, 11);

    std::printf("one cell of 100 x 100: %.3f ms (goal 2 ms); of 10 x 10: %.3f ms; ratio %.2f "
                "(goal 1.5)\n",
                large, small, large / small);
    std::printf("bucket fill of 100 x 100: %.3f ms (goal 30 ms); rendering the whole map: %.3f "
                "ms; ratio %.2f\n",
                fill, render, fill / render);
    std::filesystem::remove_all(root);
    return large < 2.0 && large <= 1.5 * small && fill < 30.0 ? 0 : 1;
}
