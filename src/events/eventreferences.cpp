/*
 * Finds which levels, background objects and active objects an event item names, and rewrites
 * items when those are swapped, removed or copied. readItem splits an item into catalogue parts.
 * Each part is then searched in three ways: its N and M values, judged by the code around them;
 * the object shapes inside the builder texts; and the level targets of level switches and of
 * "уровень"/"level" comparisons. renumberedPart applies a Renumbering to those same places, and
 * for level switches it picks the next, previous or jump entry again before readingTexts rebuilds
 * the texts. itemPlaces lists an event's item places, and itemRefs maps a place to the strings it
 * is stored in.
 */
#include "eventreferences.h"

#include "base/numbers.h"
#include "itemreading.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zor {
namespace {

// Only ASCII digits count.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Strips spaces only, not tabs or other blanks.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// ---- what the values of an item name -------------------------------------------------------

// What an object number of an entry names, told by the code around it: an object's instance
// loop variable ("kr", "krf") or its background layer ("fonPole[") follows the number's
// object.
std::optional<ReferenceKind> slotReferent(const CatalogueEntry &entry, std::string_view name)
{
    // Only N and M can be object numbers. The first occurrence of the name whose preceding literal
    // ends in a known suffix decides. In "act[$N-1][kr$N]", the first N follows "act[" and is
    // passed over; the second follows "][kr" and gives Active. In the path-mode action, M appears
    // only in the display text while the code uses $P, so M names no object there.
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
    // Any name other than N gives m; callers pass only names that slotReferent accepted.
    return name == "N" ? &ItemValues::n : &ItemValues::m;
}

// How the expression builder's texts write an object number ('#'): the display tokens, and in
// Java the object's array index and instance loop variable.
struct NumberShape
{
    std::string_view shape;
    ReferenceKind kind;
};
// '#' marks where the number stands; "act[3-1][kr3]" matches the fourth-from-last shape with 3.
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
    // Candidates are places where the text before the first '#' occurs, and the search restarts
    // one past each one. The first '#' takes the longest digit run, which must not be empty, and
    // every later '#' must repeat it. "act[3-1][kr35]" fails, because after "3" the shape wants
    // ']' but finds '5'.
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
            // A matched place is visited only when parseInteger accepts its digits; `i` is then
            // one past the shape's end.
            if (const std::optional<int> value = parseInteger(number))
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
    // Exactly one operator must appear exactly once. Text holding both "==" and "!=", or either
    // one twice, is refused, and so is text with neither, such as "level<=3".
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
    // The offset turns a position within `side` into one within the whole text.
    const auto numberIn = [&](std::string_view side, size_t offset) -> std::optional<NumberAt> {
        const std::string_view number = trimmed(side);
        const std::optional<int> value = parseInteger(number);
        if (!value)
            return std::nullopt;
        return NumberAt{offset + size_t(number.data() - side.data()), number.size(), *value};
    };
    // "level==3" puts the word on the left, so the number comes from the right at offset 5+2; the
    // result is start 7, length 1, value 3. In "2 != level" the word is on the right, so the
    // number is at start 0.
    if (trimmed(left) == word)
        return numberIn(right, op + 2);
    if (trimmed(right) == word)
        return numberIn(left, 0);
    return std::nullopt;
}

// A text that is one number, blanks around it allowed.
std::optional<NumberAt> wholeNumber(std::string_view text)
{
    // "  12 " gives start 2, length 2, value 12.
    const std::string_view number = trimmed(text);
    const std::optional<int> value = parseInteger(number);
    if (!value)
        return std::nullopt;
    return NumberAt{size_t(number.data() - text.data()), number.size(), *value};
}

// Replaces the number's characters: "level==3" with {7,1} and 4 gives "level==4".
std::string withNumber(std::string_view text, const NumberAt &at, int number)
{
    return std::string(text.substr(0, at.start)) + std::to_string(number) +
           std::string(text.substr(at.start + at.length));
}

