/*
 * Tests for the project model: writing and reading project files, the "new project" commands,
 * level and definition edits, the settings file, field and expression checks, and locating and
 * preparing the program folders. Most file tests follow one path: build a project in memory, save
 * it, read the bytes back with `lines`, change or cut one line, rebuild it with `joined`, then
 * load it into a project made by `startedProject` or `smallProject`. Where a load must fail, each
 * test copies the project first and checks that an `Error` names the file and a 1-based line, and
 * that the project is left as it was.
 */
#include "base/codepage.h"
#include "base/error.h"
#include "base/filelimits.h"
#include "base/messages.h"
#include "base/version.h"
#include "model/definitionoperations.h"
#include "model/leveloperations.h"
#include "model/programfolders.h"
#include "model/projectfile.h"
#include "model/projectstate.h"
#include "model/settingsfile.h"
#include "model/validation.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::readFile;
using zor::test::TemporaryFolder;
using zor::test::writeFile;

namespace {

// A project as the program starts it, with "/home/user" as its folder. The state test below checks
// what this gives: MIDlet name "szor", ten group names, a first level of 240 by 320 and that
// folder as `projectDir`. Tests load into it so that anything the file leaves alone has startup
// values.
std::unique_ptr<Project> startedProject()
{
    auto project = std::make_unique<Project>();
    applyStartupValues(*project, "/home/user");
    return project;
}

// Every field the project file carries, compared table by table so that a failure names it.
void expectSamePersistedFields(const Project &a, const Project &b)
{
    // An `ASSERT` returns from this helper at once, so each loop below only runs when both tables
    // have the same count. The tables are used from index 1 to the count.
    ASSERT_EQ(a.fonCount, b.fonCount);
    for (int i = 1; i <= a.fonCount; ++i)
        EXPECT_TRUE(a.fonObjects[i] == b.fonObjects[i]) << "background object " << i;
    ASSERT_EQ(a.activeCount, b.activeCount);
    for (int i = 1; i <= a.activeCount; ++i)
        EXPECT_TRUE(a.activeObjects[i] == b.activeObjects[i]) << "active object " << i;
    ASSERT_EQ(a.eventCount, b.eventCount);
    for (int e = 1; e <= a.eventCount; ++e)
        EXPECT_TRUE(a.events[e] == b.events[e]) << "event " << e;
    ASSERT_EQ(a.levelCount, b.levelCount);
    for (int level = 1; level <= a.levelCount; ++level) {
        // Placement counts are compared level by level before their rows. Control kinds are
        // compared only up to the placement count, because a later test shows that a control kind
        // above the count is not stored.
        const int fonPlaced = a.levelFon[level].fonPlacedCount;
        ASSERT_EQ(fonPlaced, b.levelFon[level].fonPlacedCount);
        for (int k = 1; k <= fonPlaced; ++k)
            EXPECT_EQ(a.fonPlaced[level][k], b.fonPlaced[level][k]);
        const int activePlaced = a.levelActive[level].activePlacedCount;
        ASSERT_EQ(activePlaced, b.levelActive[level].activePlacedCount);
        for (int k = 1; k <= activePlaced; ++k) {
            EXPECT_EQ(a.activePlaced[level][k], b.activePlaced[level][k]);
            EXPECT_EQ(a.levelActive[level].controlKind[k], b.levelActive[level].controlKind[k]);
        }
        EXPECT_EQ(a.levelNames[level], b.levelNames[level]);
        EXPECT_EQ(a.levelWidth[level], b.levelWidth[level]);
        EXPECT_EQ(a.levelHeight[level], b.levelHeight[level]);
        EXPECT_EQ(a.levelExtra[level], b.levelExtra[level]);
        // All `persistedPaths` trajectories of each level are compared, whatever their point
        // counts, because each one is written.
        for (int t = 1; t <= persistedPaths; ++t)
            EXPECT_TRUE(a.paths[level][t] == b.paths[level][t])
                << "level " << level << " path " << t;
    }
    // The background colour is compared only when there is a level. The empty project's file,
    // checked below, has no line for it.
    if (a.levelCount > 0) {
        EXPECT_EQ(a.bgColor, b.bgColor);
    }
    EXPECT_EQ(a.midletName, b.midletName);
    EXPECT_EQ(a.midletVendor, b.midletVendor);
    EXPECT_EQ(a.midletVersion, b.midletVersion);
    EXPECT_EQ(a.midletIcon, b.midletIcon);
    EXPECT_TRUE(a.groupNames == b.groupNames);
}

// Splits a file into lines at "\r\n", as `saveProject` writes them: "a\r\nb\r\n" gives {"a", "b"},
// and an empty string gives no lines. Every line, the last one too, must end with "\r\n".
std::vector<std::string> lines(const std::string &bytes)
{
    std::vector<std::string> result;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        result.push_back(bytes.substr(start, end - start));
        // Skips the two bytes of the line end.
        start = end + 2;
    }
    return result;
}

// The reverse of `lines`: each line, the last one too, gets "\r\n", so `joined(lines(x))` gives
// back `x` for a file that ends with a line end.
std::string joined(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A small project with one of everything, built as the editors would build it.
std::unique_ptr<Project> smallProject()
{
    // One background object, one active object and one level. The third field of a placement is
    // the object number and the fourth its label, as the placement tests further down read them.
    auto p = startedProject();
    createFon(*p, "Стена");
    Tfon1 &wall = p->fonObjects[1];
    wall.tileCols = 2;
    wall.tileRows = 1;
    wall.mapCols = 2;
    wall.mapRows = 1;
    wall.cells[1][1] = 1;
    wall.cells[1][2] = 2;
    wall.fonKind = Obstacle;
    wall.layer = 1;
    // A 2 by 1 tile picture, so that pixels are written along with the sizes.
    wall.tilesPicture = Picture(2, 1, 0x123456);
    wall.tilesWidth = 2;
    wall.tilesHeight = 1;
    createActive(*p, "Герой");
    p->activeObjects[1].frameCount = 2;
    // A frame count in one slot of the animation table, so that this table also goes through the
    // file.
    p->activeObjects[1].anim[1][3][2] = 2;
    createLevel(*p, "Уровень 1");
    p->levelWidth[1] = 240;
    p->levelHeight[1] = 320;
    p->levelFon[1].fonPlacedCount = 1;
    // The level's single background placement, of object 1.
    p->fonPlaced[1][1] = {0, 0, 1, "Стена", 1, 1};
    p->levelActive[1].activePlacedCount = 1;
    p->levelActive[1].controlKind[1] = PersonTopDown;
    p->activePlaced[1][1] = {10, 20, 1, "Герой", 16, 16};
    // A trajectory of one point. The failed-load test counts back from the file's end over this
    // trajectory and the 19 empty ones after it.
    p->paths[1][1].pointCount = 1;
    p->paths[1][1].points[1] = {5, 6};
    // One event in group 2 with one action on active object 1. The group test looks for this "2",
    // and the failed-load test uses the action text "Стоп" to find the action count line.
    p->eventCount = 1;
    p->events[1].condText = "Всегда";
    p->events[1].condCode = "(true)";
    p->events[1].eventExtra = "event";
    p->events[1].group = 2;
    p->events[1].actActCount[1] = 1;
    p->events[1].actText[1][1] = "Стоп";
    p->events[1].actCode[1][1] = "act[0][kr1].stop();";
    return p;
}

} // namespace

// A fixed seed makes every run build the same twelve projects. The last round passes a different
// second argument to `randomProject`.
TEST(ProjectFile, RandomProjectsRoundTripByteForByte)
{
    TemporaryFolder folder;
    std::mt19937 random(20261211);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto original = test::randomProject(random, round == 11 ? 0.6 : 0.08);
        saveProject(*original, folder / "a.zor");
        auto loaded = startedProject();
        loadProject(*loaded, folder / "a.zor");
        // Checks each field, so that a field the reader drops is named by table and index.
        expectSamePersistedFields(*original, *loaded);
        saveProject(*loaded, folder / "b.zor");
        // A second save of the loaded project must match the first byte for byte. This shows that
        // the reader takes in all that the writer puts out, and that writing gives the same bytes
        // for the same project.
        ASSERT_EQ(readFile(folder / "a.zor"), readFile(folder / "b.zor"));
    }
}

