/*
 * Tests the generator that turns a game project into Java MIDlet sources, resource files, a
 * manifest and a descriptor. Small helpers fill a heap-allocated Project by hand with definitions,
 * placements and events. Unit tests compare what copyTemplate, levelDeclarations, eventCode,
 * levelClass, midletReplacements and manifestText return with expected text. ProgramFolder tests
 * copy a template folder into a temporary one, run convertProject or the command line, and compare
 * the written tree with golden files. Several of them check that refused input stops the
 * conversion before any output file changes.
 */
#include "base/codepage.h"
#include "base/error.h"
#include "base/filesystem.h"
#include "base/messages.h"
#include "base/pngfile.h"
#include "cli/commandline.h"
#include "codegen/conversion.h"
#include "codegen/eventcode.h"
#include "codegen/gamedata.h"
#include "codegen/levelclass.h"
#include "codegen/midletfiles.h"
#include "codegen/sourcemap.h"
#include "codegen/templatecopy.h"
#include "events/catalogue.h"
#include "events/foreigncode.h"
#include "model/projectfile.h"
#include "model/validation.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace zor {
namespace {

// Set at build time. The template program folder and the golden texts are read from below it.
const fs::path fixtures = ZOR_CODEGEN_FIXTURES;

// Returns the text of the first entry whose marker matches exactly. With no match it records a
// non-fatal failure naming the marker and returns an empty string, so the caller's comparison
// fails too while the test goes on with its other markers.
std::string declaration(const std::vector<Replacement> &declarations, const std::string &marker)
{
    for (const Replacement &d : declarations) {
        if (d.marker == marker)
            return d.text;
    }
    ADD_FAILURE() << "no declaration for " << marker;
    return {};
}

Picture filledPicture(int width, int height, std::uint32_t colour)
{
    return Picture(width, height, colour);
}

// Stores the definition at activeCount + 1, so the first one lands in slot 1 of the 1-based array.
// The fixed speed 3, acceleration 2, braking 1 and 4 by 3 blue sheet are what the expected
// declarations below are built from, e.g. act_speed 3 and tileWidthob_gr 16.
Tactive1 &addActive(Project &p, const std::string &name, int frameWidth = 16)
{
    Tactive1 &a = p.activeObjects[++p.activeCount];
    a.name = name;
    a.frameWidth = frameWidth;
    a.frameHeight = 20;
    a.moveSpeed = 3;
    a.accel = 2;
    a.braking = 1;
    a.sheet = filledPicture(4, 3, makeColour(0, 0, 255));
    a.sheetWidth = 4;
    a.sheetHeight = 3;
    return a;
}

// Appends a background definition the same way. Its 16 by 8 picture cut into 2 columns and 1 row
// gives tiles 8 wide and 8 high; tests change these fields to get other tile sizes.
Tfon1 &addFon(Project &p, const std::string &name, int cols, int rows)
{
    Tfon1 &f = p.fonObjects[++p.fonCount];
    f.name = name;
    f.tileCols = 2;
    f.tileRows = 1;
    f.tilesWidth = 16;
    f.tilesHeight = 8;
    f.mapCols = cols;
    f.mapRows = rows;
    f.tilesPicture = filledPicture(16, 8, makeColour(0, 128, 0));
    return f;
}

// Appends to the level's 1-based placement list and raises levelCount to at least this level, so
// placing only on level 2 still makes a project of two levels. The object is a 1-based definition
// number, which the generated code writes less one.
void placeActive(Project &p, int level, int object, int x, int y)
{
    p.levelCount = std::max(p.levelCount, level);
    p.activePlaced[level][++p.levelActive[level].activePlacedCount] = {x, y, object, "", 0, 0};
}

// Counted in levelFon and stored in fonPlaced, otherwise like placeActive.
void placeFon(Project &p, int level, int object, int x, int y)
{
    p.levelCount = std::max(p.levelCount, level);
    p.fonPlaced[level][++p.levelFon[level].fonPlacedCount] = {x, y, object, "", 0, 0};
}

// condCode is the Java condition the event code puts in if(...); condText is only the label that
// messages quote.
TEvent &addEvent(Project &p, const std::string &condition)
{
    TEvent &e = p.events[++p.eventCount];
    e.condCode = condition;
    e.condText = "условие";
    e.eventExtra = "event";
    return e;
}

// Pre-increments the count passed by reference before storing, so the first action sits at index
// 1. The count and the list must belong to the same column.
void addAction(int &count, ActionTexts &codes, const std::string &code)
{
    codes[++count] = code;
}

TEST(TemplateCopy, SkipsBlanksAndReplacesEveryOccurrenceInOrder)
{
    struct Case
    {
        const char *source;
        std::vector<Replacement> replacements;
        const char *expected;
    };
    // Each line loses its leading blanks, keeps its trailing ones and ends in CRLF. Lines holding
    // only spaces, tabs or control characters vanish, and a lone CR also ends a line. Replacements
    // run in list order over the whole text and match case-sensitively. So "ab" becomes "bb" and
    // then "cc". "Etap1 etap1" first becomes "Etap1 etap10", after which "Etap1" matches only the
    // first word.
    const Case cases[] = {
        {"  a\r\n\r\n\t b  \n\n", {}, "a\r\nb  \r\n"},
        {"x = 1; //m tail", {{"//m", "Y"}}, "x = 1; Y tail\r\n"},
        {"//m //m//m", {{"//m", "Y"}}, "Y YY\r\n"},
        {"//M", {{"//m", "Y"}}, "//M\r\n"},
        {"ab", {{"a", "b"}, {"b", "c"}}, "cc\r\n"},
        {"Etap1 etap1", {{"etap1", "etap10"}, {"Etap1", "Etap10"}}, "Etap10 etap10\r\n"},
        {"a\rb\x01\x1f c", {}, "a\r\nb\x01\x1f c\r\n"},
        {"\x01 \t\r\n", {}, ""},
        {"", {{"a", "b"}}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(copyTemplate(c.source, c.replacements), c.expected) << c.source;
}

TEST(GameData, EmptyProjectKeepsConstantLines)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>(); // too large for the stack
    Project &p = *project;
    p.levelCount = 1;
    // Level 1 exists but holds no object.
    const std::vector<Replacement> d = levelDeclarations(p, 1);
    // Even an empty level gets the full set of 46 declarations.
    ASSERT_EQ(d.size(), 46u);
    // The per-group manager and obstacle rows are fixed rows of ones. act_go keeps its eight slots
    // and the trajectory rows their ten, whatever the project holds.
    const std::string ones = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,};";
    const std::pair<const char *, std::string> expected[] = {
        {"//quan_act_gr", "int quan_act_gr=0;"},
        {"//quan_act", "int quan_act[]={};"},
        {"//group_act", "int[]group_act={};"},
        {"//add_act_gr", "String[]add_act_gr={};"},
        {"//act_manager_gr", "int[]act_manager_gr={" + ones},
        {"//act_obstacle_gr", "int[]act_obstacle_gr={" + ones},
        {"//fon_manager_gr", "int[]fon_manager_gr={" + ones},
        {"//act_sv3_ob", "int[]act_sv_ob3={};"},
        {"//act_go", "int[][][]act_go={{},{},{},{},{},{},{},{},};"},
        {"//act_tr", "int[][][]act_tr={{},{},{},{},{},{},{},{},{},{},};"},
        {"//act_t", "int[]act_t={0,0,0,0,0,0,0,0,0,0,};"},
        {"//act_xt", "int[][]act_xt={{},{},{},{},{},{},{},{},{},{},};"},
    };
    for (const auto &[marker, text] : expected)
        EXPECT_EQ(declaration(d, marker), text) << marker;
}

TEST(GameData, DeclarationsOfALevel)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    // Becomes col_ek1, col_ek2 and col_ek3: 255, 0, 0.
    p.bgColor = makeColour(255, 0, 0);
    Tactive1 &hero = addActive(p, "hero", 16);
    hero.propValues[1] = "5";
    hero.propValues[2] = "";
    hero.anim[1][1][2] = 3;
    hero.anim[2][1][2] = 4;
    hero.anim[2][2][2] = 5; // slot 1 empty: -1, then 4
    // Defined but never placed: its property value still reaches act_sv_ob1 as -7. Per-placement
    // rows such as group_act, add_act_gr, tileWidthob_gr and act_speed are padded to two entries
    // with 0 or an empty name.
    addActive(p, "a.b", 24).propValues[1] = "-7";
    Tfon1 &wall = addFon(p, "wall", 3, 2);
    wall.fonKind = Obstacle;
    wall.tilesWidth = 25; // 12.5 tiles of width: half to even
    // 27 pixels over 2 rows is 13.5 per tile, which rounds to the even 14 in fon_tileHeight_gr.
    wall.tilesHeight = 27;
    wall.tileRows = 2;
    Tfon1 &empty = addFon(p, "empty", 1, 1);
    // With no tile columns its tile width is written as 0; its height stays 8 / 1 = 8.
    empty.tileCols = 0;
    placeActive(p, 1, 1, 10, 20);
    // Placed in the order 2, 1. So add_fon_gr, fon_tileWidth_gr, fon_columns_gr and group_fon list
    // "empty" first. fon_obstacle_gr instead lists the obstacle wall first, in definition order.
    placeFon(p, 1, 2, 0, 0);
    placeFon(p, 1, 1, 0, 0);
    // Control kinds are kept per definition: Car for definition 2 shows as 3 in the second
    // act_type entry.
    p.levelActive[1].controlKind[2] = Car;
    // The path of level 1's definition 2 fills the second of the ten trajectory slots. act_t gets
    // its point count 2, and act_xt and act_yt get the coordinates. act_tr gets one triple per
    // point, beginning with dirA and ending with dirC, with the unset middle value 0.
    Trajectory &path = p.paths[1][2];
    path.pointCount = 2;
    path.points[1] = {5, -6};
    path.points[2] = {7, 8};
    path.dirA[1] = 2;
    path.dirA[2] = 1;
    path.dirC[2] = 3;

