#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// The map's file among the intermediate files of the conversion.
constexpr const char *sourceMapFileName = "eventlines.txt";

// Which event and cell made each piece of the level classes' event code. The conversion leaves
// it beside the sources, so that the build can tell a compiler message about a generated line
// by the event, the condition or the action, and the column of the table that made it.
class SourceMap
{
public:
    // One item's code in a line of the shared event code.
    struct Span
    {
        size_t line = 0;  // the line of the shared event code, counted from 0
        size_t begin = 0; // characters of the line, as the compiler counts them
        size_t end = 0;
        std::string place; // "событие 5 («Всегда»), условие"
    };

    // Level `level`'s class is `file`, where the shared event code starts at line `firstLine`
    // (counted from 1).
    void addLevel(int level, const std::string &file, long firstLine);
    void addSpan(Span span);

    std::string text() const;
    // A text that text() did not make gives an empty map.
    static SourceMap parse(std::string_view text);

    // What made the character `column` (from 0) of line `line` (from 1) of `file`: "Уровень 2,
    // событие 5 («…»), действие 1 в столбце …"; none when no event made that line.
    std::optional<std::string> placeAt(std::string_view file, long line, size_t column) const;

private:
    struct Level
    {
        int level = 0;
        std::string file;
        long firstLine = 0;
    };
    std::vector<Level> m_levels;
    std::vector<Span> m_spans;
};

} // namespace zor