TEST(ProjectFile, EmptyProjectIsTheFourCountsMidletAndGroups)
{
    TemporaryFolder folder;
    saveProject(*startedProject(), folder / "empty.zor");
    // Four zero counts, then the MIDlet name, vendor and version, and an empty icon line.
    std::string expected = "0\r\n0\r\n0\r\n0\r\nszor\r\ntolvakn\r\n1.0\r\n\r\n";
    // The file holds its text in code page 1251, so the expected Cyrillic group names are
    // converted before they are compared.
    for (int g = 1; g <= 10; ++g)
        expected += utf8ToCp1251("Группа " + std::to_string(g)) + "\r\n";
    EXPECT_EQ(readFile(folder / "empty.zor"), expected);
}

TEST(ProjectFile, PicturesAreWrittenColumnByColumnWithAnExtraColumnAndRow)
{
    TemporaryFolder folder;
    auto p = startedProject();
    createFon(*p, "f"); // no picture yet: written as a single "-1"
    createActive(*p, "a");
    Tactive1 &a = p->activeObjects[1];
    // A 2 by 1 sheet. After its width and height it is written column by column, with an extra
    // "-1" row and an extra "-1" column: (2+1)·(1+1) = 6 values, which makes 8 lines in all.
    a.sheet = Picture(2, 1);
    a.sheet.setPixel(0, 0, 255);
    a.sheet.setPixel(1, 0, 16777215);
    a.sheetWidth = 2;
    a.sheetHeight = 1;
    saveProject(*p, folder / "p.zor");
    // `lines` needs a file that ends with "\r\n", which `saveProject` gives.
    const std::vector<std::string> file = lines(readFile(folder / "p.zor"));
    // background object: name, kind, 4 sizes, (no cells), kind, 0, 0, "-1", 0, 0, "-1"
    EXPECT_EQ(std::vector<std::string>(file.begin() + 8, file.begin() + 14),
              (std::vector<std::string>{"0", "0", "-1", "0", "0", "-1"}));
    const auto sheetStart = std::find(file.begin() + 745, file.end(), "2");
    ASSERT_NE(sheetStart, file.end());
    // Column 0 is pixel 255 and its extra row, column 1 is pixel 16777215 and its extra row, and
    // the last two values are the extra column.
    EXPECT_EQ(std::vector<std::string>(sheetStart, sheetStart + 8),
              (std::vector<std::string>{"2", "1", "255", "-1", "16777215", "-1", "-1", "-1"}));
}

// `clearProject` followed by a load resets the counts but keeps rows above them. Opening the
// project goes to its last level.
TEST(ProjectFile, LoadingKeepsRowsBeyondTheCountsAndEndsOnTheLastLevel)
{
    TemporaryFolder folder;
    auto p = smallProject();
    createLevel(*p, "Второй");
    createLevel(*p, "Третий");
    saveProject(*p, folder / "three.zor");

    auto target = startedProject();
    createFon(*target, "a");
    createFon(*target, "b");
    target->fonObjects[2].name = "stale";
    target->levelActive[1].controlKind[5] = Car; // above the placement count: not stored
    // Row 2, with its "stale" name, is above the loaded count of 1, and the test expects it to
    // stay as it is.
    clearProject(*target);
    loadProject(*target, folder / "three.zor");
    EXPECT_EQ(target->fonCount, 1);
    EXPECT_EQ(target->fonObjects[2].name, "stale");
    // Three levels are saved, so the project opens on level 3.
    EXPECT_EQ(openingLevel(*target), 3);
    EXPECT_EQ(target->projectFile, (folder / "three.zor").string());
    EXPECT_EQ(target->projectDir, folder.path().string());

    // On a project that has only been started, row 5 reads `NoControl`, unlike the target above
    // where it was set before clearing.
    auto fresh = startedProject();
    loadProject(*fresh, folder / "three.zor");
    EXPECT_EQ(fresh->levelActive[1].controlKind[1], PersonTopDown);
    EXPECT_EQ(fresh->levelActive[1].controlKind[5], NoControl);
}

// Group numbers are read as decimals and rounded half to even: "2.5" gives 2 and "3,5" (with a
// comma as the decimal point) gives 4. Spaces around " 7 " are ignored.
TEST(ProjectFile, GroupLinesAreDecimalsRoundedHalfToEven)
{
    TemporaryFolder folder;
    saveProject(*smallProject(), folder / "p.zor");
    std::vector<std::string> file = lines(readFile(folder / "p.zor"));
    const size_t groupLine = file.size() - 1 - 20 * 1 - 5; // before the 20 trajectories
    ASSERT_EQ(file[groupLine], "2");
    // Each pass rewrites only the group line and loads into a fresh project.
    for (const auto &[text, group] :
         std::vector<std::pair<std::string, int>>{{"3", 3}, {"2.5", 2}, {"3,5", 4}, {" 7 ", 7}}) {
        file[groupLine] = text;
        writeFile(folder / "q.zor", joined(file));
        auto p = startedProject();
        loadProject(*p, folder / "q.zor");
        EXPECT_EQ(p->events[1].group, group) << text;
    }
}

