// The cost of redrawing the level canvas.
//
//   bench_canvas
//
// A level of 100 background placements of 10 distinct definitions, each a 100 x 100-cell map
// of 16 x 16 tiles, laid side by side in a 10 x 10 square, and 100 active placements; the
// visible area is 1000 x 700 canvas pixels where four maps meet. At zoom 100 and 200:
// 1. a full redraw of the visible area. Goal: under 16 ms.
// 2. one drag step of an active placement (the document's move and the repaint of its old and
//    new rectangles). Goal: under 4 ms.
// 3. a zoom change (the cached maps made again) and the redraw. Goal: under 150 ms.
// Each against drawing the visible area tile by tile without the cache in the same run. Then
// the worst case: 100 distinct definitions, a redraw with nothing cached, and the caches'
// memory after the view has passed over the whole level. Also a redraw at zoom 10 with the
// grid shown, where its dots are densest.
#include "../benchtiming.h"
#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"
#include "editing/maprendering.h"
#include "editing/placementsizes.h"
#include "gui/canvas/levelcanvas.h"
#include "gui/common/qtbridge.h"
#include "gui/document/projectdocument.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zor;
using namespace zor::gui;
using zor::bench::medianMilliseconds;

namespace {

constexpr int tile = 16;
constexpr int cells = 100;
constexpr int mapSide = tile * cells;
constexpr int side = 10; // maps per row of the level
constexpr QSize visible(1000, 700);

std::unique_ptr<Project> levelOf(int distinct)
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/tmp");
    createLevel(*project, "Уровень");
    project->levelWidth[1] = project->levelHeight[1] = side * mapSide;
    for (int f = 1; f <= distinct; ++f) {
        createFon(*project, "Фон " + std::to_string(f));
        Tfon1 &definition = project->fonObjects[f];
        definition.tilesPicture = Picture(8 * tile, 8 * tile);
        for (int y = 0; y < 8 * tile; ++y)
            for (int x = 0; x < 8 * tile; ++x)
                definition.tilesPicture.setPixel(x, y, makeColour(x * 2, y * 2, f * 20));
        definition.tilesWidth = definition.tilesHeight = 8 * tile;
        definition.tileCols = definition.tileRows = 8;
        definition.mapCols = definition.mapRows = cells;
        for (int row = 1; row <= cells; ++row)
            for (int column = 1; column <= cells; ++column)
                definition.cells[row][column] = 1 + (row * 7 + column * 3 + f) % 64;
    }
    createActive(*project, "Герой");
    Tactive1 &sprite = project->activeObjects[1];
    sprite.preview = Picture(32, 32, makeColour(250, 10, 10));
    sprite.previewWidth = sprite.previewHeight = 32;
    for (int k = 1; k <= maxPlacements; ++k) {
        const int column = (k - 1) % side;
        const int row = (k - 1) / side;
        const int object = 1 + (k - 1) % distinct;
        project->fonPlaced[1][k] =
            placedFon(project->fonObjects[object], object, column * mapSide, row * mapSide);
        // The sprites gather where the visible maps meet.
        project->activePlaced[1][k] =
            placedActive(sprite, 1, 5 * mapSide - 300 + column * 60, 5 * mapSide - 200 + row * 40);
    }
    project->levelFon[1].fonPlacedCount = project->levelActive[1].activePlacedCount = maxPlacements;
    return project;
}

// The visible area of the canvas at a zoom: centred where the four middle maps meet.
QRect visibleArea(int zoom)
{
    const int centre = levelToCanvas(5 * mapSide, zoom);
    return QRect(QPoint(centre - visible.width() / 2, centre - visible.height() / 2), visible);
}

// The redraw as it was: every cell of every placement drawn from its tile set, scaled, and
// every sprite, clipped to the visible area.
void drawTileByTile(const Project &project, const std::vector<QImage> &tileSets,
                    const QImage &sprite, int zoom, QImage &target)
{
    const QRect area = visibleArea(zoom);
    QPainter painter(&target);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    for (int k = 1; k <= project.levelFon[1].fonPlacedCount; ++k) {
        const Tfon2 &placed = project.fonPlaced[1][k];
        const Tfon1 &definition = project.fonObjects[placed.object];
        for (int row = 1; row <= definition.mapRows; ++row) {
            for (int column = 1; column <= definition.mapCols; ++column) {
                const PixelRect source = tileRect(definition, definition.cells[row][column]);
                const QPoint from(levelToCanvas(placed.x + (column - 1) * tile, zoom),
                                  levelToCanvas(placed.y + (row - 1) * tile, zoom));
                const QPoint to(levelToCanvas(placed.x + column * tile, zoom),
                                levelToCanvas(placed.y + row * tile, zoom));
                painter.drawImage(QRect(from, to - QPoint(1, 1)), tileSets[placed.object],
                                  QRect(source.x, source.y, source.width, source.height));
            }
        }
    }
    for (int k = 1; k <= project.levelActive[1].activePlacedCount; ++k) {
        const Tactive2 &placed = project.activePlaced[1][k];
        painter.drawImage(
            QRect(QPoint(levelToCanvas(placed.x, zoom), levelToCanvas(placed.y, zoom)),
                  QPoint(levelToCanvas(placed.x + 32, zoom) - 1,
                         levelToCanvas(placed.y + 32, zoom) - 1)),
            sprite);
    }
}

