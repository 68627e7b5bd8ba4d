#include "eventcode.h"

#include "events/catalogue.h"

#include <algorithm>
#include <bitset>

namespace zor {
namespace {

constexpr int loopGroups = 100;

enum LoopKind
{
    ActiveLoop,
    BackgroundLoop,
    LineLoop,
    TextLoop,
    loopKinds
};

// The loop variable's name before the group number, and the array of instance counts that
// bounds the loops of the kinds counted from 0.
const std::pair<const char *, const char *> loopNames[loopKinds] = {
    {"kr", "quan_act"}, {"krf", "kol_fon"}, {"krl", "kol_line"}, {"krt", "kol_text"}};

void appendLoopHeader(std::string &line, LoopKind kind, int group)
{
    const std::string q = std::to_string(group);
    const auto [name, counts] = loopNames[kind];
    const std::string v = name + q;
    // Active objects run from 1 to the count at index q - 1, the others from 0 to one less
    // than the count at index q.
    if (kind == ActiveLoop)
        line += "for(int " + v + "=1;" + v + "<=" + counts + "[" + q + "-1];" + v + "++){";
    else
        line += "for(int " + v + "=0;" + v + "<=" + counts + "[" + q + "]-1;" + v + "++){";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The kind named by the letter after "kr" (none for a digit) and where its number starts.
bool loopKindAt(std::string_view text, size_t afterKr, LoopKind &kind, size_t &digits)
{
    if (afterKr >= text.size())
        return false;
    digits = afterKr + 1;
    switch (text[afterKr]) {
    case 'f':
        kind = BackgroundLoop;
        return true;
    case 'l':
        kind = LineLoop;
        return true;
    case 't':
        kind = TextLoop;
        return true;
    default:
        kind = ActiveLoop;
        digits = afterKr;
        return isDigit(text[afterKr]);
    }
}

// The loop variables a text names: for each kind, the groups it names.
struct NamedLoops
{
    std::bitset<loopGroups + 1> groups[loopKinds];
};

// A character that may stand in a Java name (bytes of non-ASCII letters included).
bool isNameCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Where the string or character literal that opens at `at` ends (after its closing quote).
size_t literalEnd(std::string_view text, size_t at)
{
    const char quote = text[at];
    size_t i = at + 1;
    while (i < text.size() && text[i] != quote)
        i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

// A loop variable is a whole name outside string and character literals: "ykr2" and "kr3" in
// "\"kr3 text\"" name no loop.
NamedLoops namedLoops(std::string_view text, int kinds)
{
    NamedLoops named;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"' || text[at] == '\'') {
            at = literalEnd(text, at);
            continue;
        }
        if (!text.substr(at).starts_with("kr") || (at > 0 && isNameCharacter(text[at - 1]))) {
            ++at;
            continue;
        }
        LoopKind kind;
        size_t start;
        if (!loopKindAt(text, at + 2, kind, start) || kind >= kinds) {
            at += 2;
            continue;
        }
        size_t end = start;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        const size_t group = end;
        while (end < text.size() && isNameCharacter(text[end]))
            ++end;
        at = end;
        // The whole run of digits is the group: "kr12" names group 12, never group 1.
        if (group != end || end == start || text[start] == '0' || end - start > 3)
            continue;
        int number = 0;
        for (size_t i = start; i < end; ++i)
            number = number * 10 + (text[i] - '0');
        if (number <= loopGroups)
            named.groups[kind][size_t(number)] = true;
    }
    return named;
}

// Appends the headers of the loops `named` holds and `opened` does not, in the order of kinds
// and groups; returns how many it opened.
int appendHeaders(std::string &line, const NamedLoops &named, const NamedLoops &opened)
{
    int loops = 0;
    for (int kind = 0; kind < loopKinds; ++kind) {
        const std::bitset<loopGroups + 1> groups = named.groups[kind] & ~opened.groups[kind];
        for (int group = 1; groups.any() && group <= loopGroups; ++group) {
            if (groups[size_t(group)]) {
                appendLoopHeader(line, LoopKind(kind), group);
                ++loops;
            }
        }
    }
    return loops;
}

int columnKinds(bool generalColumn)
{
    return generalColumn ? BackgroundLoop + 1 : loopKinds;
}

constexpr std::string_view otherwisePrefix = "}else{";

struct Action
{
    std::string_view code;
    bool generalColumn;
    ItemPlace place;
};

// Appends `text` and notes where in the line it stands.
void appendItem(std::string &line, std::string_view text, const ItemPlace &place,
                std::vector<CodeSpan> &spans)
{
    spans.push_back({line.size(), line.size() + text.size(), place});
    line.append(text);
}

// An action inside its event's block: wrapped in the loops it names beyond the condition's.
void appendAction(std::string &line, const Action &action, const NamedLoops &outer,
                  std::vector<CodeSpan> &spans)
{
    const int loops =
        appendHeaders(line, namedLoops(action.code, columnKinds(action.generalColumn)), outer);
    appendItem(line, action.code, action.place, spans);
    line.append(size_t(loops), '}');
}

// One event as one line: the condition is tested once for each instance its loops name, and
// then all the actions run (or, when it is false, the actions made with the else switch).
std::string eventLine(std::string_view condition, int event, const std::vector<Action> &actions,
                      std::vector<CodeSpan> &spans)
{
    std::vector<Action> whenTrue;
    std::vector<Action> whenFalse;
    for (const Action &action : actions) {
        if (action.code.starts_with(otherwisePrefix))
            whenFalse.push_back(
                {action.code.substr(otherwisePrefix.size()), action.generalColumn, action.place});
        else
            whenTrue.push_back(action);
    }
    const NamedLoops outer = namedLoops(condition, loopKinds);
    std::string line;
    const int loops = appendHeaders(line, outer, NamedLoops{});
    line.append("if(");
    appendItem(line, condition, {.event = event}, spans);
    line.append("){");
    for (const Action &action : whenTrue)
        appendAction(line, action, outer, spans);
    line.append("}");
    if (!whenFalse.empty()) {
        line.append("else{");
        for (const Action &action : whenFalse)
            appendAction(line, action, outer, spans);
        line.append("}");
    }
    line.append(size_t(loops), '}');
    return line;
}

} // namespace

void appendWrapped(std::string &line, std::string_view statement, bool generalColumn)
{
    const int loops =
        appendHeaders(line, namedLoops(statement, columnKinds(generalColumn)), NamedLoops{});
    line.append(statement);
    line.append(size_t(loops), '}');
}

std::string wrapInLoops(std::string_view statement, bool generalColumn)
{
    std::string line;
    appendWrapped(line, statement, generalColumn);
    return line;
}

EventCode eventCode(const Project &project)
{
    EventCode code;
    std::vector<Action> actions;
    const auto actionObjects = [](int count) { return std::min(count, maxActionObjects); };
    for (int i = 1; i <= project.eventCount; ++i) {
        const TEvent &event = project.events[i];
        actions.clear();
        bool originSet = false;
        for (int g = 1; g <= generalColumns; ++g) {
            for (int n = 1; n <= event.generalCount[g]; ++n) {
                const std::string &action = event.generalCode[g][n];
                actions.push_back({action, true, {i, ItemList::General, g, n}});
                // The painting code repeats the drawing statements, each under its condition
                // (loop headers never mention "graphics").
                const std::string statement = "if(" + event.condCode + "){" + action + "};";
                if (statement.find("graphics") != std::string::npos)
                    code.drawingLines.push_back(wrapInLoops(statement, true));
                originSet |= setsDrawingOrigin(action);
            }
        }
        // An origin holds for the rest of its event's drawing only.
        if (originSet)
            code.drawingLines.push_back(screenCornerOrigin().codeTemplate);
        for (int j = 1; j <= actionObjects(project.fonCount); ++j) {
            for (int n = 1; n <= event.fonActCount[j]; ++n)
                actions.push_back({event.fonCode[j][n], false, {i, ItemList::Fon, j, n}});
        }
        for (int j = 1; j <= actionObjects(project.activeCount); ++j) {
            for (int n = 1; n <= event.actActCount[j]; ++n)
                actions.push_back({event.actCode[j][n], false, {i, ItemList::Active, j, n}});
        }
        for (int j = 1; j <= actionObjects(project.textCount); ++j) {
            for (int n = 1; n <= event.textActCount[j]; ++n)
                actions.push_back({event.textCode[j][n], false, {i, ItemList::Text, j, n}});
        }
        if (!actions.empty()) {
            code.spans.emplace_back();
            code.lines.push_back(eventLine(event.condCode, i, actions, code.spans.back()));
        }
    }
    return code;
}

} // namespace zor
