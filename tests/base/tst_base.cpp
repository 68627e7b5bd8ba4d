/*
 * Unit tests of the base layer. They cover rounding, conversion between UTF-8 and code page 1251,
 * the range-checked Table, the line-file reader and writer, and replacing a file on disk. They
 * also cover Russian system error texts, pattern file matching, PNG reading and writing, refusal
 * of hostile files, escaping of control characters, picture size limits and message filling. Each
 * test makes its files in a TemporaryFolder by writing bytes directly. It checks both the values
 * read and the exact Error text, file and line reported. Several tests also check that no name
 * starting with a dot is left in the folder.
 */
#include "base/codepage.h"
#include "base/error.h"
#include "base/filelimits.h"
#include "base/filesystem.h"
#include "base/linefile.h"
#include "base/messages.h"
#include "base/pngfile.h"
#include "base/printable.h"
#include "base/rounding.h"
#include "base/table.h"

#include "support/testsupport.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace fs = std::filesystem;
using namespace zor;
using zor::test::pngClaiming;
using zor::test::readFile;
using zor::test::TemporaryFolder;
using zor::test::writeFile;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // Halves go to the even neighbour, both positive and negative. Values past the int range stay
    // at its ends: 1e12 gives 2147483647 and −1e12 gives −2147483648.
    const struct
    {
        double value;
        int expected;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {12.5, 12},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {0.49, 0},
                 {0.51, 1},
                 {-12.5, -12},
                 {7, 7},
                 {-7.2, -7},
                 {1e12, 2147483647},
                 {-1e12, -2147483647 - 1}};
    for (const auto &c : cases)
        EXPECT_EQ(rnd(c.value), c.expected) << c.value;
}

TEST(CodePage, RussianTextSurvivesBothWays)
{
    const std::string utf8 = "Группа 1: ёЁ №5 «ок»";
    const std::string cp1251 = utf8ToCp1251(utf8);
    EXPECT_EQ(cp1251.size(), 20u);                          // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(cp1251[0]), 0xC3); // Г
    EXPECT_EQ(cp1251ToUtf8(cp1251), utf8);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // One character becomes one "?" whatever its UTF-8 length: the three bytes of 漢 and the four
    // of 😀 each give a single "?".
    EXPECT_EQ(utf8ToCp1251("a漢b😀c"), "a?b?c");
    EXPECT_EQ(utf8ToCp1251(std::string("x\xff\xfey")), "x??y"); // not UTF-8 at all
    EXPECT_EQ(cp1251ToUtf8(std::string("a\x98z")), "a?z");      // the one undefined byte
}

TEST(CodePage, FindsTheFirstCharacterOutsideTheCodePage)
{
    // A text whose characters all fit the code page gives nothing, including the empty text and a
    // literal "?". Otherwise the result is the first character outside it, as its UTF-8 bytes. A
    // byte that is not valid UTF-8 is returned alone, even as a cut-short lead byte.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Герой №1 «ёЁ» €", std::nullopt},
        {"", std::nullopt},
        {"a?b", std::nullopt},
        {"ab漢😀", "漢"},
        {"x😀", "😀"},
        {"Ω", "Ω"},
        {"a\xff", "\xff"},
        {"a\xd0", "\xd0"}, // not UTF-8, cut short
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(firstCharacterOutside1251(text), expected) << text;
}

TEST(Table, RefusesIndicesOutsideItsRange)
{
    // Indices run from 1 to 3; both 0 and 4 throw Error.
    Table<int, 1, 3> table;
    table[1] = 5;
    table[3] = 7;
    EXPECT_EQ(table[1] + table[3], 12);
    EXPECT_THROW(table[0], Error);
    EXPECT_THROW(table[4], Error);
}

