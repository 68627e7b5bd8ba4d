/*
 * Saves and loads a project as a text file with one value per line, where position gives each
 * value its meaning. saveProject first checks counts and picture sizes. It then writes the
 * definitions, events, per-level placements, the levels list, MIDlet fields, group names, event
 * groups and trajectories, in that order, and commits. ProjectReader reads the same order back,
 * checking each count, size and marker line as it reaches it, and refuses any non-blank text after
 * the last trajectory. loadProject reads into a copy, so the caller's project changes only on
 * success.
 */
#include "projectfile.h"

#include "base/error.h"
#include "base/filelimits.h"
#include "base/linefile.h"
#include "base/messages.h"
#include "base/rounding.h"
#include "base/version.h"
#include "validation.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zor {
namespace {

// Writes (width+1)×(height+1) values with x as the outer loop, so the file holds whole columns one
// after another. For width 2 and height 1 that is 3 columns of 2 values, 6 lines.
void writePicture(LineWriter &out, const Picture &picture, int width, int height)
{
    for (int x = 0; x <= width; ++x) {
        for (int y = 0; y <= height; ++y) {
            // Pixels outside the picture, the extra column and row among them, read as -1.
            out.writeInt(picture.contains(x, y) ? std::int32_t(picture.pixel(x, y)) : -1);
        }
    }
}

// Only the first propertyCount (5) of the 10 name/value slots are written, each as a name line
// followed by its value line.
void writeProperties(LineWriter &out, const Table<std::string, 1, 10> &names,
                     const Table<std::string, 1, 10> &values)
{
    for (int k = 1; k <= propertyCount; ++k) {
        out.writeText(names[k]);
        out.writeText(values[k]);
    }
}

// The count line comes first and bounds the text/code pairs after it. The reader checks it against
// maxActions, so a count above 50 here yields a file that the reader refuses.
void writeActionList(LineWriter &out, int count, const ActionTexts &texts, const ActionTexts &codes)
{
    out.writeInt(count);
    for (int k = 1; k <= count; ++k) {
        out.writeText(texts[k]);
        out.writeText(codes[k]);
    }
}

// Accepts 0..capacity inclusive and otherwise throws an Error naming the value and that range.
void checkCount(const char *what, int count, int capacity)
{
    if (count < 0 || count > capacity)
        throw Error(message(Msg::CannotSaveValue, what, count, 0, capacity));
}

// A file is written only with pictures the reader takes back.
void checkPicture(const char *widthWhat, int width, const char *heightWhat, int height)
{
    checkCount(widthWhat, width, maxPictureSide);
    checkCount(heightWhat, height, maxPictureSide);
    // Both sides have already passed their own 0..maxPictureSide limits before this combined test,
    // the same one the reader applies.
    if (!pictureSizeAllowed(width, height))
        throw Error(pictureSizeMessage(width, height));
}

// Runs before the writer is opened, so a project failing any of these checks throws before output
// starts. Only definitions up to each count are checked; placement and trajectory counts are
// checked later, as each level is written.
void checkProject(const Project &p)
{
    checkCount("число фоновых объектов", p.fonCount, maxDefinitions);
    checkCount("число активных объектов", p.activeCount, maxDefinitions);
    checkCount("число текстовых объектов", p.textCount, maxActionObjects);
    checkCount("число событий", p.eventCount, maxEvents);
    checkCount("число уровней", p.levelCount, maxLevels);
    for (int i = 1; i <= p.fonCount; ++i) {
        const Tfon1 &f = p.fonObjects[i];
        checkCount("ширина карты в клетках", f.mapCols, maxMapSize);
        checkCount("высота карты в клетках", f.mapRows, maxMapSize);
        checkPicture("ширина картинки карты", f.mapWidth, "высота картинки карты", f.mapHeight);
        checkPicture("ширина набора плиток", f.tilesWidth, "высота набора плиток", f.tilesHeight);
    }
    for (int i = 1; i <= p.activeCount; ++i) {
        const Tactive1 &a = p.activeObjects[i];
        checkPicture("ширина миниатюры", a.previewWidth, "высота миниатюры", a.previewHeight);
        checkPicture("ширина ленты кадров", a.sheetWidth, "высота ленты кадров", a.sheetHeight);
    }
}

} // namespace

