/*
 * Finds what each event's items refer to that the project lacks, and keeps the resulting messages
 * per event until forget(). marks() reads the event's condition and every cell of the general,
 * fon, active and text lists. Each item's references come from a hash map keyed by kind, text and
 * code, which is looked up through string views without copying. Lookups by event or cell check
 * the bounds first and return a shared empty string outside them.
 */
#include "missingreferences.h"

#include "base/messages.h"

#include <algorithm>
#include <functional>

namespace zor {
namespace {

// Distinct items whose references are kept; beyond them all are forgotten and read anew.
constexpr size_t keptItems = 20000;

std::string referenceName(const ItemReference &reference)
{
    // A reference holding its kind's missingNumber names a deleted level or object; any other
    // number is one the project lacks, and its message carries that number.
    const bool deleted = reference.number == missingNumber(reference.kind);
    switch (reference.kind) {
    case ReferenceKind::Level:
        return deleted ? message(Msg::DeletedLevel) : message(Msg::AbsentLevel, reference.number);
    case ReferenceKind::Fon:
        return deleted ? message(Msg::DeletedFon) : message(Msg::AbsentFon, reference.number);
    case ReferenceKind::Active:
        return deleted ? message(Msg::DeletedActive) : message(Msg::AbsentActive, reference.number);
    }
    return {};
}

// The names are joined with ", " into one message; no names give an empty string, which callers
// read as nothing missing.
std::string missingText(const std::vector<std::string> &names)
{
    if (names.empty())
        return {};
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "" : ", ") + name;
    return message(Msg::NamesMissing, list);
}

const std::string &nothingMissing()
{
    static const std::string none;
    return none;
}

} // namespace

size_t MissingReferences::ItemHash::operator()(const ItemView &item) const
{
    const size_t text = std::hash<std::string_view>()(item.text);
    const size_t code = std::hash<std::string_view>()(item.code);
    // The two hashes are mixed and the lowest bit is set by kind, so a condition and an action
    // with the same texts hash apart.
    return (text * 31 + code) * 2 + size_t(item.kind == ItemKind::Condition);
}

void MissingReferences::forget()
{
    m_events.fill(std::nullopt);
}

const std::string &MissingReferences::inCondition(const Project &project, int event)
{
    if (event < 1 || event > std::min(project.eventCount, maxEvents))
        return nothingMissing();
    return marks(project, event).condition;
}

const std::string &MissingReferences::inCell(const Project &project, const ActionCell &cell)
{
    // Object 0 is accepted because the fon and active arrays start at 0, while general columns
    // start at 1.
    if (cell.event < 1 || cell.event > std::min(project.eventCount, maxEvents) || cell.object < 0)
        return nothingMissing();
    const EventMarks &found = marks(project, cell.event);
    switch (cell.kind) {
    case ColumnKind::General:
        if (cell.object >= 1 && cell.object <= generalColumns)
            return found.general[size_t(cell.object)];
        break;
    case ColumnKind::Fon:
        if (cell.object <= maxActionObjects)
            return found.fon[size_t(cell.object)];
        break;
    case ColumnKind::Active:
        if (cell.object <= maxActionObjects)
            return found.active[size_t(cell.object)];
        break;
    }
    return nothingMissing();
}

std::vector<int> MissingReferences::eventsNamingMissing(const Project &project)
{
    const auto named = [](const auto &cells) {
        return std::any_of(cells.begin(), cells.end(),
                           [](const std::string &missing) { return !missing.empty(); });
    };
    std::vector<int> events;
    // Asking about every event builds and keeps all their marks, so later grid lookups are cheap.
    for (int event = 1; event <= std::min(project.eventCount, maxEvents); ++event) {
        const EventMarks &found = marks(project, event);
        if (!found.condition.empty() || named(found.general) || named(found.fon) ||
            named(found.active) || named(found.text))
            events.push_back(event);
    }
    return events;
}

const MissingReferences::EventMarks &MissingReferences::marks(const Project &project, int event)
{
    std::optional<EventMarks> &kept = m_events[size_t(event)];
    if (kept)
        return *kept;
    const TEvent &shown = project.events[event];
    EventMarks made;
    std::vector<std::string> names;
    // The condition gets its own name list and each cell below starts a fresh one, so a name may
    // repeat across cells but not within one.
    addMissing(names, project, {ItemKind::Condition, shown.condText, shown.condCode});
    made.condition = missingText(names);
    for (int c = 1; c <= generalColumns; ++c)
        made.general[size_t(c)] = missingInCell(project, shown.generalText[c], shown.generalCode[c],
                                                shown.generalCount[c]);
    for (int o = 0; o <= maxActionObjects; ++o) {
        made.fon[size_t(o)] =
            missingInCell(project, shown.fonText[o], shown.fonCode[o], shown.fonActCount[o]);
        made.active[size_t(o)] =
            missingInCell(project, shown.actText[o], shown.actCode[o], shown.actActCount[o]);
        made.text[size_t(o)] =
            missingInCell(project, shown.textText[o], shown.textCode[o], shown.textActCount[o]);
    }
    kept = std::move(made);
    return *kept;
}

template<typename Texts>
std::string MissingReferences::missingInCell(const Project &project, const Texts &texts,
                                             const Texts &codes, int count)
{
    std::vector<std::string> names;
    // Actions beyond maxActions are never read, even when count says more; a count of 0 or less
    // reads none.
    for (int k = 1; k <= std::min(count, maxActions); ++k) {
        // A cell often repeats an action; the same texts name the same.
        if (k > 1 && texts[k] == texts[k - 1] && codes[k] == codes[k - 1])
            continue;
        addMissing(names, project, {ItemKind::Action, texts[k], codes[k]});
    }
    return missingText(names);
}

void MissingReferences::addMissing(std::vector<std::string> &names, const Project &project,
                                   const ItemView &item)
{
    for (const ItemReference &reference : references(item)) {
        if (referenceExists(project, reference))
            continue;
        std::string name = referenceName(reference);
        // Two references may give the same message, for example two deleted levels; the linear
        // search keeps each name once, in the order first seen.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
}

const std::vector<ItemReference> &MissingReferences::references(const ItemView &item)
{
    if (const auto found = m_references.find(item); found != m_references.end())
        return found->second;
    // At keptItems entries the cache is emptied whole, keeping memory bounded, and this item is
    // read anew.
    if (m_references.size() >= keptItems)
        m_references.clear();
    // The key owns copies of the texts, since the views passed in do not own theirs.
    const EventItem texts{std::string(item.text), std::string(item.code)};
    return m_references
        .emplace(ItemKey{item.kind, texts.text, texts.code}, itemReferences(texts, item.kind))
        .first->second;
}

} // namespace zor