TEST(LineFile, ReadsCrLfAndLfLinesWithNumbersAndTexts)
{
    TemporaryFolder folder;
    // The lines mix CRLF and LF. " 12,5 " has blanks and a decimal comma, the fifth line is empty,
    // and "last" has no line end.
    writeFile(folder / "a.txt", "12\r\n-3\n" + utf8ToCp1251("Имя") + "\r\n 12,5 \r\n\r\nlast");
    LineReader in(folder / "a.txt");
    EXPECT_EQ(in.nextInt("a"), 12);
    EXPECT_EQ(in.nextInt("b"), -3);
    EXPECT_EQ(in.nextText("c"), "Имя");
    EXPECT_EQ(in.nextDecimal("d"), 12.5);
    EXPECT_EQ(in.nextText("e"), "");
    EXPECT_EQ(in.nextRaw("f"), "last");
    EXPECT_TRUE(in.atEnd());
    try {
        in.nextInt("число уровней");
        FAIL() << "read past the end";
    } catch (const Error &error) {
        EXPECT_EQ(error.where(), (folder / "a.txt").string() +
                                     ":7: файл кончается раньше времени; ожидалось: число уровней");
    }
}

TEST(LineFile, NamesTheLineAndWhatWasExpected)
{
    TemporaryFolder folder;
    writeFile(folder / "b.txt", "1\r\n2x\r\n99999999999\r\n");
    LineReader in(folder / "b.txt");
    in.nextInt("a");
    try {
        in.nextInt("клетка карты");
        FAIL();
    } catch (const Error &error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_STREQ(error.what(), "ожидалось: клетка карты (целое число), найдено \"2x\"");
    }
    // 99999999999 does not fit an int and is refused.
    EXPECT_THROW(in.nextInt("a number too large"), Error);
}

TEST(LineFile, QuickIntegerReadingAgreesWithLineByLineReading)
{
    TemporaryFolder folder;
    // Lines that the quick path takes and lines it must hand over, across chunk boundaries.
    const std::vector<std::string> texts = {"0",         "-1",         "16777215",    "99999999",
                                            "123456789", "2147483647", "-2147483648", " 5",
                                            "7 ",        "+3",         "-0",          "00000012"};
    std::string bytes;
    std::vector<int> expected;
    // 30,000 lines cycle through the twelve texts. Every third line ends with LF, the rest with
    // CRLF. std::stoi gives the expected value, so " 5", "7 ", "+3" and "00000012" must read as it
    // reads them.
    for (int round = 0; round < 30000; ++round) {
        const std::string &text = texts[size_t(round) % texts.size()];
        bytes += text + (round % 3 ? "\r\n" : "\n");
        expected.push_back(std::stoi(text));
    }
    bytes += "42"; // the last line without a line end
    expected.push_back(42);
    writeFile(folder / "ints.txt", bytes);

    LineReader in(folder / "ints.txt");
    std::vector<int> values(expected.size());
    // One call reads all 30,001 values. lineNumber then equals the count read, and nothing is
    // left.
    in.nextInts(values.data(), values.size(), "a value");
    EXPECT_EQ(values, expected);
    EXPECT_EQ(in.lineNumber(), long(expected.size()));
    EXPECT_TRUE(in.atEnd());

    // A line that is not a number stops the reading at its own line, wherever it falls among
    // plain ones: first, inside the first block of lines, or far into the run.
    const std::vector<std::string> badLines = {"2147483648", "", "-", "\r", "1-2", "12 34", "--1"};
    for (const std::string &badLine : badLines) {
        for (const int at : {1, 7, 70, 3000}) {
            SCOPED_TRACE(badLine + " at line " + std::to_string(at));
            std::string text;
            for (int line = 1; line < at; ++line)
                text += std::to_string(line * 37) + (line % 2 ? "\r\n" : "\n");
            writeFile(folder / "bad.txt", text + badLine + "\r\n1\r\n2\r\n");
            LineReader bad(folder / "bad.txt");
            try {
                // Asking for at + 2 values puts the bad line inside the request; the error must
                // name that very line.
                bad.nextInts(values.data(), size_t(at) + 2, "a pixel colour");
                FAIL();
            } catch (const Error &error) {
                EXPECT_EQ(error.line(), at);
            }
        }
    }
}

