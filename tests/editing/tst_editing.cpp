#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"

#include <gtest/gtest.h>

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
