/*
 * Reads and writes the settings file, fifteen lines in a fixed order: four grid lines, the grid
 * colour, the screen size, the background colour, two folder lines and an optional shrink flag.
 * The reader starts from defaultSettings() and goes line by line. A line it cannot read adds a
 * "FILE:LINE:" problem and keeps the default, and the first early end of the file is reported once
 * and stops all further reading. The grid lines are kept both as numbers and as the typed text.
 * setGrid() and writeSettings() check that text with settingNumber(), the same rule the reader
 * applies.
 */
#include "settingsfile.h"

#include "base/error.h"
#include "base/linefile.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "base/picture.h"
#include "base/rounding.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace zor {
namespace {

// The search order is default-java, then JAVA_HOME, then each folder under /usr/lib/jvm; a folder
// counts only when it has bin/jar. When none has it, default-java is returned all the same.
fs::path findJdk()
{
    const fs::path preferred = "/usr/lib/jvm/default-java";
    if (fs::exists(preferred / "bin" / "jar"))
        return preferred;
    if (const char *home = std::getenv("JAVA_HOME");
        home && fs::exists(fs::path(home) / "bin" / "jar"))
        return home;
    std::error_code error;
    // With an error code, a missing /usr/lib/jvm gives an empty loop instead of an exception.
    for (const fs::directory_entry &entry : fs::directory_iterator("/usr/lib/jvm", error)) {
        if (fs::exists(entry.path() / "bin" / "jar"))
            return entry.path();
    }
    return preferred;
}

constexpr std::array<Msg, 4> gridLines = {Msg::SettingGridX, Msg::SettingGridY,
                                          Msg::SettingGridWidth, Msg::SettingGridHeight};

std::array<int *, 4> gridFields(Settings &s)
{
    // Paired by index with gridLines: 0 and 1 are the origin X and Y, 2 and 3 the cell width and
    // height.
    return {&s.gridX, &s.gridY, &s.gridWidth, &s.gridHeight};
}

// The cell width and height: snapping to the grid divides by them.
bool isCellSize(size_t gridLine)
{
    return gridLine >= 2;
}

// The value of a numeric line, rounded; refused unless it is a finite decimal number, and at
// least 1 for a grid cell's size.
int settingNumber(std::string_view text, Msg what, bool cellSize)
{
    double value = 0;
    if (!parseDecimal(text, value) || !std::isfinite(value))
        throw Error(message(Msg::SettingNotANumber, message(what)));
    // The minimum is tested after rounding, so a positive value that rounds below 1 is refused as
    // well.
    const int rounded = rnd(value);
    if (cellSize && rounded < 1)
        throw Error(message(Msg::SettingBelowOne, message(what)));
    return rounded;
}

// Takes a copy because gridFields() needs a non-const Settings.
GridTexts gridTextsOf(Settings s)
{
    GridTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::to_string(*gridFields(s)[i]);
    return texts;
}

} // namespace

fs::path settingsFile(const fs::path &userFolder)
{
    return userFolder / "System" / "options.ini";
}

Settings defaultSettings()
{
    Settings settings;
    settings.jdkPath = findJdk().string();
    settings.wtkPath = defaultToolkitFolder;
    return settings;
}

