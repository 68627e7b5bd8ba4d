#include "editing/canvasgeometry.h"
#include "editing/definitiondefaults.h"
#include "editing/definitionuse.h"
#include "editing/thumbnail.h"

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
