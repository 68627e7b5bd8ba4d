/*
 * Builds the data part of each level class: pairs of a marker comment and a Java array or count
 * declaration, together with the text of the level's map files. LevelData holds one level's
 * counts. Its per-placement arrays have max(definitions, placements) rows, and rows past the
 * placements are filled with 0 or "". Per-definition arrays, such as properties and control kinds,
 * are indexed by definition number instead. ArrayText accumulates each declaration as entries that
 * each end in a comma, which Java accepts before the closing brace. A placement that names a
 * missing definition, an empty map, or a property value that is not an integer expression stops
 * the conversion with a message.
 */
#include "gamedata.h"

#include "base/error.h"
#include "base/javatext.h"
#include "base/messages.h"
#include "base/rounding.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace zor {
namespace {

// A property value goes into an int array as typed, once it is known to be an integer
// expression; an empty cell, which the editors show as "0", is written as 0 so that the array
// still compiles.
template<typename Definition>
std::string propertyValue(const Definition &definition, int property)
{
    // Property values and names are indexed from 1 to propertyCount for each definition.
    const std::string &typed = definition.propValues[property];
    const std::string &propertyName = definition.propNames[property];
    // A property that has no name is reported by its number instead.
    if (auto error = propertyValueError(
            definition.name, propertyName.empty() ? std::to_string(property) : propertyName, typed))
        throw Error(*error);
    // A cell that holds only spaces or tabs also counts as empty and becomes "0".
    return typed.find_first_not_of(" \t") == std::string::npos ? "0" : typed;
}

// This is the fixed length of the all-ones arrays, whatever the project's counts are.
constexpr int constantEntries = 18;

void appendNumber(std::string &text, long long value)
{
    // Twenty characters hold any long long, sign included, so to_chars cannot run out of room. Its
    // returned ptr marks the end of the digits.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Builds one array declaration: the prefix, each entry followed by ",", then "};".
class ArrayText
{
public:
    explicit ArrayText(std::string_view prefix)
        : m_text(prefix)
    {}

    ArrayText &entry(std::string_view value)
    {
        m_text.append(value);
        m_text.push_back(',');
        return *this;
    }
    ArrayText &entry(long long value)
    {
        number(value);
        m_text.push_back(',');
        return *this;
    }
    // A number without the comma behind it.
    void number(long long value) { appendNumber(m_text, value); }
    void open() { m_text.push_back('{'); }
    void close() { m_text.append("},"); }
    // The text is moved out, so the builder must not be used after finish.
    std::string finish() { return std::move(m_text.append("};")); }

private:
    std::string m_text;
};

std::string countText(std::string_view prefix, long long value)
{
    // For example, ("int quan_fon_gr=", 3) gives "int quan_fon_gr=3;".
    return std::string(prefix) + std::to_string(value) + ";";
}

std::string repeated(std::string_view prefix, int count, std::string_view value)
{
    // For example, ("int[]act_upr={", 2, "1") gives "int[]act_upr={1,1,};". A count of 0 gives an
    // empty initializer.
    ArrayText text(prefix);
    for (int k = 1; k <= count; ++k)
        text.entry(value);
    return text.finish();
}

std::string numbers(std::string_view prefix, int count, const std::function<long long(int)> &of)
{
    ArrayText text(prefix);
    for (int k = 1; k <= count; ++k)
        text.entry(of(k));
    return text.finish();
}

std::string texts(std::string_view prefix, int count, const std::function<std::string(int)> &of)
{
    ArrayText text(prefix);
    for (int k = 1; k <= count; ++k)
        text.entry(of(k));
    return text.finish();
}

// A quotient that an int array can hold: rounded half to even; nothing divided by 0 is 0.
long long tileSize(int pixels, int tiles)
{
    // For example, 100 pixels over 3 tiles gives 33. A definition with 0 tiles gets 0 instead of
    // failing.
    return tiles == 0 ? 0 : rnd(double(pixels) / tiles);
}

// Names reach the game only inside string literals.
std::string imageLiteral(const std::string &name)
{
    // The file name is prefixed with "/" and escaped as a Java string literal, so any character of
    // a name stays inside the literal.
    return javaStringLiteral("/" + imageFileName(name));
}

class LevelData
{
public:
    // Row counts take the larger of definitions and placements, so arrays read per placement or
    // per definition both have enough entries.
    LevelData(const Project &project, int level)
        : p(project)
        , level(level)
        , placedActive(project.levelActive[level].activePlacedCount)
        , placedFon(project.levelFon[level].fonPlacedCount)
        , activeRows(std::max(project.activeCount, placedActive))
        , fonRows(std::max(project.fonCount, placedFon))
    {}

    // Definition of the k-th placement, or null past the placements.
    const Tactive1 *activeAt(int k) const
    {
        // Callers write 0 or "" for rows past the placements.
        if (k > placedActive)
            return nullptr;
        return &p.activeObjects[definition(Msg::PlacedActiveObjectMissing,
                                           p.activePlaced[level][k].object, k, p.activeCount)];
    }
    const Tfon1 *fonAt(int k) const
    {
        if (k > placedFon)
            return nullptr;
        const Tfon1 &placed = p.fonObjects[definition(Msg::PlacedFonObjectMissing,
                                                      p.fonPlaced[level][k].object, k, p.fonCount)];
        // The game reads a map file of at least one cell.
        if (placed.mapCols < 1 || placed.mapRows < 1)
            throw Error(message(Msg::PlacedMapEmpty, level, k, placed.name, placed.mapCols,
                                placed.mapRows));
        return &placed;
    }

    int activeObjectAt(int k) const
    {
        // Rows past the placements name object 0. Unlike activeAt, this does not check the
        // definition.
        return k > placedActive ? 0 : p.activePlaced[level][k].object;
    }
    int fonObjectAt(int k) const { return k > placedFon ? 0 : p.fonPlaced[level][k].object; }

    std::vector<Replacement> declarations() const;

private:
    int definition(Msg missing, int object, int k, int count) const
    {
        // The message names the level, the placement, the object it names and the definition
        // count.
        if (object < 1 || object > count)
            throw Error(message(missing, level, k, object, count));
        return object;
    }

    // The field is chosen by pointer to member, so one helper fills every int column of the active
    // definitions.
    std::string activeNumbers(std::string_view prefix, int Tactive1::*field) const
    {
        return numbers(prefix, activeRows, [&](int k) {
            const Tactive1 *a = activeAt(k);
            return a ? a->*field : 0;
        });
    }
    std::string fonNumbers(std::string_view prefix,
                           const std::function<long long(const Tfon1 &)> &of) const
    {
        return numbers(prefix, fonRows, [&](int k) {
            const Tfon1 *f = fonAt(k);
            return f ? of(*f) : 0;
        });
    }
    std::string animation(std::string_view prefix, int kind) const;
    std::string paths(std::string_view prefix,
                      const std::function<void(ArrayText &, const Trajectory &, int)> &point) const;

    const Project &p;
    const int level;
    const int placedActive;
    const int placedFon;
    const int activeRows;
    const int fonRows;
};

std::string LevelData::animation(std::string_view prefix, int kind) const
{
    ArrayText text(prefix);
    for (int direction = 1; direction <= animDirections; ++direction) {
        text.open();
        // Only the placements are covered here, not activeRows. Any placement whose definition is
        // missing throws.
        for (int k = 1; k <= placedActive; ++k) {
            const Tactive1 &a = *activeAt(k);
            text.open();
            for (int slot = 1; slot <= animSlots; ++slot) {
                // A stored frame of 0 means an empty slot. Frames are written from 0, so stored 3
                // becomes 2.
                const int frame = a.anim[slot][direction][kind] - 1;
                // Empty slots are skipped, except that an empty first slot writes -1. For example,
                // the stored slots 0,0,5 give "-1,4".
                if (frame >= 0)
                    text.entry(frame);
                else if (slot == 1)
                    text.entry(-1);
            }
            text.close();
        }
        text.close();
    }
    return text.finish();
}

std::string
LevelData::paths(std::string_view prefix,
                 const std::function<void(ArrayText &, const Trajectory &, int)> &point) const
{
    ArrayText text(prefix);
    // Every level gets generatedPaths path arrays, each with as many points as that path holds.
    for (int t = 1; t <= generatedPaths; ++t) {
        const Trajectory &path = p.paths[level][t];
        text.open();
        for (int n = 1; n <= path.pointCount; ++n)
            point(text, path, n);
        text.close();
    }
    return text.finish();
}

std::vector<Replacement> LevelData::declarations() const
{
    const std::string ones = repeated("", constantEntries, "1");
    std::vector<Replacement> d;
    d.reserve(46);
    const auto add = [&](std::string marker, std::string text) {
        d.push_back({std::move(marker), std::move(text)});
    };
    add("//quan_act_gr", countText("int quan_act_gr=", placedActive));
    add("//quan_act", repeated("int quan_act[]={", placedActive, "0"));
    add("//group_act",
        numbers("int[]group_act={", activeRows, [&](int k) { return activeObjectAt(k); }));
    add("//add_act_gr", texts("String[]add_act_gr={", activeRows, [&](int k) {
            const Tactive1 *a = activeAt(k);
            return a ? imageLiteral(a->name) : std::string("\"\"");
        }));
    add("//act_manager_gr", "int[]act_manager_gr={" + ones);
    add("//act_obstacle_gr", "int[]act_obstacle_gr={" + ones);
    add("//tileWidthob_gr", activeNumbers("int[]tileWidthob_gr={", &Tactive1::frameWidth));
    add("//tileHeightob_gr", activeNumbers("int[]tileHeightob_gr={", &Tactive1::frameHeight));
    for (int s = 1; s <= propertyCount; ++s) {
        // The marker and the array name place the number differently: s = 2 gives "//act_sv2_ob"
        // and "int[]act_sv_ob2={".
        add("//act_sv" + std::to_string(s) + "_ob",
            texts("int[]act_sv_ob" + std::to_string(s) + "={", p.activeCount,
                  [&](int k) { return propertyValue(p.activeObjects[k], s); }));
    }
    for (int s = 1; s <= propertyCount; ++s) {
        add("//fon_sv" + std::to_string(s) + "_ob",
            texts("int[]fon_sv_ob" + std::to_string(s) + "={", p.fonCount,
                  [&](int k) { return propertyValue(p.fonObjects[k], s); }));
    }
    add("//act_upr", repeated("int[]act_upr={", p.activeCount, "1"));
    add("//quan_fon_gr", countText("int quan_fon_gr=", placedFon));
    add("//quan_fon", repeated("int quan_fon[]={", placedFon, "0"));
    add("//fon_obstacle_gr", numbers("int[]fon_obstacle_gr={", p.fonCount,
                                     [&](int k) { return p.fonObjects[k].fonKind; }));
    add("//add_fon_gr", texts("String[]add_fon_gr={", fonRows, [&](int k) {
            const Tfon1 *f = fonAt(k);
            return f ? imageLiteral(f->name) : std::string("\"\"");
        }));
    add("//fon_tileWidth_gr", fonNumbers("int[]fon_tileWidth_gr={", [](const Tfon1 &f) {
            return tileSize(f.tilesWidth, f.tileCols);
        }));
    add("//fon_tileHeight_gr", fonNumbers("int[]fon_tileHeight_gr={", [](const Tfon1 &f) {
            return tileSize(f.tilesHeight, f.tileRows);
        }));
    add("//fon_columns_gr",
        fonNumbers("int[]fon_columns_gr={", [](const Tfon1 &f) { return f.mapCols; }));
    add("//fon_rows_gr",
        fonNumbers("int[]fon_rows_gr={", [](const Tfon1 &f) { return f.mapRows; }));
    add("//fon_manager_gr", "int[]fon_manager_gr={" + ones);
    add("//group_fon", numbers("int[]group_fon={", fonRows, [&](int k) { return fonObjectAt(k); }));
    // Control kinds belong to the level and are indexed by definition, not by placement.
    add("//act_type", numbers("int[]act_type={", p.activeCount,
                              [&](int k) { return p.levelActive[level].controlKind[k]; }));
    add("//act_go", animation("int[][][]act_go={", 2));
    add("//act_stop", animation("int[][][]act_stop={", 1));
    add("//act_dead", animation("int[][][]act_dead={", 4));
    add("//act_uron", repeated("int[]act_uron={", p.activeCount, "0"));
    add("//act_speed_tek", repeated("int[]act_speed_tek={", p.activeCount, "0"));
    add("//act_speed", activeNumbers("int[]act_speed={", &Tactive1::moveSpeed));
    add("//act_razg", activeNumbers("int[]act_razg={", &Tactive1::accel));
    add("//act_torm", activeNumbers("int[]act_torm={", &Tactive1::braking));
    add("//act_tr_number", repeated("int[]act_tr_number={", p.activeCount, "0"));
    add("//act_tr", paths("int[][][]act_tr={", [](ArrayText &text, const Trajectory &path, int n) {
            text.open();
            // The three entries of each point end with a number that has no comma, and close then
            // appends "},".
            text.entry(path.dirA[n]).entry(path.dirB[n]).number(path.dirC[n]);
            text.close();
        }));
    add("//act_t", numbers("int[]act_t={", generatedPaths,
                           [&](int t) { return p.paths[level][t].pointCount; }));
    add("//act_xt", paths("int[][]act_xt={", [](ArrayText &text, const Trajectory &path, int n) {
            text.entry(path.points[n].x);
        }));
    add("//act_yt", paths("int[][]act_yt={", [](ArrayText &text, const Trajectory &path, int n) {
            text.entry(path.points[n].y);
        }));
    // The background colour is split into three separate int components.
    add("//col_ek1", countText("int col_ek1=", redOf(p.bgColor)));
    add("//col_ek2", countText("int col_ek2=", greenOf(p.bgColor)));
    add("//col_ek3", countText("int col_ek3=", blueOf(p.bgColor)));
    return d;
}

} // namespace

std::vector<Replacement> levelDeclarations(const Project &project, int level)
{
    // A fresh LevelData is built per call, so nothing is carried from one level to the next.
    return LevelData(project, level).declarations();
}

int mapFileCount(const Project &project, int level)
{
    // This is the same row count as LevelData's fonRows, so one map file exists per background
    // row.
    return std::max(project.fonCount, project.levelFon[level].fonPlacedCount);
}

std::string mapFileLine(const Project &project, int level, int k)
{
    // Past the placements this returns an empty line. fonAt throws for a missing definition or an
    // empty map.
    const Tfon1 *f = LevelData(project, level).fonAt(k);
    std::string line;
    if (!f)
        return line;
    // The reserve is only a capacity estimate of four bytes per cell.
    line.reserve(size_t(f->mapRows) * f->mapCols * 4);
    for (int r = 1; r <= f->mapRows; ++r) {
        for (int c = 1; c <= f->mapCols; ++c) {
            // Cells are written row by row, each followed by a comma. For example, the rows 1,2
            // and 3,4 give "1,2,3,4,".
            appendNumber(line, f->cells[r][c]);
            line.push_back(',');
        }
    }
    return line;
}

} // namespace zor