struct Figures
{
    double redraw = 0;
    double drag = 0;
    double zoomChange = 0;
    double baseline = 0;
};

Figures measure(ProjectDocument &document, LevelCanvas &canvas, int zoom, int otherZoom)
{
    const Project &project = document.project();
    QImage target(visible, QImage::Format_RGB32);
    const auto redraw = [&] { canvas.render(&target, QPoint(), QRegion(visibleArea(zoom))); };
    Figures figures;
    document.setZoom(zoom);
    redraw();
    figures.redraw = medianMilliseconds(redraw, 21);

    // Sprite 45 sits in the visible area; it goes one grid step right and back, alternately.
    int step = 0;
    const int drag = document.nextGesture();
    figures.drag = medianMilliseconds(
        [&] {
            const Tactive2 &placed = project.activePlaced[1][45];
            const auto frame = [&] {
                return QRect(
                    QPoint(levelToCanvas(placed.x, zoom), levelToCanvas(placed.y, zoom)),
                    QPoint(levelToCanvas(placed.x + 32, zoom), levelToCanvas(placed.y + 32, zoom)));
            };
            const QRect before = frame();
            document.movePlacement(ObjectKind::Active, 1, 45, placed.x + (step++ % 2 ? -16 : 16),
                                   placed.y, drag);
            QRegion changed(before);
            changed += frame();
            canvas.render(&target, changed.boundingRect().topLeft() - visibleArea(zoom).topLeft(),
                          changed);
        },
        21);

    figures.zoomChange = medianMilliseconds(
        [&] {
            document.setZoom(otherZoom);
            document.setZoom(zoom);
            redraw();
        },
        5);

    std::vector<QImage> tileSets(project.fonCount + 1);
    for (int f = 1; f <= project.fonCount; ++f)
        tileSets[f] = toQImage(project.fonObjects[f].tilesPicture);
    const QImage sprite = toQImage(project.activeObjects[1].preview);
    figures.baseline =
        medianMilliseconds([&] { drawTileByTile(project, tileSets, sprite, zoom, target); }, 3);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    bool met = true;
    {
        ProjectDocument document("/tmp");
        document.replaceProject(levelOf(10));
        document.setCurrentLevel(1);
        LevelCanvas canvas(document);
        canvas.setGridVisible(true);
        for (int zoom : {100, 200}) {
            const Figures f = measure(document, canvas, zoom, zoom == 100 ? 102 : 198);
            std::printf("zoom %d: full redraw %.2f ms (goal 16), drag step %.3f ms (goal 4), "
                        "zoom change %.1f ms (goal 150); tile by tile without the cache %.1f ms "
                        "(redraw ratio %.4f)\n",
                        zoom, f.redraw, f.drag, f.zoomChange, f.baseline, f.redraw / f.baseline);
            met = met && f.redraw < 16 && f.drag < 4 && f.zoomChange < 150;
        }
        std::printf("caches after both zooms: %d pictures, %.1f MB\n", canvas.mapCache().count(),
                    canvas.mapCache().bytes() / 1048576.0);
        // The grid at the smallest zoom, where its dots are densest.
        document.setZoom(minZoom);
        QImage target(visible, QImage::Format_RGB32);
        const QRect area(QPoint(), visible);
        canvas.render(&target, QPoint(), QRegion(area));
        const double densest =
            medianMilliseconds([&] { canvas.render(&target, QPoint(), QRegion(area)); }, 5);
        std::printf("zoom 10 with the grid's dots 1.6 pixels apart: full redraw %.1f ms\n",
                    densest);
    }
    {
        // The worst case: every map its own definition, nothing cached, then the whole level
        // passed over at zoom 200.
        ProjectDocument document("/tmp");
        document.replaceProject(levelOf(maxPlacements));
        document.setCurrentLevel(1);
        LevelCanvas canvas(document);
        document.setZoom(200);
        QImage target(visible, QImage::Format_RGB32);
        const double cold = medianMilliseconds(
            [&] {
                emit document.definitionsChanged(ObjectKind::Fon);
                canvas.render(&target, QPoint(), QRegion(visibleArea(200)));
            },
            5);
        const int canvasSide = levelToCanvas(side * mapSide, 200);
        for (int y = 0; y < canvasSide; y += visible.height())
            for (int x = 0; x < canvasSide; x += visible.width())
                canvas.render(&target, QPoint(), QRegion(QRect(QPoint(x, y), visible)));
        std::printf("100 distinct definitions at zoom 200: redraw with nothing cached %.1f ms; "
                    "caches after passing over the level: %d pictures, %.1f MB (cap 512)\n",
                    cold, canvas.mapCache().count(), canvas.mapCache().bytes() / 1048576.0);
    }
    return met ? 0 : 1;
}