    const std::vector<Replacement> d = levelDeclarations(p, 1);
    const std::pair<const char *, const char *> expected[] = {
        {"//quan_act_gr", "int quan_act_gr=1;"},
        {"//quan_act", "int quan_act[]={0,};"},
        {"//group_act", "int[]group_act={1,0,};"},
        {"//add_act_gr", "String[]add_act_gr={\"/hero.png\",\"\",};"},
        {"//tileWidthob_gr", "int[]tileWidthob_gr={16,0,};"},
        {"//act_sv1_ob", "int[]act_sv_ob1={5,-7,};"},
        {"//act_sv2_ob", "int[]act_sv_ob2={0,0,};"}, // empty cells are written as 0
        {"//act_upr", "int[]act_upr={1,1,};"},
        {"//quan_fon_gr", "int quan_fon_gr=2;"},
        {"//fon_obstacle_gr", "int[]fon_obstacle_gr={1,0,};"},
        {"//add_fon_gr", "String[]add_fon_gr={\"/empty.png\",\"/wall.png\",};"},
        {"//fon_tileWidth_gr", "int[]fon_tileWidth_gr={0,12,};"},
        {"//fon_tileHeight_gr", "int[]fon_tileHeight_gr={8,14,};"},
        {"//fon_columns_gr", "int[]fon_columns_gr={1,3,};"},
        {"//group_fon", "int[]group_fon={2,1,};"},
        {"//act_type", "int[]act_type={0,3,};"},
        {"//act_go", "int[][][]act_go={{{2,3,},},{{-1,4,},},{{-1,},},{{-1,},},{{-1,},},{{-1,},},"
                     "{{-1,},},{{-1,},},};"},
        {"//act_speed", "int[]act_speed={3,0,};"},
        {"//act_tr", "int[][][]act_tr={{},{{2,0,0},{1,0,3},},{},{},{},{},{},{},{},{},};"},
        {"//act_t", "int[]act_t={0,2,0,0,0,0,0,0,0,0,};"},
        {"//act_xt", "int[][]act_xt={{},{5,7,},{},{},{},{},{},{},{},{},};"},
        {"//act_yt", "int[][]act_yt={{},{-6,8,},{},{},{},{},{},{},{},{},};"},
        {"//col_ek1", "int col_ek1=255;"},
        {"//col_ek2", "int col_ek2=0;"},
        {"//col_ek3", "int col_ek3=0;"},
    };
    for (const auto &[marker, text] : expected)
        EXPECT_EQ(declaration(d, marker), text) << marker;

    // The full list fixes both the number and the order of the declarations levelDeclarations
    // returns.
    const char *const order[] = {"//quan_act_gr",
                                 "//quan_act",
                                 "//group_act",
                                 "//add_act_gr",
                                 "//act_manager_gr",
                                 "//act_obstacle_gr",
                                 "//tileWidthob_gr",
                                 "//tileHeightob_gr",
                                 "//act_sv1_ob",
                                 "//act_sv2_ob",
                                 "//act_sv3_ob",
                                 "//act_sv4_ob",
                                 "//act_sv5_ob",
                                 "//fon_sv1_ob",
                                 "//fon_sv2_ob",
                                 "//fon_sv3_ob",
                                 "//fon_sv4_ob",
                                 "//fon_sv5_ob",
                                 "//act_upr",
                                 "//quan_fon_gr",
                                 "//quan_fon",
                                 "//fon_obstacle_gr",
                                 "//add_fon_gr",
                                 "//fon_tileWidth_gr",
                                 "//fon_tileHeight_gr",
                                 "//fon_columns_gr",
                                 "//fon_rows_gr",
                                 "//fon_manager_gr",
                                 "//group_fon",
                                 "//act_type",
                                 "//act_go",
                                 "//act_stop",
                                 "//act_dead",
                                 "//act_uron",
                                 "//act_speed_tek",
                                 "//act_speed",
                                 "//act_razg",
                                 "//act_torm",
                                 "//act_tr_number",
                                 "//act_tr",
                                 "//act_t",
                                 "//act_xt",
                                 "//act_yt",
                                 "//col_ek1",
                                 "//col_ek2",
                                 "//col_ek3"};
    // Fatal, so the loop below never indexes past the end of order.
    ASSERT_EQ(d.size(), std::size(order));
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(d[i].marker, order[i]);
}

TEST(GameData, MorePlacementsThanDefinitionsReachTheGame)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    addActive(p, "hero", 16);
    addActive(p, "enemy", 24).moveSpeed = 9;
    // One hero and three enemies: the per-placement rows get four entries, repeating the enemy's
    // values for each copy.
    placeActive(p, 1, 1, 0, 0);
    for (int k = 0; k < 3; ++k)
        placeActive(p, 1, 2, 10 * k, 0);
    const std::vector<Replacement> d = levelDeclarations(p, 1);
    EXPECT_EQ(declaration(d, "//group_act"), "int[]group_act={1,2,2,2,};");
    EXPECT_EQ(declaration(d, "//add_act_gr"),
              "String[]add_act_gr={\"/hero.png\",\"/enemy.png\",\"/enemy.png\",\"/enemy.png\",};");
    EXPECT_EQ(declaration(d, "//tileWidthob_gr"), "int[]tileWidthob_gr={16,24,24,24,};");
    EXPECT_EQ(declaration(d, "//act_speed"), "int[]act_speed={3,9,9,9,};");
    // Rows about definitions keep one entry per definition.
    EXPECT_EQ(declaration(d, "//act_upr"), "int[]act_upr={1,1,};");
    EXPECT_EQ(declaration(d, "//act_speed_tek"), "int[]act_speed_tek={0,0,};");
}

TEST(GameData, PlacementOfAMissingDefinitionIsRefused)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    addActive(p, "hero");
    // The placement names definition 2 while only one definition exists.
    placeActive(p, 1, 2, 0, 0);
    // FAIL is fatal and leaves the test, so it is reached only when no Error was thrown.
    try {
        levelDeclarations(p, 1);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "уровень 1: размещённый активный объект 1 ссылается на "
                                   "активный объект 2, а в проекте их 1; удалите размещение или "
                                   "создайте объект заново");
    }
}

