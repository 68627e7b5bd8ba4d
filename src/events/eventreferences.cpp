#include "eventreferences.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

namespace zor {
namespace {

constexpr std::string_view textJoin = " и ";
constexpr std::string_view codeJoin = "&";
constexpr std::string_view elseText = "иначе ";
constexpr std::string_view elseCode = "}else{";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the integer ("-" and digits) at the front of `text`, 0 when none is there.
size_t integerLength(std::string_view text)
{
    size_t end = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t digits = end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end > digits ? end : 0;
}

std::optional<int> integerOf(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool isNumberValue(std::string_view name)
{
    return name == "N" || name == "L" || name == "M" || name == "P" || name == "MIN" ||
           name == "MAX";
}

// ---- matching texts against the catalogue's templates -----------------------------------------

struct Candidate
{
    const CatalogueEntry *entry;
    std::vector<TemplatePiece> text;
    std::vector<TemplatePiece> code;
};

// The entries that make texts, the most literal first, so that the builder's bare "$D" and
// "($J)" come last.
std::vector<Candidate> makeCandidates(ItemKind kind)
{
    std::vector<Candidate> candidates;
    for (const CatalogueEntry &entry : catalogue()) {
        if (itemKind(entry.menu) == kind && !doesNothing(entry) &&
            entry.dialog != ValueDialog::DrawingPrimitive &&
            entry.dialog != ValueDialog::IndicatorSetup)
            candidates.push_back(
                {&entry, templatePieces(entry.textTemplate), templatePieces(entry.codeTemplate)});
    }
    const auto literalLength = [](const Candidate &candidate) {
        size_t length = 0;
        for (const auto *pieces : {&candidate.text, &candidate.code}) {
            for (const TemplatePiece &piece : *pieces)
                length += piece.literal.size();
        }
        return length;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate &a, const Candidate &b) {
                         return literalLength(a) > literalLength(b);
                     });
    return candidates;
}

const std::vector<Candidate> &candidates(ItemKind kind)
{
    static const std::vector<Candidate> conditions = makeCandidates(ItemKind::Condition);
    static const std::vector<Candidate> actions = makeCandidates(ItemKind::Action);
    return kind == ItemKind::Condition ? conditions : actions;
}

using Bindings = std::map<std::string_view, std::string_view>;
using Continuation = std::function<bool(size_t)>;

// Where a free value that starts at `at` may end: before the next literal, or, at the end of
// the template, at the end of the text or before a join.
std::vector<size_t> freeEnds(std::span<const TemplatePiece> rest, std::string_view text, size_t at,
                             std::string_view join)
{
    std::vector<size_t> ends;
    const auto addEach = [&](std::string_view literal) {
        for (size_t end = text.find(literal, at); end != std::string_view::npos;
             end = text.find(literal, end + 1))
            ends.push_back(end);
    };
    if (!rest.empty() && rest.front().value.empty()) {
        addEach(rest.front().literal);
    } else if (rest.empty()) {
        if (!join.empty())
            addEach(join);
        ends.push_back(text.size());
    } else {
        for (size_t end = at; end <= text.size(); ++end)
            ends.push_back(end);
    }
    return ends;
}

// Calls `next` with the end of each way `pieces` match `text` from `at`, binding the values
// consistently, until it returns true.
bool matchPieces(std::span<const TemplatePiece> pieces, std::string_view text, size_t at,
                 std::string_view join, Bindings &bound, const Continuation &next)
{
    if (pieces.empty())
        return next(at);
    const TemplatePiece &piece = pieces.front();
    const std::span<const TemplatePiece> rest = pieces.subspan(1);
    const std::string_view remaining = text.substr(at);
    if (piece.value.empty()) {
        return remaining.starts_with(piece.literal) &&
               matchPieces(rest, text, at + piece.literal.size(), join, bound, next);
    }
    if (const auto known = bound.find(piece.value); known != bound.end()) {
        return remaining.starts_with(known->second) &&
               matchPieces(rest, text, at + known->second.size(), join, bound, next);
    }
    std::vector<size_t> ends;
    if (isNumberValue(piece.value)) {
        if (const size_t length = integerLength(remaining))
            ends.push_back(at + length);
    } else {
        ends = freeEnds(rest, text, at, join);
    }
    for (const size_t end : ends) {
        bound[piece.value] = text.substr(at, end - at);
        if (matchPieces(rest, text, end, join, bound, next))
            return true;
    }
    bound.erase(piece.value);
    return false;
}

// Where each value goes among the item's values; P, which is M - 1, gives M when M is not
// written.
constexpr std::pair<std::string_view, int ItemValues::*> numberValues[] = {
    {"N", &ItemValues::n},     {"L", &ItemValues::l},     {"M", &ItemValues::m},
    {"MIN", &ItemValues::min}, {"MAX", &ItemValues::max},
};
constexpr std::pair<std::string_view, std::string ItemValues::*> textValues[] = {
    {"S", &ItemValues::s},   {"D", &ItemValues::d}, {"J", &ItemValues::j}, {"K1", &ItemValues::k1},
    {"K2", &ItemValues::k2}, {"F", &ItemValues::f}, {"T", &ItemValues::t},
};

std::optional<ItemValues> valuesOf(const Bindings &bound)
{
    ItemValues values;
    for (const auto &[name, raw] : bound) {
        for (const auto &[textName, member] : textValues) {
            if (name == textName)
                values.*member = std::string(raw);
        }
        if (!isNumberValue(name))
            continue;
        const std::optional<int> number = integerOf(raw);
        if (!number)
            return std::nullopt;
        for (const auto &[numberName, member] : numberValues) {
            if (name == numberName)
                values.*member = *number;
        }
        if (name == "P" && !bound.contains("M"))
            values.m = *number + 1;
    }
    return values;
}

// One catalogue item within an item's texts.
struct Part
{
    const CatalogueEntry *entry = nullptr;
    ItemValues values;
};

// Reads texts as the catalogue items that made them: an action is one item, a condition one or
// more joined. Each part must come back exactly when the catalogue makes it again.
class ItemParser
{
public:
    ItemParser(std::string_view text, std::string_view code, ItemKind kind)
        : m_text(text)
        , m_code(code)
        , m_kind(kind)
    {}

