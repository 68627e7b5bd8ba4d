/*
 * Builds game projects in memory for the tests. newGameProject makes the levels, and addFon and
 * addActive fill the newest background or active definition from a compact description and return
 * its number. The placement, control, path and animation helpers write into the per-level tables
 * by those numbers, so a definition must be added before it is placed or animated. Events are put
 * together from catalogue items through item, addEvent, addCondition and the three action helpers.
 * expression gives the builder's text and code for an item's values.
 */
#include "gameproject.h"

#include "base/error.h"
#include "base/rounding.h"
#include "events/expressionbuilder.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/projectstate.h"

namespace zor::game {
namespace {

// Maps a character of a map row to a tile number: '1' to '9' give 1 to 9, and 'a' to 'z' give 10
// to 35, so 'c' is 12. Any other character, such as '.', gives 0, an empty cell.
int tileOf(char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return 10 + c - 'a';
    return 0;
}

// The picture of a whole map, as the background editor renders it.
Picture renderMap(const Tfon1 &f, int tileWidth, int tileHeight)
{
    // The map starts white, so empty cells and pixels outside the tile sheet stay white.
    Picture map(f.mapCols * tileWidth, f.mapRows * tileHeight, makeColour(255, 255, 255));
    // Cells are numbered from 1, as addFon fills them.
    for (int r = 1; r <= f.mapRows; ++r) {
        for (int c = 1; c <= f.mapCols; ++c) {
            const int tile = f.cells[r][c];
            if (tile == 0)
                continue;
            // Tile numbers run along the sheet's rows from 1. With tileCols 2 and 16-pixel tiles,
            // tile 2 is taken from (16, 0) and tile 3 from (0, 16).
            const int sx = (tile - 1) % f.tileCols * tileWidth;
            const int sy = (tile - 1) / f.tileCols * tileHeight;
            for (int y = 0; y < tileHeight; ++y) {
                for (int x = 0; x < tileWidth; ++x) {
                    // Source pixels past the sheet's edge are skipped and leave white. This
                    // happens for a tile number larger than the sheet holds, or for a rounded tile
                    // size.
                    if (f.tilesPicture.contains(sx + x, sy + y))
                        map.setPixel((c - 1) * tileWidth + x, (r - 1) * tileHeight + y,
                                     f.tilesPicture.pixel(sx + x, sy + y));
                }
            }
        }
    }
    return map;
}

} // namespace

std::unique_ptr<Project> newGameProject(int levels)
{
    auto project = std::make_unique<Project>();
    // Startup values are applied before any level is created, with /tmp as the folder given.
    applyStartupValues(*project, "/tmp");
    project->midletName = "Game";
    for (int level = 1; level <= levels; ++level) {
        createLevel(*project, "Level " + std::to_string(level));
        // Each level is 240 x 320, the default Phone's screen.
        project->levelWidth[level] = 240;
        project->levelHeight[level] = 320;
    }
    return project;
}

int addFon(Project &project, const FonDefinition &definition)
{
    createFon(project, definition.name);
    // The new background is taken as the last one, numbered fonCount once createFon has run.
    const int number = project.fonCount;
    Tfon1 &f = project.fonObjects[number];
    f.tileCols = definition.tileCols;
    f.tileRows = definition.tileRows;
    f.mapRows = int(definition.map.size());
    f.mapCols = 0;
    // The map is as wide as its longest row; shorter rows are padded with empty cells below.
    for (const std::string &row : definition.map)
        f.mapCols = std::max(f.mapCols, int(row.size()));
    // Checked before any cell is written.
    if (f.mapRows > maxMapSize || f.mapCols > maxMapSize)
        throw Error("a map of " + definition.name + " is larger than 100 x 100 cells");
    for (int r = 1; r <= f.mapRows; ++r) {
        const std::string &row = definition.map[size_t(r - 1)];
        for (int c = 1; c <= f.mapCols; ++c)
            f.cells[r][c] = c <= int(row.size()) ? tileOf(row[size_t(c - 1)]) : 0;
    }
    f.fonKind = definition.kind;
    f.layer = 1;
    f.tilesPicture = definition.tiles;
    f.tilesWidth = definition.tiles.width();
    f.tilesHeight = definition.tiles.height();
    // Tile size is the sheet's size divided by the tile columns and rows, rounded: a 32 x 16 sheet
    // with 2 columns and 1 row gives 16 x 16 tiles.
    const int tileWidth = rnd(double(f.tilesWidth) / f.tileCols);
    const int tileHeight = rnd(double(f.tilesHeight) / f.tileRows);
    // Rendering needs the cells, tile counts and sheet, so it comes after they are all set.
    f.mapPicture = renderMap(f, tileWidth, tileHeight);
    f.mapWidth = f.mapPicture.width();
    f.mapHeight = f.mapPicture.height();
    f.transparent = definition.transparent ? 1 : 0;
    // Every property slot from 1 to propertyCount starts at "0".
    for (int s = 1; s <= propertyCount; ++s)
        f.propValues[s] = "0";
    return number;
}

int addActive(Project &project, const ActiveDefinition &definition)
{
    createActive(project, definition.name);
    const int number = project.activeCount;
    Tactive1 &a = project.activeObjects[number];
    a.sheet = definition.sheet;
    a.sheetWidth = definition.sheet.width();
    a.sheetHeight = definition.sheet.height();
    a.frameCount = definition.frameCount;
    // Frames lie side by side: a 36 x 14 sheet with 3 frames gives 12 x 14 frames.
    a.frameWidth = rnd(double(a.sheetWidth) / a.frameCount);
    a.frameHeight = a.sheetHeight;
    // The preview is the first frame, copied pixel by pixel from the sheet's left edge.
    a.preview = Picture(a.frameWidth, a.frameHeight);
    for (int y = 0; y < a.frameHeight; ++y) {
        for (int x = 0; x < a.frameWidth; ++x)
            a.preview.setPixel(x, y, a.sheet.pixel(x, y));
    }
    a.previewWidth = a.frameWidth;
    a.previewHeight = a.frameHeight;
    a.moveSpeed = definition.speed;
    a.accel = definition.accel;
    a.braking = definition.braking;
    a.layer = 1;
    a.transparent = definition.transparent ? 1 : 0;
    // Given properties fill slots from 1 in order. Slots beyond them get "0", and properties past
    // propertyCount are ignored.
    for (int s = 1; s <= propertyCount; ++s)
        a.propValues[s] =
            size_t(s) <= definition.properties.size() ? definition.properties[size_t(s - 1)] : "0";
    return number;
}

void setAnimation(Project &project, int object, int kind, int direction,
                  const std::vector<int> &frames)
{
    Tactive1 &a = project.activeObjects[object];
    // Slots past the given frames are set to 0, so a shorter list clears frames left by an earlier
    // call. Frames beyond animSlots are dropped.
    for (int slot = 1; slot <= animSlots; ++slot)
        a.anim[slot][direction][kind] =
            size_t(slot) <= frames.size() ? frames[size_t(slot - 1)] : 0;
}

void setAnimation(Project &project, int object, int kind, const std::vector<int> &frames)
{
    // Sets the same frames for every direction from 1 to animDirections.
    for (int direction = 1; direction <= animDirections; ++direction)
        setAnimation(project, object, kind, direction, frames);
}

void placeFon(Project &project, int level, int object, int x, int y)
{
    // Placements are counted from 1; the count is raised first, so the new count is the new
    // placement's number.
    const int k = ++project.levelFon[level].fonPlacedCount;
    const Tfon1 &f = project.fonObjects[object];
    // After the position, definition number and name, a placed background records the tile size as
    // addFon computes it.
    project.fonPlaced[level][k] = {x,
                                   y,
                                   object,
                                   f.name,
                                   rnd(double(f.tilesWidth) / f.tileCols),
                                   rnd(double(f.tilesHeight) / f.tileRows)};
}

void placeActive(Project &project, int level, int object, int x, int y)
{
    const int k = ++project.levelActive[level].activePlacedCount;
    const Tactive1 &a = project.activeObjects[object];
    // A placed object records its definition's preview size.
    project.activePlaced[level][k] = {x, y, object, a.name, a.previewWidth, a.previewHeight};
}

void setControl(Project &project, int level, int object, int controlKind)
{
    project.levelActive[level].controlKind[object] = controlKind;
}

void setPath(Project &project, int level, int path, const std::vector<PathPoint> &points)
{
    Trajectory &t = project.paths[level][path];
    // Points are numbered from 1. dirA to dirC hold up to three following points, 0 where fewer
    // are given; further entries are ignored.
    t.pointCount = int(points.size());
    for (int n = 1; n <= t.pointCount; ++n) {
        const PathPoint &p = points[size_t(n - 1)];
        t.points[n] = {p.x, p.y};
        const auto next = [&](size_t i) { return i < p.next.size() ? p.next[i] : 0; };
        t.dirA[n] = next(0);
        t.dirB[n] = next(1);
        t.dirC[n] = next(2);
    }
}

EventItem item(CatalogueMenu menu, const std::vector<std::string> &path, const ItemValues &values)
{
    // Looks up the catalogue entry by its menu and path of texts, then fills its texts from the
    // values.
    return itemTexts(catalogueEntry(menu, path), values);
}

int addEvent(Project &project, const EventItem &condition)
{
    // Calls perevod in ChooserMode::New with 0 for the event; what it returns is the number that
    // addCondition and the action helpers take as `event`.
    return perevod(project, ChooserMode::New, 0, condition);
}

void addCondition(Project &project, int event, const EventItem &condition)
{
    // Calls perevod in ChooserMode::Dob with the event's number, for every condition after an
    // event's first.
    perevod(project, ChooserMode::Dob, event, condition);
}

void addGeneralAction(Project &project, int event, int column, const EventItem &action)
{
    // Each action helper passes metka the event and a column of its own kind, with false for the
    // last flag. A general column takes a column number; a background or active column takes the
    // object's number.
    metka(project, {event, ColumnKind::General, column}, action, false);
}

void addFonAction(Project &project, int event, int object, const EventItem &action)
{
    metka(project, {event, ColumnKind::Fon, object}, action, false);
}

void addActiveAction(Project &project, int event, int object, const EventItem &action)
{
    metka(project, {event, ColumnKind::Active, object}, action, false);
}

ItemValues expression(BuilderMode mode, const std::string &field1, const std::string &op,
                      const std::string &field2, int globalNumber)
{
    const BuilderModeInfo &shown = builderModeInfo(mode);
    ExpressionBuilder builder(mode);
    // Field 1 is typed only when the mode shows it; field 2 is always typed.
    if (shown.showsField1) {
        builder.activateField(1);
        builder.type(field1);
    }
    builder.activateField(2);
    builder.type(field2);
    builder.setGlobalNumber(globalNumber);
    // The operator is reset first. An op that matches no operator's Java text, or a mode that
    // shows no operator, leaves noOperator; if several match, the last one wins.
    builder.setOperator(ExpressionBuilder::noOperator);
    const std::span<const BuilderOperator> operators = builderOperators();
    for (size_t i = 0; shown.showsOperator && i < operators.size(); ++i) {
        if (op == operators[i].java)
            builder.setOperator(int(i));
    }
    const BuilderResult result = builder.confirm();
    // Any skipped token throws, naming the first such token, so a test cannot pass with part of
    // its expression dropped.
    if (!result.skipped.empty())
        throw Error("the expression builder skipped \"" + result.skipped.front() + "\"");
    ItemValues values;
    // The shown text goes to d and the code to j.
    values.d = result.text;
    values.j = result.code;
    return values;
}

Picture solid(int width, int height, std::uint32_t colour)
{
    return Picture(width, height, colour);
}

Picture strip(int frameWidth, int frameHeight, const std::vector<std::uint32_t> &colours)
{
    // Frames lie side by side, one colour each: strip(16, 16, {blue, green}) is 32 x 16, blue then
    // green.
    Picture picture(frameWidth * int(colours.size()), frameHeight);
    for (size_t f = 0; f < colours.size(); ++f) {
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < frameWidth; ++x)
                picture.setPixel(int(f) * frameWidth + x, y, colours[f]);
        }
    }
    return picture;
}

} // namespace zor::game