TEST(GameData, APlacedMapWithoutCellsIsRefused)
{
    // One case with zero columns and one with zero rows, each in a fresh project.
    for (const auto &[cols, rows] : {std::pair{0, 2}, std::pair{3, 0}}) {
        const std::unique_ptr<Project> project = std::make_unique<Project>();
        Project &p = *project;
        addFon(p, "sky", 1, 1);
        addFon(p, "wall", cols, rows);
        // The sky has a 1 by 1 map, so only the wall's placement can be refused. The message must
        // name level 1, background placement 2 and the wall's name.
        placeFon(p, 1, 1, 0, 0);
        placeFon(p, 1, 2, 0, 0);
        try {
            levelDeclarations(p, 1);
            FAIL() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(std::string(error.what()),
                      message(Msg::PlacedMapEmpty, 1, 2, "wall", cols, rows));
            EXPECT_NE(std::string(error.what()).find("уровень 1, фоновый объект 2 («wall»)"),
                      std::string::npos);
        }
    }
}

// The string literals of an array declaration as the Java compiler reads them; a failure
// when anything but literals and commas stands between "={" and "};", or when the compiler
// would read a Unicode escape (a "\\u" after an even number of backslashes).
std::vector<std::string> javaLiterals(const std::string &declaration)
{
    std::vector<std::string> literals;
    size_t at = declaration.find("={");
    EXPECT_NE(at, std::string::npos) << declaration;
    // Each pass reads one literal. The loop ends at the first character after a comma that is not
    // an opening quote, which must start the closing "};".
    for (at += 2; at < declaration.size() && declaration[at] == '"';) {
        std::string value;
        for (++at; at < declaration.size() && declaration[at] != '"'; ++at) {
            // Read unsigned, so UTF-8 bytes of 0x80 and above pass the control-character check.
            const auto c = static_cast<unsigned char>(declaration[at]);
            EXPECT_GE(c, 0x20) << "a raw control character in " << declaration;
            if (c != '\\') {
                value += char(c);
                continue;
            }
            // The escaped character. at() throws instead of reading past the end when a backslash
            // ends the text.
            const char next = declaration.at(++at);
            EXPECT_NE(next, 'u') << "a Unicode escape in " << declaration;
            // An octal escape is read as exactly three digits: "\042" gives 0*64 + 4*8 + 2 = 34.
            if (next >= '0' && next <= '7') {
                value += char((next - '0') * 64 + (declaration.at(at + 1) - '0') * 8 +
                              (declaration.at(at + 2) - '0'));
                at += 2;
            } else {
                // Any other escape, such as \" or \\, stands for the character after the
                // backslash.
                value += next;
            }
        }
        literals.push_back(value);
        // at now points at the closing quote. It must be followed by a comma, and both are
        // skipped.
        EXPECT_EQ(declaration.substr(at, 2), "\",") << declaration;
        at += 2;
    }
    // std::min keeps substr from throwing when at has run past the end.
    EXPECT_EQ(declaration.substr(std::min(at, declaration.size())), "};") << declaration;
    return literals;
}

TEST(GameData, NamesReachJavaOnlyInsideStringLiterals)
{
    // The names hold quotes and braces that would close the array, string concatenation, CRLF with
    // a control byte, backslashes before a quote, comment markers, and Cyrillic letters.
    const char *const names[] = {
        "a\"};{if(true)throw new RuntimeException(\"INJECTED\");}String[]zz={\"",
        "x\"+System.exit(0)+\"",
        "line\r\nend\x01",
        "c:\\dir\\a\\\"b",
        "*/ // \\",
        "Герой",
    };
    for (const char *name : names) {
        const std::unique_ptr<Project> project = std::make_unique<Project>();
        Project &p = *project;
        addActive(p, name);
        addFon(p, name, 1, 1);
        placeActive(p, 1, 1, 0, 0);
        placeFon(p, 1, 1, 0, 0);
        const std::vector<Replacement> d = levelDeclarations(p, 1);
        // Each of the two arrays must hold exactly one literal, equal to "/" plus the image file
        // name the generator derives from the name.
        const std::string file = "/" + imageFileName(name);
        for (const char *marker : {"//add_act_gr", "//add_fon_gr"})
            EXPECT_EQ(javaLiterals(declaration(d, marker)), std::vector<std::string>{file}) << name;
    }
}

TEST(GameData, PropertyValuesMustBeIntegerExpressions)
{
    struct Case
    {
        const char *value;
        const char *written; // null when the conversion refuses the value
    };
    // Accepted values are written as typed, spaces included, and a blank value becomes 0. A
    // Unicode escape, braces and semicolons, names with brackets, and a comma list are refused.
    const Case cases[] = {
        {"2*3", "2*3"},
        {" -(4+1) % 3", " -(4+1) % 3"},
        {"  ", "0"},
        {"1\\u000a,2", nullptr},
        {"1};static{System.exit(0);}int[]x={1", nullptr},
        {"glob[1]", nullptr},
        {"1,2", nullptr},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<Project> project = std::make_unique<Project>();
        Project &p = *project;
        Tfon1 &wall = addFon(p, "wall", 1, 1);
        // Property 3 reaches the //fon_sv3_ob marker, whose declared array is named fon_sv_ob3.
        wall.propNames[3] = "прочность";
        wall.propValues[3] = c.value;
        // There are no placements. levelCount alone makes level 1, and the per-definition property
        // row still carries the wall's value.
        p.levelCount = 1;
        try {
            const std::vector<Replacement> d = levelDeclarations(p, 1);
            // "?" makes an accepted value that should have been refused fail here, instead of
            // building a string from a null pointer.
            EXPECT_EQ(declaration(d, "//fon_sv3_ob"),
                      "int[]fon_sv_ob3={" + std::string(c.written ? c.written : "?") + ",};");
        } catch (const Error &error) {
            // Reaching the catch is right only for the cases that expect a refusal.
            EXPECT_EQ(c.written, nullptr) << c.value;
            EXPECT_EQ(error.what(), "значение «" + std::string(c.value) +
                                        "» свойства «прочность» объекта «wall» должно быть "
                                        "целым числом или выражением из цифр, пробелов и знаков "
                                        "+ - * / % ( )");
        }
    }
}

TEST(GameData, MapFiles)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    // Each cell holds 10 * row + column, so the line shows row-major order: 11,12,13 then
    // 21,22,23, each followed by a comma.
    Tfon1 &f = addFon(p, "wall", 3, 2);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c)
            f.cells[r][c] = 10 * r + c;
    }
    addFon(p, "sky", 1, 1);
    placeFon(p, 1, 1, 0, 0);
    // There are two map files for the two background definitions, though only the wall is placed.
    // The second, the sky, gives an empty line.
    EXPECT_EQ(mapFileCount(p, 1), 2);
    EXPECT_EQ(mapFileLine(p, 1, 1), "11,12,13,21,22,23,");
    EXPECT_EQ(mapFileLine(p, 1, 2), "");
}

TEST(LevelClass, ObjectCreationInPlacementOrder)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    // No definitions are needed. Each placement yields a creation line guarded by obtime==1, with
    // the object number less one (3→2, 1→0, background 2→1) and the placed coordinates.
    placeActive(p, 1, 3, 10, 20);
    placeActive(p, 1, 1, 0, 0);
    placeFon(p, 1, 2, -5, 7);
    EXPECT_EQ(objectCreationLines(p, 1),
              (std::vector<std::string>{"if (obtime==1){active_create(2,10,20);}",
                                        "if (obtime==1){active_create(0,0,0);}",
                                        "if (obtime==1){fon_create(1,-5,7);}"}));
}