    std::optional<std::vector<Part>> parts()
    {
        if (m_text.empty() && m_code.empty())
            return std::nullopt;
        if (!partsFrom(0, 0))
            return std::nullopt;
        return m_parts;
    }

private:
    bool partsFrom(size_t textAt, size_t codeAt)
    {
        // What follows a position does not depend on what came before it.
        if (m_failed.contains({textAt, codeAt}))
            return false;
        const bool joined = m_kind == ItemKind::Condition;
        const std::string_view textJoinHere = joined ? textJoin : std::string_view();
        const std::string_view codeJoinHere = joined ? codeJoin : std::string_view();
        for (const Candidate &candidate : candidates(m_kind)) {
            Bindings bound;
            const auto codeMatched = [&](size_t textEnd, size_t codeEnd) {
                const std::optional<ItemValues> values = valuesOf(bound);
                if (!values)
                    return false;
                const EventItem made = itemTexts(*candidate.entry, *values);
                if (made.text != m_text.substr(textAt, textEnd - textAt) ||
                    made.code != m_code.substr(codeAt, codeEnd - codeAt))
                    return false;
                m_parts.push_back({candidate.entry, *values});
                if (textEnd == m_text.size() && codeEnd == m_code.size())
                    return true;
                if (joined && m_text.substr(textEnd).starts_with(textJoin) &&
                    m_code.substr(codeEnd).starts_with(codeJoin) &&
                    partsFrom(textEnd + textJoin.size(), codeEnd + codeJoin.size()))
                    return true;
                m_parts.pop_back();
                return false;
            };
            const auto textMatched = [&](size_t textEnd) {
                return matchPieces(
                    candidate.code, m_code, codeAt, codeJoinHere, bound,
                    [&, textEnd](size_t codeEnd) { return codeMatched(textEnd, codeEnd); });
            };
            if (matchPieces(candidate.text, m_text, textAt, textJoinHere, bound, textMatched))
                return true;
        }
        m_failed.insert({textAt, codeAt});
        return false;
    }

