#include "base/error.h"
#include "editing/canvasgeometry.h"
#include "editing/canvashits.h"
#include "editing/definitiondefaults.h"
#include "editing/definitionuse.h"
#include "editing/directionrose.h"
#include "editing/mappicturelimits.h"
#include "editing/maprendering.h"
#include "editing/pathgeometry.h"
#include "editing/spriteframes.h"
#include "editing/thumbnail.h"
#include "editing/tilepainting.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

using namespace zor;

TEST(CanvasGeometry, LevelAndCanvasPixelsRoundHalvesToEven)
{
    struct Case
    {
        int from;
        int zoom;
        int expected;
    };
    const Case toCanvas[] = {
        {10, 200, 20}, {5, 10, 0},  {15, 10, 2},  {25, 10, 2},      {1, 33, 0},
        {3, 50, 2},    {5, 50, 2},  {-5, 50, -2}, {-3, 50, -2},     {100, 55, 55},
        {240, 33, 79}, {0, 200, 0}, {7, 100, 7},  {999, 200, 1998},
    };
    for (const Case &c : toCanvas)
        EXPECT_EQ(levelToCanvas(c.from, c.zoom), c.expected) << c.from << " at " << c.zoom;

    const Case toLevel[] = {
        {20, 200, 10},   {21, 200, 10}, {23, 200, 12},   {1, 10, 10}, {5, 33, 15},
        {-21, 200, -10}, {55, 55, 100}, {150, 150, 100}, {1, 200, 0}, {3, 200, 2},
    };
    for (const Case &c : toLevel)
        EXPECT_EQ(canvasToLevel(c.from, c.zoom), c.expected) << c.from << " at " << c.zoom;
}

TEST(CanvasGeometry, SnappingTakesTheNearestGridLineHalvesToEven)
{
    struct Case
    {
        int position;
        int spacing;
        int expected;
    };
    const Case cases[] = {
        {23, 16, 16},   {24, 16, 32}, {8, 16, 0},  {40, 16, 32}, {56, 16, 64}, {-8, 16, 0},
        {-24, 16, -32}, {0, 16, 0},   {17, 1, 17}, {7, 0, 7},    {7, -4, 7},   {45, 30, 60},
    };
    for (const Case &c : cases)
        EXPECT_EQ(snapToGrid(c.position, c.spacing), c.expected)
            << c.position << " on " << c.spacing;
}

TEST(CanvasGeometry, TrackBarPositionsGiveTheZoom)
{
    const std::pair<int, int> cases[] = {{0, 10},   {25, 55},  {50, 100},
                                         {51, 102}, {75, 150}, {100, 200}};
    for (const auto &[position, zoom] : cases)
        EXPECT_EQ(zoomOfTrackPosition(position), zoom) << position;
}

TEST(CanvasGeometry, APictureDrawnAtOnePhaseLandsExactlyWhereverThatPhaseRecurs)
{
    // Maps are cached once per zoom and phase and put down at the origin: every cell edge must
    // fall on the pixel that scaling its level position gives, halves and negatives included.
    for (int zoom : {10, 33, 50, 55, 102, 150, 200}) {
        for (int position = -130; position <= 130; ++position) {
            const ScaledStart start = scaledStart(position, zoom);
            ASSERT_EQ(start.origin % 2, 0);
            ASSERT_TRUE(start.phase >= 0 && start.phase < 200) << start.phase;
            for (int distance : {0, 1, 5, 16, 17, 48, 161})
                ASSERT_EQ(start.origin + scaledDistance(start.phase, distance, zoom),
                          levelToCanvas(position + distance, zoom))
                    << position << " + " << distance << " at " << zoom;
        }
    }
}

namespace {

// A map of the given rows of cell numbers; mapCols and mapRows follow the rows.
Tfon1 mapOf(const std::vector<std::vector<int>> &rows)
{
    Tfon1 definition = newFon("карта");
    definition.mapRows = int(rows.size());
    definition.mapCols = int(rows.front().size());
    for (int row = 1; row <= definition.mapRows; ++row) {
        for (int column = 1; column <= definition.mapCols; ++column)
            definition.cells[row][column] = rows[row - 1][column - 1];
    }
    return definition;
}

std::vector<std::vector<int>> cellsOf(const Tfon1 &definition)
{
    std::vector<std::vector<int>> rows(definition.mapRows);
    for (int row = 1; row <= definition.mapRows; ++row) {
        for (int column = 1; column <= definition.mapCols; ++column)
            rows[row - 1].push_back(definition.cells[row][column]);
    }
    return rows;
}

// A picture whose every pixel tells where it lies.
Picture numberedPicture(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, makeColour(x, y, 7));
    }
    return picture;
}

} // namespace