// Loop headers as the generator writes them.
const std::string kr1 = "for(int kr1=1;kr1<=quan_act[1-1];kr1++){";
const std::string kr2 = "for(int kr2=1;kr2<=quan_act[2-1];kr2++){";
const std::string kr3 = "for(int kr3=1;kr3<=quan_act[3-1];kr3++){";
const std::string kr12 = "for(int kr12=1;kr12<=quan_act[12-1];kr12++){";
const std::string kr100 = "for(int kr100=1;kr100<=quan_act[100-1];kr100++){";
// Active loops count from 1 to quan_act[n-1]. Background, line and text loops count from 0 to
// kol_*[n]-1, indexed by n itself.
const std::string krf1 = "for(int krf1=0;krf1<=kol_fon[1]-1;krf1++){";
const std::string krl3 = "for(int krl3=0;krl3<=kol_line[3]-1;krl3++){";
const std::string krt1 = "for(int krt1=0;krt1<=kol_text[1]-1;krt1++){";
const std::string krt2 = "for(int krt2=0;krt2<=kol_text[2]-1;krt2++){";

TEST(EventCode, LoopWrappingNamesWholeGroupNumbers)
{
    struct Case
    {
        std::string statement;
        bool general;
        std::string expected;
    };
    // Each loop variable named opens one loop, however often it is named, and one closing brace
    // per loop follows the statement. Active loops come first in rising number (kr1 before kr12),
    // then background, line and text loops. With general set, line and text loops are not opened.
    // kr101, kr01, kr0 and a bare kr open nothing. A name counts only when no letter, underscore
    // or $ touches it, and never inside string or character literals, whose escapes are honoured.
    // An unclosed literal hides the rest of the statement.
    const Case cases[] = {
        {"a();", false, "a();"},
        {"kr12;", false, kr12 + "kr12;}"},
        {"kr1;", false, kr1 + "kr1;}"},
        {"krf1;", false, krf1 + "krf1;}"},
        {"kr12+kr1+kr1;", false, kr1 + kr12 + "kr12+kr1+kr1;}}"},
        {"krf1+kr2;", false, kr2 + krf1 + "krf1+kr2;}}"},
        {"kr100 kr101 kr01 kr0 kr;", false, kr100 + "kr100 kr101 kr01 kr0 kr;}"},
        {"krt2 krl3 krf1 kr2", false, kr2 + krf1 + krl3 + krt2 + "krt2 krl3 krf1 kr2}}}}"},
        {"krt2 krl3 krf1 kr2", true, kr2 + krf1 + "krt2 krl3 krf1 kr2}}"},
        {"kd=kr2;", false, kr2 + "kd=kr2;}"},
        // Whole names outside literals only.
        {"s(\"kr3 text\");", false, "s(\"kr3 text\");"},
        {"s(\"a\\\"kr3\",kr1);", false, kr1 + "s(\"a\\\"kr3\",kr1);}"},
        {"c='k';ykr2=_kr2+kr2_+kr2x+$kr2+kr3;", false,
         kr3 + "c='k';ykr2=_kr2+kr2_+kr2x+$kr2+kr3;}"},
        {"ч=жkr2+(kr1);", false, kr1 + "ч=жkr2+(kr1);}"},
        {"c='\\'';kr1;", false, kr1 + "c='\\'';kr1;}"},
        {"s(\"unclosed kr1", false, "s(\"unclosed kr1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapInLoops(c.statement, c.general), c.expected) << c.statement;
}

TEST(EventCode, StatementsInColumnOrderWithDrawingCollected)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    // The counts make the background and text columns of number 1 readable.
    p.fonCount = 1;
    p.activeCount = 40; // objects above 30 carry no action lists
    p.textCount = 1;
    TEvent &e = addEvent(p, "c");
    addAction(e.textActCount[1], e.textCode[1], "x");
    addAction(e.actActCount[30], e.actCode[30], "a30");
    addAction(e.fonActCount[1], e.fonCode[1], "graphics.f();");
    addAction(e.generalCount[4], e.generalCode[4], "t");
    addAction(e.generalCount[1], e.generalCode[1], "graphics.g();");
    addAction(e.generalCount[1], e.generalCode[1], "}else{u");
    addEvent(p, "d");
    // Actions come out in the order general column 1, general column 4, background, active 30,
    // text. The "}else{" action goes after all of them, though it was entered second in general
    // column 1. Only the general column's drawing call reaches drawingLines, inside the event's
    // own condition. The background column's graphics.f() stays in lines only.
    const EventCode code = eventCode(p);
    // One line per event with actions; the else action runs when the condition is false.
    EXPECT_EQ(code.lines,
              std::vector<std::string>{"if(c){graphics.g();tgraphics.f();a30x}else{u}"});
    EXPECT_EQ(code.drawingLines, std::vector<std::string>{"if(c){graphics.g();};"});
}

// An origin set in an event holds for that event's drawing, which follows it in the painting
// code, and is put back to the screen's corner after it.
TEST(EventCode, DrawingOriginIsPutBackAfterItsEvent)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.activeCount = 2;
    ItemValues hero;
    // Object 2 is chosen for the origin item, so its statement runs inside a kr2 loop.
    hero.m = 2;
    TEvent &follows = addEvent(p, "c");
    // The code of the origin item from the special-actions catalogue, filled in with the values
    // above.
    const EventItem origin =
        itemTexts(catalogueEntry(CatalogueMenu::SpecialActions,
                                 {"графические примитивы", "установка точки отсчета", "объект"}),
                  hero);
    addAction(follows.generalCount[1], follows.generalCode[1], origin.code);
    addAction(follows.generalCount[1], follows.generalCode[1], "graphics.g();");
    TEvent &plain = addEvent(p, "d");
    addAction(plain.generalCount[1], plain.generalCode[1], "graphics.h();");
    // The expected drawing holds the origin line inside its loop, then the event's own drawing,
    // then a reset of the origin to 0, 0. Event d's drawing follows with no reset, as d sets no
    // origin.
    EXPECT_EQ(eventCode(p).drawingLines,
              (std::vector<std::string>{
                  "for(int kr2=1;kr2<=quan_act[2-1];kr2++){if(c){{originAt(graphics,act[2-1][kr2]);"
                  "}};}",
                  "if(c){graphics.g();};", "{origin(graphics,0,0);}", "if(d){graphics.h();};"}));
}

// The condition's loops hold the whole event; an action gets only the loops it names beyond
// them, so the condition is tested once for each instance it names.
TEST(EventCode, EventTestsItsConditionOnceForAllItsActions)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.fonCount = 1;
    p.activeCount = 3;
    p.textCount = 1;
    TEvent &e = addEvent(p, "(kr2>kr1)");
    addAction(e.generalCount[1], e.generalCode[1], "g(krt1);");
    addAction(e.fonActCount[1], e.fonCode[1], "}else{f(krf1);");
    addAction(e.actActCount[1], e.actCode[1], "a(kr1);");
    addAction(e.actActCount[3], e.actCode[3], "b(kr3,kr2);");
    addAction(e.textActCount[1], e.textCode[1], "t(krt1);");
    // The condition names kr2 and kr1, so loops kr1 and kr2 hold the whole if. g(krt1) in the
    // general column opens no text loop, while t(krt1) in the text column does. a(kr1) opens
    // nothing, since kr1 is already open. b(kr3,kr2) opens only kr3. The else part opens krf1. The
    // final braces close krf1, the if, kr2 and kr1.
    EXPECT_EQ(eventCode(p).lines,
              std::vector<std::string>{kr1 + kr2 + "if((kr2>kr1)){g(krt1);a(kr1);" + kr3 +
                                       "b(kr3,kr2);}" + krt1 + "t(krt1);}}else{" + krf1 +
                                       "f(krf1);}}}}"});
}

