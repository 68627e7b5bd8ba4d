/*
 * Decides, item by item, whether a project's event items could have been made with the catalogue's
 * dialogs, and formats the findings as messages. foreignReason() reads an item into catalogue
 * parts with readItem(). partFault() then checks each part's place: its column must fit the
 * entry's menu and object. It also checks its values: number ranges, known keys and sound files,
 * and builder expressions rebuilt into Java and compared with the stored code. foreignItems()
 * gathers the reasons over all item places, and the text functions turn them into the stop
 * message. eventSizeError() separately finds the first code text over the byte limit.
 */
#include "foreigncode.h"

#include "base/messages.h"
#include "base/numbers.h"
#include "expressionbuilder.h"
#include "itemreading.h"
#include "phonekeys.h"
#include "valuedialogs.h"
#include "valuetokens.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

namespace zor {
namespace {

// The Java texts of value tokens as earlier versions of the expression builder wrote them, so
// that items made then are still the catalogue's: the time values stood without brackets.
constexpr std::pair<std::string_view, std::string_view> earlierTokenJava[] = {
    {"(endTime_ob/1000/60)", "endTime_ob/1000/60"},
    {"(endTime_ob/1000)", "endTime_ob/1000"},
    {"(endTime_ob/10)", "endTime_ob/10"},
};

// The longest code text shown in a message.
constexpr size_t shownCodeLength = 300;

// Cuts a code text to shownCodeLength bytes plus "…". Shorter texts come back whole.
std::string shownCode(std::string_view code)
{
    if (code.size() <= shownCodeLength)
        return std::string(code);
    // A cut at byte 300 may fall inside a multi-byte UTF-8 character. Continuation bytes have the
    // top bits 10, so end steps back onto the character's lead byte and the whole character is
    // left out. Example: if bytes 299 and 300 are the first and second byte of a Cyrillic letter,
    // end becomes 299.
    size_t end = shownCodeLength;
    while (end > 0 && (static_cast<unsigned char>(code[end]) & 0xC0) == 0x80)
        --end;
    return std::string(code.substr(0, end)) + "…";
}

// Joins the Java of a field's pieces, as perevod() would. With `earlier` set, time tokens take
// their bracketless form, e.g. "(endTime_ob/1000)" becomes "endTime_ob/1000".
std::string fieldJava(std::string_view field, bool earlier)
{
    std::string java;
    for (const ExpressionPiece &piece : ExpressionBuilder::pieces(field)) {
        std::string_view text = piece.java;
        for (const auto &[now, before] : earlierTokenJava) {
            if (earlier && text == now)
                text = before;
        }
        java += text;
    }
    return java;
}

// The builder's fields within its display result, as its confirmation joins them.
struct BuilderFields
{
    std::string global; // "glob[n]" of the global modes, with "=" when it is assigned
    std::string field1;
    std::string comparison;
    std::string field2;
};

// Splits a builder's display result back into the parts the confirmation joined. Returns none when
// the text has a shape no confirmation in `mode` gives.
std::optional<BuilderFields> builderFields(BuilderMode mode, std::string_view display)
{
    const BuilderModeInfo &info = builderModeInfo(mode);
    BuilderFields fields;
    if (info.showsGlobalNumber) {
        constexpr std::string_view open = "glob[";
        const size_t close = display.find(']');
        // The digits run up to the first ']'. They must parse as a number in
        // minGlobalNumber..maxGlobalNumber and read back the same, so "glob[07]" or "glob[21]" is
        // refused.
        if (!display.starts_with(open) || close == std::string_view::npos)
            return std::nullopt;
        const std::string_view digits = display.substr(open.size(), close - open.size());
        const std::optional<int> number = parseInteger(digits);
        if (!number || *number < ExpressionBuilder::minGlobalNumber ||
            *number > ExpressionBuilder::maxGlobalNumber || std::to_string(*number) != digits)
            return std::nullopt;
        fields.global = display.substr(0, close + 1);
        display.remove_prefix(close + 1);
        // Only the assigning global mode has "=" after the number. In the comparing mode the
        // comparison operator follows instead.
        if (mode == BuilderMode::EnterGlobal) {
            if (!display.starts_with('='))
                return std::nullopt;
            fields.global += '=';
            display.remove_prefix(1);
        }
    }
    if (!info.showsOperator) {
        fields.field2 = display;
        return fields;
    }
    // Field 1 ends at the first comparison character. Operators are matched by their Java text,
    // and the longest one that starts there wins, so in "a<=b" an operator "<=" is preferred to
    // "<".
    const size_t at = display.find_first_of("=!<>");
    if (at == std::string_view::npos)
        return std::nullopt;
    for (const BuilderOperator &comparison : builderOperators()) {
        const std::string_view java = comparison.java;
        if (display.substr(at).starts_with(java) && java.size() > fields.comparison.size())
            fields.comparison = java;
    }
    fields.field1 = display.substr(0, at);
    // A mode without field 1 must have nothing before the operator.
    if (fields.comparison.empty() || (!info.showsField1 && !fields.field1.empty()))
        return std::nullopt;
    fields.field2 = display.substr(at + fields.comparison.size());
    return fields;
}

// A builder item passes when its display result parses and each shown field is a sound expression.
// Its stored Java must also equal what that display gives, either in today's token texts or in the
// earlier bracketless ones.
std::string builderFault(const CatalogueEntry &entry, const ItemValues &values)
{
    const std::optional<BuilderFields> fields = builderFields(entry.builderMode, values.d);
    if (!fields)
        return message(Msg::ForeignExpressionShape, values.d);
    // Numbers beyond the project's objects are the check of missing references' business.
    const TokenLimits limits{ExpressionBuilder::maxGlobalNumber, maxDefinitions, maxDefinitions,
                             offersTextAndIndicatorTokens(entry.menu) ? maxDefinitions : 0, true};
    // Field 1 is checked only where the mode shows it; otherwise builderFields() left it empty.
    const bool twoFields = builderModeInfo(entry.builderMode).showsField1;
    for (const std::string *field : {&fields->field1, &fields->field2}) {
        if (field == &fields->field1 && !twoFields)
            continue;
        if (std::string fault = ExpressionBuilder::fieldFault(*field, limits); !fault.empty())
            return fault;
    }
    std::string expected;
    // The current form is tried first and kept as the expected text, so the message shows today's
    // Java even when neither form matches.
    for (const bool earlier : {false, true}) {
        const std::string java = fields->global + fieldJava(fields->field1, earlier) +
                                 fields->comparison + fieldJava(fields->field2, earlier);
        if (java == values.j)
            return {};
        if (!earlier)
            expected = java;
    }
    return message(Msg::ForeignExpressionCode, shownCode(values.j), values.d, expected);
}

// The default range takes any non-negative int, i.e. no check beyond that.
struct NumberRange
{
    int low = 0;
    int high = INT_MAX;
};

// The numbers a value may hold: object numbers may be 0, which is what a deleted object's
// number becomes.
NumberRange numberRange(const CatalogueEntry &entry, std::string_view name)
{
    if (name == "N")
        return {0, maxDefinitions};
    if (name == "L")
        return {0, maxLevels};
    // M and P count objects only in the object number and detection dialogs. Elsewhere they are
    // left unbounded.
    const bool namesThing = entry.dialog == ValueDialog::ConditionObjectNumber ||
                            entry.dialog == ValueDialog::ActionObjectNumber ||
                            entry.dialog == ValueDialog::Detection;
    if ((name == "M" || name == "P") && namesThing) {
        if (numberedThing(entry) == NumberedThing::Trajectory)
            return {1, generatedPaths};
        return {0, maxDefinitions};
    }
    return {};
}

// Any name other than N, L, MIN and MAX reads values.m.
int numberValue(const ItemValues &values, std::string_view name)
{
    if (name == "N")
        return values.n;
    if (name == "L")
        return values.l;
    if (name == "MIN")
        return values.min;
    if (name == "MAX")
        return values.max;
    return values.m;
}

std::string keyFault(const ItemValues &values)
{
    const auto keys = phoneKeys();
    // The display name and the code name must both belong to the same phone key.
    const bool known = std::any_of(keys.begin(), keys.end(), [&](const PhoneKey &key) {
        return values.k1 == key.displayName && values.k2 == key.codeName;
    });
    return known ? std::string() : message(Msg::ForeignKey, values.k1, values.k2);
}

std::string soundFault(const ItemValues &values)
{
    const std::filesystem::path file(values.f);
    const SoundFile sound = soundFile(file);
    // The stored name must be exactly the name soundFile() gives for it, and the stored type its
    // content type. An empty name, "." or ".." is refused outright.
    const bool chosen = !values.f.empty() && values.f != "." && values.f != ".." &&
                        sound.name == values.f && sound.contentType == values.t;
    return chosen ? std::string() : message(Msg::ForeignSound, values.f, values.t);
}

std::string valuesFault(const ItemPart &part)
{
    const CatalogueEntry &entry = *part.entry;
    const ItemValues &values = part.values;
    // Number values come first, so a range fault is reported before any fault of the dialog's own
    // values.
    for (const std::string &name : neededValues(entry)) {
        if (!isNumberValue(name))
            continue;
        const NumberRange range = numberRange(entry, name);
        // P is stored in values.m, so it is read from there and reported as "M".
        const int value = name == "P" ? values.m : numberValue(values, name);
        if (value < range.low || value > range.high)
            return message(Msg::ForeignNumber, name == "P" ? "M" : name, value, range.low,
                           range.high);
    }
    switch (entry.dialog) {
    case ValueDialog::ExpressionBuilder:
        return builderFault(entry, values);
    case ValueDialog::KeyDialog:
        return keyFault(values);
    case ValueDialog::SoundFile:
        return soundFault(values);
    default:
        break;
    }
    return {};
}

bool usesN(const CatalogueEntry &entry)
{
    const std::vector<std::string> names = neededValues(entry);
    return std::find(names.begin(), names.end(), "N") != names.end();
}

// An action stands in the column whose menu offers it, and an object's column acts on that
// object.
std::string placeFault(const ItemPart &part, const ItemPlace &place)
{
    const CatalogueEntry &entry = *part.entry;
    std::optional<CatalogueMenu> menu;
    switch (place.list) {
    case ItemList::Condition:
        return {};
    case ItemList::General:
        // General columns map to consecutive menus from SpecialActions: column 1 gives
        // SpecialActions, column 2 the menu after it.
        menu = CatalogueMenu(int(CatalogueMenu::SpecialActions) + place.column - 1);
        break;
    case ItemList::Fon:
        menu = CatalogueMenu::FonActions;
        break;
    case ItemList::Active:
        menu = CatalogueMenu::ActiveActions;
        break;
    case ItemList::Text:
        // Text object columns take no catalogue action, so any item there is foreign.
        return message(Msg::ForeignTextObjectAction);
    }
    std::string path;
    for (const std::string &caption : entry.path)
        path += (path.empty() ? "" : " > ") + caption;
    if (entry.menu != *menu)
        return message(Msg::ForeignWrongColumn, path);
    // An object column's action that names an object by N must name that column's own object.
    if (place.list != ItemList::General && usesN(entry) && part.values.n != place.column)
        return message(Msg::ForeignOtherObject, place.column, part.values.n);
    return {};
}

// Entries of one menu may make the same texts with different dialogs' values (the comparison of
// two values and of a global value): the part is the catalogue's when one of them passes.
std::string partFault(const ItemPart &part, const ItemPlace &place)
{
    // The place is checked before the values, so a wrong column is reported even when the values
    // would also fail.
    std::string fault = placeFault(part, place);
    if (fault.empty())
        fault = valuesFault(part);
    if (fault.empty())
        return {};
    const CatalogueEntry &read = *part.entry;
    // An alike entry is tried with the same values. The first one that passes clears the part;
    // otherwise the fault of the entry that was read stands.
    for (const CatalogueEntry &entry : catalogue()) {
        const bool alike = &entry != &read && entry.menu == read.menu &&
                           entry.dialog == read.dialog && entry.textTemplate == read.textTemplate &&
                           entry.codeTemplate == read.codeTemplate;
        const ItemPart other{&entry, part.values};
        if (alike && placeFault(other, place).empty() && valuesFault(other).empty())
            return {};
    }
    return fault;
}

std::string columnText(const Project &project, const ItemPlace &place)
{
    switch (place.list) {
    case ItemList::General: {
        constexpr Msg names[] = {Msg::SpecialColumn, Msg::SoundColumn, Msg::LevelColumn,
                                 Msg::TimerColumn};
        // The column is kept in 1..generalColumns so the names table is never indexed outside its
        // range.
        const int column = std::clamp(place.column, 1, generalColumns);
        return message(Msg::GeneralColumnPlace, message(names[column - 1]));
    }
    case ItemList::Fon:
        return message(Msg::FonColumnPlace, project.fonObjects[place.column].name, place.column);
    case ItemList::Active:
        return message(Msg::ActiveColumnPlace, project.activeObjects[place.column].name,
                       place.column);
    case ItemList::Text:
    // Condition places are not described by a column, and they reach the text column wording here.
    case ItemList::Condition:
        break;
    }
    return message(Msg::TextColumnPlace, place.column);
}

} // namespace

std::string foreignReason(const EventItem &item, const ItemPlace &place)
{
    // An empty item is a free slot, not a foreign one.
    if (item.text.empty() && item.code.empty())
        return {};
    // The size is checked before reading, so an over-long code is reported as such rather than as
    // a catalogue mismatch.
    if (item.code.size() > maxItemCodeBytes)
        return message(Msg::ItemCodeTooLong, item.code.size(), maxItemCodeBytes);
    if (place.list == ItemList::Text)
        return message(Msg::ForeignTextObjectAction);
    const std::optional<ItemReading> reading = readItem(item, itemKindAt(place));
    if (!reading)
        return message(Msg::ForeignNotFromCatalogue);
    // Only the first faulty part's reason is returned.
    for (const ItemPart &part : reading->parts) {
        if (std::string fault = partFault(part, place); !fault.empty())
            return fault;
    }
    return {};
}

std::vector<ForeignItem> foreignItems(const Project &project)
{
    std::vector<ForeignItem> foreign;
    for (const ItemPlace &place : itemPlaces(project)) {
        if (std::string reason = foreignReason(itemAt(project, place), place); !reason.empty())
            foreign.push_back({place, std::move(reason)});
    }
    return foreign;
}

std::string itemPlaceText(const Project &project, const ItemPlace &place)
{
    const std::string &condition = project.events[place.event].condText;
    if (place.list == ItemList::Condition)
        return message(Msg::ConditionPlace, place.event, condition);
    return message(Msg::ActionPlace, place.event, condition, place.position,
                   columnText(project, place));
}

std::string eventLevelsText(const Project &project)
{
    return project.levelCount > 1 ? message(Msg::AllLevels, project.levelCount)
                                  : message(Msg::OneLevel);
}

std::string foreignItemText(const Project &project, const ForeignItem &foreign)
{
    return message(Msg::ForeignItem, eventLevelsText(project),
                   itemPlaceText(project, foreign.place), foreign.reason,
                   shownCode(itemAt(project, foreign.place).code));
}

std::string foreignItemsList(const Project &project, const std::vector<ForeignItem> &foreign,
                             size_t shown)
{
    std::string list;
    // At most `shown` items are listed, one per line. The rest are only counted, e.g. 12 items
    // with shown 10 give ten lines and a line counting 2 more.
    for (size_t i = 0; i < std::min(shown, foreign.size()); ++i)
        list += (list.empty() ? "" : "\n") + foreignItemText(project, foreign[i]);
    if (foreign.size() > shown)
        list += "\n" + message(Msg::ForeignCodeMore, foreign.size() - shown);
    return list;
}

std::string eventSizeError(const Project &project)
{
    // The sizes are looked at where they stand: the check runs before every conversion.
    const auto fault = [&](const ItemPlace &place, size_t size) {
        return eventLevelsText(project) + ", " + itemPlaceText(project, place) + ": " +
               message(Msg::ItemCodeTooLong, size, maxItemCodeBytes);
    };
    // Events are numbered from 1. Each event's condition code is checked before its actions, and
    // the first over-long text found is the one reported.
    for (int e = 1; e <= project.eventCount; ++e) {
        const TEvent &event = project.events[e];
        if (event.condCode.size() > maxItemCodeBytes)
            return fault({e, ItemList::Condition, 0, 0}, event.condCode.size());
        const auto listFault = [&](ItemList list, int column, int count,
                                   const ActionTexts &codes) -> std::string {
            // Action counts are kept to maxActions so the code arrays are never read past their
            // end.
            for (int k = 1; k <= std::min(count, maxActions); ++k) {
                if (codes[k].size() > maxItemCodeBytes)
                    return fault({e, list, column, k}, codes[k].size());
            }
            return {};
        };
        std::string found;
        // Each loop stops as soon as a fault is found. The general columns go first, then per
        // object the background, active and text lists, in that order.
        for (int g = 1; g <= generalColumns && found.empty(); ++g)
            found = listFault(ItemList::General, g, event.generalCount[g], event.generalCode[g]);
        for (int o = 1; o <= maxActionObjects && found.empty(); ++o) {
            found = listFault(ItemList::Fon, o, event.fonActCount[o], event.fonCode[o]);
            if (found.empty())
                found = listFault(ItemList::Active, o, event.actActCount[o], event.actCode[o]);
            if (found.empty())
                found = listFault(ItemList::Text, o, event.textActCount[o], event.textCode[o]);
        }
        if (!found.empty())
            return found;
    }
    return {};
}

// The whole stop message, counting every foreign item. The list it includes may name only some of
// them.
std::string foreignCodeStopMessage(const Project &project, const std::vector<ForeignItem> &foreign)
{
    return message(Msg::ForeignCodeStops, foreign.size(), foreignItemsList(project, foreign));
}

} // namespace zor