void saveProject(const Project &p, const std::filesystem::path &file)
{
    checkProject(p);
    LineWriter out(file);

    // Each background definition holds its name, kind, tile grid and map size, then
    // mapRows×mapCols cell numbers row by row; a 3-row, 2-column map gives 6 cell lines.
    out.writeInt(p.fonCount);
    for (int i = 1; i <= p.fonCount; ++i) {
        const Tfon1 &f = p.fonObjects[i];
        out.writeText(f.name);
        out.writeInt(f.fonKind);
        out.writeInt(f.tileCols);
        out.writeInt(f.tileRows);
        out.writeInt(f.mapCols);
        out.writeInt(f.mapRows);
        for (int row = 1; row <= f.mapRows; ++row) {
            for (int column = 1; column <= f.mapCols; ++column)
                out.writeInt(f.cells[row][column]);
        }
        // The kind is written a second time here, and the reader keeps this later copy.
        out.writeInt(f.fonKind);
        out.writeInt(f.mapWidth);
        out.writeInt(f.mapHeight);
        writePicture(out, f.mapPicture, f.mapWidth, f.mapHeight);
        out.writeInt(f.tilesWidth);
        out.writeInt(f.tilesHeight);
        writePicture(out, f.tilesPicture, f.tilesWidth, f.tilesHeight);
        out.writeInt(f.transparent);
        out.writeInt(f.layer);
        writeProperties(out, f.propNames, f.propValues);
    }

    out.writeInt(p.activeCount);
    for (int i = 1; i <= p.activeCount; ++i) {
        const Tactive1 &a = p.activeObjects[i];
        out.writeText(a.name);
        out.writeText(a.extraText);
        out.writeInt(a.frameCount);
        out.writeInt(a.frameWidth);
        out.writeInt(a.frameHeight);
        // The animation table is 6×8×15 = 720 frame numbers, with the slot outermost and the kind
        // innermost.
        for (int slot = 1; slot <= animSlots; ++slot) {
            for (int direction = 1; direction <= animDirections; ++direction) {
                for (int kind = 1; kind <= animKinds; ++kind)
                    out.writeInt(a.anim[slot][direction][kind]);
            }
        }
        out.writeInt(a.reserved2);
        out.writeInt(a.moveSpeed);
        out.writeInt(a.accel);
        out.writeInt(a.braking);
        out.writeInt(a.reserved1);
        out.writeInt(a.previewWidth);
        out.writeInt(a.previewHeight);
        writePicture(out, a.preview, a.previewWidth, a.previewHeight);
        out.writeInt(a.sheetWidth);
        out.writeInt(a.sheetHeight);
        writePicture(out, a.sheet, a.sheetWidth, a.sheetHeight);
        out.writeInt(a.transparent);
        out.writeInt(a.layer);
        writeProperties(out, a.propNames, a.propValues);
    }

    // Each event holds its condition code before its text, then the four general columns, then one
    // list per background object, per active object and per text object, in that order.
    out.writeInt(p.eventCount);
    for (int e = 1; e <= p.eventCount; ++e) {
        const TEvent &event = p.events[e];
        out.writeText(event.condCode);
        out.writeText(event.condText);
        out.writeText(event.eventExtra);
        for (int g = 1; g <= generalColumns; ++g)
            writeActionList(out, event.generalCount[g], event.generalText[g], event.generalCode[g]);
        // Objects numbered above maxActionObjects (30) have no lists in memory, but each still
        // gets a lone "0" count so the reader stays in step. With 35 backgrounds, objects 31..35
        // add five "0" lines.
        for (int o = 1; o <= p.fonCount; ++o) {
            if (o <= maxActionObjects)
                writeActionList(out, event.fonActCount[o], event.fonText[o], event.fonCode[o]);
            else
                out.writeInt(0);
        }
        for (int o = 1; o <= p.activeCount; ++o) {
            if (o <= maxActionObjects)
                writeActionList(out, event.actActCount[o], event.actText[o], event.actCode[o]);
            else
                out.writeInt(0);
        }
        // No text-object count is written anywhere in the file; the reader takes the number of
        // these lists from the count its own project already holds.
        for (int o = 1; o <= p.textCount; ++o)
            writeActionList(out, event.textActCount[o], event.textText[o], event.textCode[o]);
    }

    out.writeInt(p.levelCount);
    for (int level = 1; level <= p.levelCount; ++level) {
        // Placement counts are checked here rather than in checkProject, so a bad count throws
        // after earlier sections were written and commit() is never reached.
        const int fonPlaced = p.levelFon[level].fonPlacedCount;
        checkCount("число размещённых фоновых объектов", fonPlaced, maxPlacements);
        out.writeInt(fonPlaced);
        // The marker sits between the placement count and the placements, and the reader requires
        // it there.
        out.writeRaw("fon_ob");
        for (int k = 1; k <= fonPlaced; ++k) {
            const Tfon2 &placed = p.fonPlaced[level][k];
            out.writeInt(placed.x);
            out.writeInt(placed.y);
            out.writeInt(placed.object);
            out.writeText(placed.label);
            out.writeInt(placed.tileW);
            out.writeInt(placed.tileH);
            // The tile height goes out twice; the reader keeps the first copy and discards the
            // second.
            out.writeInt(placed.tileH);
        }
        const Tactive &header = p.levelActive[level];
        checkCount("число размещённых активных объектов", header.activePlacedCount, maxPlacements);
        out.writeInt(header.activePlacedCount);
        // One control kind is written per placed index 1..count, before the marker line and before
        // the placements themselves.
        for (int k = 1; k <= header.activePlacedCount; ++k)
            out.writeInt(header.controlKind[k]);
        out.writeRaw("active_ob");
        for (int k = 1; k <= header.activePlacedCount; ++k) {
            const Tactive2 &placed = p.activePlaced[level][k];
            out.writeInt(placed.x);
            out.writeInt(placed.y);
            out.writeInt(placed.object);
            out.writeText(placed.label);
            out.writeInt(placed.width);
            out.writeInt(placed.height);
        }
        // The single background colour is repeated once per level, and reading keeps the value
        // from the last level.
        out.writeInt(std::int32_t(p.bgColor));
    }
    // The levels list comes after all per-level placement blocks, with four lines per level.
    for (int level = 1; level <= p.levelCount; ++level) {
        out.writeText(p.levelNames[level]);
        out.writeInt(p.levelWidth[level]);
        out.writeInt(p.levelHeight[level]);
        out.writeText(p.levelExtra[level]);
    }

    out.writeText(p.midletName);
    out.writeText(p.midletVendor);
    out.writeText(p.midletVersion);
    out.writeText(p.midletIcon);
    for (int g = 1; g <= groupCount; ++g)
        out.writeText(p.groupNames[g]);
    // One group number per event is written here, after the group names rather than inside each
    // event's block.
    for (int e = 1; e <= p.eventCount; ++e)
        out.writeInt(p.events[e].group);
    // Only trajectory slots 1..20 of each level are stored, each as its point count followed by
    // five lines per point. Slot 0 and slots 21..100 are not saved.
    for (int level = 1; level <= p.levelCount; ++level) {
        for (int t = 1; t <= persistedPaths; ++t) {
            const Trajectory &path = p.paths[level][t];
            checkCount("число точек траектории", path.pointCount, maxPoints);
            out.writeInt(path.pointCount);
            for (int point = 1; point <= path.pointCount; ++point) {
                out.writeInt(path.points[point].x);
                out.writeInt(path.points[point].y);
                out.writeInt(path.dirA[point]);
                out.writeInt(path.dirB[point]);
                out.writeInt(path.dirC[point]);
            }
        }
    }
    out.commit();
}