TEST(LevelClass, EventCodeFollowsTheObjectCreation)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    addActive(p, "hero");
    placeActive(p, 2, 1, 1, 2);
    // A level template. The output renames Etap1 and etap1 to the level's number, trims leading
    // blanks and ends each line in CRLF.
    const std::string levelTemplate =
        "class Etap1 { // etap1\n paint(){//graphics.}\nvoid tick(){\n";
    // The placement of definition 1 on level 2 at (1, 2), written as object 0.
    const std::string created = "if (obtime==1){active_create(0,1,2);}\r\n";
    // The whole intermediate and final texts of level 2.
    const auto texts = [&] {
        const SharedLevelCode shared = sharedLevelCode(eventCode(p));
        const LevelClass head = levelClass(p, 2, levelTemplate, shared);
        return std::pair(head.intermediate + *shared.appended, head.final + *shared.appendedFinal);
    };
    // With no events, the final paint body loses its //graphics. marker and stays empty. The class
    // closes with two braces after the creation line.
    EXPECT_EQ(texts().second,
              "class Etap2 { // etap2\r\npaint(){}\r\nvoid tick(){\r\n" + created + "}}\r\n");

    TEvent &e = addEvent(p, "c");
    addAction(e.generalCount[1], e.generalCode[1], "graphics.g(\"Ж\");");
    addAction(e.actActCount[1], e.actCode[1], "kr1.graphics();");
    // The Cyrillic letter reaches the Java text as one byte of a single-byte code page.
    // kr1.graphics() mentions graphics but belongs to the active column, so it does not reach
    // paint.
    const std::string eventLines =
        "if(c){graphics.g(\"\xC6\");for(int kr1=1;kr1<=quan_act[1-1];kr1++){kr1.graphics();}}"
        "\r\n}}\r\n";
    const auto [intermediate, final] = texts();
    // The intermediate text keeps the marker. The final one puts the event's drawing in paint in
    // its place, while the event lines stay in tick in both.
    EXPECT_EQ(intermediate, "class Etap2 { // etap2\r\npaint(){//graphics.}\r\nvoid tick(){\r\n" +
                                created + eventLines);
    EXPECT_EQ(
        final,
        "class Etap2 { // etap2\r\npaint(){if(c){graphics.g(\"\xC6\");};}\r\nvoid tick(){\r\n" +
            created + eventLines);
}

// The bodies of the methods `name`1, `name`2, ... in a generated text.
std::vector<std::string> methodBodies(const std::string &text, const std::string &name)
{
    std::vector<std::string> bodies;
    // Counts n from 1 and stops at the first header that is missing.
    for (int n = 1;; ++n) {
        const std::string header = "private void " + name + std::to_string(n) + "(){\r\n";
        const size_t start = text.find(header);
        if (start == std::string::npos)
            return bodies;
        const size_t from = start + header.size();
        // The body runs up to and including the CRLF before the first "\r\n}". E.g. "private void
        // eventPart1(){\r\nA\r\n}" gives "A\r\n".
        bodies.push_back(text.substr(from, text.find("\r\n}", from) + 2 - from));
    }
}

TEST(LevelClass, LargeEventCodeIsSpreadOverMethods)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.activeCount = 2;
    // 30 events, each with 20 active and 20 drawing actions. That is enough for both the event
    // lines and the drawing lines, joined with CRLF, to exceed methodTextLimit, as asserted below.
    for (int i = 1; i <= 30; ++i) {
        TEvent &e = addEvent(p, "(glob[" + std::to_string(i) + "]>0)");
        for (int n = 1; n <= 20; ++n) {
            addAction(e.actActCount[1], e.actCode[1],
                      "{act[1-1][kr1].setFrame(" + std::to_string(n) + ");}");
            addAction(e.generalCount[1], e.generalCode[1],
                      "graphics.fillRect(" + std::to_string(n) + ",2,3,4);");
        }
    }
    const EventCode code = eventCode(p);
    const SharedLevelCode shared = sharedLevelCode(code);
    const std::string &text = *shared.appended;

    std::string plainEvents;
    for (const std::string &line : code.lines)
        plainEvents += line + "\r\n";
    std::string plainDrawing;
    for (const std::string &line : code.drawingLines)
        plainDrawing += line + "\r\n";
    ASSERT_GT(plainEvents.size(), methodTextLimit);
    ASSERT_GT(plainDrawing.size(), methodTextLimit);

    const std::vector<std::string> events = methodBodies(text, "eventPart");
    const std::vector<std::string> drawing = methodBodies(text, "drawingPart");
    ASSERT_GE(events.size(), 2u);
    ASSERT_GE(drawing.size(), 2u);
    std::string calls;
    for (size_t n = 1; n <= events.size(); ++n)
        calls += "eventPart" + std::to_string(n) + "();\r\n";
    // The appended text opens with one call per event part, in order, followed by a closing brace
    // line.
    EXPECT_EQ(text.substr(0, calls.size() + 3), calls + "}\r\n");
    std::string joined;
    for (const std::string &body : events) {
        EXPECT_LE(body.size(), methodTextLimit);
        joined += body;
    }
    // The bodies joined back give exactly the unsplit text. So parts are cut only between whole
    // lines and keep their order.
    EXPECT_EQ(joined, plainEvents);
    joined.clear();
    std::string drawingCalls;
    for (const std::string &body : drawing) {
        EXPECT_LE(body.size(), methodTextLimit);
        joined += body;
        // The body's 1-based position, taken from its address in the vector.
        drawingCalls += "drawingPart" + std::to_string(&body - drawing.data() + 1) + "();";
    }
    EXPECT_EQ(joined, plainDrawing);
    // shared.drawing holds the calls to all drawing parts in order, with no line breaks.
    EXPECT_EQ(shared.drawing, drawingCalls);
    EXPECT_EQ(text.substr(text.size() - 4), "}}\r\n");
    // The appended text closes two more braces than it opens, ending blocks begun before it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '{') + 2,
              std::count(text.begin(), text.end(), '}'));
}

