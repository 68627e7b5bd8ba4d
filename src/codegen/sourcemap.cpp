/*
 * Keeps the source map as two lists, levels and spans, writes them as tab-separated lines and
 * reads them back. text writes all level lines and then all span lines; parse accepts both kinds
 * in any order but gives an empty map if any line is malformed. placeAt turns a line of a level
 * file into a line of the shared event code through that level's first line, then looks for a span
 * that covers the column.
 */
#include "sourcemap.h"

#include "base/messages.h"

#include <charconv>

namespace zor {
namespace {

// Splits at every tab and keeps empty fields, so n tabs give n + 1 fields: "a\t\tb" gives "a", "",
// "b".
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> result;
    for (;;) {
        const size_t tab = line.find('\t');
        result.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return result;
        line.remove_prefix(tab + 1);
    }
}

template<typename Number>
bool number(std::string_view text, Number &value)
{
    // The whole field must be the number: from_chars takes no leading '+' or blank, and a value
    // out of range sets an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void SourceMap::addLevel(int level, const std::string &file, long firstLine)
{
    m_levels.push_back({level, file, firstLine});
}

void SourceMap::addSpan(Span span)
{
    m_spans.push_back(std::move(span));
}

std::string SourceMap::text() const
{
    std::string text;
    for (const Level &level : m_levels)
        text += "level\t" + std::to_string(level.level) + '\t' + level.file + '\t' +
                std::to_string(level.firstLine) + '\n';
    for (const Span &span : m_spans)
        text += "span\t" + std::to_string(span.line) + '\t' + std::to_string(span.begin) + '\t' +
                std::to_string(span.end) + '\t' + span.place + '\n';
    return text;
}

SourceMap SourceMap::parse(std::string_view text)
{
    SourceMap map;
    while (!text.empty()) {
        // A last line without '\n' is still read. An empty line inside the text gives one field
        // and rejects the map.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string_view> parts = fields(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        Level level;
        Span span;
        if (parts.size() == 4 && parts[0] == "level" && number(parts[1], level.level) &&
            number(parts[3], level.firstLine)) {
            level.file = parts[2];
            map.m_levels.push_back(std::move(level));
        } else if (parts.size() == 5 && parts[0] == "span" && number(parts[1], span.line) &&
                   number(parts[2], span.begin) && number(parts[3], span.end)) {
            span.place = parts[4];
            map.m_spans.push_back(std::move(span));
        } else {
            return {};
        }
    }
    return map;
}

std::optional<std::string> SourceMap::placeAt(std::string_view file, long line, size_t column) const
{
    for (const Level &level : m_levels) {
        if (level.file != file || line < level.firstLine)
            continue;
        const size_t shared = size_t(line - level.firstLine);
        // Spans are shared by all levels; the first covering span wins, and levels are tried in
        // the order they were added.
        for (const Span &span : m_spans) {
            if (span.line == shared && column >= span.begin && column < span.end)
                return message(Msg::LevelPlace, level.level, span.place);
        }
    }
    return std::nullopt;
}

} // namespace zor