namespace {

// Reads one project file in the order that saveProject writes it. The line reader is its only
// state; each helper consumes lines from it and reports problems through in.fail, with a caption
// of what was expected.
class ProjectReader
{
public:
    explicit ProjectReader(const std::filesystem::path &file)
        : in(file)
    {}

    void read(Project &p);

private:
    // Counts and sizes bound what is allocated and read after them: each is checked against
    // its limit on its own, as soon as it is read.
    int count(const char *what, int capacity) { return inRange(what, in.nextInt(what), capacity); }

    int size(const char *what) { return count(what, maxPictureSide); }

    // The range is 0..capacity inclusive, and the message carries both bounds and the value found.
    int inRange(const char *what, int value, int capacity)
    {
        if (value < 0 || value > capacity)
            in.fail(message(Msg::ExpectedValueInRange, what, 0, capacity, value));
        return value;
    }

    void marker(const char *expected)
    {
        // The raw line must equal the marker exactly; no number or text conversion is applied.
        const std::string_view line = in.nextRaw(std::string("строка-метка \"") + expected + "\"");
        if (line != expected)
            in.fail(message(Msg::ExpectedMarkerLine, expected, quotedLine(line)));
    }

    Picture picture(int &width, int &height, const char *widthWhat, const char *heightWhat,
                    const char *what);
    void properties(Table<std::string, 1, 10> &names, Table<std::string, 1, 10> &values);
    void actionList(int &count, ActionTexts &texts, ActionTexts &codes);
    void skipActionList();
    void expectEnd();