TEST(MidletFiles, OnePiecePerLevelAndTheManifestMarkers)
{
    // midletReplacements(n) covers Etap0 up to Etapn. It gives the field declarations, the cases
    // that stop a level and the cases that start one, so 1 yields two of each.
    const std::vector<Replacement> midlet = midletReplacements(1);
    ASSERT_EQ(midlet.size(), 3u);
    EXPECT_EQ(midlet[0].marker, "//vstavka1");
    EXPECT_EQ(midlet[0].text, "private Etap0 etap0=null;private Etap1 etap1=null;");
    EXPECT_EQ(midlet[1].text,
              "case 0:etap0.stop();etap0=null;break;case 1:etap1.stop();etap1=null;break;");
    EXPECT_EQ(midlet[2].text, "case 0:etap0=new Etap0(this);etap0.start();Display.getDisplay(this)"
                              ".setCurrent(etap0);break;case 1:etap1=new Etap1(this);etap1.start();"
                              "Display.getDisplay(this).setCurrent(etap1);break;");
    EXPECT_EQ(midletReplacements(3)[0].text,
              "private Etap0 etap0=null;private Etap1 etap1=null;private Etap2 etap2=null;"
              "private Etap3 etap3=null;");

    // The markers are replaced in one pass: values that hold markers are written as typed.
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.midletName = "Игра vs1";
    p.midletVendor = "vs2 Студия";
    p.midletVersion = "1.0";
    p.midletIcon = "/i.png";
    // The expected text shows vs1 as the vendor, vs2 the version, vs3 the fixed "szor", vs4 the
    // icon and vs5 the name. Name and vendor contain "vs1" and "vs2", which are not replaced
    // again. Leading spaces are dropped.
    const std::string manifestTemplate = "A: vs1\n  B: vs5, vs4, vs3\nC: vs2\nD: vs5\nE: vs4\n";
    EXPECT_EQ(manifestText(manifestTemplate, p),
              "A: vs2 Студия\r\nB: Игра vs1, /i.png, szor\r\nC: 1.0\r\nD: Игра vs1\r\n"
              "E: /i.png\r\n");
    // Without an icon its attribute is left out.
    p.midletIcon.clear();
    EXPECT_EQ(manifestText(manifestTemplate, p),
              "A: vs2 Студия\r\nB: Игра vs1, , szor\r\nC: 1.0\r\nD: Игра vs1\r\n");

    // The descriptor: the manifest without its version line, the archive's size and URL.
    EXPECT_EQ(jadText("Manifest-Version: 1.0\r\nMIDlet-Name: Игра\r\n\r\n", "Моя игра+.jar", 1234),
              "MIDlet-Name: Игра\r\nMIDlet-Jar-Size: 1234\r\n"
              "MIDlet-Jar-URL: %D0%9C%D0%BE%D1%8F%20%D0%B8%D0%B3%D1%80%D0%B0%2B.jar\r\n");

    // A jar manifest line holds at most 72 bytes: a long value goes on in continuation lines,
    // no character split, and the descriptor, which has none, joins them again.
    p.midletVendor = std::string(100, 'v') + std::string(60, 'x') + "ЖЖЖ";
    const std::string manifest = manifestText("Vendor: vs1\n", p);
    std::vector<std::string> lines;
    // Splits at each CRLF; every manifest line ends in one.
    for (size_t start = 0; start < manifest.size();) {
        const size_t end = manifest.find("\r\n", start);
        lines.push_back(manifest.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 3u) << manifest;
    EXPECT_EQ(lines[0], "Vendor: " + std::string(64, 'v'));
    EXPECT_EQ(lines[1], " " + std::string(36, 'v') + std::string(35, 'x'));
    EXPECT_EQ(lines[2], " " + std::string(25, 'x') + "ЖЖЖ");
    EXPECT_EQ(lines[2].size(), 32u);
    // 64 v fill the first line; the other 6 and the two-byte letter go to the continuation line.
    p.midletVendor = std::string(70, 'v') + "Ж";
    EXPECT_EQ(manifestText("Vendor: vs1\n", p),
              "Vendor: " + std::string(64, 'v') + "\r\n " + std::string(6, 'v') + "Ж\r\n");
    // 8 + 63 = 71 bytes leaves one byte, too few for the two-byte letter, so it moves whole to the
    // next line.
    p.midletVendor = std::string(63, 'v') + "Ж";
    EXPECT_EQ(manifestText("Vendor: vs1\n", p), "Vendor: " + std::string(63, 'v') + "\r\n Ж\r\n");
    // The descriptor joins the continuation lines back into one value.
    EXPECT_EQ(jadText(manifest, "g.jar", 1),
              "Vendor: " + std::string(100, 'v') + std::string(60, 'x') +
                  "ЖЖЖ\r\nMIDlet-Jar-Size: 1\r\nMIDlet-Jar-URL: g.jar\r\n");
}

class ProgramFolder : public ::testing::Test
{
protected:
    // Runs after the members are initialized, so root already names "zor" inside the temporary
    // folder. Each test starts from its own copy of the template folder.
    ProgramFolder() { fs::copy(fixtures / "programfolder", root, fs::copy_options::recursive); }

    // The files below the program folder, relative to it.
    std::set<std::string> files() const
    {
        std::set<std::string> result;
        // Relative paths of regular files only, so empty folders do not count.
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file())
                result.insert(fs::relative(entry.path(), root).string());
        }
        return result;
    }

    std::set<std::string> templatesAnd(std::initializer_list<std::string> more) const
    {
        // The paths the constructor copied, plus the given ones. Expected file sets start from it.
        std::set<std::string> result(more);
        for (const fs::directory_entry &entry :
             fs::recursive_directory_iterator(fixtures / "programfolder")) {
            if (entry.is_regular_file())
                result.insert(fs::relative(entry.path(), fixtures / "programfolder").string());
        }
        return result;
    }

    // Declared before root, whose initializer uses it; members are initialized in declaration
    // order.
    test::TemporaryFolder temporary;
    const fs::path root = temporary / "zor";
};

std::unique_ptr<Project> goldenProject()
{
    // The project the golden files were made from. Its contents must stay in step with those
    // files.
    auto p = std::make_unique<Project>();
    p->midletName = "Game";
    p->midletVendor = "Студия ZOR";
    p->midletVersion = "1.2";
    p->midletIcon = "/logo.png";
    p->bgColor = makeColour(10, 20, 30);
    Tactive1 &hero = addActive(*p, "hero");
    hero.transparent = 1;
    // A white pixel at (0, 0) of the blue sheet. With transparent set, the colour at (1, 1), blue,
    // is the key, so white is kept and blue turns transparent.
    hero.sheet.setPixel(0, 0, makeColour(255, 255, 255));
    hero.propValues[1] = "100";
    hero.anim[1][1][1] = 1;
    hero.anim[2][1][1] = 2;
    hero.anim[1][3][2] = 2;
    // A name with a folder and an extension. The conversion writes its image as enemy.png, as the
    // expected file list shows.
    Tactive1 &enemy = addActive(*p, "C:\\art\\enemy.bmp", 24);
    enemy.propValues[2] = "2*3";
    enemy.anim[3][5][4] = 4;
    Tfon1 &wall = addFon(*p, "Стена", 3, 2);
    wall.fonKind = Obstacle;
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c)
            wall.cells[r][c] = r * c;
    }
    placeActive(*p, 1, 1, 10, 20);
    placeActive(*p, 1, 2, 50, 20);
    placeActive(*p, 1, 2, 90, 20);
    placeFon(*p, 1, 1, 0, 100);
    p->levelActive[1].controlKind[1] = PersonSideView;
    Trajectory &path = p->paths[1][1];
    path.pointCount = 2;
    path.points[1] = {50, 20};
    path.points[2] = {90, 40};
    path.dirA[1] = 2;
    path.dirA[2] = 1;
    // One enemy on level 2 gives the project two levels, which the messages in the overlong test
    // quote as levels 1–2.
    placeActive(*p, 2, 2, 5, 5);

    // The events use general columns 1 (drawing), 2 (sound), 3 (level change) and 4, active
    // columns, and an else action in the background column.
    TEvent &always = addEvent(*p, "(obtime>0)");
    addAction(always.generalCount[1], always.generalCode[1],
              "graphics.setColor(0xFF0000); graphics.drawString(\"Привет\",1,2,graphics.TOP|"
              "graphics.LEFT);");
    addAction(always.generalCount[4], always.generalCode[4], "glob[1]=glob[1]+1;");
    addAction(always.actActCount[1], always.actCode[1],
              "{act[1-1][kr1].setPosition(5,act[1-1][kr1].getY());}");
    TEvent &hit = addEvent(*p, "(act[1-1][kr1].collidesWith(fonPole[1-1],false))");
    addAction(hit.generalCount[3], hit.generalCode[3], "{midlet.changeEtap(1,1+1);}");
    addAction(hit.fonActCount[1], hit.fonCode[1], "}else{{fon[1-1][krf1].setVisible(false);}");
    addAction(hit.actActCount[2], hit.actCode[2], "{act_upr[2-1][kr2]=2;kd=kr1;}");
    TEvent &key = addEvent(*p, "(key_fire_1==true)");
    addAction(key.generalCount[2], key.generalCode[2],
              "try{player=Manager.createPlayer(getClass().getResourceAsStream(\"/theme.mid\"),"
              "\"audio/midi\");player.realize();player.prefetch();player.start();}catch "
              "(Exception e){}");
    return p;
}

// "" for equal texts, else the first line that differs, as written and as expected.
std::string firstDifference(const std::string &written, const std::string &expected)
{
    if (written == expected)
        return "";
    // Offset of the first differing byte. When one text is a prefix of the other, this is the
    // shorter one's length.
    const size_t at =
        std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first -
        written.begin();
    const size_t start = written.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    const auto line = [&](const std::string &text) {
        return text.substr(from, text.find('\n', from) - from);
    };
    // The line number counts the newlines before the line's start.
    return "line " + std::to_string(std::count(written.begin(), written.begin() + from, '\n') + 1) +
           ":\n  written:  " + line(written) + "\n  expected: " + line(expected);
}

// Checks the generated texts below a folder against the golden ones; returns their paths.
std::set<std::string> expectGoldenTexts(const fs::path &folder)
{
    // Each golden file is compared with the file at the same relative path under folder. The
    // returned paths let callers add them to expected file sets.
    const fs::path golden = fixtures / "golden";
    std::set<std::string> texts;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(golden)) {
        if (!entry.is_regular_file())
            continue;
        const std::string relative = fs::relative(entry.path(), golden).string();
        texts.insert(relative);
        EXPECT_EQ(firstDifference(test::readFile(folder / relative), test::readFile(entry.path())),
                  "")
            << relative;
    }
    return texts;
}

int runZorc(std::vector<std::string> arguments)
{
    // argv[0] is the program name. The pointers point into this by-value copy's strings, which
    // stay alive for the call.
    arguments.insert(arguments.begin(), "zorc");
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    return runCommandLine(int(argv.size()), argv.data());
}