    std::string_view m_text;
    std::string_view m_code;
    ItemKind m_kind;
    std::vector<Part> m_parts;
    std::set<std::pair<size_t, size_t>> m_failed;
};

// The item without its else prefixes, and whether it had them.
struct Unprefixed
{
    std::string_view text;
    std::string_view code;
    bool otherwise = false;
};

Unprefixed unprefixed(const EventItem &item, ItemKind kind)
{
    const std::string_view text = item.text;
    const std::string_view code = item.code;
    if (kind == ItemKind::Action && text.starts_with(elseText) && code.starts_with(elseCode))
        return {text.substr(elseText.size()), code.substr(elseCode.size()), true};
    return {text, code, false};
}

// ---- what the values of an item name -------------------------------------------------------

// What an object number of an entry names, told by the code around it: an object's instance
// loop variable ("kr", "krf") or its background layer ("fonPole[") follows the number's
// object.
std::optional<ReferenceKind> slotReferent(const CatalogueEntry &entry, std::string_view name)
{
    if (name != "N" && name != "M")
        return std::nullopt;
    const std::vector<TemplatePiece> pieces = templatePieces(entry.codeTemplate);
    for (size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].value != name)
            continue;
        const std::string_view before = pieces[i - 1].literal;
        if (before.ends_with("krf") || before.ends_with("fonPole["))
            return ReferenceKind::Fon;
        if (before.ends_with("kr"))
            return ReferenceKind::Active;
    }
    return std::nullopt;
}

// The value an object number of an entry is kept in.
int ItemValues::*slotMember(std::string_view name)
{
    return name == "N" ? &ItemValues::n : &ItemValues::m;
}

// How the expression builder's texts write an object number ('#'): the display tokens, and in
// Java the object's array index and instance loop variable.
struct NumberShape
{
    std::string_view shape;
    ReferenceKind kind;
};
constexpr NumberShape builderShapes[] = {
    {"Х[объект#", ReferenceKind::Active},     {"Y[объект#", ReferenceKind::Active},
    {"Х[фон#", ReferenceKind::Fon},           {"Y[фон#", ReferenceKind::Fon},
    {"act[#-1][kr#]", ReferenceKind::Active}, {"fon[#-1][krf#]", ReferenceKind::Fon},
};

// Calls `visit(start, end, number)` for each place where `shape` stands in `text`, every '#'
// being the same run of digits.
template<typename Visit>
void forEachShape(std::string_view text, std::string_view shape, Visit visit)
{
    const std::string_view head = shape.substr(0, shape.find('#'));
    for (size_t at = text.find(head); at != std::string_view::npos; at = text.find(head, at + 1)) {
        size_t i = at;
        std::string_view number;
        bool matches = true;
        for (const char c : shape) {
            if (c != '#') {
                matches = i < text.size() && text[i] == c;
            } else if (number.empty()) {
                size_t end = i;
                while (end < text.size() && isDigit(text[end]))
                    ++end;
                number = text.substr(i, end - i);
                matches = !number.empty();
            } else {
                matches = text.substr(i).starts_with(number);
            }
            if (!matches)
                break;
            i += c == '#' ? number.size() : 1;
        }
        if (matches) {
            if (const std::optional<int> value = integerOf(number))
                visit(at, i, *value);
        }
    }
}

// A number within a text: where it stands and its value.
struct NumberAt
{
    size_t start = 0;
    size_t length = 0;
    int value = 0;
};