// The level-switching items: to the level after the one they were made on, to the one before,
// and to the level the builder names.
const CatalogueEntry &nextLevelEntry()
{
    // Resolved on first call and kept, since catalogue() never changes; switchTarget compares
    // parts with these entries by address. catalogueEntry throws if the caption is missing.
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
std::optional<int> switchTarget(const ItemPart &part)
{
    // A jump has a known target only when the display text is a lone number equal to the Java
    // text: D "5" and J "5" give 5, while D "x+1" gives none.
    if (part.entry == &nextLevelEntry())
        return part.values.l + 1;
    if (part.entry == &previousLevelEntry())
        return part.values.l - 1;
    if (part.entry == &levelJumpEntry()) {
        const std::optional<NumberAt> shown = wholeNumber(part.values.d);
        const std::optional<int> target = parseInteger(part.values.j);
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
    // Drops duplicates and keeps the order in which references are first seen.
    if (std::find(references.begin(), references.end(), reference) == references.end())
        references.push_back(reference);
}

void addPartReferences(std::vector<ItemReference> &references, const ItemPart &part)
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
    // Both the display and the Java text are scanned; the same object found in both is added once.
    for (const std::string &text : {part.values.d, part.values.j}) {
        for (const NumberShape &shape : builderShapes)
            forEachShape(text, shape.shape, [&](size_t, size_t, int number) {
                addReference(references, {shape.kind, number});
            });
    }
    // A level is counted only when the display's "уровень" comparison and the Java "level"
    // comparison name the same number.
    const std::optional<NumberAt> shown = comparedNumber(part.values.d, "уровень");
    const std::optional<NumberAt> compared = comparedNumber(part.values.j, "level");
    if (shown && compared && shown->value == compared->value)
        addReference(references, {ReferenceKind::Level, compared->value});
}

std::string renumberedShapes(std::string_view text, const Renumbering &renumbering)
{
    // Each shape's matches are written into a separate string, so the text being scanned stays
    // unchanged during a pass. The next shape then scans the rewritten result. Only shapes of the
    // renumbering's kind are touched; a swap with upper 2 turns "act[2-1][kr2]" into
    // "act[3-1][kr3]".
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
ItemPart renumberedPart(const ItemPart &part, const Renumbering &renumbering)
{
    ItemPart renumbered = part;
    ItemValues &values = renumbered.values;
    const CatalogueEntry &entry = *part.entry;
    for (const std::string &name : neededValues(entry)) {
        // An object number whose referent is unknown yields nullopt, which never equals a kind, so
        // it is left as is.
        if (slotReferent(entry, name) == renumbering.kind()) {
            int &value = values.*slotMember(name);
            value = renumbering(value);
        }
    }
    if (isBuilderEntry(entry)) {
        values.d = renumberedShapes(values.d, renumbering);
        values.j = renumberedShapes(values.j, renumbering);
    }
    // Object renumberings end here; level switches and level comparisons below are touched only by
    // level renumberings.
    if (renumbering.kind() != ReferenceKind::Level)
        return renumbered;

    // The level an item was made on follows its level; once that is deleted, the item was made
    // on no level, as when none was open.
    const int origin = renumbering(values.l);
    values.l = origin == missingNumber(ReferenceKind::Level) ? 0 : origin;
    // The target is read from the original part, so it is the level before renumbering. Swapping
    // levels 2 and 3 moves a "next level" item made on 2 to origin 3 and target 2, so it becomes a
    // "previous level" item.
    if (const std::optional<int> target = switchTarget(part)) {
        const int newTarget = renumbering(*target);
        // A jump entry stays a jump even when its new target lies next to the origin.
        if (newTarget == values.l + 1 && part.entry != &levelJumpEntry()) {
            renumbered.entry = &nextLevelEntry();
        } else if (newTarget == values.l - 1 && part.entry != &levelJumpEntry()) {
            renumbered.entry = &previousLevelEntry();
        } else {
            renumbered.entry = &levelJumpEntry();
            const std::optional<NumberAt> shown = wholeNumber(values.d);
            // Keeps the blanks around the display number, so " 5 " becomes " 4 ". Without a lone
            // number, as for a former next or previous entry, the display becomes just the number.
            values.d = shown ? withNumber(values.d, *shown, newTarget) : std::to_string(newTarget);
            values.j = std::to_string(newTarget);
        }
    } else if (isBuilderEntry(entry)) {
        const std::optional<NumberAt> shown = comparedNumber(values.d, "уровень");
        const std::optional<NumberAt> compared = comparedNumber(values.j, "level");
        // Both texts are rewritten only when they agree, matching what addPartReferences counts as
        // a level reference.
        if (shown && compared && shown->value == compared->value) {
            values.d = withNumber(values.d, *shown, renumbering(shown->value));
            values.j = withNumber(values.j, *compared, renumbering(compared->value));
        }
    }
    return renumbered;
}

// References into one event's strings in the project; they are valid only while that event exists.
struct ItemRefs
{
    std::string &text;
    std::string &code;
};

// A condition place uses neither column nor position; every action list is indexed by column and
// then by position.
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
    // Level 0 is a valid reference (no level), so a missing level is -1; objects are counted from
    // 1, so 0 serves for them.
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
    // Removal of 3 maps 3 to the missing number, 5 to 4 and 2 to 2. Copy changes only `from` into
    // `to`. Swap exchanges m_number and m_number+1, so upper 2 maps 2 to 3 and 3 to 2, and leaves
    // other numbers alone.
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
    std::vector<ItemReference> references;
    // An item that readItem cannot split names nothing.
    if (const std::optional<ItemReading> reading = readItem(item, kind)) {
        for (const ItemPart &part : reading->parts)
            addPartReferences(references, part);
    }
    return references;
}

EventItem renumberedItem(const EventItem &item, ItemKind kind, const Renumbering &renumbering)
{
    std::optional<ItemReading> reading = readItem(item, kind);
    // An item that cannot be read is returned unchanged.
    if (!reading)
        return item;
    for (ItemPart &part : reading->parts)
        part = renumberedPart(part, renumbering);
    return readingTexts(*reading);
}

bool referenceExists(const Project &project, const ItemReference &reference)
{
    switch (reference.kind) {
    case ReferenceKind::Level:
        // Levels run from 0, the "no level" origin that renumberedPart also uses, up to
        // levelCount; objects run from 1 up to their count.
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
        // Lists beyond maxActions items are cut at that limit.
        for (int k = 1; k <= std::min(count, maxActions); ++k)
            places.push_back({e, list, column, k});
    };
    for (int e = 1; e <= project.eventCount; ++e) {
        const TEvent &event = project.events[e];
        // Each event contributes its condition first, at column and position 0, then its general
        // lists and then its object lists, object by object.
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
    // The cast only lets itemRefs be shared; itemAt reads the strings and never writes them.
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
        // Actions in the column of object `number` itself are skipped. For levels, no column is
        // skipped.
        const bool ownColumn =
            kind != ReferenceKind::Level && place.list == ownList && place.column == number;
        // Places come grouped by event, so once an event is recorded, its remaining places are
        // skipped and each event appears at most once.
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
    // An object beyond maxActionObjects has no action column.
    if (from < 1 || from > maxActionObjects)
        return;
    const bool fon = kind == ObjectKind::Fon;
    const ItemList list = fon ? ItemList::Fon : ItemList::Active;
    const Renumbering renumbering =
        Renumbering::copy(fon ? ReferenceKind::Fon : ReferenceKind::Active, from, to);
    // Only column `to` of that kind's list is rewritten: each item there naming `from` is changed
    // to name `to`.
    for (const ItemPlace &place : itemPlaces(project)) {
        if (place.list == list && place.column == to)
            setItemAt(project, place,
                      renumberedItem(itemAt(project, place), ItemKind::Action, renumbering));
    }
}

} // namespace zor