TEST_F(ProgramFolder, ConvertWritesTheWholeTree)
{
    // Files left from an earlier run. Of these only keep.dat is in the expected set, so the others
    // must be gone after the conversion.
    for (const char *leftover :
         {"System/src/Old.java", "System/res/old.png", "System/res/fon9-9.txt",
          "System/res/old.mid", "System/bin/Old.jar", "System/res/keep.dat"}) {
        fs::create_directories((root / leftover).parent_path());
        test::writeFile(root / leftover, "old");
    }
    const fs::path projectFolder = temporary / "project";
    fs::create_directories(projectFolder / "res");
    // The project is saved next to a res folder holding a sound. The converted res gets a copy
    // with the same bytes.
    test::writeFile(projectFolder / "res" / "theme.mid", "MThd");
    saveProject(*goldenProject(), projectFolder / "game.zor");

    ASSERT_EQ(runZorc({"--root", root.string(), "--allow-foreign-code", "convert",
                       (projectFolder / "game.zor").string()}),
              0);

    std::set<std::string> expected = templatesAnd(
        {"System/options.ini", "System/res/keep.dat", "System/res/hero.png", "System/res/enemy.png",
         "System/res/Стена.png", "System/res/theme.mid", "System/res/logo.png",
         "System/src/Etap0.java", "System/src/MultiLineText.java", "System/draft/eventlines.txt"});
    // merge adds the golden paths. Set equality then shows no file is missing or extra.
    expected.merge(expectGoldenTexts(root));
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(test::readFile(root / "System/res/theme.mid"), "MThd");

    // The colour of pixel (1, 1) is transparent: it reads back laid over magenta.
    const Picture hero = readPng(root / "System/res/hero.png");
    // (0, 0) stays white. The blue corner at (3, 2) is the key colour and reads back as magenta.
    // The enemy, not transparent, keeps its blue.
    EXPECT_EQ(hero.pixel(0, 0), makeColour(255, 255, 255));
    EXPECT_EQ(hero.pixel(3, 2), makeColour(255, 0, 255));
    EXPECT_EQ(readPng(root / "System/res/enemy.png").pixel(1, 1), makeColour(0, 0, 255));
}