// Each case breaks one line of a good file. The load must throw an `Error` that names the file,
// the 1-based line and part of the message, and must leave the project equal to its copy taken
// before the load.
TEST(ProjectFile, FailedLoadLeavesTheProjectAsItWasAndSaysWhereAndWhat)
{
    TemporaryFolder folder;
    saveProject(*smallProject(), folder / "good.zor");
    const std::vector<std::string> good = lines(readFile(folder / "good.zor"));
    // The 0-based index of the first line equal to `text`, or the line count if there is none.
    const auto lineOf = [&](const std::string &text) {
        return size_t(std::find(good.begin(), good.end(), text) - good.begin());
    };
    const size_t fonMarker = lineOf("fon_ob");
    const size_t activeMarker = lineOf("active_ob");
    // The level count is two lines above the "fon_ob" marker, and the count of placed background
    // objects is the line just above it.
    const size_t levelCountLine = fonMarker - 2;
    // The action count is the line just before the first action's text. That text is converted to
    // code page 1251 because that is how the file holds it.
    const size_t actionCountLine = lineOf(utf8ToCp1251("Стоп")) - 1;
    // The trajectories close the file: 19 empty ones after one of a single point.
    const size_t pointCountLine = good.size() - 19 - 6;
    // The event group line is just before the point count of the first trajectory, 26 lines from
    // the end, as in the group test.
    const size_t groupLine = pointCountLine - 1;

    const struct
    {
        const char *name;
        size_t line; // 0-based line to replace
        std::string text;
        const char *message;
    } cases[] = {
        {"too many background objects", 0, "101", "число фоновых объектов от 0 до 100"},
        {"negative count", 0, "-1", "число фоновых объектов от 0 до 100"},
        {"a word for a number", 3, "two", "число столбцов плиток (целое число), найдено \"two\""},
        {"map too wide", 5, "101", "ширина карты в клетках от 0 до 100"},
        {"too many levels", levelCountLine, "11", "число уровней от 0 до 10"},
        {"too many placements", fonMarker - 1, "101",
         "число размещённых фоновых объектов от 0 до 100"},
        {"wrong marker", fonMarker, "fon_0b", "строка-метка \"fon_ob\", найдено \"fon_0b\""},
        {"wrong second marker", activeMarker, "\x1b[2J", "найдено \"\\x1b[2J\""},
        {"picture too high", 14, "100000000", "высота набора плиток от 0 до 65535, найдено"},
        {"negative picture size", 13, "-2", "ширина набора плиток от 0 до 65535, найдено -2"},
        {"too many actions", actionCountLine, "51", "число действий от 0 до 50"},
        {"event group beyond the groups", groupLine, "10.6", "группа события от 0 до 10"},
        {"event group not a number", groupLine, "nan", "группа события от 0 до 10"},
        {"too many trajectory points", pointCountLine, "41", "число точек траектории от 0 до 40"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> broken = good;
        broken[c.line] = c.text;
        writeFile(folder / "bad.zor", joined(broken));
        auto p = smallProject();
        p->midletName = "unchanged";
        // A copy taken before the load, so that the whole project can be compared afterwards.
        const auto before = std::make_unique<Project>(*p);
        try {
            loadProject(*p, folder / "bad.zor");
            ADD_FAILURE() << "loaded";
        } catch (const Error &error) {
            EXPECT_EQ(error.file(), (folder / "bad.zor").string());
            // `c.line` counts from 0, while the error counts lines from 1.
            EXPECT_EQ(error.line(), int(c.line) + 1);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // A failed load changes nothing, not even fields read before the bad line.
        EXPECT_TRUE(*p == *before);
    }

    // Without its last three lines the file ends before the project does.
    std::vector<std::string> truncated(good.begin(), good.end() - 3);
    writeFile(folder / "short.zor", joined(truncated));
    auto p = smallProject();
    EXPECT_THROW(loadProject(*p, folder / "short.zor"), Error);
    EXPECT_THROW(loadProject(*p, folder / "missing.zor"), Error);
    // After two failed loads the project still has its single level.
    EXPECT_EQ(p->levelCount, 1);
}

// Blank lines after the project are accepted. A version heading is reported as a project from a
// later version, and any other text as text after the end, so that the loader fails instead of
// dropping it.
TEST(ProjectFile, WhatFollowsTheProjectIsRefusedRatherThanLostAndALaterVersionIsNamed)
{
    TemporaryFolder folder;
    saveProject(*smallProject(), folder / "good.zor");
    const std::string good = readFile(folder / "good.zor");
    // `end` is the number of lines in the good file, so `end + 1` is the first added line in the
    // error's 1-based count. In the later-version case that line is blank and the heading is at
    // `end + 2`.
    const int end = int(lines(good).size());
    const struct
    {
        const char *name;
        std::string after;
        int line; // 0: the file loads
        std::string message;
    } cases[] = {
        {"blank lines left by an editor", "\r\n  \r\n\r\n", 0, ""},
        {"a later version's additions", "\r\nZOR Studio 7.2\r\n3\r\n", end + 2,
         message(Msg::ProjectFromLaterVersion, "\"7.2\"", programVersion())},
        {"lines of some other program", "12\r\nfon_ob\r\n", end + 1,
         message(Msg::ProjectTextAfterEnd, "\"12\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folder / "longer.zor", good + c.after);
        auto p = startedProject();
        p->midletName = "unchanged";
        // A `line` of 0 marks a case that loads, and the MIDlet name then comes from the file.
        if (c.line == 0) {
            loadProject(*p, folder / "longer.zor");
            EXPECT_EQ(p->midletName, smallProject()->midletName);
            continue;
        }
        try {
            loadProject(*p, folder / "longer.zor");
            ADD_FAILURE() << "loaded";
        } catch (const Error &error) {
            // Compares the whole message, not just a part of it.
            EXPECT_EQ(error.line(), c.line);
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_EQ(p->midletName, "unchanged");
    }
}

// Each case is a file that asks for huge sizes or cannot be read line by line. The load must fail
// with the file, the line (or 0 when no line was read) and the message, and the first background
// object's name must stay as it was.
TEST(ProjectFile, HostileFilesAreRefusedBeforeAllocatingNamingFileAndLine)
{
    TemporaryFolder folder;
    const auto linesOf = [](std::initializer_list<std::string> values) {
        return joined(std::vector<std::string>(values));
    };
    // A background object up to its map picture's size, as the file gives it.
    const auto mapPicture = [&](const std::string &width, const std::string &height) {
        return linesOf({"1", "x", "0", "1", "1", "0", "0", "0", width, height});
    };
    std::string overflow = mapPicture("2147483647", "0");
    for (int i = 0; i < 1000; ++i)
        overflow += "305419896\r\n";
    const fs::path gigabyte = folder / "gigabyte.zor"; // sparse: takes no disk
    writeFile(gigabyte, "");
    fs::resize_file(gigabyte, 1LL << 30);
    const fs::path fifo = folder / "fifo.zor";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    const struct
    {
        const char *name;
        fs::path file;
        std::string bytes; // written into the file unless empty
        int line;
        std::string message;
    } cases[] = {
        {"a width whose column count overflows", folder / "overflow.zor", overflow, 9,
         "ширина картинки карты от 0 до 65535, найдено 2147483647"},
        {"a height of 300 million in 40 bytes", folder / "tall.zor", mapPicture("0", "300000000"),
         10, "высота картинки карты от 0 до 65535"},
        {"each side allowed, the product not", folder / "square.zor", mapPicture("65535", "65535"),
         10, pictureSizeMessage(65535, 65535)},
        {"a picture the file has no lines for", folder / "promise.zor", mapPicture("8000", "8000"),
         11, message(Msg::FileTooShortFor, 8001LL * 8001, "картинка карты")},
        {"the widest picture without its lines", folder / "wide.zor", mapPicture("65535", "0"), 11,
         message(Msg::FileTooShortFor, 65536, "картинка карты")},
        {"a gigabyte without line ends", gigabyte, "", 1, message(Msg::LineTooLong, maxLineLength)},
        {"a FIFO is not waited on", fifo, "", 0, message(Msg::NotAPlainFile)},
        {"a device is not opened", "/dev/zero", "", 0, message(Msg::NotAPlainFile)},
        {"a count with terminal escapes", folder / "escape.zor", "\x1b]0;x\x07\r\n", 1,
         "найдено \"\\x1b]0;x\\x07\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty `bytes` leaves the file as it is: the sparse file and the FIFO already exist,
        // and /dev/zero is a device.
        if (!c.bytes.empty())
            writeFile(c.file, c.bytes);
        auto p = smallProject();
        try {
            loadProject(*p, c.file);
            ADD_FAILURE() << "loaded";
        } catch (const Error &error) {
            EXPECT_EQ(error.file(), c.file.string());
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // A refused file leaves the project as it was.
        EXPECT_EQ(p->fonObjects[1].name, "Стена");
    }
}

// Each save below must throw without touching the file that is already there, and a save into a
// folder that does not exist must throw as well.
TEST(ProjectFile, FailedSaveKeepsThePreviousFile)
{
    TemporaryFolder folder;
    auto p = smallProject();
    saveProject(*p, folder / "p.zor");
    const std::string before = readFile(folder / "p.zor");
    p->levelFon[1].fonPlacedCount = 101; // beyond the table: refused, not written
    EXPECT_THROW(saveProject(*p, folder / "p.zor"), Error);
    p->levelFon[1].fonPlacedCount = 1;
    p->fonObjects[1].mapWidth = 65536; // a picture the reader would refuse
    EXPECT_THROW(saveProject(*p, folder / "p.zor"), Error);
    p->fonObjects[1].mapWidth = 0;
    // Each side is below the reader's limit of 65535, but the save is still refused, as the reader
    // refuses 65535 by 65535.
    p->activeObjects[1].sheetWidth = 8193;
    p->activeObjects[1].sheetHeight = 8192;
    EXPECT_THROW(saveProject(*p, folder / "p.zor"), Error);
    // After three refused saves the file still holds the first save's bytes.
    EXPECT_EQ(readFile(folder / "p.zor"), before);
    EXPECT_THROW(saveProject(*smallProject(), folder / "no-folder" / "p.zor"), Error);
}

// The "new project" menu command empties events and active placements but keeps background
// placements, definitions, levels and the MIDlet name. The toolbar command also resets the MIDlet
// fields, and the active object count of 1 stays.
TEST(ProjectState, ClearingAndTheTwoNewCommandsTouchOnlyWhatTheySay)
{
    auto p = smallProject();
    p->midletName = "Game";
    newProjectFromMenu(*p);
    EXPECT_EQ(p->eventCount, 0);
    EXPECT_EQ(p->events[1].condText, "");
    EXPECT_EQ(p->levelActive[1].activePlacedCount, 0);
    EXPECT_EQ(p->levelFon[1].fonPlacedCount, 1);
    EXPECT_EQ(p->fonCount, 1);
    EXPECT_EQ(p->levelCount, 1);
    EXPECT_EQ(p->midletName, "Game");

    newProjectFromToolbar(*p);
    EXPECT_EQ(p->midletName, "Project1");
    EXPECT_EQ(p->midletVendor, "tolvakn");
    EXPECT_EQ(p->midletVersion, "1.0");
    EXPECT_EQ(p->activeCount, 1);

    auto fresh = startedProject();
    EXPECT_EQ(fresh->midletName, "szor");
    EXPECT_EQ(fresh->groupNames[10], "Группа 10");
    EXPECT_EQ(fresh->levelWidth[1], 240);
    EXPECT_EQ(fresh->levelHeight[1], 320);
    EXPECT_EQ(fresh->projectDir, "/home/user");
}

namespace {

// Joins the labels of a level's background placements in order, so "AC" shows both what is left
// and its order.
std::string fonLabels(const Project &p, int level)
{
    std::string labels;
    for (int k = 1; k <= p.levelFon[level].fonPlacedCount; ++k)
        labels += p.fonPlaced[level][k].label;
    return labels;
}

// Adds a placement at the end, raising the count first so that the rows stay numbered from 1.
// Position and size are always 1, 2 and 3, 4.
void placeFon(Project &p, int level, const std::string &label, int object = 1)
{
    p.fonPlaced[level][++p.levelFon[level].fonPlacedCount] = {1, 2, object, label, 3, 4};
}

std::string levelNames(const Project &p)
{
    std::string names;
    for (int level = 1; level <= p.levelCount; ++level)
        names += p.levelNames[level];
    return names;
}

} // namespace

// Deleting a placement moves later ones up a row and resets the row that is freed. An index above
// the count does nothing, and level 0 throws.
TEST(LevelOperations, PlacementRemovalClosesTheGap)
{
    auto p = startedProject();
    createLevel(*p, "L");
    for (const char *label : {"A", "B", "C"})
        placeFon(*p, 1, label);
    p->activePlaced[1][1].label = "hero";
    p->levelActive[1].activePlacedCount = 1;
    deletePlacement(*p, ObjectKind::Fon, 1, 2);
    EXPECT_EQ(fonLabels(*p, 1), "AC");
    // Row 3 is set back to an empty placement, not left as a copy of "C".
    EXPECT_EQ(p->fonPlaced[1][3], Tfon2());
    deletePlacement(*p, ObjectKind::Fon, 1, 2);
    EXPECT_EQ(fonLabels(*p, 1), "A");
    deletePlacement(*p, ObjectKind::Fon, 1, 5); // no such placement
    EXPECT_EQ(fonLabels(*p, 1), "A");
    EXPECT_EQ(p->levelActive[1].activePlacedCount, 1);
    deletePlacement(*p, ObjectKind::Active, 1, 1);
    EXPECT_EQ(p->levelActive[1].activePlacedCount, 0);
    EXPECT_EQ(fonLabels(*p, 1), "A");
    EXPECT_THROW(deletePlacement(*p, ObjectKind::Fon, 0, 1), Error); // no such level
}

TEST(LevelOperations, CopyAndClearMoveALevel)
{
    auto p = startedProject();
    createLevel(*p, "One");
    placeFon(*p, 1, "A");
    placeFon(*p, 1, "B");
    // Copies level 1 into slot 3, then clears level 1 to an empty name, zero sizes and no
    // placements, which moves the level.
    copy_ur(*p, 1, 3);
    clear_ur(*p, 1);
    EXPECT_EQ(fonLabels(*p, 3), "AB");
    EXPECT_EQ(p->levelNames[3], "One");
    EXPECT_EQ(p->levelWidth[3], 240);
    EXPECT_EQ(p->levelFon[1].fonPlacedCount, 0);
    EXPECT_EQ(p->levelNames[1], "");
    EXPECT_EQ(p->levelWidth[1], 0);
    EXPECT_EQ(p->levelHeight[1], 0);
}

// Moving or deleting a level carries its placements, trajectories and control kinds with it.
// Moving the first level up or the last one down does nothing. Deleting empties the slot that is
// freed at the end, and the last remaining level is not deleted.
TEST(LevelOperations, MovesAndDeletionCarryTheWholeLevel)
{
    auto p = startedProject();
    for (const char *name : {"A", "B", "C"})
        createLevel(*p, name);
    placeFon(*p, 2, "b");
    p->paths[2][1].pointCount = 1;
    p->levelActive[2].controlKind[4] = Car;
    // Swaps levels 1 and 2, so "b", the one-point trajectory and `Car` all end up on level 1.
    moveLevelUp(*p, 2);
    EXPECT_EQ(levelNames(*p), "BAC");
    EXPECT_EQ(fonLabels(*p, 1), "b");
    EXPECT_EQ(p->paths[1][1].pointCount, 1);
    EXPECT_EQ(p->levelActive[1].controlKind[4], Car);

    moveLevelUp(*p, 1);   // first level: nothing moves
    moveLevelDown(*p, 3); // last level: nothing moves
    EXPECT_EQ(levelNames(*p), "BAC");

    // Level 3's slot is emptied, its trajectory included.
    deleteLevel(*p, 1);
    EXPECT_EQ(levelNames(*p), "AC");
    EXPECT_EQ(p->levelCount, 2);
    EXPECT_EQ(p->levelNames[3], "");
    EXPECT_EQ(p->paths[3][1].pointCount, 0);
    deleteLevel(*p, 1);
    deleteLevel(*p, 1); // the last level stays
    EXPECT_EQ(levelNames(*p), "C");
}

// `maxLevels` is 10 here, as the count check shows. The eleventh throws and leaves slot 11
// untouched.
TEST(LevelOperations, CreationRefusesAnEleventhLevel)
{
    auto p = startedProject();
    for (int i = 1; i <= maxLevels; ++i)
        createLevel(*p, "L" + std::to_string(i));
    EXPECT_THROW(createLevel(*p, "L11"), Error);
    EXPECT_EQ(p->levelCount, 10);
    EXPECT_EQ(p->levelNames[11], "");
}

// `maxDefinitions` of each kind fill the tables, and one more of either kind throws.
TEST(DefinitionOperations, CreationRefusesTheHundredAndFirst)
{
    auto p = startedProject();
    for (int i = 1; i <= maxDefinitions; ++i) {
        createFon(*p, "f");
        createActive(*p, "a");
    }
    EXPECT_THROW(createFon(*p, "f"), Error);
    EXPECT_THROW(createActive(*p, "a"), Error);
    EXPECT_EQ(p->fonCount, 100);
}

// Copies object 1 over object 2. Cells outside the copied 10 by 10 map keep object 2's values, as
// cell [15][15] shows.
TEST(DefinitionOperations, CopyLeavesCellsBeyondTheCopiedMap)
{
    auto p = startedProject();
    createFon(*p, "small");
    createFon(*p, "big");
    p->fonObjects[1].mapCols = p->fonObjects[1].mapRows = 10;
    p->fonObjects[1].cells[1][1] = 7;
    p->fonObjects[2].mapCols = p->fonObjects[2].mapRows = 20;
    p->fonObjects[2].cells[15][15] = 9;
    copy_ob(*p, ObjectKind::Fon, 1, 2, 1);
    EXPECT_EQ(p->fonObjects[2].name, "small");
    EXPECT_EQ(p->fonObjects[2].mapCols, 10);
    EXPECT_EQ(p->fonObjects[2].cells[1][1], 7);
    EXPECT_EQ(p->fonObjects[2].cells[15][15], 9);
}

// Clearing an active object removes its placements from the level, resets its definition (frame
// count 1, empty name) and empties its actions in every event.
TEST(DefinitionOperations, ClearingAnActiveObjectRemovesItsPlacements)
{
    auto p = startedProject();
    createLevel(*p, "L");
    createActive(*p, "hero");
    createActive(*p, "enemy");
    p->activeObjects[1].frameCount = 4;
    // Five placements of objects 1, 2, 1, 2, 1. After clearing, the two of object 2 are left,
    // moved up to rows 1 and 2.
    for (int object : {1, 2, 1, 2, 1})
        p->activePlaced[1][++p->levelActive[1].activePlacedCount] = {object, 0, object, "", 0, 0};
    p->eventCount = 1;
    p->events[1].actActCount[1] = 1;
    p->events[1].actCode[1][1] = "x";
    clear_ob(*p, ObjectKind::Active, 1, 1);
    EXPECT_EQ(p->levelActive[1].activePlacedCount, 2);
    EXPECT_EQ(p->activePlaced[1][1].object, 2);
    EXPECT_EQ(p->activePlaced[1][2].object, 2);
    EXPECT_EQ(p->activeObjects[1].frameCount, 1);
    EXPECT_EQ(p->activeObjects[1].name, "");
    EXPECT_EQ(p->events[1].actActCount[1], 0);
    EXPECT_EQ(p->events[1].actCode[1][1], "");
}

// Moving a definition up swaps it with the one above: its picture and layer go with it, placements
// on every level are renumbered, and event actions move with their object.
TEST(DefinitionOperations, MovingSwapsDefinitionsPlacementsAndActionsOnEveryLevel)
{
    auto p = startedProject();
    createLevel(*p, "L1");
    createLevel(*p, "L2");
    createFon(*p, "one");
    createFon(*p, "two");
    p->fonObjects[2].mapPicture = Picture(1, 1, 2);
    p->fonObjects[2].layer = 3;
    placeFon(*p, 1, "a", 1);
    placeFon(*p, 1, "b", 2);
    placeFon(*p, 2, "c", 2);
    p->eventCount = 1;
    p->events[1].fonActCount[2] = 1;
    p->events[1].fonCode[2][1] = "two's action";

    moveDefinitionUp(*p, ObjectKind::Fon, 2);
    EXPECT_EQ(p->fonObjects[1].name, "two");
    EXPECT_EQ(p->fonObjects[1].mapPicture, Picture(1, 1, 2));
    EXPECT_EQ(p->fonObjects[1].layer, 3);
    // a (object 1) becomes 2, b (object 2) becomes 1, and c on level 2 becomes 1 as well.
    EXPECT_EQ(p->fonPlaced[1][1].object, 2);
    EXPECT_EQ(p->fonPlaced[1][2].object, 1);
    EXPECT_EQ(p->fonPlaced[2][1].object, 1);
    // The action moves to slot 1 and slot 2's count is left at 0.
    EXPECT_EQ(p->events[1].fonCode[1][1], "two's action");
    EXPECT_EQ(p->events[1].fonActCount[2], 0);

    moveDefinitionUp(*p, ObjectKind::Fon, 1);   // first: nothing moves
    moveDefinitionDown(*p, ObjectKind::Fon, 2); // last: nothing moves
    EXPECT_EQ(p->fonObjects[1].name, "two");
}

// With 31 active objects, moving object 30 down works while it has no actions. Once it has an
// action, the move is refused and nothing changes, because, as the test name says, the actions
// would be lost.
TEST(DefinitionOperations, MovePastTheObjectsWithActionsIsRefusedWhenActionsWouldBeLost)
{
    auto p = startedProject();
    for (int i = 1; i <= 31; ++i)
        createActive(*p, "a" + std::to_string(i));
    moveDefinitionDown(*p, ObjectKind::Active, 30); // no actions: moves
    EXPECT_EQ(p->activeObjects[31].name, "a30");
    p->eventCount = 1;
    p->events[1].actActCount[30] = 1;
    // After the first move, slot 30 holds "a31", and it stays there.
    EXPECT_THROW(moveDefinitionDown(*p, ObjectKind::Active, 30), Error);
    EXPECT_EQ(p->activeObjects[30].name, "a31");
    EXPECT_EQ(p->events[1].actActCount[30], 1);
}

// Deleting active object 2 moves object 3 down into slot 2, with its sheet and actions. Each level
// loses its placement of object 2 and numbers object 3's placement 2. The control kind follows its
// placement, from row 3 to row 2, and row 3 is reset.
TEST(DefinitionOperations, DeletionClosesTheGapEverywhere)
{
    auto p = startedProject();
    createLevel(*p, "L1");
    createLevel(*p, "L2");
    for (const char *name : {"a", "b", "c"})
        createActive(*p, name);
    for (int level : {1, 2}) {
        for (int object : {1, 2, 3})
            p->activePlaced[level][++p->levelActive[level].activePlacedCount] = {0,  0, object,
                                                                                 "", 0, 0};
        p->levelActive[level].controlKind[3] = Car;
    }
    p->activeObjects[3].sheet = Picture(2, 2, 5);
    p->eventCount = 1;
    p->events[1].actActCount[3] = 1;
    p->events[1].actCode[3][1] = "c's action";

    deleteDefinition(*p, ObjectKind::Active, 2);
    EXPECT_EQ(p->activeCount, 2);
    EXPECT_EQ(p->activeObjects[2].name, "c");
    EXPECT_EQ(p->activeObjects[2].sheet, Picture(2, 2, 5));
    EXPECT_EQ(p->activeObjects[3].name, "");
    EXPECT_EQ(p->events[1].actCode[2][1], "c's action");
    EXPECT_EQ(p->events[1].actActCount[3], 0);
    for (int level : {1, 2}) {
        EXPECT_EQ(p->levelActive[level].activePlacedCount, 2);
        EXPECT_EQ(p->activePlaced[level][1].object, 1);
        EXPECT_EQ(p->activePlaced[level][2].object, 2);
        EXPECT_EQ(p->levelActive[level].controlKind[2], Car);
        EXPECT_EQ(p->levelActive[level].controlKind[3], NoControl);
    }
}

// A missing settings file is written with defaults and reported as no problem. Loading again gives
// the same settings, so the defaults write and read back unchanged.
TEST(SettingsFile, MissingFileIsCreatedWithDefaults)
{
    TemporaryFolder root;
    const LoadedSettings loaded = loadSettings(root.path());
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(loaded.settings.screenWidth, 240);
    EXPECT_EQ(loaded.settings.wtkPath, "wtk");
    EXPECT_TRUE(fs::exists(settingsFile(root.path())));
    EXPECT_EQ(loadSettings(root.path()).settings, loaded.settings);
}

// The first fourteen lines are: grid X, Y, width and height; grid red, green and blue; screen
// width and height; background red, green and blue; the JDK folder; and the WTK folder.
TEST(SettingsFile, ReadsFourteenLinesRoundingAndComposingColours)
{
    TemporaryFolder root;
    fs::create_directories(root / "System");
    writeFile(settingsFile(root.path()),
              "12.5\r\n-2.5\r\n13.5\r\n 16,0\r\n1\r\n2\r\n3\r\n-5\r\n100001\r\n255\r\n0\r\n"
              "256\r\n\r\n/opt/wtk\r\n");
    const LoadedSettings loaded = loadSettings(root.path());
    const Settings &s = loaded.settings;
    EXPECT_TRUE(loaded.problems.empty());
    // Grid numbers are rounded half to even: 12.5 gives 12, -2.5 gives -2, 13.5 gives 14, and "
    // 16,0" (with a comma) gives 16. The typed texts are kept as written.
    EXPECT_EQ(s.gridX, 12);
    EXPECT_EQ(s.gridY, -2);
    EXPECT_EQ(s.gridWidth, 14);
    EXPECT_EQ(s.gridHeight, 16);
    EXPECT_EQ(loaded.gridTexts, (GridTexts{"12.5", "-2.5", "13.5", " 16,0"}));
    // Colours are put together as red + green·256 + blue·65536: 1 + 512 + 196608.
    EXPECT_EQ(s.gridColor, 1u + 2u * 256 + 3u * 65536);
    // Screen sizes are taken as written, even -5 and 100001.
    EXPECT_EQ(s.screenWidth, -5);
    EXPECT_EQ(s.screenHeight, 100001);
    EXPECT_EQ(s.bgColor, 255u); // blue 256 is taken modulo 256
    EXPECT_EQ(s.jdkPath, "");
    EXPECT_EQ(s.wtkPath, "/opt/wtk");
}

// A refused line is reported as "file:line: caption…" and a default is used in its place. The
// lines before it are kept, so grid X stays 1, and width and height end up at 1 or more.
TEST(SettingsFile, RefusedLinesAreNamedAndDefaultsStandIn)
{
    struct Case
    {
        const char *lines; // the first lines of the file
        const char *problem;
    };
    // Width and height must be finite numbers of 1 or more once rounded: 0.4 rounds to 0 and -7 is
    // below 1. NaN and infinities are refused as not being numbers.
    const Case cases[] = {
        {"1\r\n2\r\nwide\r\n4\r\n", ":3: ширина сетки: ожидалось число"},
        {"1\r\nnan\r\n3\r\n4\r\n", ":2: начало сетки Y: ожидалось число"},
        {"1\r\n2\r\n3\r\n-inf\r\n", ":4: высота сетки: ожидалось число"},
        {"1\r\n2\r\n0.4\r\n4\r\n", ":3: ширина сетки: ожидалось число не меньше 1"},
        {"1\r\n2\r\n3\r\n-7\r\n", ":4: высота сетки: ожидалось число не меньше 1"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\ninf\r\n", ":8: ширина экрана: ожидалось число"},
    };
    for (const Case &c : cases) {
        TemporaryFolder root;
        fs::create_directories(root / "System");
        writeFile(settingsFile(root.path()), c.lines);
        const LoadedSettings loaded = loadSettings(root.path());
        const Settings defaults = defaultSettings();
        ASSERT_FALSE(loaded.problems.empty()) << c.lines;
        EXPECT_EQ(loaded.problems[0], settingsFile(root.path()).string() + c.problem);
        EXPECT_EQ(loaded.settings.gridX, 1);
        EXPECT_GE(loaded.settings.gridWidth, 1);
        EXPECT_GE(loaded.settings.gridHeight, 1);
        EXPECT_EQ(loaded.settings.screenWidth, defaults.screenWidth) << c.lines;
    }

    // A file that ends early is reported once, at the first missing line.
    TemporaryFolder root;
    fs::create_directories(root / "System");
    // Three lines: the height is missing.
    writeFile(settingsFile(root.path()), "1\r\n2\r\n3\r\n");
    const LoadedSettings loaded = loadSettings(root.path());
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_EQ(loaded.problems[0], settingsFile(root.path()).string() +
                                      ":4: файл кончается раньше времени; ожидалось: высота сетки");
    // The missing height's text falls back to "16".
    EXPECT_EQ(loaded.gridTexts, (GridTexts{"1", "2", "3", "16"}));

    writeFile(settingsFile(root.path()),
              "0\r\n0\r\n8\r\n8\r\n0\r\n0\r\n0\r\n240\r\n320\r\n0\r\n0\r\n0\r\n" +
                  std::string(100000, 'x') + "\r\n/wtk\r\n");
    const LoadedSettings longFolder = loadSettings(root.path());
    EXPECT_EQ(longFolder.settings.gridWidth, 8);
    EXPECT_EQ(longFolder.settings.jdkPath, defaultSettings().jdkPath);
    ASSERT_FALSE(longFolder.problems.empty());
    EXPECT_NE(longFolder.problems[0].find(":13: строка длиннее"), std::string::npos);
}

// Line 15 turns the shrinking of games off; files of earlier versions end before it, and a
// file keeps ending there while shrinking stays on.
TEST(SettingsFile, ShrinkingGamesIsOnUnlessLineFifteenTurnsItOff)
{
    TemporaryFolder root;
    fs::create_directories(root / "System");
    const fs::path file = settingsFile(root.path());
    const std::string fourteen = "0\r\n0\r\n16\r\n16\r\n128\r\n128\r\n128\r\n240\r\n320\r\n0\r\n255"
                                 "\r\n0\r\n/jdk\r\n/wtk\r\n";
    const struct
    {
        std::string line15;
        bool shrink;
        bool problem;
    } cases[] = {{"", true, false},
                 {"1\r\n", true, false},
                 {"0\r\n", false, false},
                 {"yes\r\n", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line15);
        writeFile(file, fourteen + c.line15);
        const LoadedSettings loaded = loadSettings(root.path());
        EXPECT_EQ(loaded.settings.shrinkGames, c.shrink);
        EXPECT_EQ(loaded.problems.size(), c.problem ? 1u : 0u);
        if (c.problem) {
            EXPECT_NE(loaded.problems[0].find(":15: "), std::string::npos) << loaded.problems[0];
        }
        writeSettings(file, loaded.settings);
        // Writing gives back the fourteen lines, and adds a fifteenth "0" only when shrinking is
        // off.
        EXPECT_EQ(readFile(file), fourteen + (c.shrink ? "" : "0\r\n"));
    }
}

// `writeSettings` writes the grid texts as typed instead of the numbers, and refuses texts that
// the reader would refuse. Neither `setGrid` nor the writer changes anything when it refuses.
TEST(SettingsFile, WritesGridLinesAsTypedAndRefusesWhatTheReaderWould)
{
    TemporaryFolder root;
    fs::create_directories(root / "System");
    const fs::path file = settingsFile(root.path());
    Settings s;
    s.gridX = 7; // the typed texts are written, not the numbers
    s.bgColor = 65280;
    s.jdkPath = "/jdk";
    s.wtkPath = "/wtk";
    writeSettings(file, s, {"0", "0.5", "16", "16,0"});
    EXPECT_EQ(readFile(file), "0\r\n0.5\r\n16\r\n16,0\r\n128\r\n128\r\n128\r\n240\r\n320\r\n"
                              "0\r\n255\r\n0\r\n/jdk\r\n/wtk\r\n");
    // "0.5" read back rounds half to even, to 0.
    EXPECT_EQ(loadSettings(root.path()).settings.gridY, 0);

    // Each refused set has one bad text: a word, NaN, infinity, a height of 0 or a negative width.
    for (const GridTexts &refused :
         {GridTexts{"0", "x", "16", "16"}, GridTexts{"nan", "0", "16", "16"},
          GridTexts{"0", "0", "inf", "16"}, GridTexts{"0", "0", "16", "0"},
          GridTexts{"0", "0", "-3", "16"}}) {
        Settings grid = s;
        // A refused `setGrid` leaves the settings as they were.
        EXPECT_THROW(setGrid(grid, refused), Error) << refused[0] << refused[1] << refused[2];
        EXPECT_EQ(grid, s);
        EXPECT_THROW(writeSettings(file, s, refused), Error);
        EXPECT_EQ(loadSettings(root.path()).settings.jdkPath, "/jdk"); // the file was not touched
    }
}

// `midletFieldError` gives either a message or nothing. Control characters are refused by code,
// including 133 from the C1 range. Characters that cannot be written, such as the CJK sign, are
// refused as well. A version must be two or three dot-separated numbers. A name may not hold a
// comma or "/", though the vendor may hold a comma. The length limit is 100 characters, not bytes:
// "я" takes two bytes in UTF-8, yet 100 of them are accepted.
TEST(Validation, MidletFieldsRefuseControlCharactersForeignCharactersAndBadVersions)
{
    // Repeats `text` `times` times, to build names of a given length in characters.
    const auto repeated = [](std::string_view text, int times) {
        std::string result;
        for (int i = 0; i < times; ++i)
            result += text;
        return result;
    };
    struct Case
    {
        MidletField field;
        std::string value;
        const char *error; // a piece of the message, or null when the value is fine
    };
    const Case cases[] = {
        {MidletField::Vendor, "ООО «Зор» №1", nullptr},
        {MidletField::Vendor, "me\r\nMIDlet-Jar-URL: http://x",
         "«Автор» содержит управляющий символ с кодом 13"},
        {MidletField::Name, "a\nb", "«Название MIDLet'a» содержит управляющий символ с кодом 10"},
        {MidletField::Icon, "i\tcon", "с кодом 9"},
        {MidletField::Icon, "x\x7f", "с кодом 127"},
        {MidletField::Name, "x\u0085", "с кодом 133"},
        {MidletField::Name, "игра漢", "«Название MIDLet'a» содержит символ «漢»"},
        {MidletField::Version, "1.0", nullptr},
        {MidletField::Version, "2.10.3", nullptr},
        {MidletField::Version, "", "версия MIDlet'а «» должна"},
        {MidletField::Version, "1", "версия MIDlet'а «1» должна"},
        {MidletField::Version, "1.0.0.0", "должна"},
        {MidletField::Version, "1.a", "должна"},
        {MidletField::Version, "1..2", "должна"},
        {MidletField::Version, "1.0\n", "с кодом 10"},
        {MidletField::Name, "Игра, вторая", "не может содержать запятую"},
        {MidletField::Vendor, "Зор, ООО", nullptr},
        {MidletField::Name, "игры/вторая", "без «/»"},
        {MidletField::Name, std::string(100, 'x'), nullptr},
        {MidletField::Name, std::string(101, 'x'), "длиннее 100 символов"},
        {MidletField::Name, repeated("я", 100), nullptr},
        {MidletField::Name, repeated("я", 101), "длиннее 100 символов"},
    };
    for (const Case &c : cases) {
        const std::optional<std::string> error = midletFieldError(c.field, c.value);
        if (!c.error)
            EXPECT_EQ(error, std::nullopt) << c.value;
        else
            EXPECT_NE(error.value_or("").find(c.error), std::string::npos)
                << c.value << ": " << error.value_or("no error");
    }
    EXPECT_EQ(nameError("Герой 2"), std::nullopt);

    // A project file's base name gives a MIDlet name the checks take.
    const struct
    {
        std::string baseName;
        std::string name;
    } named[] = {
        {"Мой платформер", "Мой платформер"},
        {"Игра, вторая", "Игра вторая"},
        {"  игра  ", "игра"},
        {"日本 game™", "game™"},
        {"a\tb", "ab"},
        {std::string(150, 'x'), std::string(100, 'x')},
        {repeated("я", 120), repeated("я", 100)},
        {",,,", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto &c : named) {
        // A name is made from a file's base name by dropping commas, control characters and
        // characters that cannot be written, then trimming spaces and cutting it to 100
        // characters. "日本 game™" gives "game™", ",,," gives an empty name, and so does "..".
        const std::string name = midletNameOfFile(c.baseName);
        EXPECT_EQ(name, c.name) << c.baseName;
        // Only names that are not empty are checked again with `midletFieldError`.
        if (!name.empty()) {
            EXPECT_EQ(midletFieldError(MidletField::Name, name), std::nullopt) << name;
        }
    }
    // `nameError` gives the whole message for a control character in an object name.
    EXPECT_EQ(nameError("a\r"), "поле «Название» содержит управляющий символ с кодом 13; такие "
                                "символы недопустимы");
}

TEST(Validation, PropertyValuesAreIntegerExpressions)
{
    // The wrap-around cases: 2147483647+1+2147483647+1 wraps to 0, and so does 65536·65536, so
    // both divisions are refused. 2147483647+2 wraps to -2147483647, so 1 divided by it is 0 and
    // accepted. -2147483648/-1 gives -2147483648 in Java, so it is accepted too.
    const std::pair<const char *, bool> cases[] = {
        {"", true},
        {"  ", true},
        {"5", true},
        {"2*3", true},
        {" -(4 + 2) % 3 ", true},
        {"- -1", true},
        {"2147483647", true},
        {"-2147483648", true},
        {"2147483648", false},
        {"1+", false},
        {"(1", false},
        {"1)", false},
        {"()", false},
        {"1 2", false},
        {"x", false},
        {"1.5", false},
        {"1;System.exit(0)", false},
        {"\\u000a1", false},
        {"0x10", false},
        {"--1", false},
        {"010", false},
        {"0", true},
        {"1++2", false},
        {"1\n", false},
        // Worked out as Java's int arithmetic: a division by zero stops the game.
        {"1/0", false},
        {"5%0", false},
        {"7/(3-3)", false},
        {"1/(2147483647+1+2147483647+1)", false},
        {"1/(65536*65536)", false},
        {"0/1", true},
        {"-2147483648/-1", true},
        {"1/(2147483647+2)", true},
    };
    for (const auto &[value, integer] : cases)
        EXPECT_EQ(isIntegerExpression(value), integer) << value;
    // 100000 nested brackets, and 100000 minus signs, are both refused.
    EXPECT_FALSE(isIntegerExpression(std::string(100000, '(') + "1" + std::string(100000, ')')));
    EXPECT_FALSE(isIntegerExpression(std::string(100000, '-') + "1"));
    // The message for a value that is not an expression lists the characters allowed. A division
    // by zero gets its own message.
    EXPECT_EQ(propertyValueError("hero", "жизни", "2*3"), std::nullopt);
    EXPECT_EQ(propertyValueError("hero", "жизни", "a"),
              "значение «a» свойства «жизни» объекта «hero» должно быть целым числом или "
              "выражением из цифр, пробелов и знаков + - * / % ( )");
    EXPECT_EQ(propertyValueError("hero", "жизни", "5 % (2-2)"),
              "значение «5 % (2-2)» свойства «жизни» объекта «hero» делит на ноль: игра "
              "остановилась бы с ошибкой");
}

TEST(Validation, ImageFileNamesAndTheirClashes)
{
    // The image file name keeps what follows the last "\", "/" or drive colon, and swaps the last
    // extension for ".png": "a.b" gives "a.png" and "x.y.bmp" gives "x.y.png". An empty name gives
    // ".png".
    const std::pair<const char *, const char *> names[] = {
        {"hero", "hero.png"},
        {"hero.bmp", "hero.png"},
        {"a\\hero.gif", "hero.png"},
        {"a.b", "a.png"},
        {"C:\\pics\\x.y.bmp", "x.y.png"},
        {"d:fon", "fon.png"},
        {"dir/Герой", "Герой.png"},
        {"", ".png"},
    };
    for (const auto &[name, file] : names)
        EXPECT_EQ(imageFileName(name), file) << name;

    // A bare project with no startup values. Its tables start empty, so the definitions created
    // below are numbered from 1.
    const auto project = std::make_unique<Project>();
    Project &p = *project;
    createFon(p, "sky");
    createFon(p, "hero.bmp");
    createActive(p, "enemy");
    const ObjectRef heroFon{ObjectKind::Fon, 2};
    const ObjectRef enemy{ObjectKind::Active, 1};

    // `imageNameClash` gives the object whose name makes the same file. The object passed as the
    // third argument is left out, so renaming an object to its own name is no clash.
    EXPECT_EQ(imageNameClash(p, "a\\hero.gif"), heroFon);
    EXPECT_EQ(imageNameClash(p, "hero", heroFon), std::nullopt); // renaming to itself
    EXPECT_EQ(imageNameClash(p, "enemy.png"), enemy);
    // The comparison is case-sensitive, so "Hero" gives "Hero.png" and clashes with nothing.
    EXPECT_EQ(imageNameClash(p, "Hero"), std::nullopt);
    EXPECT_EQ(imageNameError(p, "hero"),
              "название «hero» даёт файл картинки hero.png, который уже занят: фоновый объект "
              "«hero.bmp»");
    // "logo.png" is also taken by the game's splash picture, although no object has that name.
    EXPECT_EQ(imageNameError(p, "logo.gif"),
              "название «logo.gif» даёт файл картинки logo.png, который уже занят: заставка игры");
    EXPECT_EQ(imageNameError(p, "enemy", enemy), std::nullopt);
    EXPECT_EQ(projectImageNameError(p), std::nullopt);

    // `projectImageNameError` checks every pair in the project. Two objects of different kinds,
    // "hero.bmp" and "pics\hero", both give hero.png.
    createActive(p, "pics\\hero");
    EXPECT_EQ(projectImageNameError(p), "фоновый объект «hero.bmp» и активный объект «pics\\hero» "
                                        "дают один и тот же файл картинки hero.png; переименуйте "
                                        "один из них");
    // After renaming, a background object named "logo" clashes with the splash picture.
    p.fonObjects[2].name = "logo";
    p.activeObjects[2].name = "hero";
    EXPECT_EQ(projectImageNameError(p), "фоновый объект «logo» и заставка игры дают один и тот же "
                                        "файл картинки logo.png; переименуйте один из них");
}

// MIDlet fields in a file holding control characters are refused with their 1-based line (5 to 8:
// name, vendor, version, icon) and their field's caption. The project keeps its own vendor.
TEST(ProjectFile, ControlCharactersInMidletFieldsAreRefusedWithTheirLine)
{
    TemporaryFolder folder;
    const std::pair<int, std::string> cases[] = {
        {5, "szor\x1b[2J"}, {6, "me\rMIDlet-Jar-URL: x"}, {7, "1.0\t"}, {8, "icon\x7f"}};
    const char *const captions[] = {"Название MIDLet'a", "Автор", "MIDLet версия", "Иконка"};
    for (const auto &[line, text] : cases) {
        // A file with no definitions or levels: four zero counts and the MIDlet lines, with the
        // ten group lines added below.
        std::vector<std::string> file = {"0", "0", "0", "0", "szor", "tolvakn", "1.0", ""};
        file[size_t(line - 1)] = text;
        for (int g = 1; g <= 10; ++g)
            file.push_back("g");
        writeFile(folder / "bad.zor", joined(file));
        auto p = startedProject();
        try {
            loadProject(*p, folder / "bad.zor");
            ADD_FAILURE() << "loaded " << text;
        } catch (const Error &error) {
            EXPECT_EQ(error.line(), line);
            EXPECT_NE(std::string(error.what()).find(std::string("поле «") + captions[line - 5]),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(p->midletVendor, "tolvakn");
    }
}

namespace {

// An environment variable set (or, given null, unset) for one scope.
class ScopedVariable
{
public:
    // Sets an environment variable, or removes it when given null, until the end of the scope,
    // then puts back the old value or removes it again. Only the name's pointer is kept, so the
    // name must outlive the object, as the string literals used here do.
    ScopedVariable(const char *name, const char *value)
        : m_name(name)
    {
        // The old value is copied, because a later `setenv` may change what `getenv` returned.
        if (const char *old = std::getenv(name))
            m_old = old;
        set(value);
    }
    ~ScopedVariable() { set(m_old ? m_old->c_str() : nullptr); }
    // Copying is deleted, so the old value is put back exactly once.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    void set(const char *value)
    {
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
    }

    const char *m_name;
    std::optional<std::string> m_old;
};

} // namespace

// `locateProgramFolders` picks the data and user folders from the executable's folder and an
// optional root. A root given is used as a single folder. An executable folder holding
// System/draft is used as its own single folder, and so is a bare one. From a prefix's bin folder,
// data is under the prefix's share folder, and the user folder is under XDG_DATA_HOME when that is
// absolute, or else under HOME/.local/share.
TEST(ProgramFolders, FoundFromTheExecutablesPlace)
{
    TemporaryFolder temporary;
    const fs::path staged = temporary / "build/zor";
    const fs::path prefix = temporary / "usr";
    const fs::path installed = prefix / "share/zor-studio";
    for (const fs::path &data : {staged, installed})
        fs::create_directories(data / "System/draft");
    fs::create_directories(prefix / "bin");
    const std::string home = (temporary / "home").string();
    // HOME points into the temporary folder, so the expected user folders are known in advance.
    const ScopedVariable homeVariable("HOME", home.c_str());

    const struct
    {
        const char *xdgDataHome;
        std::optional<fs::path> root;
        fs::path executable;
        ProgramFolders expected;
    } cases[] = {
        {nullptr, temporary / "mine", prefix / "bin", temporary / "mine"},
        {nullptr, std::nullopt, staged, staged},
        {nullptr, std::nullopt, temporary / "bare", temporary / "bare"},
        {"/xdg", std::nullopt, prefix / "bin", {installed, "/xdg/zor-studio"}},
        {nullptr, std::nullopt, prefix / "bin", {installed, home + "/.local/share/zor-studio"}},
        {"relative", std::nullopt, prefix / "bin", {installed, home + "/.local/share/zor-studio"}},
    };
    for (const auto &c : cases) {
        // Set per case, or removed when the case gives null. A relative "relative" is ignored.
        const ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome);
        const ProgramFolders found = locateProgramFolders(c.executable, c.root);
        EXPECT_EQ(found.data, c.expected.data) << c.executable;
        EXPECT_EQ(found.user, c.expected.user) << c.executable;
    }

    // A relative tool folder is taken from the data folder. An absolute one is kept as it is.
    const ProgramFolders split(installed, "/u");
    EXPECT_EQ(split.toolFolder("wtk"), installed / "wtk");
    EXPECT_EQ(split.toolFolder("/opt/jdk"), "/opt/jdk");
}

// Preparing a new user folder copies the sample projects and images into it and creates System. A
// second call does not copy again, so a sample the user deleted stays deleted.
TEST(ProgramFolders, NewUserFolderGetsCopiesOfTheSamplesOnce)
{
    TemporaryFolder temporary;
    const fs::path data = temporary / "data";
    fs::create_directories(data / "projects");
    fs::create_directories(data / "images");
    writeFile(data / "projects/demo.zor", "demo");
    writeFile(data / "images/hero.png", "hero");
    const ProgramFolders folders(data, temporary / "user");

    prepareProgramFolders(folders);
    EXPECT_EQ(readFile(folders.projects() / "demo.zor"), "demo");
    EXPECT_EQ(readFile(folders.images() / "hero.png"), "hero");
    EXPECT_TRUE(fs::is_directory(folders.user / "System"));

    fs::remove(folders.projects() / "demo.zor");
    prepareProgramFolders(folders);
    EXPECT_FALSE(fs::exists(folders.projects() / "demo.zor"));

    // A folder of its own has its samples already.
    prepareProgramFolders(ProgramFolders(data));
    // With one folder for both data and user, the samples are already in place and are not copied
    // into themselves.
    EXPECT_FALSE(fs::exists(data / "projects/projects"));
}

// A colon or a line break (LF or CR) in either folder is refused with the matching message, and
// the error names that folder. Nothing is created, not even the user folder.
TEST(ProgramFolders, PathsThatBreakTheToolsAreRefusedBeforeAnythingIsWritten)
{
    TemporaryFolder temporary;
    const fs::path good = temporary / "good";
    const struct
    {
        fs::path data;
        fs::path user;
        Msg refusal;
    } cases[] = {
        {temporary / "a:b", temporary / "user", Msg::ProgramFolderHasColon},
        {good, temporary / "x:y", Msg::ProgramFolderHasColon},
        {temporary / "a\nb", temporary / "user", Msg::ProgramFolderHasLineBreak},
        {good, temporary / "x\ry", Msg::ProgramFolderHasLineBreak},
    };
    for (const auto &c : cases) {
        try {
            prepareProgramFolders(ProgramFolders(c.data, c.user));
            ADD_FAILURE() << c.data << " " << c.user << " accepted";
        } catch (const Error &error) {
            EXPECT_STREQ(error.what(), message(c.refusal).c_str());
            EXPECT_TRUE(error.file() == c.data.string() || error.file() == c.user.string());
        }
        EXPECT_FALSE(fs::exists(c.user)) << c.user;
    }
}