// The number that a comparison of `word` with a number compares with ("уровень==2",
// "2 != уровень"), when the whole text is that comparison.
std::optional<NumberAt> comparedNumber(std::string_view text, std::string_view word)
{
    size_t op = std::string_view::npos;
    for (std::string_view candidate : {"==", "!="}) {
        if (const size_t at = text.find(candidate); at != std::string_view::npos) {
            if (op != std::string_view::npos ||
                text.find(candidate, at + 1) != std::string_view::npos)
                return std::nullopt;
            op = at;
        }
    }
    if (op == std::string_view::npos)
        return std::nullopt;
    const std::string_view left = text.substr(0, op);
    const std::string_view right = text.substr(op + 2);
    const auto numberIn = [&](std::string_view side, size_t offset) -> std::optional<NumberAt> {
        const std::string_view number = trimmed(side);
        const std::optional<int> value = integerOf(number);
        if (!value)
            return std::nullopt;
        return NumberAt{offset + size_t(number.data() - side.data()), number.size(), *value};
    };
    if (trimmed(left) == word)
        return numberIn(right, op + 2);
    if (trimmed(right) == word)
        return numberIn(left, 0);
    return std::nullopt;
}

// A text that is one number, blanks around it allowed.
std::optional<NumberAt> wholeNumber(std::string_view text)
{
    const std::string_view number = trimmed(text);
    const std::optional<int> value = integerOf(number);
    if (!value)
        return std::nullopt;
    return NumberAt{size_t(number.data() - text.data()), number.size(), *value};
}

std::string withNumber(std::string_view text, const NumberAt &at, int number)
{
    return std::string(text.substr(0, at.start)) + std::to_string(number) +
           std::string(text.substr(at.start + at.length));
}

// The level-switching items: to the level after the one they were made on, to the one before,
// and to the level the builder names.
const CatalogueEntry &nextLevelEntry()
{
    static const CatalogueEntry &entry =
        catalogueEntry(CatalogueMenu::LevelActions, {"следующий уровень"});
    return entry;
}
const CatalogueEntry &previousLevelEntry()
{
    static const CatalogueEntry &entry =
        catalogueEntry(CatalogueMenu::LevelActions, {"предыдущий уровень"});
    return entry;
}
const CatalogueEntry &levelJumpEntry()
{
    static const CatalogueEntry &entry =
        catalogueEntry(CatalogueMenu::LevelActions, {"переход на уровень"});
    return entry;
}

// The level a level switch goes to, when its texts tell.
std::optional<int> switchTarget(const Part &part)
{
    if (part.entry == &nextLevelEntry())
        return part.values.l + 1;
    if (part.entry == &previousLevelEntry())
        return part.values.l - 1;
    if (part.entry == &levelJumpEntry()) {
        const std::optional<NumberAt> shown = wholeNumber(part.values.d);
        const std::optional<int> target = integerOf(part.values.j);
        if (shown && target && shown->value == *target)
            return target;
    }
    return std::nullopt;
}

bool isBuilderEntry(const CatalogueEntry &entry)
{
    return entry.dialog == ValueDialog::ExpressionBuilder;
}

void addReference(std::vector<ItemReference> &references, ItemReference reference)
{
    if (std::find(references.begin(), references.end(), reference) == references.end())
        references.push_back(reference);
}

