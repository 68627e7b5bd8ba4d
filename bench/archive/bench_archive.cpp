// What a game's archive is made of: the demo copied to ten levels (its two levels in turn) is
// built as the studio builds it, shrunk, and without shrinking in the same run, and the
// compressed size of each part is reported against the 64 KB that many phones take: the
// engine (the MIDlet, the title screen and the classes every level shares), the level classes
// (their data as the generated source lays it down), the pictures and the maps. Shrunk class
// names are read back through ProGuard's mapping.
//
//   bench_archive [FOLDER]
//
// FOLDER holds the built games (default: a new folder under /tmp, removed afterwards).
#include "gamerunner.h"

#include "base/error.h"
#include "model/projectfile.h"
#include "model/projectstate.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using namespace zor;
using namespace zor::game;

namespace {

constexpr int levels = 10;

// Levels 3 to 10 repeat levels 1 and 2 with their placements, paths and sizes.
std::unique_ptr<Project> tenLevelDemo(const fs::path &folder)
{
    auto p = std::make_unique<Project>();
    applyStartupValues(*p, folder.string());
    loadProject(*p, fs::path(ZOR_DATA_DIR) / "projects" / "demo.zor");
    for (int level = 3; level <= levels; ++level) {
        const int from = (level - 1) % 2 + 1;
        p->levelFon[level] = p->levelFon[from];
        p->levelActive[level] = p->levelActive[from];
        p->fonPlaced[level] = p->fonPlaced[from];
        p->activePlaced[level] = p->activePlaced[from];
        p->paths[level] = p->paths[from];
        p->levelNames[level] = p->levelNames[from] + " " + std::to_string(level);
        p->levelWidth[level] = p->levelWidth[from];
        p->levelHeight[level] = p->levelHeight[from];
    }
    p->levelCount = levels;
    return p;
}

// Shrunk class names back to the original ones, from "Original -> short:" lines.
std::map<std::string, std::string> originalNames(const fs::path &mapping)
{
    std::map<std::string, std::string> names;
    std::ifstream in(mapping);
    std::string line;
    while (std::getline(in, line)) {
        const size_t arrow = line.find(" -> ");
        if (line.empty() || line[0] == ' ' || arrow == std::string::npos || line.back() != ':')
            continue;
        names[line.substr(arrow + 4, line.size() - arrow - 5)] = line.substr(0, arrow);
    }
    return names;
}

const char *partOf(const std::string &entry, const std::map<std::string, std::string> &names)
{
    if (entry.ends_with(".png"))
        return "pictures";
    if (entry.starts_with("fon") && entry.ends_with(".txt"))
        return "maps";
    if (!entry.ends_with(".class"))
        return "manifest";
    std::string name = entry.substr(0, entry.size() - 6);
    if (const auto found = names.find(name); found != names.end())
        name = found->second;
    const bool level = name.starts_with("Etap") && !name.starts_with("Etap0") && name.size() > 4 &&
                       std::isdigit(static_cast<unsigned char>(name[4]));
    return level ? "level classes" : "engine";
}

// Compressed bytes of each part, from `unzip -v`: Length Method Size Cmpr Date Time CRC Name.
std::map<std::string, long> parts(const fs::path &jar, const fs::path &mapping)
{
    const auto names =
        fs::exists(mapping) ? originalNames(mapping) : std::map<std::string, std::string>{};
    std::string listing;
    if (runCommand("unzip -v " + quoted(jar.string()), listing) != 0)
        throw Error("cannot list " + jar.string() + ":\n" + listing);
    std::map<std::string, long> sizes;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        long length = 0;
        std::string method, date, time, crc, name;
        long size = 0;
        std::string ratio;
        if (!(fields >> length >> method >> size >> ratio >> date >> time >> crc >> name) ||
            ratio.back() != '%')
            continue;
        sizes[partOf(name, names)] += size;
    }
    return sizes;
}

void report(const char *how, const fs::path &jar)
{
    const auto sizes = parts(jar, fs::path(jar).replace_extension(".map"));
    const double total = double(fs::file_size(jar)) / 1024;
    std::printf("%s: archive %.1f KB (%.1f KB %s the 64 KB of many phones)\n", how, total,
                total > 64 ? total - 64 : 64 - total, total > 64 ? "over" : "under");
    for (const char *part : {"engine", "level classes", "pictures", "maps", "manifest"}) {
        const auto found = sizes.find(part);
        std::printf("  %-14s %6.1f KB\n", part,
                    found == sizes.end() ? 0.0 : double(found->second) / 1024);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::string pattern = (fs::temp_directory_path() / "zor-bench-XXXXXX").string();
    const bool temporary = argc < 2;
    if (temporary && !mkdtemp(pattern.data()))
        return 1;
    const fs::path root = temporary ? fs::path(pattern) : fs::path(argv[1]);
    try {
        std::printf("The demo copied to %d levels; compressed sizes of its parts.\n", levels);
        for (const bool shrink : {true, false}) {
            const fs::path folder = root / (shrink ? "shrunk" : "plain");
            fs::create_directories(folder);
            ToolChain tools = ToolChain::configured();
            tools.shrink = shrink;
            const fs::path jar = buildGame(*tenLevelDemo(folder), folder, tools);
            report(shrink ? "shrunk" : "not shrunk", jar);
        }
    } catch (const Error &error) {
        std::fprintf(stderr, "bench_archive: %s\n", error.what());
        return 1;
    }
    if (temporary)
        fs::remove_all(root);
    return 0;
}
