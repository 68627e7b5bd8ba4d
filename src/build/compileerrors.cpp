#include "compileerrors.h"

#include "base/messages.h"

#include <charconv>

namespace zor {
namespace {

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::string_view fileName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool lineNumber(std::string_view text, long &number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number > 0;
}

struct Located
{
    std::string_view file;
    long line = 0;
    std::string_view message; // javac's is on the heading line
};

// "1. ERROR in /x/Etap1.java (at line 111)"
bool ecjHeading(std::string_view line, Located &located)
{
    const size_t in = line.find(". ERROR in ");
    if (in == std::string_view::npos || in == 0 ||
        line.substr(0, in).find_first_not_of("0123456789") != std::string_view::npos ||
        !line.ends_with(")"))
        return false;
    const size_t at = line.rfind(" (at line ");
    if (at == std::string_view::npos || at < in)
        return false;
    const size_t start = in + 11;
    located.file = fileName(line.substr(start, at - start));
    return lineNumber(line.substr(at + 10, line.size() - 1 - (at + 10)), located.line);
}

// "/x/Etap1.java:111: error: ';' expected"
bool javacHeading(std::string_view line, Located &located)
{
    const size_t java = line.find(".java:");
    if (java == std::string_view::npos)
        return false;
    const size_t numberEnd = line.find(": ", java + 6);
    if (numberEnd == std::string_view::npos ||
        !lineNumber(line.substr(java + 6, numberEnd - java - 6), located.line))
        return false;
    std::string_view rest = line.substr(numberEnd + 2);
    if (!rest.starts_with("error: "))
        return false;
    located.file = fileName(line.substr(0, java + 5));
    located.message = rest.substr(7);
    return true;
}

} // namespace

std::vector<std::string> namedCompileErrors(std::string_view output, const SourceMap &map)
{
    const std::vector<std::string_view> lines = linesOf(output);
    std::vector<std::string> named;
    for (size_t i = 0; i < lines.size(); ++i) {
        Located located;
        const bool ecj = ecjHeading(lines[i], located);
        if (!ecj && !javacHeading(lines[i], located))
            continue;
        // ecj: the source line and the carets behind a tab, then the message; javac: the
        // source line and the carets under it.
        size_t column = 0;
        if (i + 2 < lines.size()) {
            const std::string_view carets = lines[i + 2];
            const size_t caret = carets.find('^');
            if (caret != std::string_view::npos)
                column = caret - (ecj && carets.starts_with('\t') ? 1 : 0);
        }
        if (ecj)
            located.message = i + 3 < lines.size() ? lines[i + 3] : std::string_view();
        const std::optional<std::string> place = map.placeAt(located.file, located.line, column);
        named.push_back(place ? message(Msg::CompileErrorNamed, *place, located.message)
                              : message(Msg::CompileErrorOutsideEvents, located.file, located.line,
                                        located.message));
    }
    return named;
}

} // namespace zor