void addPartReferences(std::vector<ItemReference> &references, const Part &part)
{
    const CatalogueEntry &entry = *part.entry;
    for (const std::string &name : neededValues(entry)) {
        if (const std::optional<ReferenceKind> kind = slotReferent(entry, name))
            addReference(references, {*kind, part.values.*slotMember(name)});
    }
    if (const std::optional<int> target = switchTarget(part))
        addReference(references, {ReferenceKind::Level, *target});
    if (!isBuilderEntry(entry))
        return;
    for (const std::string &text : {part.values.d, part.values.j}) {
        for (const NumberShape &shape : builderShapes)
            forEachShape(text, shape.shape, [&](size_t, size_t, int number) {
                addReference(references, {shape.kind, number});
            });
    }
    const std::optional<NumberAt> shown = comparedNumber(part.values.d, "уровень");
    const std::optional<NumberAt> compared = comparedNumber(part.values.j, "level");
    if (shown && compared && shown->value == compared->value)
        addReference(references, {ReferenceKind::Level, compared->value});
}

std::string renumberedShapes(std::string_view text, const Renumbering &renumbering)
{
    std::string result(text);
    for (const NumberShape &shape : builderShapes) {
        if (shape.kind != renumbering.kind())
            continue;
        std::string rewritten;
        size_t copied = 0;
        forEachShape(result, shape.shape, [&](size_t start, size_t end, int number) {
            rewritten.append(result, copied, start - copied);
            const std::string newNumber = std::to_string(renumbering(number));
            for (const char c : shape.shape) {
                if (c == '#')
                    rewritten += newNumber;
                else
                    rewritten += c;
            }
            copied = end;
        });
        rewritten.append(result, copied);
        result = std::move(rewritten);
    }
    return result;
}

// The part with the renumbered numbers, made again by the catalogue; a level switch takes the
// item that can say where it goes now.
Part renumberedPart(const Part &part, const Renumbering &renumbering)
{
    Part renumbered = part;
    ItemValues &values = renumbered.values;
    const CatalogueEntry &entry = *part.entry;
    for (const std::string &name : neededValues(entry)) {
        if (slotReferent(entry, name) == renumbering.kind()) {
            int &value = values.*slotMember(name);
            value = renumbering(value);
        }
    }
    if (isBuilderEntry(entry)) {
        values.d = renumberedShapes(values.d, renumbering);
        values.j = renumberedShapes(values.j, renumbering);
    }
    if (renumbering.kind() != ReferenceKind::Level)
        return renumbered;

    // The level an item was made on follows its level; once that is deleted, the item was made
    // on no level, as when none was open.
    const int origin = renumbering(values.l);
    values.l = origin == missingNumber(ReferenceKind::Level) ? 0 : origin;
    if (const std::optional<int> target = switchTarget(part)) {
        const int newTarget = renumbering(*target);
        if (newTarget == values.l + 1 && part.entry != &levelJumpEntry()) {
            renumbered.entry = &nextLevelEntry();
        } else if (newTarget == values.l - 1 && part.entry != &levelJumpEntry()) {
            renumbered.entry = &previousLevelEntry();
        } else {
            renumbered.entry = &levelJumpEntry();
            const std::optional<NumberAt> shown = wholeNumber(values.d);
            values.d = shown ? withNumber(values.d, *shown, newTarget) : std::to_string(newTarget);
            values.j = std::to_string(newTarget);
        }
    } else if (isBuilderEntry(entry)) {
        const std::optional<NumberAt> shown = comparedNumber(values.d, "уровень");
        const std::optional<NumberAt> compared = comparedNumber(values.j, "level");
        if (shown && compared && shown->value == compared->value) {
            values.d = withNumber(values.d, *shown, renumbering(shown->value));
            values.j = withNumber(values.j, *compared, renumbering(compared->value));
        }
    }
    return renumbered;
}

// A line of text or an indicator that shows a value of an active object names it so.
constexpr std::string_view drawnValueShape = "[объект#]";

// The drawing actions that show a value, read back.
struct DrawnValue
{
    std::optional<Primitive> text;
    std::optional<Indicator> indicator;

    std::string *value() { return text ? &text->value : indicator ? &indicator->value : nullptr; }
    EventItem made() const { return text ? buildPrimitive(*text) : buildIndicator(*indicator); }
};

