/*
 * Test helpers for files, processes and the environment, plus generators of random projects and of
 * PNG headers. TemporaryFolder and PathWithFolder are scoped guards: the constructor makes a
 * change and the destructor undoes it. randomProject draws every value from the caller's mt19937
 * through Generator, so the same seed and scale give the same project. pngClaiming builds the PNG
 * bytes by hand, using zlib's crc32 for each chunk's checksum.
 */
#include "testsupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <zlib.h>

namespace fs = std::filesystem;

namespace zor::test {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the string's own
    // buffer is passed and then kept as the path.
    std::string pattern = (fs::temp_directory_path() / "zor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails; a failure is
    // ignored.
    std::error_code error;
    fs::remove_all(m_path, error);
}

std::string readFile(const fs::path &file)
{
    // A file that cannot be opened gives an empty string, because nothing is copied from the
    // stream.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string firstLine(const fs::path &file)
{
    const std::string text = readFile(file);
    // Without a newline, find returns npos and substr takes the whole text.
    return text.substr(0, text.find('\n'));
}

void writeScript(const fs::path &file, const std::string &text)
{
    fs::create_directories(file.parent_path());
    writeFile(file, "#!/bin/sh\n" + text);
    // owner_all replaces every permission bit, so only the owner may read, write and run the
    // script.
    fs::permissions(file, fs::perms::owner_all);
}

std::string hangingTool(bool ignoreTerm, const fs::path &childFile)
{
    // The path is put in single quotes so the shell takes it as one word.
    const std::string file = "'" + childFile.string() + "'";
    // The id is written to a .tmp file and then renamed, so a reader who sees `childFile` sees the
    // whole number, never a half-written one.
    return std::string(ignoreTerm ? "trap '' TERM\n" : "") + "sleep 600 &\necho $! > " + file +
           ".tmp\nmv " + file + ".tmp " + file + "\nwait\n";
}

bool processGone(const std::string &pid)
{
    // Reads Linux's /proc: a process without an entry there has ended and been reaped.
    const fs::path stat = fs::path("/proc") / pid / "stat";
    if (!fs::exists(stat))
        return true;
    const std::string text = readFile(stat);
    // The state letter comes after the command name's closing parenthesis and one space; rfind is
    // used because the name itself may contain ')'. State Z is a zombie, which has ended but has
    // not been reaped.
    const size_t name = text.rfind(')');
    return name != std::string::npos && text.substr(name + 2, 1) == "Z";
}

PathWithFolder::PathWithFolder(const fs::path &folder)
    : m_saved(std::getenv("PATH") ? std::getenv("PATH") : "")
{
    setenv("PATH", (folder.string() + ":" + m_saved).c_str(), 1);
}

PathWithFolder::~PathWithFolder()
{
    // Puts the saved value back; a PATH that was unset before comes back set but empty.
    setenv("PATH", m_saved.c_str(), 1);
}

namespace {

// Draws bounded random values for randomProject from the shared engine; `scale` shrinks how many
// entries are drawn and how large pictures get.
class Generator
{
public:
    Generator(std::mt19937 &random, double scale)
        : m_random(random)
        , m_scale(scale)
    {}

    int number(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    // The upper bound is capacity times scale, but never below 1: capacity 100 at scale 0.1 gives
    // 0..10, and capacity 5 at 0.1 gives int(0.5) = 0, raised to 1, so 0..1.
    int count(int capacity) { return number(0, std::max(1, int(capacity * m_scale))); }
    int anyInt() { return number(-100000, 100000); }

    std::string text()
    {
        // Joins up to three pieces, chosen from empty, Cyrillic, quoted and code-like texts; zero
        // pieces give an empty text.
        static const char *const pieces[] = {"",         "fon", "Герой",   "act[0][kr1].move(1,0);",
                                             "a b",      "ёЁ№", "x\"y\\z", "(glob[1]>5)",
                                             "Уровень 2"};
        std::string result;
        for (int n = number(0, 3); n > 0; --n)
            result += pieces[number(0, 8)];
        return result;
    }

    Picture picture(int &width, int &height)
    {
        width = number(0, std::max(1, int(40 * m_scale)));
        // A zero width forces a zero height, so a picture is either empty or at least 1 by 1.
        height = width == 0 ? 0 : number(1, std::max(1, int(30 * m_scale)));
        Picture result(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                result.setPixel(x, y, std::uint32_t(number(0, 0xFFFFFF)));
        }
        return result;
    }

    void actionList(int &count, ActionTexts &texts, ActionTexts &codes)
    {
        // Only entries 1..count are filled; slot 0 and the slots past count keep what they held.
        count = number(0, 3);
        for (int k = 1; k <= count; ++k) {
            texts[k] = text();
            codes[k] = text();
        }
    }

private:
    std::mt19937 &m_random;
    double m_scale;
};

} // namespace

std::unique_ptr<Project> randomProject(std::mt19937 &random, double scale)
{
    Generator g(random, scale);
    auto p = std::make_unique<Project>();
    // The project's tables are indexed from 1, so every loop runs from 1 to its count.
    p->fonCount = g.count(maxDefinitions);
    for (int i = 1; i <= p->fonCount; ++i) {
        Tfon1 &f = p->fonObjects[i];
        f.name = g.text();
        f.fonKind = g.number(0, 2);
        f.tileCols = g.number(1, 20);
        f.tileRows = g.number(1, 20);
        f.mapCols = g.number(0, maxMapSize);
        f.mapRows = g.number(0, maxMapSize);
        // Cells are filled only inside the drawn map size, which may be 0 in either direction.
        for (int r = 1; r <= f.mapRows; ++r) {
            for (int c = 1; c <= f.mapCols; ++c)
                f.cells[r][c] = g.number(0, 400);
        }
        f.mapPicture = g.picture(f.mapWidth, f.mapHeight);
        f.tilesPicture = g.picture(f.tilesWidth, f.tilesHeight);
        f.transparent = g.number(0, 1);
        f.layer = g.number(1, 3);
        for (int k = 1; k <= propertyCount; ++k) {
            f.propNames[k] = g.text();
            f.propValues[k] = g.text();
        }
    }
    p->activeCount = g.count(maxDefinitions);
    for (int i = 1; i <= p->activeCount; ++i) {
        Tactive1 &a = p->activeObjects[i];
        a.name = g.text();
        a.extraText = g.text();
        a.frameCount = g.number(1, 20);
        a.frameWidth = g.number(0, 64);
        a.frameHeight = g.number(0, 64);
        for (int s = 1; s <= animSlots; ++s) {
            for (int d = 1; d <= animDirections; ++d) {
                for (int k = 1; k <= animKinds; ++k)
                    a.anim[s][d][k] = g.number(0, 20);
            }
        }
        a.reserved2 = g.anyInt();
        a.moveSpeed = g.number(1, 10);
        a.accel = g.number(1, 10);
        a.braking = g.number(1, 10);
        a.reserved1 = g.anyInt();
        a.preview = g.picture(a.previewWidth, a.previewHeight);
        a.sheet = g.picture(a.sheetWidth, a.sheetHeight);
        a.transparent = g.number(0, 1);
        a.layer = g.number(1, 3);
        for (int k = 1; k <= propertyCount; ++k) {
            a.propNames[k] = g.text();
            a.propValues[k] = g.text();
        }
    }
    p->eventCount = g.count(maxEvents);
    for (int e = 1; e <= p->eventCount; ++e) {
        TEvent &event = p->events[e];
        event.condText = g.text();
        event.condCode = g.text();
        event.eventExtra = "event";
        event.group = g.number(0, groupCount);
        for (int c = 1; c <= generalColumns; ++c)
            g.actionList(event.generalCount[c], event.generalText[c], event.generalCode[c]);
        // Action lists are drawn only for objects that were defined, and for no more than
        // maxActionObjects of them.
        for (int o = 1; o <= std::min(p->fonCount, maxActionObjects); ++o)
            g.actionList(event.fonActCount[o], event.fonText[o], event.fonCode[o]);
        for (int o = 1; o <= std::min(p->activeCount, maxActionObjects); ++o)
            g.actionList(event.actActCount[o], event.actText[o], event.actCode[o]);
    }
    // Unlike the other counts, the level count uses number, not count, so `scale` does not bound
    // it.
    p->levelCount = g.number(0, maxLevels);
    p->bgColor = std::uint32_t(g.number(0, 0xFFFFFF));
    for (int level = 1; level <= p->levelCount; ++level) {
        p->levelFon[level].fonPlacedCount = g.count(maxPlacements);
        for (int k = 1; k <= p->levelFon[level].fonPlacedCount; ++k)
            p->fonPlaced[level][k] = {g.anyInt(), g.anyInt(),      g.number(1, 100),
                                      g.text(),   g.number(0, 64), g.number(0, 64)};
        p->levelActive[level].activePlacedCount = g.count(maxPlacements);
        for (int k = 1; k <= p->levelActive[level].activePlacedCount; ++k) {
            p->levelActive[level].controlKind[k] = g.number(0, 3);
            p->activePlaced[level][k] = {g.anyInt(), g.anyInt(),      g.number(1, 100),
                                         g.text(),   g.number(0, 64), g.number(0, 64)};
        }
        p->levelNames[level] = g.text();
        p->levelWidth[level] = g.number(0, 2000);
        p->levelHeight[level] = g.number(0, 2000);
        p->levelExtra[level] = g.text();
        // Every one of the persistedPaths trajectories of each level gets its own points.
        for (int t = 1; t <= persistedPaths; ++t) {
            Trajectory &path = p->paths[level][t];
            path.pointCount = g.count(maxPoints);
            for (int point = 1; point <= path.pointCount; ++point) {
                path.points[point] = {g.anyInt(), g.anyInt()};
                // A successor is drawn from 0..pointCount, so it is 0 or a point of the same
                // trajectory.
                path.dirA[point] = g.number(0, path.pointCount);
                path.dirB[point] = g.number(0, path.pointCount);
                path.dirC[point] = g.number(0, path.pointCount);
            }
        }
    }
    p->midletName = g.text();
    p->midletVendor = g.text();
    p->midletVersion = g.text();
    p->midletIcon = g.text();
    for (int group = 1; group <= groupCount; ++group)
        p->groupNames[group] = g.text();
    return p;
}

namespace {

std::string bigEndian(std::uint32_t value)
{
    // Most significant byte first, as PNG stores its integers.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const std::string &type, const std::string &data)
{
    const std::string typed = type + data;
    // The CRC covers the chunk type and its data, not the length field.
    const auto crc = crc32(0, reinterpret_cast<const Bytef *>(typed.data()), uInt(typed.size()));
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(std::uint32_t(crc));
}

} // namespace

std::string pngClaiming(std::uint32_t width, std::uint32_t height)
{
    // The five IHDR bytes that follow width and height.
    const std::string rgb8 = std::string("\x08\x02\x00\x00\x00", 5);
    // The signature, then IHDR with the claimed size, an IDAT of only two bytes and an empty IEND:
    // a reader finds the size in the header but no pixels it can decode.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           pngChunk("IHDR", bigEndian(width) + bigEndian(height) + rgb8) + pngChunk("IDAT", "xx") +
           pngChunk("IEND", "");
}

} // namespace zor::test
