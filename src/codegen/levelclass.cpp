/*
 * Builds the Java text of each level class from a level template. levelReplacements renames
 * "etap1"/"Etap1" after the level and adds the level's game-data declarations, converted to code
 * page 1251. sharedLevelCode runs once for all levels: it builds the event code and drawing text
 * that follow every level's object creation, moves them into numbered methods when they pass
 * methodTextLimit, and records the line where each event line lands. levelClass copies the
 * template with the replacements, appends the creation lines, and then makes the final copy with
 * the shared drawing text at the graphics marker, so sharedLevelCode must be called first.
 */
#include "levelclass.h"

#include "base/codepage.h"
#include "gamedata.h"
#include "templatecopy.h"

namespace zor {
namespace {

// Found in the level template; both final copies replace it with the shared drawing text.
constexpr const char *graphicsMarker = "//graphics.";

std::vector<Replacement> levelReplacements(const Project &project, int level)
{
    const std::string number = std::to_string(level);
    // The renaming pairs come before the declarations, so copyTemplate applies them first on each
    // line; level 3 turns "Etap1" into "Etap3".
    std::vector<Replacement> replacements{{"etap1", "etap" + number}, {"Etap1", "Etap" + number}};
    for (Replacement &declaration : levelDeclarations(project, level)) {
        // Declarations arrive as UTF-8 and are converted here, so they match the code page of the
        // rest of the class text.
        declaration.text = utf8ToCp1251(declaration.text);
        replacements.push_back(std::move(declaration));
    }
    return replacements;
}

// Lines grouped into shares of at most `methodTextLimit` bytes; a longer line is a share of
// its own.
std::vector<std::string> shares(const std::vector<std::string> &lines, std::string_view separator)
{
    std::vector<std::string> result;
    for (const std::string &line : lines) {
        // A share is started for the first line, and whenever the bytes already held (earlier
        // lines with their separators) plus the new line would pass the limit. For example, a
        // share of 24000 bytes and a line of 600 bytes give 24600 > 24576, so the line opens a new
        // share.
        if (result.empty() || result.back().size() + line.size() > methodTextLimit)
            result.emplace_back();
        result.back().append(line).append(separator);
    }
    return result;
}

// Produces calls numbered from 1, matching appendMethods. For example, ("eventPart", 2, "\r\n")
// gives "eventPart1();\r\neventPart2();\r\n".
std::string methodCalls(std::string_view name, size_t count, std::string_view separator)
{
    std::string calls;
    for (size_t n = 1; n <= count; ++n)
        calls.append(name).append(std::to_string(n)).append("();").append(separator);
    return calls;
}

// Each body already ends with its separator, so the closing "}" stands on its own line.
void appendMethods(std::string &text, std::string_view name, const std::vector<std::string> &bodies)
{
    for (size_t n = 0; n < bodies.size(); ++n) {
        text.append("private void ").append(name).append(std::to_string(n + 1)).append("(){\r\n");
        text.append(bodies[n]);
        text.append("}\r\n");
    }
}

// The line (counted from 0) of `text` that holds each of `lines`, which stand in it in order.
std::vector<size_t> lineIndexes(std::string_view text, const std::vector<std::string> &lines)
{
    std::vector<size_t> indexes;
    indexes.reserve(lines.size());
    size_t index = 0;
    // Each text line is compared only with the next unmatched entry, so the search depends on the
    // order. It stops when the text ends or all the lines are found; lines not found leave the
    // result shorter.
    for (size_t at = 0; at < text.size() && indexes.size() < lines.size(); ++index) {
        // A last line without CR LF ends at the end of the text; `at = end + 2` steps over the CR
        // LF.
        const size_t end = std::min(text.find("\r\n", at), text.size());
        if (text.substr(at, end - at) == lines[indexes.size()])
            indexes.push_back(index);
        at = end + 2;
    }
    return indexes;
}

// Only line bytes are counted, not separators; the sum is compared with methodTextLimit.
size_t totalSize(const std::vector<std::string> &lines)
{
    size_t size = 0;
    for (const std::string &line : lines)
        size += line.size();
    return size;
}

} // namespace

// Active objects come before background ones, and placements are numbered from 1 to the count. The
// object number goes out one less: object 3 at (10, 20) gives "if
// (obtime==1){active_create(2,10,20);}".
std::vector<std::string> objectCreationLines(const Project &project, int level)
{
    std::vector<std::string> lines;
    const auto creation = [](const char *function, int object, int x, int y) {
        return std::string("if (obtime==1){") + function + "(" + std::to_string(object - 1) + "," +
               std::to_string(x) + "," + std::to_string(y) + ");}";
    };
    for (int k = 1; k <= project.levelActive[level].activePlacedCount; ++k) {
        const Tactive2 &a = project.activePlaced[level][k];
        lines.push_back(creation("active_create", a.object, a.x, a.y));
    }
    for (int k = 1; k <= project.levelFon[level].fonPlacedCount; ++k) {
        const Tfon2 &f = project.fonPlaced[level][k];
        lines.push_back(creation("fon_create", f.object, f.x, f.y));
    }
    return lines;
}

SharedLevelCode sharedLevelCode(const EventCode &code)
{
    std::string appended;
    std::string methods;
    // Inline, each event line goes straight into the template's open method.
    const bool eventsInline = totalSize(code.lines) <= methodTextLimit;
    if (eventsInline) {
        for (const std::string &line : code.lines)
            appended.append(line).append("\r\n");
    } else {
        const std::vector<std::string> bodies = shares(code.lines, "\r\n");
        // The open method only calls the parts, and "}" closes it; the part methods follow as
        // class members.
        appended = methodCalls("eventPart", bodies.size(), "\r\n") + "}\r\n";
        appendMethods(methods, "eventPart", bodies);
    }
    // At the marker the drawing statements are one line; spread, they keep a line each.
    std::string drawing;
    if (totalSize(code.drawingLines) <= methodTextLimit) {
        for (const std::string &line : code.drawingLines)
            drawing.append(line);
    } else {
        const std::vector<std::string> bodies = shares(code.drawingLines, "\r\n");
        // No separator, so all the calls share the marker's line.
        drawing = methodCalls("drawingPart", bodies.size(), "");
        appendMethods(methods, "drawingPart", bodies);
    }
    // With no methods, "}}" closes both the open method and the class. Otherwise `methods` ends in
    // "}\r\n", and inserting "}" two bytes from its end turns that into "}}\r\n".
    if (methods.empty()) {
        appended.append("}}\r\n");
    } else {
        // With inline events, the open method is still open here; split events closed it at the
        // calls.
        if (eventsInline)
            appended.append("}\r\n");
        // The last method closes the class as well.
        methods.insert(methods.size() - 2, "}");
        appended.append(methods);
    }
    SharedLevelCode shared;
    // The indexes are taken from the UTF-8 text, before the code-page conversion.
    shared.eventLineIndexes = lineIndexes(appended, code.lines);
    // Shared pointers let every level refer to one copy of the text.
    shared.appended = std::make_shared<const std::string>(utf8ToCp1251(appended));
    shared.drawing = utf8ToCp1251(drawing);
    const Replacement graphics{graphicsMarker, shared.drawing};
    // The final copy also drops the leading blanks and blank lines of `appended`, just as
    // levelClass's final copy does for the level's own part.
    shared.appendedFinal =
        std::make_shared<const std::string>(copyTemplate(*shared.appended, {&graphics, 1}));
    return shared;
}

// `shared` must come from sharedLevelCode; only its drawing text is read here.
LevelClass levelClass(const Project &project, int level, std::string_view levelTemplate,
                      const SharedLevelCode &shared)
{
    const std::vector<Replacement> replacements = levelReplacements(project, level);
    std::string created;
    for (const std::string &line : objectCreationLines(project, level))
        created.append(line).append("\r\n");
    // The creation lines are joined in UTF-8 and then converted together.
    created = utf8ToCp1251(created);
    LevelClass result;
    // copyTemplate appends to `intermediate`, which is still empty here.
    copyTemplate(levelTemplate, replacements, result.intermediate);
    result.intermediate.append(created);
    const Replacement graphics{graphicsMarker, shared.drawing};
    // The final copy works line by line, so the shared part, which starts on a line of its
    // own, is copied once for all levels.
    copyTemplate(result.intermediate, {&graphics, 1}, result.final);
    return result;
}

} // namespace zor