    LineReader in;
};

// Reads a picture's width, height and pixels. Each side is checked as it is read, then the
// whole picture and the lines it takes, before room is made for it.
Picture ProjectReader::picture(int &width, int &height, const char *widthWhat,
                               const char *heightWhat, const char *what)
{
    width = size(widthWhat);
    height = size(heightWhat);
    if (!pictureSizeAllowed(width, height))
        in.fail(pictureSizeMessage(width, height));
    // The file holds an extra column and row of values outside the picture.
    const size_t column = size_t(height) + 1;
    const size_t columnsInFile = size_t(width) + 1;
    in.expectNumberLines(columnsInFile * column, what);
    Picture result(width, height);
    // The file goes column by column; a band of columns is read at once and then stored
    // row by row, so that the picture is written along its rows.
    constexpr size_t band = 16;
    // Holds one band: up to 16 columns of height+1 values each.
    std::vector<int> values(band * column);
    for (size_t x0 = 0; x0 < columnsInFile; x0 += band) {
        const size_t columns = std::min(band, columnsInFile - x0);
        // With width 20 and height 3, column is 4 and columnsInFile is 21. The first band reads 64
        // values for x 0..15. The second reads the 5 remaining columns (20 values), of which
        // inPicture keeps 4, dropping the extra column x=20.
        in.nextInts(values.data(), columns * column, "цвет точки");
        // The inner min keeps the subtraction from wrapping once x0 passes width. With width 16,
        // the last band starts at x0 16, holds only the extra column, and stores nothing.
        const size_t inPicture = std::min(columns, size_t(width) - std::min(size_t(width), x0));
        // y stops below height, so the extra value at the end of each column is read but never
        // stored.
        for (size_t y = 0; y < size_t(height); ++y) {
            std::uint32_t *row = result.writableRow(int(y)) + x0;
            for (size_t i = 0; i < inPicture; ++i)
                row[i] = std::uint32_t(values[i * column + y]);
        }
    }
    return result;
}

// Fills slots 1..5 only; slots 6..10 keep what they held.
void ProjectReader::properties(Table<std::string, 1, 10> &names, Table<std::string, 1, 10> &values)
{
    for (int k = 1; k <= propertyCount; ++k) {
        names[k] = in.nextText("имя свойства");
        values[k] = in.nextText("значение свойства");
    }
}

// Reads a count of 0..50, then that many text/code pairs, text first, into entries 1..count; later
// entries keep their contents.
void ProjectReader::actionList(int &count, ActionTexts &texts, ActionTexts &codes)
{
    count = this->count("число действий", maxActions);
    for (int k = 1; k <= count; ++k) {
        texts[k] = in.nextText("текст действия");
        codes[k] = in.nextText("код действия");
    }
}

// Whatever follows the last path was written by a later version of the program, which starts
// its additions with a line naming itself ("ZOR Studio 0.2"), or by something else: either way
// this version would lose it, so the file is refused rather than half read. Blank lines are
// left over from editing by hand.
void ProjectReader::expectEnd()
{
    // A trailing CR is dropped before the blank test, so a line of spaces ending in CR still
    // counts as blank. The first other line fails: with the later-version message if it starts
    // with the mark, quoting what follows it, and otherwise with the text-after-end message.
    constexpr std::string_view writerMark = "ZOR Studio ";
    while (!in.atEnd()) {
        std::string_view line = in.nextRaw("конец файла");
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (line.starts_with(writerMark))
            in.fail(message(Msg::ProjectFromLaterVersion,
                            quotedLine(line.substr(writerMark.size())), programVersion()));
        in.fail(message(Msg::ProjectTextAfterEnd, quotedLine(line)));
    }
}

// Objects above those that carry actions have no lists; a file may still hold some.
void ProjectReader::skipActionList()
{
    // Reads the count, then skips 2×count lines without interpreting them; a count of 3 skips 6
    // lines.
    const int actions = count("число действий", maxActions);
    for (int k = 1; k <= 2 * actions; ++k)
        in.nextRaw("текст или код действия");
}

void ProjectReader::read(Project &p)
{
    // Each count read here sets how many of the following blocks are read. Definitions are filled
    // in place, so rows past the count keep their earlier contents.
    p.fonCount = count("число фоновых объектов", maxDefinitions);
    for (int i = 1; i <= p.fonCount; ++i) {
        Tfon1 &f = p.fonObjects[i];
        f.name = in.nextText("имя фонового объекта");
        f.fonKind = in.nextInt("вид фона");
        f.tileCols = in.nextInt("число столбцов плиток");
        f.tileRows = in.nextInt("число строк плиток");
        f.mapCols = count("ширина карты в клетках", maxMapSize);
        f.mapRows = count("высота карты в клетках", maxMapSize);
        for (int row = 1; row <= f.mapRows; ++row) {
            for (int column = 1; column <= f.mapCols; ++column)
                f.cells[row][column] = in.nextInt("клетка карты");
        }
        // Overwrites the kind read above with the file's second copy.
        f.fonKind = in.nextInt("вид фона");
        // picture() sets the width and height fields through the references before it reads any
        // pixels.
        f.mapPicture = picture(f.mapWidth, f.mapHeight, "ширина картинки карты",
                               "высота картинки карты", "картинка карты");
        f.tilesPicture = picture(f.tilesWidth, f.tilesHeight, "ширина набора плиток",
                                 "высота набора плиток", "набор плиток");
        f.transparent = in.nextInt("признак прозрачности");
        f.layer = in.nextInt("слой");
        properties(f.propNames, f.propValues);
    }

    p.activeCount = count("число активных объектов", maxDefinitions);
    for (int i = 1; i <= p.activeCount; ++i) {
        Tactive1 &a = p.activeObjects[i];
        a.name = in.nextText("имя активного объекта");
        a.extraText = in.nextText("второй текст активного объекта");
        a.frameCount = in.nextInt("число кадров");
        a.frameWidth = in.nextInt("ширина кадра");
        a.frameHeight = in.nextInt("высота кадра");
        for (int slot = 1; slot <= animSlots; ++slot) {
            for (int direction = 1; direction <= animDirections; ++direction) {
                for (int kind = 1; kind <= animKinds; ++kind)
                    a.anim[slot][direction][kind] = in.nextInt("кадр анимации");
            }
        }
        a.reserved2 = in.nextInt("запасное число");
        a.moveSpeed = in.nextInt("скорость движения");
        a.accel = in.nextInt("ускорение");
        a.braking = in.nextInt("торможение");
        a.reserved1 = in.nextInt("запасное число");
        a.preview = picture(a.previewWidth, a.previewHeight, "ширина миниатюры", "высота миниатюры",
                            "миниатюра");
        a.sheet = picture(a.sheetWidth, a.sheetHeight, "ширина ленты кадров", "высота ленты кадров",
                          "лента кадров");
        a.transparent = in.nextInt("признак прозрачности");
        a.layer = in.nextInt("слой");
        properties(a.propNames, a.propValues);
    }

    // The background and active lists in each event follow the definition counts just read, so
    // those sections must be read first.
    p.eventCount = count("число событий", maxEvents);
    for (int e = 1; e <= p.eventCount; ++e) {
        TEvent &event = p.events[e];
        event.condCode = in.nextText("код условия");
        event.condText = in.nextText("текст условия");
        event.eventExtra = in.nextText("метка события");
        for (int g = 1; g <= generalColumns; ++g)
            actionList(event.generalCount[g], event.generalText[g], event.generalCode[g]);
        for (int o = 1; o <= p.fonCount; ++o) {
            if (o <= maxActionObjects)
                actionList(event.fonActCount[o], event.fonText[o], event.fonCode[o]);
            else
                skipActionList();
        }
        for (int o = 1; o <= p.activeCount; ++o) {
            if (o <= maxActionObjects)
                actionList(event.actActCount[o], event.actText[o], event.actCode[o]);
            else
                skipActionList();
        }
        // Uses p.textCount as it stood before reading, since the file holds no such count.
        for (int o = 1; o <= p.textCount; ++o)
            actionList(event.textActCount[o], event.textText[o], event.textCode[o]);
    }

    p.levelCount = count("число уровней", maxLevels);
    for (int level = 1; level <= p.levelCount; ++level) {
        Tfon &fonHeader = p.levelFon[level];
        fonHeader.fonPlacedCount = count("число размещённых фоновых объектов", maxPlacements);
        marker("fon_ob");
        for (int k = 1; k <= fonHeader.fonPlacedCount; ++k) {
            Tfon2 &placed = p.fonPlaced[level][k];
            placed.x = in.nextInt("x размещённого объекта");
            placed.y = in.nextInt("y размещённого объекта");
            placed.object = in.nextInt("номер определения размещённого объекта");
            placed.label = in.nextText("подпись размещённого объекта");
            placed.tileW = in.nextInt("ширина плитки размещённого объекта");
            placed.tileH = in.nextInt("высота плитки размещённого объекта");
            // The second copy of the tile height is read and discarded.
            in.nextInt("высота плитки размещённого объекта");
        }
        Tactive &activeHeader = p.levelActive[level];
        activeHeader.activePlacedCount =
            count("число размещённых активных объектов", maxPlacements);
        // Control kinds come before the marker, one per placement.
        for (int k = 1; k <= activeHeader.activePlacedCount; ++k)
            activeHeader.controlKind[k] = in.nextInt("вид управления");
        marker("active_ob");
        for (int k = 1; k <= activeHeader.activePlacedCount; ++k) {
            Tactive2 &placed = p.activePlaced[level][k];
            placed.x = in.nextInt("x размещённого объекта");
            placed.y = in.nextInt("y размещённого объекта");
            placed.object = in.nextInt("номер определения размещённого объекта");
            placed.label = in.nextText("подпись размещённого объекта");
            placed.width = in.nextInt("ширина размещённого объекта");
            placed.height = in.nextInt("высота размещённого объекта");
        }
        // Each level's block ends with the background colour, and the last level's value is kept.
        p.bgColor = std::uint32_t(in.nextInt("цвет фона"));
    }
    for (int level = 1; level <= p.levelCount; ++level) {
        p.levelNames[level] = in.nextText("имя уровня");
        p.levelWidth[level] = in.nextInt("ширина уровня");
        p.levelHeight[level] = in.nextInt("высота уровня");
        p.levelExtra[level] = in.nextText("дополнительный текст уровня");
    }

    // A control character in a MIDlet field would add headers to the game's manifest.
    const auto midletField = [&](MidletField field, std::string_view what) {
        std::string value = in.nextText(what);
        if (const auto error = lineTextError(midletFieldCaption(field), value))
            in.fail(*error);
        return value;
    };
    p.midletName = midletField(MidletField::Name, "имя мидлета");
    p.midletVendor = midletField(MidletField::Vendor, "поставщик мидлета");
    p.midletVersion = midletField(MidletField::Version, "версия мидлета");
    p.midletIcon = midletField(MidletField::Icon, "значок мидлета");
    for (int g = 1; g <= groupCount; ++g)
        p.groupNames[g] = in.nextText("имя группы");
    for (int e = 1; e <= p.eventCount; ++e) {
        // The group is read as a decimal, rounded with rnd, then checked against 0..groupCount.
        p.events[e].group =
            inRange("группа события", rnd(in.nextDecimal("группа события")), groupCount);
    }
    for (int level = 1; level <= p.levelCount; ++level) {
        for (int t = 1; t <= persistedPaths; ++t) {
            Trajectory &path = p.paths[level][t];
            // Slots 0 and 21..100 are not read and keep what they held.
            path.pointCount = count("число точек траектории", maxPoints);
            for (int point = 1; point <= path.pointCount; ++point) {
                path.points[point].x = in.nextInt("x точки траектории");
                path.points[point].y = in.nextInt("y точки траектории");
                path.dirA[point] = in.nextInt("следующая точка");
                path.dirB[point] = in.nextInt("следующая точка");
                path.dirC[point] = in.nextInt("следующая точка");
            }
        }
    }
    // Must run after the last trajectory; without it, any text after the last trajectory would go
    // unread and unreported.
    expectEnd();
}

} // namespace

void readProjectFile(Project &project, const std::filesystem::path &file)
{
    ProjectReader(file).read(project);
}

void loadProject(Project &project, const std::filesystem::path &file)
{
    // The copy starts from the caller's project rather than a default one, so rows past the counts
    // and the text-object count carry over. make_unique keeps this large structure off the stack.
    auto loaded = std::make_unique<Project>(project);
    ProjectReader(file).read(*loaded);
    // The paths are set only after a full read, from the absolute form of file; a relative file
    // resolves against the current working directory, and projectDir is its parent folder.
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    loaded->projectFile = absolute.string();
    loaded->projectDir = absolute.parent_path().string();
    // This move is the only change to the caller's object and is reached only after read()
    // returns.
    project = std::move(*loaded);
}

} // namespace zor