TEST(LineFile, LongRunsOfNumbersAreReadLikeShortOnes)
{
    // Runs of a picture's length, over many of the chunks the file is read in, with lines the
    // quick parse must hand over, and read in parts that end inside a chunk, so that each part
    // ends exactly where it should.
    struct Case
    {
        const char *name;
        std::vector<size_t> irregularAt;
        std::vector<size_t> parts;
    };
    const std::vector<Case> cases = {
        {"plain, one read", {}, {}},
        {"plain, parts ending inside blocks", {}, {70000, 1, 150000, 300000}},
        {"irregular lines early and late", {3, 250000, 599999}, {}},
        {"irregular lines, parts", {123457, 400000}, {65536, 150000}},
    };
    // 600,000 lines span many of the chunks the file is read in.
    constexpr size_t count = 600000;
    TemporaryFolder folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        std::vector<int> expected;
        for (size_t i = 0; i < count; ++i) {
            const bool irregular =
                std::find(c.irregularAt.begin(), c.irregularAt.end(), i) != c.irregularAt.end();
            // Every fifth value is shifted down by 10,000,000, so negatives occur. For i = 5:
            // 39,595 − 10,000,000 = −9,960,405.
            const int value = int((i * 7919) % 20000000) - (i % 5 == 0 ? 10000000 : 0);
            // An irregular line gets a leading blank, which the quick parse hands over to the
            // line-by-line path.
            bytes += (irregular ? " " : "") + std::to_string(value) + (i % 4 ? "\r\n" : "\n");
            expected.push_back(value);
        }
        writeFile(folder / "ints.txt", bytes + "end\r\n");

        LineReader in(folder / "ints.txt");
        std::vector<int> values(count);
        size_t done = 0;
        // Parts are read one after another. After each, lineNumber equals the total read so far,
        // so no part read past its end, including the part of one value.
        for (const size_t part : c.parts) {
            in.nextInts(values.data() + done, part, "a value");
            done += part;
            EXPECT_EQ(in.lineNumber(), long(done));
        }
        in.nextInts(values.data() + done, count - done, "a value");
        EXPECT_EQ(values, expected);
        // The line after the run is still whole, as text.
        EXPECT_EQ(in.nextRaw("the end"), "end");
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(LineFile, TheLongestLinesAreWholeAcrossChunks)
{
    TemporaryFolder folder;
    // Enough longest lines that some of them cross the boundaries of the chunks read.
    const std::string longest(maxLineLength, 'x');
    // Nine lines of maxLineLength bytes, with alternating endings, then a tenth without a line
    // end; some of them cross chunk boundaries.
    std::string bytes = "a\r\n";
    for (int i = 0; i < 9; ++i)
        bytes += longest + (i % 2 ? "\r\n" : "\n");
    writeFile(folder / "long.txt", bytes + longest);
    LineReader in(folder / "long.txt");
    EXPECT_EQ(in.nextRaw("a"), "a");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(in.nextRaw("b"), longest) << i;
    EXPECT_TRUE(in.atEnd());
}

TEST(LineFile, WriterWritesCodePageAndCrLfAndReplacesOnlyOnCommit)
{
    TemporaryFolder folder;
    const fs::path file = folder / "out.txt";
    writeFile(file, "old");
    {
        // Leaving the scope without commit leaves "old" in place and the folder with its one file.
        LineWriter out(file);
        out.writeInt(-42);
        out.writeText("Уровень");
        // destroyed without commit: the old file stays, no temporary file is left
    }
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    LineWriter out(file);
    out.writeInt(-42);
    out.writeText("Уровень");
    out.writeRaw("");
    out.commit();
    // Texts are written in code page 1251 and every line ends with CRLF, including the empty raw
    // line.
    EXPECT_EQ(readFile(file), "-42\r\n" + utf8ToCp1251("Уровень") + "\r\n\r\n");
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhy)
{
    TemporaryFolder folder;
    // A target in a folder that does not exist throws.
    EXPECT_THROW(replaceFile(folder / "missing-folder" / "x.txt", "data"), Error);
    fs::create_directory(folder / "taken");
    try {
        // A target that is a folder is refused. The folder still stands, and the temporary folder
        // holds no other entry.
        replaceFile(folder / "taken", "data"); // a folder stands where the file should go
        FAIL();
    } catch (const Error &error) {
        EXPECT_NE(std::string(error.what()).find("не удаётся заменить файл"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SystemErrors, CommonCodesAreToldInRussianWithTheirNumber)
{
    const struct
    {
        int code;
        const char *words;
    } cases[] = {
        {ENOSPC, "нет места на диске"},
        {EACCES, "нет прав доступа"},
        {EROFS, "файловая система только для чтения"},
        {ENOENT, "нет такого файла или папки"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {EISDIR, "это папка"},
        {EEXIST, "файл уже существует"},
        {EBUSY, "файл или устройство занято"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // The text is the Russian words followed by " (ошибка N)". The std::error_code overload
        // gives the same text.
        EXPECT_EQ(systemErrorText(c.code),
                  std::string(c.words) + " (ошибка " + std::to_string(c.code) + ")");
        EXPECT_EQ(systemErrorText(std::error_code(c.code, std::generic_category())),
                  systemErrorText(c.code));
    }
    // A rare code keeps the system's words, and its number.
    EXPECT_EQ(systemErrorText(EXDEV),
              std::string(strerror(EXDEV)) + " (ошибка " + std::to_string(EXDEV) + ")");

    // What the file functions say.
    TemporaryFolder folder;
    try {
        // A 300-byte name is longer than the usual 255-byte limit of a file name, so the message
        // carries ENAMETOOLONG's words.
        replaceFile(folder / std::string(300, 'x'), "data");
        ADD_FAILURE() << "written";
    } catch (const Error &error) {
        EXPECT_EQ(error.what(), message(Msg::CannotWriteFile, systemErrorText(ENAMETOOLONG)));
    }
    try {
        // Opening a missing file reports ENOENT's words with its number.
        LineReader reader(folder / "missing.zor");
        ADD_FAILURE() << "opened";
    } catch (const Error &error) {
        EXPECT_NE(std::string(error.what()).find("нет такого файла или папки (ошибка 2)"),
                  std::string::npos)
            << error.what();
    }
}

TEST(AtomicFile, OnlyAPlainFileIsReplacedAlsoAtTheEndOfAChainOfLinks)
{
    TemporaryFolder folder;
    // A FIFO, a folder, a relative link to the FIFO and an absolute link to that link are made.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder / "folder");
    fs::create_symlink("fifo", folder / "link-to-fifo");
    fs::create_symlink(folder / "link-to-fifo", folder / "chain-to-fifo");
    const struct
    {
        const char *target;
        Msg kind;
        fs::path standing; // what must still stand there afterwards
    } cases[] = {
        {"fifo", Msg::KindFifo, folder / "fifo"},
        {"chain-to-fifo", Msg::KindFifo, folder / "fifo"},
        {"folder", Msg::KindFolder, folder / "folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        try {
            replaceFile(folder / c.target, "data"); // would hang on a FIFO if it were opened
            ADD_FAILURE() << "replaced";
        } catch (const Error &error) {
            // The error names what stands at the end of the link chain, the FIFO itself, not the
            // link that was given.
            EXPECT_EQ(error.file(), c.standing.string());
            EXPECT_EQ(error.what(), message(Msg::CannotReplaceSpecialFile, message(c.kind)));
        }
    }
    // Nothing was replaced: the FIFO, the folder and the links are all still there, and no name
    // starting with a dot is left.
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-fifo"));
    for (const auto &entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST(AtomicFile, WritesThroughSymbolicLinksAndKeepsPermissions)
{
    TemporaryFolder folder;
    const auto mode = [](const fs::path &file) { return fs::status(file).permissions(); };
    const fs::perms privateMode = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms sharedMode = privateMode | fs::perms::group_read;
    fs::create_directory(folder / "real");
    const fs::path target = folder / "real" / "project.zor";
    writeFile(target, "old");
    fs::permissions(target, privateMode);
    // chain.zor leads to link.zor by an absolute link, and link.zor leads to real/project.zor by a
    // relative one.
    fs::create_symlink("real/project.zor", folder / "link.zor");   // relative
    fs::create_symlink(folder / "link.zor", folder / "chain.zor"); // absolute, to a link
    // The write goes to the end of the chain. Both links stay links, and the target keeps its
    // owner-only permissions.
    replaceFile(folder / "chain.zor", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "chain.zor"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.zor"));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(mode(target), privateMode);

    writeFile(folder / "shared.txt", "old");
    fs::permissions(folder / "shared.txt", sharedMode);
    // A group-readable file keeps group read after it is replaced.
    replaceFile(folder / "shared.txt", "new");
    EXPECT_EQ(mode(folder / "shared.txt"), sharedMode);

    // A link to a file not made yet makes the file and stays a link.
    fs::create_symlink("real/new.zor", folder / "dangling.zor");
    // A link to a file that does not exist yet makes real/new.zor and is itself kept as a link.
    replaceFile(folder / "dangling.zor", "made");
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.zor"));
    EXPECT_EQ(readFile(folder / "real" / "new.zor"), "made");

    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    // A loop of two links is refused, and the error names the link that was given.
    try {
        replaceFile(folder / "loop-a", "x");
        FAIL() << "wrote into a loop of links";
    } catch (const Error &error) {
        EXPECT_EQ(error.file(), (folder / "loop-a").string());
    }
    for (const auto &entry : fs::recursive_directory_iterator(folder.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST(FileMatch, MatchesDeletesAndCopiesByPattern)
{
    TemporaryFolder folder;
    fs::create_directories(folder / "from");
    fs::create_directories(folder / "to");
    for (const char *name : {"a.java", "b.java", "c.png", "d.java.bak"})
        writeFile(folder / "from" / name, name);
    writeFile(folder / "to" / "a.java", "kept");

    // d.java.bak does not match "*.java", so two files match.
    EXPECT_EQ(matchFiles(folder / "from", "*.java").size(), 2u);
    // Without overwrite, only b.java is copied and the existing a.java keeps "kept". With
    // overwrite, both are copied.
    EXPECT_EQ(copyFiles(folder / "from", "*.java", folder / "to", false), 1);
    EXPECT_EQ(readFile(folder / "to" / "a.java"), "kept");
    EXPECT_EQ(copyFiles(folder / "from", "*.java", folder / "to", true), 2);
    EXPECT_EQ(readFile(folder / "to" / "a.java"), "a.java");
    // Deleting reports the number of files removed. No match and a missing folder both give 0.
    EXPECT_EQ(deleteFiles(folder / "from", "*.java"), 2);
    EXPECT_EQ(deleteFiles(folder / "from", "*.mid"), 0);
    EXPECT_EQ(deleteFiles(folder / "no-such-folder", "*.java"), 0);
    // c.png and d.java.bak remain.
    EXPECT_EQ(matchFiles(folder / "from", "*").size(), 2u);
}

namespace {

// Writes a PNG in any colour type with libpng's simplified interface.
void writeTestPng(const fs::path &file, png_uint_32 format, const std::vector<png_byte> &pixels,
                  int width, int height, const std::vector<png_byte> &colourMap = {})
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    // The colour map is given as RGB triples, so its entry count is its byte count divided by 3. A
    // row stride of 0 means the rows are packed.
    image.colormap_entries = png_uint_32(colourMap.size() / 3);
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0,
                                        colourMap.empty() ? nullptr : colourMap.data()));
}

} // namespace

TEST(Png, ReadsEveryColourType)
{
    TemporaryFolder folder;
    // 2 x 1 pictures: red and blue, in RGB, RGBA, grey and palette form.
    writeTestPng(folder / "rgb.png", PNG_FORMAT_RGB, {255, 0, 0, 0, 0, 255}, 2, 1);
    writeTestPng(folder / "rgba.png", PNG_FORMAT_RGBA, {255, 0, 0, 255, 0, 0, 255, 0}, 2, 1);
    writeTestPng(folder / "grey.png", PNG_FORMAT_GRAY, {0, 200}, 2, 1);
    // Palette index 1 is red and index 0 is blue, so the pixels {1, 0} give the same red-then-blue
    // picture as rgb.png.
    writeTestPng(folder / "palette.png", PNG_FORMAT_RGB_COLORMAP, {1, 0}, 2, 1,
                 {0, 0, 255, 255, 0, 0});

    const Picture rgb = readPng(folder / "rgb.png");
    ASSERT_EQ(rgb.width(), 2);
    ASSERT_EQ(rgb.height(), 1);
    EXPECT_EQ(rgb.pixel(0, 0), 0x0000FFu); // 0x00BBGGRR: red in the low byte
    EXPECT_EQ(rgb.pixel(1, 0), 0xFF0000u);

    const Picture rgba = readPng(folder / "rgba.png");
    EXPECT_EQ(rgba.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(rgba.pixel(1, 0), 0xFF00FFu); // fully transparent pixels turn magenta

    const Picture grey = readPng(folder / "grey.png");
    EXPECT_EQ(grey.pixel(0, 0), 0u);
    // A grey pixel reads back with equal red and green.
    EXPECT_EQ(redOf(grey.pixel(1, 0)), greenOf(grey.pixel(1, 0)));

    EXPECT_EQ(readPng(folder / "palette.png"), rgb);
}

TEST(Png, WritesRgbWithTheTransparentColourAndReadsItBack)
{
    TemporaryFolder folder;
    Picture picture(3, 2, makeColour(10, 20, 30));
    picture.setPixel(2, 1, makeColour(200, 100, 0));
    // Pixels of the transparent colour are written transparent; the one other-coloured pixel reads
    // back unchanged.
    writePng(folder / "out.png", picture, {makeColour(10, 20, 30), 1});
    EXPECT_EQ(readPng(folder / "out.png").pixel(2, 1), makeColour(200, 100, 0));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, (folder / "out.png").c_str()));
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_ALPHA); // the tRNS chunk gives an alpha channel
    png_image_free(&image);

    // The PNG signature followed by junk is refused, as is a missing file.
    writeFile(folder / "broken.png", "\x89PNG\r\n\x1a\nnot really");
    EXPECT_THROW(readPng(folder / "broken.png"), Error);
    EXPECT_THROW(readPng(folder / "missing.png"), Error);
}

// Pictures of up to 256 colours go in a palette of the fewest bits; each reads back as it was,
// and the transparent colour, when the picture has it, is the palette's only tRNS entry.
TEST(Png, WritesFewColoursWithAPaletteOfTheFewestBitsLosslessly)
{
    struct Case
    {
        // colours is how many distinct colours the picture has, transparent says whether the last
        // of them is made the transparent one, and colourType and bitDepth are what the encoded
        // header must say.
        int colours;
        bool transparent;
        int colourType;
        int bitDepth;
    };
    // The bit depth is the fewest of 1, 2, 4 or 8 bits whose palette holds the colours. Examples:
    // 3 colours take 2 bits, 5 take 4, 17 take 8. 257 colours no longer fit a palette and are
    // written as RGB.
    const Case cases[] = {
        {1, false, PNG_COLOR_TYPE_PALETTE, 1}, {2, true, PNG_COLOR_TYPE_PALETTE, 1},
        {3, true, PNG_COLOR_TYPE_PALETTE, 2},  {5, false, PNG_COLOR_TYPE_PALETTE, 4},
        {17, true, PNG_COLOR_TYPE_PALETTE, 8}, {256, true, PNG_COLOR_TYPE_PALETTE, 8},
        {257, true, PNG_COLOR_TYPE_RGB, 8},    {300, false, PNG_COLOR_TYPE_RGB, 8},
    };
    TemporaryFolder folder;
    for (const Case &c : cases) {
        // Colour i at pixel i of a row, below it the same row reversed; the transparent colour
        // is the last one.
        Picture picture(c.colours, 2);
        for (int i = 0; i < c.colours; ++i) {
            picture.setPixel(i, 0, makeColour(i, 255 - i / 2, i * 7));
            picture.setPixel(c.colours - 1 - i, 1, picture.pixel(i, 0));
        }
        // The last colour is the one made transparent when the case asks for it.
        const std::uint32_t key = picture.pixel(c.colours - 1, 0);
        PngOptions options;
        options.compressionLevel = 9;
        if (c.transparent)
            options.transparentColour = key;
        const std::string png = encodePng(picture, options);
        ASSERT_GT(png.size(), 26u);
        // By the PNG layout, after the 8-byte signature and the IHDR chunk's length, type, width
        // and height, byte 24 is the bit depth and byte 25 the colour type.
        EXPECT_EQ(png[25], c.colourType) << c.colours;
        EXPECT_EQ(png[24], c.bitDepth) << c.colours;
        const bool keyed = png.find("tRNS") != std::string::npos;
        EXPECT_EQ(keyed, c.transparent) << c.colours;
        if (c.colourType == PNG_COLOR_TYPE_PALETTE && keyed) {
            // Length 1, then the alpha of index 0: the transparent colour leads the palette.
            const size_t at = png.find("tRNS");
            EXPECT_EQ(png.substr(at - 4, 4), std::string("\0\0\0\1", 4)) << c.colours;
            EXPECT_EQ(png[at + 4], '\0') << c.colours;
        }
        // No chunk among gAMA, sRGB, pHYs, tIME, tEXt or bKGD is written.
        for (const char *chunk : {"gAMA", "sRGB", "pHYs", "tIME", "tEXt", "bKGD"})
            EXPECT_EQ(png.find(chunk), std::string::npos) << chunk;
        writeFile(folder / "out.png", png);
        const Picture back = readPng(folder / "out.png");
        // Without transparency, the picture reads back exactly as written.
        if (!c.transparent) {
            EXPECT_EQ(back, picture) << c.colours;
            continue;
        }
        // The reader lays transparent pixels over magenta.
        Picture expected = picture;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == key)
                    expected.setPixel(x, y, makeColour(255, 0, 255));
            }
        }
        EXPECT_EQ(back, expected) << c.colours;
    }
}

TEST(HostileFiles, AreRefusedNamingTheFileAndTheLineWithoutControlBytes)
{
    TemporaryFolder folder;
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // resize_file makes a file of 1 GiB with no line end.
    const fs::path gigabyte = folder / "gigabyte.txt"; // sparse: takes no disk
    writeFile(gigabyte, "");
    fs::resize_file(gigabyte, 1LL << 30);

    // readNumbers reads until something throws; readShort reads one number, then requires 1000
    // more lines.
    const auto readNumbers = [](const fs::path &file) {
        LineReader in(file);
        for (;;)
            in.nextInt("число");
    };
    const auto readShort = [](const fs::path &file) {
        LineReader in(file);
        in.nextInt("число");
        in.expectNumberLines(1000, "картинка");
    };
    const auto readPicture = [](const fs::path &file) { readPng(file); };
    const struct
    {
        // file is what is read, and bytes are written into it unless empty. line is the line the
        // error must give, 0 when the file is refused before any line is read; message is a part
        // the error text must contain.
        const char *name;
        fs::path file;
        std::string bytes; // written into the file unless empty
        std::function<void(const fs::path &)> read;
        int line;
        std::string message;
    } cases[] = {
        {"a FIFO is not waited on", fifo, "", readNumbers, 0, message(Msg::NotAPlainFile)},
        {"a FIFO as a picture", fifo, "", readPicture, 0, message(Msg::NotAPlainFile)},
        {"a device is not opened", "/dev/zero", "", readNumbers, 0, message(Msg::NotAPlainFile)},
        {"a folder", folder.path(), "", readNumbers, 0, message(Msg::NotAPlainFile)},
        {"a gigabyte without line ends", gigabyte, "", readNumbers, 1,
         message(Msg::LineTooLong, maxLineLength)},
        {"a line one byte too long", folder / "long.txt",
         "1\r\n" + std::string(maxLineLength + 1, '7') + "\r\n", readNumbers, 2,
         message(Msg::LineTooLong, maxLineLength)},
        {"terminal escapes", folder / "escapes.txt", "1\r\n\x1b]0;owned\x07\x1b[2J\r\n",
         readNumbers, 2, "найдено \"\\x1b]0;owned\\x07\\x1b[2J\""},
        {"a number beyond the integers", folder / "big.txt", "9999999999\r\n", readNumbers, 1,
         "найдено \"9999999999\""},
        {"fewer lines than promised", folder / "short.txt", "7\r\n1\r\n2\r\n", readShort, 2,
         message(Msg::FileTooShortFor, 1000, "картинка")},
        {"a PNG one pixel too wide", folder / "wide.png", pngClaiming(maxPictureSide + 1, 1),
         readPicture, 0, pictureSizeMessage(maxPictureSide + 1, 1)},
        {"a PNG of too many pixels", folder / "huge.png",
         pngClaiming(maxPictureSide, maxPictureSide), readPicture, 0,
         pictureSizeMessage(maxPictureSide, maxPictureSide)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The FIFO, /dev/zero, the folder and the sparse file have no bytes, so they are read as
        // they stand.
        if (!c.bytes.empty())
            writeFile(c.file, c.bytes);
        try {
            c.read(c.file);
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            // Every refusal names the file and the line. Its where() text holds no byte below
            // 0x20, so control bytes from a file never reach the output as they are.
            EXPECT_EQ(error.file(), c.file.string());
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            const std::string where = error.where();
            EXPECT_TRUE(std::none_of(where.begin(), where.end(), [](char ch) {
                return (unsigned char)ch < 0x20;
            })) << where;
        }
    }

    writeFile(folder / "exact.txt", "1\n2");
    LineReader exact(folder / "exact.txt");
    // "1\n2" holds exactly two number lines, the second without a line end. Asking for two passes;
    // asking for three throws.
    exact.expectNumberLines(2, "exactly two lines");
    EXPECT_THROW(exact.expectNumberLines(3, "three"), Error);
}

TEST(Printable, EscapesControlCharactersAndKeepsTheRest)
{
    const struct
    {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Уровень 1 «ок» \\ %1", "Уровень 1 «ок» \\ %1"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"\xc2\x9b"
         "2J\xc2\xa0",
         "\\u009b2J\xc2\xa0"}, // C1 CSI escaped, no-break space kept
    };
    for (const auto &c : cases)
        EXPECT_EQ(printable(c.text), c.shown);
    // A control byte in a file name is escaped in where() too.
    EXPECT_EQ(Error("a\x1b[2J.zor", 3, "м").where(), "a\\x1b[2J.zor:3: м");
}

TEST(Picture, SizesBeyondTheLimitsAreRefused)
{
    // Each side may reach maxPictureSide when the other is 0 or 1. One more, or a negative side,
    // throws.
    EXPECT_EQ(Picture(maxPictureSide, 0).width(), maxPictureSide);
    EXPECT_EQ(Picture(1, maxPictureSide).height(), maxPictureSide);
    EXPECT_THROW(Picture(maxPictureSide + 1, 0), Error);
    EXPECT_THROW(Picture(-1, 1), Error);
    // 8192 × 8192 = 67,108,864 pixels is allowed; 8193 × 8192 is one row more.
    EXPECT_TRUE(pictureSizeAllowed(8192, 8192));
    EXPECT_FALSE(pictureSizeAllowed(8193, 8192)); // one row beyond 64 M pixels
}

TEST(Messages, FillValuesInPlace)
{
    // Values fill the placeholders in order.
    EXPECT_EQ(message(Msg::TooManyDefinitions, 100, "фоновых объектов"),
              "в проекте может быть не больше 100 фоновых объектов");
    // A value that itself reads "%1" is put in as it is and not filled again.
    EXPECT_EQ(message(Msg::FileEndsEarly, std::string("%1")),
              "файл кончается раньше времени; ожидалось: %1");
}