LoadedSettings loadSettings(const fs::path &userFolder)
{
    // The grid texts start as the default numbers ("0", "0", "16", "16"), which remain wherever
    // the file lacks a line.
    LoadedSettings loaded{defaultSettings(), {}, {}};
    Settings &s = loaded.settings;
    loaded.gridTexts = gridTextsOf(s);
    const fs::path file = settingsFile(userFolder);
    if (!fs::exists(file)) {
        fs::create_directories(file.parent_path());
        // A missing file is written with the defaults and returned with no problems.
        writeSettings(file, s);
        return loaded;
    }

    LineReader in(file);
    bool ended = false;
    auto problem = [&](long line, const std::string &text) {
        loaded.problems.push_back(Error(file.string(), int(line), text).where());
    };
    // The next line, or nothing when the file has ended, which is reported once.
    auto line = [&](Msg what) -> std::optional<std::string> {
        if (ended)
            return std::nullopt;
        if (in.atEnd()) {
            ended = true;
            // The missing line is the one after the last line read.
            problem(in.lineNumber() + 1, message(Msg::FileEndsEarly, message(what)));
            return std::nullopt;
        }
        try {
            return in.nextText(message(what));
        } catch (const Error &error) {
            problem(in.lineNumber(), error.what());
            return std::nullopt;
        }
    };
    auto number = [&](Msg what, int &value, bool cellSize = false) {
        std::optional<std::string> text = line(what);
        // The text is returned even when settingNumber refuses it, so gridTexts keeps what was
        // typed while the field keeps its default.
        if (!text)
            return text;
        try {
            value = settingNumber(*text, what, cellSize);
        } catch (const Error &error) {
            problem(in.lineNumber(), error.what());
        }
        return text;
    };
    auto colour = [&](Msg red, Msg green, Msg blue, std::uint32_t &value) {
        // Starting from the current channels means a channel that cannot be read keeps the
        // default's value.
        int r = redOf(value), g = greenOf(value), b = blueOf(value);
        number(red, r);
        number(green, g);
        number(blue, b);
        value = makeColour(r, g, b);
    };
    auto text = [&](std::string &value) {
        // Unlike line(), a missing folder line is neither reported nor marks the end; the default
        // folder stays.
        if (ended || in.atEnd())
            return;
        try {
            value = in.nextText(message(Msg::SettingFolder));
        } catch (const Error &error) {
            problem(in.lineNumber(), error.what());
        }
    };
    for (size_t i = 0; i < gridLines.size(); ++i) {
        if (std::optional<std::string> typed =
                number(gridLines[i], *gridFields(s)[i], isCellSize(i)))
            loaded.gridTexts[i] = *typed;
    }
    colour(Msg::SettingGridRed, Msg::SettingGridGreen, Msg::SettingGridBlue, s.gridColor);
    number(Msg::SettingScreenWidth, s.screenWidth);
    number(Msg::SettingScreenHeight, s.screenHeight);
    colour(Msg::SettingBackgroundRed, Msg::SettingBackgroundGreen, Msg::SettingBackgroundBlue,
           s.bgColor);
    text(s.jdkPath);
    text(s.wtkPath);
    if (!ended && !in.atEnd()) {
        try {
            const std::string shrink = in.nextText(message(Msg::SettingShrinkGames));
            if (shrink != "0" && shrink != "1")
                problem(in.lineNumber(), message(Msg::SettingShrinkGames));
            else
                s.shrinkGames = shrink == "1";
        } catch (const Error &error) {
            problem(in.lineNumber(), error.what());
        }
    }
    return loaded;
}

void setGrid(Settings &settings, const GridTexts &gridTexts)
{
    std::array<int, 4> values{};
    // All four lines are checked before any is stored, so a refusal, thrown as an Error, leaves
    // settings unchanged.
    for (size_t i = 0; i < gridTexts.size(); ++i)
        values[i] = settingNumber(gridTexts[i], gridLines[i], isCellSize(i));
    for (size_t i = 0; i < values.size(); ++i)
        *gridFields(settings)[i] = values[i];
}

void writeSettings(const fs::path &file, const Settings &s, const GridTexts &gridTexts)
{
    Settings checked = s;
    // Only the check matters here. A refusal throws before the LineWriter exists, and the grid
    // lines written are the typed texts, not these numbers.
    setGrid(checked, gridTexts);
    LineWriter out(file);
    for (const std::string &text : gridTexts)
        out.writeText(text);
    out.writeInt(redOf(s.gridColor));
    out.writeInt(greenOf(s.gridColor));
    out.writeInt(blueOf(s.gridColor));
    out.writeInt(s.screenWidth);
    out.writeInt(s.screenHeight);
    out.writeInt(redOf(s.bgColor));
    out.writeInt(greenOf(s.bgColor));
    out.writeInt(blueOf(s.bgColor));
    out.writeText(s.jdkPath);
    out.writeText(s.wtkPath);
    // Files of earlier versions end before it, and shrinking is what they get.
    if (!s.shrinkGames)
        out.writeText("0");
    out.commit();
}

void writeSettings(const fs::path &file, const Settings &s)
{
    // The grid texts are the current numbers written as decimals.
    writeSettings(file, s, gridTextsOf(s));
}

} // namespace zor