DrawnValue drawnValue(const Unprefixed &bare, ItemKind kind)
{
    if (kind != ItemKind::Action)
        return {};
    const EventItem item{std::string(bare.text), std::string(bare.code)};
    return {readTextWithValue(item), readIndicator(item)};
}

EventItem renumberedDrawnValue(DrawnValue drawn, bool otherwise, const Renumbering &renumbering)
{
    std::string &value = *drawn.value();
    if (renumbering.kind() == ReferenceKind::Active) {
        std::string renumbered;
        size_t copied = 0;
        forEachShape(value, drawnValueShape, [&](size_t start, size_t end, int number) {
            renumbered.append(value, copied, start - copied);
            renumbered += "[объект" + std::to_string(renumbering(number)) + "]";
            copied = end;
        });
        renumbered.append(value, copied);
        value = renumbered;
    }
    EventItem made = drawn.made();
    if (otherwise) {
        made.text = std::string(elseText) + made.text;
        made.code = std::string(elseCode) + made.code;
    }
    return made;
}

struct ItemRefs
{
    std::string &text;
    std::string &code;
};

ItemRefs itemRefs(Project &project, const ItemPlace &place)
{
    TEvent &event = project.events[place.event];
    const int c = place.column;
    const int k = place.position;
    switch (place.list) {
    case ItemList::Condition:
        break;
    case ItemList::General:
        return {event.generalText[c][k], event.generalCode[c][k]};
    case ItemList::Fon:
        return {event.fonText[c][k], event.fonCode[c][k]};
    case ItemList::Active:
        return {event.actText[c][k], event.actCode[c][k]};
    case ItemList::Text:
        return {event.textText[c][k], event.textCode[c][k]};
    }
    return {event.condText, event.condCode};
}

} // namespace

int missingNumber(ReferenceKind kind)
{
    return kind == ReferenceKind::Level ? -1 : 0;
}

Renumbering Renumbering::swap(ReferenceKind kind, int upper)
{
    return {kind, Change::Swap, upper};
}

Renumbering Renumbering::removal(ReferenceKind kind, int removed)
{
    return {kind, Change::Removal, removed};
}

Renumbering Renumbering::copy(ReferenceKind kind, int from, int to)
{
    return {kind, Change::Copy, from, to};
}

int Renumbering::operator()(int number) const
{
    switch (m_change) {
    case Change::Removal:
        if (number == m_number)
            return missingNumber(m_kind);
        return number > m_number ? number - 1 : number;
    case Change::Copy:
        return number == m_number ? m_target : number;
    case Change::Swap:
        break;
    }
    if (number == m_number)
        return number + 1;
    return number == m_number + 1 ? m_number : number;
}

std::vector<ItemReference> itemReferences(const EventItem &item, ItemKind kind)
{
    const Unprefixed bare = unprefixed(item, kind);
    std::vector<ItemReference> references;
    // Read first as what it is: the bare builder items read any text whatever.
    if (DrawnValue drawn = drawnValue(bare, kind); drawn.value()) {
        forEachShape(*drawn.value(), drawnValueShape, [&](size_t, size_t, int number) {
            addReference(references, {ReferenceKind::Active, number});
        });
    } else if (const auto parts = ItemParser(bare.text, bare.code, kind).parts()) {
        for (const Part &part : *parts)
            addPartReferences(references, part);
    }
    return references;
}

EventItem renumberedItem(const EventItem &item, ItemKind kind, const Renumbering &renumbering)
{
    const Unprefixed bare = unprefixed(item, kind);
    if (DrawnValue drawn = drawnValue(bare, kind); drawn.value())
        return renumberedDrawnValue(drawn, bare.otherwise, renumbering);
    const auto parts = ItemParser(bare.text, bare.code, kind).parts();
    if (!parts)
        return item;
    EventItem renumbered;
    if (bare.otherwise)
        renumbered = {std::string(elseText), std::string(elseCode)};
    for (size_t i = 0; i < parts->size(); ++i) {
        const Part part = renumberedPart((*parts)[i], renumbering);
        const EventItem made = itemTexts(*part.entry, part.values);
        if (i > 0) {
            renumbered.text += textJoin;
            renumbered.code += codeJoin;
        }
        renumbered.text += made.text;
        renumbered.code += made.code;
    }
    return renumbered;
}

