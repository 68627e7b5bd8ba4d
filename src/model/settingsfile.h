#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zor {

// The program's settings: grid and screen outline of the level canvas, the level background
// colour, the tool folders and whether builds shrink games. Stored in System/options.ini,
// fourteen lines and a fifteenth that files of earlier versions lack.
struct Settings
{
    int gridX = 0;
    int gridY = 0;
    int gridWidth = 16;
    int gridHeight = 16;
    std::uint32_t gridColor = 0x808080;
    int screenWidth = 240;
    int screenHeight = 320;
    std::uint32_t bgColor = 0xFFFFFF;
    std::string jdkPath;
    std::string wtkPath;
    // Builds shrink, optimise and obfuscate the game's classes. Line 15, "0" to turn it off,
    // is written only then; "1" or no line 15 turns it on.
    bool shrinkGames = true;

    bool operator==(const Settings &) const = default;
};

// The settings file of the folder the program writes in (ProgramFolders::user).
std::filesystem::path settingsFile(const std::filesystem::path &userFolder);

// The toolkit that comes with the program. Kept relative, so that a copied program folder, or
// an upgraded installation, uses its own toolkit (see ProgramFolders::toolFolder).
inline constexpr const char *defaultToolkitFolder = "wtk";

// The settings a program starts with: the JDK that is found and its own toolkit.
Settings defaultSettings();

// Lines 1 to 4 of the settings file (grid origin X and Y, cell width and height) as they were
// typed: the file keeps them so.
using GridTexts = std::array<std::string, 4>;

struct LoadedSettings
{
    Settings settings;
    // Lines 1 to 4 as they stand in the file; the default's number where the file has none.
    GridTexts gridTexts;
    // One message per line that could not be read ("FILE:LINE: ..."); defaults stand in.
    std::vector<std::string> problems;
};

// Reads the settings file of the user folder; a missing file is created with the defaults.
// A number must be finite, and a grid cell at least 1 wide and high (snapping divides by it).
LoadedSettings loadSettings(const std::filesystem::path &userFolder);

// Stores the grid lines as typed, rounded, into `settings`; a line that the reader would refuse
// is refused with a message naming the line, and `settings` is left as it was.
void setGrid(Settings &settings, const GridTexts &gridTexts);

// Writes the settings file as the settings dialog does: lines 1 to 4 are written exactly as
// typed; nothing is written when setGrid() refuses one.
void writeSettings(const std::filesystem::path &file, const Settings &settings,
                   const GridTexts &gridTexts);
void writeSettings(const std::filesystem::path &file, const Settings &settings);

} // namespace zor