TEST_F(ProgramFolder, TheSourceMapFindsEachItemsCodeInEveryLevelClass)
{
    std::unique_ptr<Project> p = goldenProject();
    // Events spread over methods shift the lines, and non-ASCII text the columns.
    for (int i = 1; i <= 40; ++i) {
        TEvent &e = addEvent(*p, "(glob[" + std::to_string(i) + "]>0)");
        for (int n = 1; n <= 12; ++n)
            addAction(e.actActCount[1], e.actCode[1],
                      "{act[1-1][kr1].setFrame(" + std::to_string(n) +
                          ");glob[2]=\"Ж\".length();}");
    }
    convertProject(*p, root, ForeignCode::Allowed);
    // The source map is written to the draft folder by the conversion.
    const SourceMap map =
        SourceMap::parse(test::readFile(root / "System/draft" / sourceMapFileName));
    int found = 0;
    for (int level = 1; level <= p->levelCount; ++level) {
        SCOPED_TRACE(level);
        const std::string file = "Etap" + std::to_string(level) + ".java";
        std::vector<std::string> lines;
        {
            // The class is stored in a single-byte code page. Converting it to UTF-8 lets the item
            // text match, and columns are then counted in characters.
            const std::string text = cp1251ToUtf8(test::readFile(root / "System/src" / file));
            for (size_t at = 0; at < text.size();) {
                const size_t end = text.find("\r\n", at);
                lines.push_back(text.substr(at, end - at));
                at = end + 2;
            }
        }
        for (const ItemPlace &place : itemPlaces(*p)) {
            const std::string code = itemAt(*p, place).code;
            // In the event line, loop headers may stand between "}else{" and an else action's own
            // text, so only the rest is searched.
            const std::string shown = code.starts_with("}else{") ? code.substr(6) : code;
            const std::string expected = message(Msg::LevelPlace, level, itemPlaceText(*p, place));
            // Some place where the item's code stands is where the map names the item.
            bool named = false;
            // Every occurrence on every line is tried until one maps to the item, since the same
            // code can also stand in paint.
            for (size_t line = 0; line < lines.size() && !named; ++line) {
                for (size_t at = lines[line].find(shown); at != std::string::npos && !named;
                     at = lines[line].find(shown, at + 1)) {
                    const size_t column = size_t(std::count_if(
                        lines[line].begin(), lines[line].begin() + long(at),
                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
                    named = map.placeAt(file, long(line) + 1, column) == expected;
                }
            }
            EXPECT_TRUE(named) << expected;
            found += named;
        }
        // The first line, before any item's code, maps to nothing.
        EXPECT_EQ(map.placeAt(file, 1, 0), std::nullopt);
    }
    // Every item is found in every level.
    EXPECT_EQ(found, p->levelCount * int(itemPlaces(*p).size()));
}

TEST_F(ProgramFolder, OnlyPlainSoundFilesInsideTheProjectsResAreCopied)
{
    const fs::path projectFolder = temporary / "project";
    const fs::path res = projectFolder / "res";
    // Besides the plain sound, the setup adds a sound in a subfolder, absolute and relative links
    // leading out of the project, a link into the subfolder, a link to a sibling, and a named
    // pipe.
    fs::create_directories(res / "sub");
    test::writeFile(res / "theme.mid", "MThd");
    test::writeFile(res / "sub" / "deep.wav", "RIFF");
    test::writeFile(temporary / "secret.txt", "a file outside the project");
    fs::create_symlink(temporary / "secret.txt", res / "secret.mid");
    fs::create_symlink("../../secret.txt", res / "relative.wav");
    fs::create_symlink("sub/deep.wav", res / "deeper.wav");
    fs::create_symlink("theme.mid", res / "again.mid");
    ASSERT_EQ(mkfifo((res / "pipe.mp3").c_str(), 0600), 0);
    std::unique_ptr<Project> p = goldenProject();
    p->projectDir = projectFolder.string();

    convertProject(*p, root, ForeignCode::Allowed);

    std::set<std::string> sounds;
    for (const fs::path &sound : matchFiles(root / "System/res", "*.mid"))
        sounds.insert(sound.filename().string());
    for (const char *pattern : {"*.wav", "*.mp3"}) {
        for (const fs::path &sound : matchFiles(root / "System/res", pattern))
            sounds.insert(sound.filename().string());
    }
    // Only the regular file directly in res and the link to it come through. The linked copy holds
    // the target's bytes.
    EXPECT_EQ(sounds, (std::set<std::string>{"again.mid", "theme.mid"}));
    EXPECT_EQ(test::readFile(root / "System/res/again.mid"), "MThd");
}

TEST_F(ProgramFolder, InstalledProgramReadsItsDataAndWritesOnlyInTheUserFolder)
{
    const fs::path user = temporary / "user";
    // root stays exactly as copied. Generated texts and images land below the user folder.
    convertProject(*goldenProject(), ProgramFolders(root, user), ForeignCode::Allowed);
    EXPECT_EQ(files(), templatesAnd({}));
    expectGoldenTexts(user);
    for (const char *written : {"System/res/hero.png", "System/res/logo.png",
                                "System/src/Etap0.java", "System/src/MultiLineText.java"})
        EXPECT_TRUE(fs::is_regular_file(user / written)) << written;
}

TEST_F(ProgramFolder, ProjectWithoutLevelsGetsOnlyTheFixedClasses)
{
    // There are no placements, so levelCount stays 0, and ForeignCode is left to its default.
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.midletVersion = "1.0";
    addActive(p, "hero");
    convertProject(p, root);
    // The map of the event code is there, and empty.
    EXPECT_EQ(files(), templatesAnd({"System/src/Etap0.java", "System/src/szor.java",
                                     "System/src/MultiLineText.java", "MANIFEST.MF",
                                     "System/res/logo.png", "System/draft/eventlines.txt"}));
    EXPECT_EQ(test::readFile(root / "System/draft/eventlines.txt"), "");
    // Etap0 is its draft template unchanged.
    EXPECT_EQ(test::readFile(root / "System/src/Etap0.java"),
              test::readFile(root / "System/draft/etap0.java"));
}

TEST_F(ProgramFolder, SecondConversionLeavesNothingOfADeletedDefinition)
{
    std::unique_ptr<Project> p = goldenProject();
    convertProject(*p, root, ForeignCode::Allowed);
    ASSERT_TRUE(fs::exists(root / "System/res/Стена.png"));
    // Removes the only background definition and its placement on level 1. The second conversion
    // deletes the image and the map file that remained from the first.
    p->fonCount = 0;
    p->levelFon[1].fonPlacedCount = 0;
    convertProject(*p, root, ForeignCode::Allowed);
    EXPECT_FALSE(fs::exists(root / "System/res/Стена.png"));
    EXPECT_FALSE(fs::exists(root / "System/res/fon0-0.txt"));
}

TEST_F(ProgramFolder, MissingTemplateStopsBeforeAnythingChanges)
{
    std::unique_ptr<Project> p = goldenProject();
    convertProject(*p, root, ForeignCode::Allowed);
    const std::set<std::string> before = files();
    const std::string levelClass = test::readFile(root / "System/src/Etap1.java");
    // After one full conversion, a template is removed. The second conversion must fail on reading
    // it, with every file left as it was, Etap1.java included.
    fs::remove(root / "System/draft/szor.java");
    try {
        convertProject(*p, root, ForeignCode::Allowed);
        FAIL() << "no error";
    } catch (const Error &error) {
        // where() gives the path followed by the message with the system's error text and number.
        EXPECT_EQ(error.where(),
                  (root / "System/draft/szor.java").string() +
                      ": не удаётся прочитать файл: нет такого файла или папки (ошибка 2)");
    }
    std::set<std::string> expected = before;
    expected.erase("System/draft/szor.java");
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(test::readFile(root / "System/src/Etap1.java"), levelClass);
}

TEST_F(ProgramFolder, UnwritableOutputNamesTheFileAndLeavesNoPart)
{
    // A folder standing at an output path makes replacing that file fail.
    fs::create_directories(root / "System/src/Etap1.java");
    try {
        convertProject(*goldenProject(), root, ForeignCode::Allowed);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.file(), (root / "System/src/Etap1.java").string());
        EXPECT_NE(std::string(error.what()).find("не удаётся заменить файл"), std::string::npos);
    }
    // Afterwards no path below root has a component beginning with a dot after a slash.
    for (const std::string &file : files())
        EXPECT_EQ(file.find("/."), std::string::npos) << file;
}

TEST_F(ProgramFolder, ImageNameClashStopsTheConversion)
{
    std::unique_ptr<Project> p = goldenProject();
    convertProject(*p, root, ForeignCode::Allowed);
    const std::string levelClass = test::readFile(root / "System/src/Etap1.java");
    const std::pair<const char *, const char *> cases[] = {
        {"a\\hero.gif", "фоновый объект «a\\hero.gif» и активный объект «hero» дают один и тот "
                        "же файл картинки hero.png; переименуйте один из них"},
        {"logo", "фоновый объект «logo» и заставка игры дают один и тот же файл картинки "
                 "logo.png; переименуйте один из них"},
    };
    for (const auto &[name, expected] : cases) {
        // fonObjects[1] is the wall. Each new name yields an image name already taken: hero.png by
        // the active object, logo.png by the icon /logo.png.
        p->fonObjects[1].name = name;
        try {
            convertProject(*p, root, ForeignCode::Allowed);
            FAIL() << "no error";
        } catch (const Error &error) {
            EXPECT_STREQ(error.what(), expected);
        }
        // Each refusal leaves the earlier level class unchanged.
        EXPECT_EQ(test::readFile(root / "System/src/Etap1.java"), levelClass);
    }
}

// What the MIDlet dialog refuses stops the conversion too: a file may bring it.
TEST_F(ProgramFolder, MidletFieldsAreCheckedBeforeAnythingIsWritten)
{
    // Each value is one that midletFieldError refuses. The conversion throws that same text and
    // never writes szor.java to src.
    const std::pair<MidletField, std::string> refused[] = {
        {MidletField::Version, ""},
        {MidletField::Version, "1"},
        {MidletField::Name, "Игра, вторая"},
        {MidletField::Name, std::string(101, 'x')},
        {MidletField::Vendor, "a\nMIDlet-Jar-URL: x"},
    };
    for (const auto &[field, value] : refused) {
        std::unique_ptr<Project> p = goldenProject();
        // Points at the field this case changes.
        std::string *target = field == MidletField::Version ? &p->midletVersion
                              : field == MidletField::Name  ? &p->midletName
                                                            : &p->midletVendor;
        *target = value;
        try {
            convertProject(*p, root, ForeignCode::Allowed);
            FAIL() << value;
        } catch (const Error &error) {
            EXPECT_EQ(std::string(error.what()), *midletFieldError(field, value));
        }
        EXPECT_FALSE(fs::exists(root / "System/src/szor.java")) << value;
    }
}

TEST_F(ProgramFolder, OverlongItemsAndEventsAreRefusedNamingTheEventEvenWhenAllowed)
{
    // maxItemCodeBytes digits inside a condition, so the item exceeds its limit.
    const std::string longCondition = "(glob[1]>" + std::string(maxItemCodeBytes, '1') + ")";
    // Each action within its limit, the event over its own.
    const std::string action = "glob[1]=" + std::string(maxItemCodeBytes - 20, '2') + ";";
    const struct
    {
        const char *what;
        std::function<void(Project &)> change;
        std::string message;
    } cases[] = {
        {"a condition of 4 KB and more", [&](Project &p) { p.events[2].condCode = longCondition; },
         "Уровни 1–2, событие 2 («" + goldenProject()->events[2].condText + "»), условие: " +
             message(Msg::ItemCodeTooLong, longCondition.size(), maxItemCodeBytes)},
        {"an action of 4 KB and more",
         [&](Project &p) { p.events[3].generalCode[2][1] = longCondition; },
         "Уровни 1–2, событие 3 («" + goldenProject()->events[3].condText +
             "»), действие 1 в столбце «звук»: " +
             message(Msg::ItemCodeTooLong, longCondition.size(), maxItemCodeBytes)},
        {"an event of more than 32 KB",
         [&](Project &p) {
             TEvent &e = p.events[1];
             for (int k = 1; k <= 9; ++k)
                 addAction(e.actActCount[2], e.actCode[2], action);
         },
         "Уровни 1–2, событие 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Project> p = goldenProject();
        c.change(*p);
        try {
            convertProject(*p, root, ForeignCode::Allowed);
            ADD_FAILURE() << "converted";
        } catch (const Error &error) {
            // Only the start of the message is compared, so the third case checks just the event's
            // location.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message)) << error.what();
        }
        // Refused before any source is written.
        EXPECT_FALSE(fs::exists(root / "System/src/szor.java"));
    }
}

TEST_F(ProgramFolder, PictureWithoutPixelOneOneKeepsItsColours)
{
    const std::unique_ptr<Project> project = std::make_unique<Project>();
    Project &p = *project;
    p.midletVersion = "1.0";
    // A 5 by 1 picture has no pixel at (1, 1). So there is no key colour even with transparent
    // set, and every colour stays.
    addActive(p, "line").sheet = filledPicture(5, 1, makeColour(1, 2, 3));
    p.activeObjects[1].transparent = 1;
    p.levelCount = 1;
    convertProject(p, root);
    EXPECT_EQ(readPng(root / "System/res/line.png").pixel(1, 0), makeColour(1, 2, 3));

    // An empty picture makes the conversion refuse, naming the object.
    p.activeObjects[1].sheet = Picture();
    try {
        convertProject(p, root);
        FAIL() << "no error";
    } catch (const Error &error) {
        EXPECT_STREQ(error.what(), "активный объект «line» не имеет картинки; загрузите её в "
                                   "редакторе объекта или удалите объект");
    }
}

} // namespace
} // namespace zor