bool referenceExists(const Project &project, const ItemReference &reference)
{
    switch (reference.kind) {
    case ReferenceKind::Level:
        return reference.number >= 0 && reference.number <= project.levelCount;
    case ReferenceKind::Fon:
        return reference.number >= 1 && reference.number <= project.fonCount;
    case ReferenceKind::Active:
        return reference.number >= 1 && reference.number <= project.activeCount;
    }
    return false;
}

bool namesMissing(const EventItem &item, ItemKind kind, const Project &project)
{
    const std::vector<ItemReference> references = itemReferences(item, kind);
    return std::any_of(references.begin(), references.end(), [&](const ItemReference &reference) {
        return !referenceExists(project, reference);
    });
}

std::vector<ItemPlace> itemPlaces(const Project &project)
{
    std::vector<ItemPlace> places;
    const auto addList = [&](int e, ItemList list, int column, int count) {
        for (int k = 1; k <= std::min(count, maxActions); ++k)
            places.push_back({e, list, column, k});
    };
    for (int e = 1; e <= project.eventCount; ++e) {
        const TEvent &event = project.events[e];
        places.push_back({e, ItemList::Condition, 0, 0});
        for (int g = 1; g <= generalColumns; ++g)
            addList(e, ItemList::General, g, event.generalCount[g]);
        for (int o = 1; o <= maxActionObjects; ++o) {
            addList(e, ItemList::Fon, o, event.fonActCount[o]);
            addList(e, ItemList::Active, o, event.actActCount[o]);
            addList(e, ItemList::Text, o, event.textActCount[o]);
        }
    }
    return places;
}

EventItem itemAt(const Project &project, const ItemPlace &place)
{
    const ItemRefs texts = itemRefs(const_cast<Project &>(project), place);
    return {texts.text, texts.code};
}

void setItemAt(Project &project, const ItemPlace &place, const EventItem &item)
{
    const ItemRefs texts = itemRefs(project, place);
    texts.text = item.text;
    texts.code = item.code;
}

ItemKind itemKindAt(const ItemPlace &place)
{
    return place.list == ItemList::Condition ? ItemKind::Condition : ItemKind::Action;
}

std::vector<int> eventsNaming(const Project &project, ReferenceKind kind, int number)
{
    const ItemList ownList = kind == ReferenceKind::Fon ? ItemList::Fon : ItemList::Active;
    std::vector<int> events;
    for (const ItemPlace &place : itemPlaces(project)) {
        const bool ownColumn =
            kind != ReferenceKind::Level && place.list == ownList && place.column == number;
        if (ownColumn || (!events.empty() && events.back() == place.event))
            continue;
        const std::vector<ItemReference> references =
            itemReferences(itemAt(project, place), itemKindAt(place));
        if (std::find(references.begin(), references.end(), ItemReference{kind, number}) !=
            references.end())
            events.push_back(place.event);
    }
    return events;
}

void retargetCopiedActions(Project &project, ObjectKind kind, int from, int to)
{
    if (from < 1 || from > maxActionObjects)
        return;
    const bool fon = kind == ObjectKind::Fon;
    const ItemList list = fon ? ItemList::Fon : ItemList::Active;
    const Renumbering renumbering =
        Renumbering::copy(fon ? ReferenceKind::Fon : ReferenceKind::Active, from, to);
    for (const ItemPlace &place : itemPlaces(project)) {
        if (place.list == list && place.column == to)
            setItemAt(project, place,
                      renumberedItem(itemAt(project, place), ItemKind::Action, renumbering));
    }
}

} // namespace zor