TEST(TilePainting, ALineOfCellsHoldsEveryCellThePointerPasses)
{
    struct Case
    {
        int fromX, fromY, toX, toY, cellWidth, cellHeight;
        std::vector<MapCell> expected;
    };
    const Case cases[] = {
        {5, 5, 6, 6, 16, 16, {{1, 1}}},
        // A fast drag across a row leaves no gaps.
        {0, 8, 70, 8, 16, 16, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {0, 0, 47, 20, 16, 16, {{1, 1}, {2, 1}, {3, 1}, {3, 2}}},
        {47, 20, 0, 0, 16, 16, {{3, 2}, {3, 1}, {2, 1}, {1, 1}}},
        // Through a corner exactly: the cells that only touch it are not passed.
        {0, 0, 31, 31, 16, 16, {{1, 1}, {2, 2}}},
        {0, 0, 20, 35, 10, 12, {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}},
        // Left of the map the columns count on below 1.
        {-1, 0, 16, 0, 16, 16, {{0, 1}, {1, 1}, {2, 1}}},
        {-17, -1, -17, 16, 16, 16, {{-1, 0}, {-1, 1}, {-1, 2}}},
        {3, 3, 40, 40, 0, 16, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cellsAlongLine(c.fromX, c.fromY, c.toX, c.toY, c.cellWidth, c.cellHeight),
                  c.expected)
            << c.fromX << "," << c.fromY << " to " << c.toX << "," << c.toY;

    EXPECT_EQ(cellAtPoint(15, 16, 16, 16), (MapCell{1, 2}));
    EXPECT_EQ(cellAtPoint(-1, 0, 16, 16), (MapCell{0, 1}));
    EXPECT_EQ(cellAtPoint(5, 5, 0, 0), MapCell{});
}

TEST(TilePainting, EditsListOnlyTheMapCellsTheyChangeAndUndoExactly)
{
    Tfon1 definition = mapOf({{0, 7, 0, 0}, {0, 0, 5, 0}, {0, 0, 2, 0}});
    definition.cells[1][5] = 9; // hidden by a shrunk map
    definition.cells[4][1] = 9;
    const Tfon1 original = definition;

    EXPECT_EQ(paintCell(definition, {2, 2}, 3), (CellChanges{{{2, 2}, 0, 3}}));
    EXPECT_EQ(paintCell(definition, {3, 3}, 0), (CellChanges{{{3, 3}, 2, 0}}));
    EXPECT_TRUE(paintCell(definition, {2, 1}, 7).empty());
    EXPECT_TRUE(paintCell(definition, {5, 1}, 3).empty());
    EXPECT_TRUE(paintCell(definition, {0, 1}, 3).empty());

    // A stroke from left of the map to far right of it paints the row's cells on the map,
    // skips the one already holding the tile, and leaves the hidden cell alone.
    const CellChanges stroke = paintStroke(definition, -40, 8, 300, 8, 16, 16, 7);
    EXPECT_EQ(stroke, (CellChanges{{{1, 1}, 0, 7}, {{3, 1}, 0, 7}, {{4, 1}, 0, 7}}));

    const CellChanges rectangle = fillRectangle(definition, {3, 2}, {0, 9}, 5);
    EXPECT_EQ(rectangle.size(), 5U); // columns 1..3, rows 2..3 but for the 5 already there
    applyCellChanges(definition, rectangle);
    EXPECT_EQ(cellsOf(definition),
              (std::vector<std::vector<int>>{{0, 7, 0, 0}, {5, 5, 5, 0}, {5, 5, 5, 0}}));
    EXPECT_EQ(definition.cells[4][1], 9);
    revertCellChanges(definition, rectangle);
    EXPECT_EQ(definition, original);
}

TEST(TilePainting, BucketFillTakesTheRegionJoinedBySidesOnTheMap)
{
    const Tfon1 definition = [] {
        Tfon1 map = mapOf({{1, 1, 2, 1}, {2, 2, 1, 2}, {1, 2, 1, 1}});
        map.cells[1][5] = 1; // hidden, next to (4, 1)
        return map;
    }();
    struct Case
    {
        MapCell start;
        int tile;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        // (3, 2) touches (2, 1) only at a corner.
        {{1, 1}, 3, {{3, 3, 2, 1}, {2, 2, 1, 2}, {1, 2, 1, 1}}},
        {{4, 3}, 0, {{1, 1, 2, 1}, {2, 2, 0, 2}, {1, 2, 0, 0}}},
        {{4, 1}, 4, {{1, 1, 2, 4}, {2, 2, 1, 2}, {1, 2, 1, 1}}},
        {{2, 3}, 6, {{1, 1, 2, 1}, {6, 6, 1, 2}, {1, 6, 1, 1}}},
        {{1, 1}, 1, {{1, 1, 2, 1}, {2, 2, 1, 2}, {1, 2, 1, 1}}},
        {{5, 1}, 4, {{1, 1, 2, 1}, {2, 2, 1, 2}, {1, 2, 1, 1}}},
    };
    for (const Case &c : cases) {
        Tfon1 filled = definition;
        const CellChanges changes = fillRegion(filled, c.start, c.tile);
        applyCellChanges(filled, changes);
        EXPECT_EQ(cellsOf(filled), c.expected) << c.start.column << "," << c.start.row;
        EXPECT_EQ(filled.cells[1][5], 1);
        revertCellChanges(filled, changes);
        EXPECT_EQ(filled, definition);
    }

    Tfon1 large = newFon("большая");
    large.mapCols = large.mapRows = maxMapSize;
    EXPECT_EQ(fillRegion(large, {50, 50}, 1).size(), size_t(maxMapSize * maxMapSize));
}

TEST(MapRendering, CellsShowTheirTilesEmptyCellsWhiteAndUnknownNumbersAMark)
{
    Tfon1 definition = mapOf({{1, 0, 4}, {5, -1, 3}});
    definition.tilesPicture = numberedPicture(8, 6);
    definition.tilesWidth = 8;
    definition.tilesHeight = 6;
    definition.tileCols = 2;
    definition.tileRows = 2;

    const Picture map = renderMapPicture(definition);
    ASSERT_EQ(map.width(), 12); // 3 cells of 4
    ASSERT_EQ(map.height(), 6); // 2 cells of 3
    EXPECT_EQ(map.pixel(0, 0), makeColour(0, 0, 7));
    EXPECT_EQ(map.pixel(3, 2), makeColour(3, 2, 7));
    EXPECT_EQ(map.pixel(5, 1), emptyCellColour);
    EXPECT_EQ(map.pixel(9, 2), makeColour(5, 5, 7));  // tile 4: bottom right
    EXPECT_EQ(map.pixel(10, 4), makeColour(2, 4, 7)); // tile 3: bottom left
    for (const int left : {0, 4}) {                   // 5 is beyond the 4 tiles, −1 below them
        EXPECT_EQ(map.pixel(left, 3), missingTileCrossColour);
        EXPECT_EQ(map.pixel(left + 3, 3), missingTileCrossColour);
        EXPECT_EQ(map.pixel(left + 1, 5), missingTileColour);
    }

    // Painting and drawing only the changed cells again gives what a full render gives.
    Picture updated = map;
    definition.cells[1][2] = 2;
    definition.cells[2][1] = 0;
    renderMapCells(definition, updated, {1, 1}, {2, 2});
    EXPECT_EQ(updated.pixel(4, 0), makeColour(4, 0, 7));
    EXPECT_EQ(updated.pixel(0, 3), emptyCellColour);
    EXPECT_EQ(updated, renderMapPicture(definition));
}

TEST(MapRendering, RefreshingDrawsOnlyChangedCellsOfAFittingPictureElseRendersAnew)
{
    Tfon1 definition = mapOf({{1, 2, 3}, {4, 0, 1}});
    definition.tilesPicture = numberedPicture(8, 6);
    definition.tilesWidth = 8;
    definition.tilesHeight = 6;
    definition.tileCols = 2;
    definition.tileRows = 2;
    storeMapPicture(definition);
    ASSERT_TRUE(mapPictureFitsMap(definition));

    // A fitting picture: the changed cell only is drawn, the rest is kept as it was.
    const Picture before = definition.mapPicture;
    definition.mapPicture.setPixel(11, 5, 0x123456); // outside the changed cell
    definition.cells[1][1] = 4;
    refreshMapPicture(definition, {{1, 1}});
    EXPECT_EQ(definition.mapPicture.pixel(0, 0), makeColour(4, 3, 7));
    EXPECT_EQ(definition.mapPicture.pixel(11, 5), 0x123456u);
    EXPECT_EQ(before.pixel(0, 0), makeColour(0, 0, 7)); // a copy is not changed

    // Pictures that do not fit the map are rendered anew.
    struct Case
    {
        const char *what;
        void (*spoil)(Tfon1 &);
    };
    const Case cases[] = {
        {"another map size", [](Tfon1 &d) { d.mapCols = 2; }},
        {"another tile grid", [](Tfon1 &d) { d.tileCols = 1; }},
        {"a stale stored width", [](Tfon1 &d) { d.mapWidth = 5; }},
        {"no picture", [](Tfon1 &d) { d.mapPicture = Picture(); }},
    };
    for (const Case &c : cases) {
        Tfon1 spoiled = definition;
        c.spoil(spoiled);
        EXPECT_FALSE(mapPictureFitsMap(spoiled)) << c.what;
        refreshMapPicture(spoiled, {{1, 1}});
        EXPECT_EQ(spoiled.mapPicture, renderMapPicture(spoiled)) << c.what;
        EXPECT_TRUE(mapPictureFitsMap(spoiled)) << c.what;
    }
}

TEST(MapRendering, TileGeometryRoundsHalvesToEvenAndTheSetMayEndInsideATile)
{
    struct Case
    {
        int tilesWidth, tileCols, tile;
        PixelRect expected;
    };
    const Case cases[] = {
        {100, 3, 3, {66, 0, 33, 10}},
        {50, 4, 4, {36, 0, 12, 10}},
        {30, 4, 2, {8, 0, 8, 10}},
        {400, 20, 400, {380, 190, 20, 10}},
        {400, 20, 21, {0, 10, 20, 10}},
        {400, 20, 401, {}},
        {400, 20, 0, {}},
        {400, 20, -3, {}},
    };
    for (const Case &c : cases) {
        Tfon1 definition = newFon("плитки");
        definition.tilesWidth = c.tilesWidth;
        definition.tilesHeight = 200;
        definition.tileCols = c.tileCols;
        definition.tileRows = 20;
        EXPECT_EQ(tileRect(definition, c.tile), c.expected) << c.tilesWidth << "/" << c.tileCols;
    }

    // 30 / 4 rounds up to 8: the last tile reaches 2 pixels past the set, which stay white.
    Tfon1 definition = mapOf({{4}});
    definition.tilesPicture = numberedPicture(30, 2);
    definition.tilesWidth = 30;
    definition.tilesHeight = 2;
    definition.tileCols = 4;
    const Picture map = renderMapPicture(definition);
    ASSERT_EQ(map.width(), 8);
    EXPECT_EQ(map.pixel(5, 1), makeColour(29, 1, 7));
    EXPECT_EQ(map.pixel(6, 1), emptyCellColour);

    // Without a tile set the tiles have no size and neither has the picture.
    EXPECT_TRUE(renderMapPicture(mapOf({{1, 2}, {3, 0}})).isEmpty());

    // Stored, the picture's size goes with it; without a tile set the old picture stays.
    storeMapPicture(definition);
    EXPECT_EQ(definition.mapPicture, map);
    EXPECT_EQ(definition.mapWidth, 8);
    EXPECT_EQ(definition.mapHeight, 2);
    Tfon1 withoutTiles = mapOf({{1, 2}});
    withoutTiles.mapPicture = map;
    withoutTiles.mapWidth = 8;
    storeMapPicture(withoutTiles);
    EXPECT_EQ(withoutTiles.mapPicture, map);
    EXPECT_EQ(withoutTiles.mapWidth, 0);
}

TEST(MapPictureLimits, ATileSetOrGridWhosePictureTheReaderWouldRefuseIsRefused)
{
    struct Case
    {
        int tilesWidth, tilesHeight, tileCols, mapCols, mapRows;
        bool allowed;
    };
    const Case cases[] = {
        {8000, 8000, 100, 100, 100, true},  // 8000 × 8000
        {8200, 8200, 100, 100, 100, false}, // 8200 × 8200 passes 64 M pixels
        {65535, 1, 1, 1, 1, true},          // the widest side
        {65536, 1, 1, 1, 1, false},         // one pixel more
        {6554, 10, 10, 100, 1, true},       // 100 tiles of rnd(655.4) = 65500 wide
        {60000, 10, 1, 2, 1, false},        // 120000 wide
    };
    for (const Case &c : cases) {
        Tfon1 definition = newFon("большая");
        definition.tilesWidth = c.tilesWidth;
        definition.tilesHeight = c.tilesHeight;
        definition.tileCols = c.tileCols;
        definition.tileRows = c.tileCols;
        definition.mapCols = c.mapCols;
        definition.mapRows = c.mapRows;
        if (c.allowed)
            EXPECT_NO_THROW(checkMapPictureSize(definition)) << c.tilesWidth;
        else
            EXPECT_THROW(checkMapPictureSize(definition), Error) << c.tilesWidth;
    }

    Tfon1 definition = newFon("большая");
    definition.tilesWidth = definition.tilesHeight = 8200;
    definition.tileCols = definition.tileRows = 100;
    definition.mapCols = definition.mapRows = 100;
    try {
        checkMapPictureSize(definition);
        ADD_FAILURE() << "not refused";
    } catch (const Error &error) {
        EXPECT_EQ(std::string(error.what()),
                  "карта 100 × 100 клеток из плиток 82 × 82 точек дала бы картинку 8200 × 8200 "
                  "точек, а картинка может быть не больше 65535 точек по каждой стороне и "
                  "67108864 точек всего");
    }
}

TEST(SpriteFrames, FramesAreCutAtRoundedWidthsAndPickedByTruncation)
{
    const std::tuple<int, int, int> widths[] = {{100, 3, 33}, {50, 4, 12}, {30, 4, 8},
                                                {10, 4, 2},   {1, 3, 0},   {5, 0, 0}};
    for (const auto &[strip, frames, width] : widths)
        EXPECT_EQ(frameWidth(strip, frames), width) << strip << "/" << frames;
    EXPECT_EQ(frameRect(100, 10, 3, 3), (PixelRect{66, 0, 33, 10}));

    // Frame 4 of a 30-pixel strip of 4 runs from 24 to 32: its last two columns stay white.
    const Picture frame = cutFrame(numberedPicture(30, 2), 4, 4);
    ASSERT_EQ(frame.width(), 8);
    ASSERT_EQ(frame.height(), 2);
    EXPECT_EQ(frame.pixel(0, 1), makeColour(24, 1, 7));
    EXPECT_EQ(frame.pixel(5, 0), makeColour(29, 0, 7));
    EXPECT_EQ(frame.pixel(6, 0), 0xFFFFFFU);
    EXPECT_EQ(cutFrame(numberedPicture(1, 5), 3, 1).width(), 0);

    struct Case
    {
        double x;
        int stripWidth, stripHeight, boxWidth, boxHeight, frameCount, expected;
    };
    const Case picks[] = {
        {99, 100, 41, 100, 41, 3, 3},
        {33, 100, 41, 100, 41, 3, 1},
        {34, 100, 41, 100, 41, 3, 2},
        {0, 100, 41, 100, 41, 3, 1},
        // The strip is as high as the box, so drawn 100 wide: a press right of it is capped.
        {200, 100, 41, 377, 41, 3, 3},
        {376, 100, 41, 377, 41, 3, 3},
        // Twice as wide as the box: each box pixel is two strip pixels.
        {125, 754, 41, 377, 41, 3, 1},
        {126, 754, 41, 377, 41, 3, 2},
        {20, 0, 0, 377, 41, 3, 0},
        {20, 100, 41, 377, 41, 0, 0},
    };
    EXPECT_DOUBLE_EQ(stripBoxScale(754, 41, 377, 41), 2.0);
    EXPECT_DOUBLE_EQ(stripBoxScale(100, 82, 377, 41), 2.0);
    EXPECT_EQ(stripBoxScale(100, 41, 0, 41), 0.0);
    for (const Case &c : picks)
        EXPECT_EQ(frameAtBoxPoint(c.x, c.stripWidth, c.stripHeight, c.boxWidth, c.boxHeight,
                                  c.frameCount),
                  c.expected)
            << c.x << " on " << c.stripWidth << "×" << c.stripHeight;
}

TEST(SpriteFrames, ThePreviewIsTheFirstFrameAndFollowsTheFrameCount)
{
    Tactive1 definition = newActive("герой");
    definition.anim[1][1][1] = 5;
    changeFrameCount(definition, 4); // no strip yet: only the count
    EXPECT_EQ(definition.frameCount, 4);
    EXPECT_TRUE(definition.preview.isEmpty());

    definition.sheet = numberedPicture(100, 10);
    definition.frameCount = 3;
    cutPreview(definition);
    EXPECT_EQ(definition.preview, cutFrame(definition.sheet, 3, 1));
    EXPECT_EQ(definition.preview.pixel(32, 9), makeColour(32, 9, 7));
    EXPECT_EQ(std::make_pair(definition.previewWidth, definition.previewHeight),
              std::make_pair(33, 10));
    EXPECT_EQ(std::make_pair(definition.frameWidth, definition.frameHeight),
              std::make_pair(33, 10));

    // 300 frames round to no width; going back to 4 gives the preview its frame again.
    changeFrameCount(definition, 300);
    EXPECT_EQ(definition.previewWidth, 0);
    changeFrameCount(definition, 4);
    EXPECT_EQ(definition.previewWidth, 25);
    EXPECT_EQ(definition.frameWidth, 25);
    EXPECT_EQ(definition.preview.width(), 25);
    EXPECT_EQ(definition.anim[1][1][1], 5);
}

TEST(DirectionRose, ReleasesPickAxesInNarrowSectorsAndDiagonalsBetween)
{
    struct Case
    {
        int x, y, current, expected;
    };
    const Case cases[] = {
        {90, 40, 1, 2},
        {40, 40, 1, 4},
        {40, 90, 1, 6},
        {90, 90, 1, 8},
        // The centre lines, which run through the middle of the axes' markers, pick the axis;
        // only the centre itself keeps the direction.
        {100, 65, 4, 1},
        {30, 65, 6, 5},
        {65, 65, 5, 5},
        {65, 30, 1, 3},
        {65, 100, 1, 7},
        // One side three times the other is still the axis; a pixel less is the diagonal.
        {75, 35, 1, 3},
        {76, 35, 1, 2},
        {95, 55, 3, 1},
        {95, 56, 3, 1},
        {95, 54, 3, 2},
        {35, 75, 1, 5},
        {55, 95, 1, 7},
        {54, 95, 1, 6},
        {129, 64, 3, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(directionAtRosePoint(c.x, c.y, c.current), c.expected) << c.x << "," << c.y;

    // Every pixel of the eight markers picks the marker's direction, and each needle ends at its
    // marker's border.
    for (int direction = 1; direction <= 8; ++direction) {
        const PixelRect marker = roseMarker(direction);
        EXPECT_EQ(marker.width * marker.height, 36) << direction;
        for (int y = marker.y; y < marker.y + marker.height; ++y) {
            for (int x = marker.x; x < marker.x + marker.width; ++x) {
                EXPECT_EQ(directionAtRosePoint(x, y, 0), direction) << x << "," << y;
            }
        }
        const RosePoint end = roseNeedleEnd(direction);
        EXPECT_TRUE(end.x >= marker.x && end.x <= marker.x + marker.width && end.y >= marker.y &&
                    end.y <= marker.y + marker.height)
            << direction;
    }
    EXPECT_EQ(roseNeedleEnd(9), (RosePoint{65, 65}));
}

TEST(CanvasHits, BoxesAreStrictAndAMapIsHitAllOverItsFrame)
{
    auto project = std::make_unique<Project>(); // too large for the stack
    Project &p = *project;
    p.fonCount = 1;
    Tfon1 &map = p.fonObjects[1] = newFon("карта");
    map.tilesWidth = 48;
    map.tilesHeight = 32;
    map.tileCols = 3;
    map.tileRows = 2;
    map.mapCols = 3;
    map.mapRows = 2; // 16 × 16 tiles
    p.levelFon[1].fonPlacedCount = 1;
    p.fonPlaced[1][1] = {0, 0, 1, "карта", 16, 16};

    EXPECT_EQ(fonSelectionFrame(p.fonPlaced[1][1], map, 100), (CanvasRect{0, 0, 48, 32}));
    const Tfon2 negative{-10, 7, 1, "", 16, 16};
    EXPECT_EQ(fonSelectionFrame(negative, map, 33), (CanvasRect{-3, 2, 13, 13}));

    p.activeCount = 1;
    Tactive1 &sprite = p.activeObjects[1] = newActive("герой");
    sprite.previewWidth = 20;
    sprite.previewHeight = 10;
    sprite.layer = 2;
    p.levelActive[1].activePlacedCount = 3;
    p.activePlaced[1][1] = {10, 10, 1, "", 20, 10};
    p.activePlaced[1][2] = {15, 10, 1, "", 20, 10};
    p.activePlaced[1][3] = {15, 10, 7, "", 20, 10}; // names no object

    struct Case
    {
        ObjectKind kind;
        int x, y, zoom, layer, expected;
    };
    const Case cases[] = {
        {ObjectKind::Fon, 1, 1, 100, 0, 1},
        // The last row and column, where a floor or a wall is painted, are the map's too.
        {ObjectKind::Fon, 47, 31, 100, 0, 1},
        {ObjectKind::Fon, 48, 10, 100, 0, 0},
        {ObjectKind::Fon, 10, 32, 100, 0, 0},
        {ObjectKind::Fon, 0, 10, 100, 0, 0},
        {ObjectKind::Fon, 95, 63, 200, 0, 1},
        {ObjectKind::Fon, 96, 10, 200, 0, 0},
        {ObjectKind::Fon, 10, 10, 100, 2, 0},
        // At zoom 200 the sprite at x = 10 starts at canvas 20, which itself is outside.
        {ObjectKind::Active, 20, 30, 200, 0, 0},
        {ObjectKind::Active, 21, 30, 200, 0, 1},
        // Where the two overlap the later one, drawn on top, is found.
        {ObjectKind::Active, 31, 30, 200, 0, 2},
        {ObjectKind::Active, 31, 30, 200, 2, 2},
        {ObjectKind::Active, 31, 30, 200, 1, 0},
        {ObjectKind::Active, 69, 30, 200, 0, 2},
        {ObjectKind::Active, 70, 30, 200, 0, 0},
        {ObjectKind::Active, 31, 40, 200, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placementAt(p, c.kind, 1, c.x, c.y, c.zoom, c.layer), c.expected)
            << (c.kind == ObjectKind::Fon ? "fon " : "active ") << c.x << "," << c.y << " at "
            << c.zoom;
    EXPECT_EQ(activeFrame(p.activePlaced[1][1], sprite, 200), (CanvasRect{20, 20, 60, 40}));
}

TEST(PathGeometry, SquaresAndLabelsSitAtTheZoomedPointRoundedHalvesToEven)
{
    struct Case
    {
        PathPoint point;
        int zoom;
        CanvasRect square;
        CanvasPoint label;
    };
    const Case cases[] = {
        {{50, 30}, 200, {97, 57, 103, 63}, {110, 70}},
        {{5, 5}, 55, {0, 0, 6, 6}, {13, 13}},
        // 0.5 and 1.5: the corners at -2.5, 3.5, -1.5 and 4.5 go to the even neighbours.
        {{1, 3}, 50, {-2, -2, 4, 4}, {10, 12}},
        {{5, 5}, 50, {0, 0, 6, 6}, {12, 12}},
        {{7, 13}, 10, {-2, -2, 4, 4}, {11, 11}},
        {{15, 3}, 33, {2, -2, 8, 4}, {15, 11}},
        {{-10, 0}, 100, {-13, -3, -7, 3}, {0, 10}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pathPointSquare(c.point, c.zoom), c.square) << c.point.x << "," << c.point.y;
        EXPECT_EQ(pathLabelOrigin(c.point, c.zoom), c.label) << c.point.x << "," << c.point.y;
    }
}

TEST(PathGeometry, APressFindsTheTopmostExistingPointWhoseSquareCoversIt)
{
    Trajectory path;
    path.pointCount = 2;
    path.points[1] = {50, 30};
    path.points[2] = {51, 30}; // at zoom 200 its square overlaps the first one's
    path.points[3] = {10, 10}; // removed: beyond the count
    struct Case
    {
        int x, y, expected;
    };
    const Case cases[] = {
        {100, 60, 2}, {99, 60, 2},  {98, 60, 1},  {97, 60, 1},  {96, 60, 0},
        {103, 60, 2}, {104, 60, 2}, {105, 60, 0}, {100, 57, 2}, {100, 56, 0},
        {100, 62, 2}, {100, 63, 0}, {20, 20, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pathPointAt(path, c.x, c.y, 200), c.expected) << c.x << "," << c.y;
    path.pointCount = 1;
    EXPECT_EQ(pathPointAt(path, 102, 60, 200), 1);
    EXPECT_EQ(pathPointAt(path, 103, 60, 200), 0);
    path.pointCount = 0;
    EXPECT_EQ(pathPointAt(path, 100, 60, 200), 0);
}

TEST(PathGeometry, LinksGoToOtherExistingPointsOnceEach)
{
    Trajectory path;
    path.pointCount = 4;
    path.dirA[1] = 2;
    path.dirB[1] = 2;
    path.dirC[1] = 3;
    path.dirA[2] = 2; // itself
    path.dirB[2] = 5; // beyond the count
    path.dirC[2] = 1;
    path.dirB[3] = 4;
    path.dirA[4] = -1;
    path.dirC[4] = 41; // beyond the table
    path.dirA[5] = 1;  // a removed point's
    const std::vector<PathLink> expected{{1, 2}, {1, 3}, {2, 1}, {3, 4}};
    EXPECT_EQ(pathLinks(path), expected);
    path.pointCount = 0;
    EXPECT_TRUE(pathLinks(path).empty());
}

TEST(PathGeometry, AnAddedPointFollowsALastPointThatNamesNoSuccessor)
{
    struct Case
    {
        const char *what;
        int pointCount;
        std::array<int, 3> lastSuccessors; // of point pointCount
        std::array<int, 3> expectedLast;
    };
    const Case cases[] = {
        {"the first point", 0, {0, 0, 0}, {0, 0, 0}},
        {"a last point with none", 2, {0, 0, 0}, {3, 0, 0}},
        {"a loop back to the start", 2, {1, 0, 0}, {1, 0, 0}},
        {"a second successor only", 2, {0, 1, 0}, {0, 1, 0}},
        {"a third successor only", 5, {0, 0, 2}, {0, 0, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Trajectory path;
        path.pointCount = c.pointCount;
        for (int which = 1; which <= 3 && c.pointCount > 0; ++which)
            successorField(path, c.pointCount, which) = c.lastSuccessors[size_t(which - 1)];
        // What a removed point left in the fields of the number the new point takes.
        const int added = c.pointCount + 1;
        path.dirA[added] = 4;
        path.dirC[added] = 2;
        appendPathPoint(path, {30, 40});
        ASSERT_EQ(path.pointCount, added);
        EXPECT_EQ(path.points[added], (PathPoint{30, 40}));
        for (int which = 1; which <= 3; ++which) {
            EXPECT_EQ(successorField(path, added, which), 0) << which;
            if (c.pointCount > 0) {
                EXPECT_EQ(successorField(path, c.pointCount, which),
                          c.expectedLast[size_t(which - 1)])
                    << which;
            }
        }
    }
}

TEST(PathGeometry, ArrowsRunBetweenTheSquaresWithTheHeadAtTheSuccessor)
{
    const auto near = [](double value, double expected) {
        return std::abs(value - expected) < 1e-9;
    };
    const std::optional<LinkArrow> across = linkArrow({0, 0}, {100, 0}, 100);
    ASSERT_TRUE(across);
    EXPECT_TRUE(near(across->tailX, 5) && near(across->tailY, 0));
    EXPECT_TRUE(near(across->tipX, 95) && near(across->tipY, 0));
    // Pointing right on a canvas whose y grows downwards, its left is up.
    EXPECT_TRUE(near(across->leftX, 88) && near(across->leftY, -3));
    EXPECT_TRUE(near(across->rightX, 88) && near(across->rightY, 3));
    EXPECT_EQ(arrowBounds(*across), (CanvasRect{4, -4, 96, 4}));

    // At zoom 200 the points (0, 0) and (15, 20) are 50 canvas pixels apart.
    const std::optional<LinkArrow> slanted = linkArrow({0, 0}, {15, 20}, 200);
    ASSERT_TRUE(slanted);
    EXPECT_TRUE(near(slanted->tailX, 3) && near(slanted->tailY, 4));
    EXPECT_TRUE(near(slanted->tipX, 27) && near(slanted->tipY, 36));
    EXPECT_TRUE(near(slanted->leftX, 25.2) && near(slanted->leftY, 28.6));
    EXPECT_TRUE(near(slanted->rightX, 20.4) && near(slanted->rightY, 32.2));
    EXPECT_EQ(arrowBounds(*slanted), (CanvasRect{2, 3, 28, 37}));

    // Squares that nearly touch leave no room for an arrow.
    EXPECT_FALSE(linkArrow({0, 0}, {17, 0}, 100));
    EXPECT_TRUE(linkArrow({0, 0}, {18, 0}, 100));
    EXPECT_FALSE(linkArrow({0, 0}, {100, 0}, 10));
    EXPECT_FALSE(linkArrow({4, 4}, {4, 4}, 200));
}

TEST(DefinitionDefaults, NewAndLoadedDefinitionsHoldWhatTheEditorsShow)
{
    const Tfon1 fon = newFon("трава");
    EXPECT_EQ(fon.name, "трава");
    EXPECT_EQ(fon.tileCols, 1);
    EXPECT_EQ(fon.mapRows, 1);
    EXPECT_EQ(fon.layer, 1);
    EXPECT_EQ(fon.propValues[5], "0");
    EXPECT_EQ(fon.propValues[6], "");
    EXPECT_EQ(tileWidth(fon), 0);

    const Tactive1 active = newActive("герой");
    EXPECT_EQ(active.frameCount, 2);
    EXPECT_EQ(active.moveSpeed, 1);
    EXPECT_EQ(active.propValues[1], "0");

    // Loaded values are kept where the editors can show them; only missing ones are set.
    Tfon1 loaded;
    loaded.tileCols = 30;
    loaded.tileRows = 0;
    loaded.tilesWidth = 100;
    loaded.tilesHeight = 50;
    loaded.propValues[2] = "2*3";
    normaliseDefinition(loaded);
    EXPECT_EQ(loaded.tileCols, 30);
    EXPECT_EQ(loaded.tileRows, 1);
    EXPECT_EQ(loaded.propValues[1], "0");
    EXPECT_EQ(loaded.propValues[2], "2*3");
    EXPECT_EQ(tileWidth(loaded), 3); // 100 / 30 = 3.33
    EXPECT_EQ(tileHeight(loaded), 50);
    loaded.tileCols = 8;
    loaded.tilesWidth = 100;
    EXPECT_EQ(tileWidth(loaded), 12); // 12.5 rounds to even
}

namespace {

// A picture whose every pixel tells where it is: red x, green y.
Picture coordinatePicture(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, makeColour(x, y, 1));
    return picture;
}

} // namespace

TEST(Thumbnail, FitsByTheLongerSideWithACentredBandAndSamplesRoundedHalfToEven)
{
    struct Case
    {
        int width;
        int height;
        // The band: first and one-past-last column (fitted to the height) or row.
        int bandStart;
        int bandEnd;
        // A probe inside the band: the thumbnail pixel and the picture pixel it shows.
        int x, y, sourceX, sourceY;
    };
    const Case cases[] = {
        {200, 100, 10, 30, 13, 10, 65, 0}, // rows 10..29; 13 × 5 = 65
        {200, 100, 10, 30, 8, 29, 40, 95}, // 19 × 5
        {30, 60, 10, 30, 11, 3, 2, 4},     // columns 10..29; 1.5 -> 2, 4.5 -> 4
        {30, 60, 10, 30, 29, 39, 28, 58},  // 28.5 -> 28, 58.5 -> 58
        {1, 1, 0, 40, 21, 21, 0, 0},       // Round(21/40) = 1 lies past the edge
        {4000, 10, 20, 20, 0, 0, 0, 0},    // a band of Round(0.1) = 0 rows
        {40, 40, 0, 40, 39, 20, 39, 20},   // one to one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Picture picture = coordinatePicture(c.width, c.height);
        const Picture shown = thumbnail(picture, c.width, c.height, fonThumbnailFill);
        ASSERT_EQ(shown.width(), 40);
        ASSERT_EQ(shown.height(), 40);
        const bool columns = c.width < c.height;
        for (int i = 0; i < 40; ++i) {
            const bool inBand = i >= c.bandStart && i < c.bandEnd;
            const std::uint32_t pixel = columns ? shown.pixel(i, 7) : shown.pixel(7, i);
            EXPECT_EQ(pixel != fonThumbnailFill, inBand) << "line " << i;
        }
        if (c.bandEnd > c.bandStart) {
            EXPECT_EQ(shown.pixel(c.x, c.y), makeColour(c.sourceX, c.sourceY, 1));
        }
    }
}

TEST(Thumbnail, DefinitionsWithoutAPictureArePlainInTheirKindsColour)
{
    Tfon1 fon;
    Tactive1 active;
    EXPECT_EQ(thumbnailOf(fon), Picture(40, 40, fonThumbnailFill));
    EXPECT_EQ(thumbnailOf(active), Picture(40, 40, activeThumbnailFill));
    EXPECT_EQ(fonThumbnailFill, makeColour(0, 255, 255));

    // The stored size rules, not the picture's: a 1 × 1 picture stored as 200 × 100 is read
    // from its only pixel across the band.
    active.preview = Picture(1, 1, makeColour(9, 9, 9));
    active.previewWidth = 200;
    active.previewHeight = 100;
    const Picture shown = thumbnailOf(active);
    EXPECT_EQ(shown.pixel(0, 9), activeThumbnailFill);
    EXPECT_EQ(shown.pixel(39, 29), makeColour(9, 9, 9));
    EXPECT_EQ(shown.pixel(39, 30), activeThumbnailFill);
}

TEST(DefinitionUse, CountsLevelsPlacingItAndEventsWithItsActions)
{
    Project project;
    project.levelCount = 3;
    project.levelFon[1].fonPlacedCount = 2;
    project.fonPlaced[1][1].object = 2;
    project.fonPlaced[1][2].object = 2;
    project.levelFon[3].fonPlacedCount = 1;
    project.fonPlaced[3][1].object = 2;
    // Beyond the count: not placed.
    project.fonPlaced[2][1].object = 2;
    project.levelActive[2].activePlacedCount = 1;
    project.activePlaced[2][1].object = 2;
    project.eventCount = 2;
    project.events[1].fonActCount[2] = 3;
    project.events[2].actActCount[2] = 1;
    project.events[2].fonActCount[1] = 1;

    EXPECT_EQ(useOf(project, ObjectKind::Fon, 2), (DefinitionUse{2, 1}));
    EXPECT_EQ(useOf(project, ObjectKind::Active, 2), (DefinitionUse{1, 1}));
    EXPECT_EQ(useOf(project, ObjectKind::Fon, 1), (DefinitionUse{0, 1}));
    EXPECT_EQ(useOf(project, ObjectKind::Fon, maxDefinitions), (DefinitionUse{0, 0}));
}
