#pragma once

#include "eventreferences.h"
#include "eventtable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zor {

// What the items of the event table name that the project lacks (a level or an object deleted
// after they were made, or a number beyond the project's), for the events grid to mark. Reading
// an item's references matches its texts against the catalogue, which a grid of thousands of
// actions cannot afford on every repaint: the answers are kept per event until forget(), and
// the references of each distinct item for good, as they depend on its texts alone.
class MissingReferences
{
public:
    // The table, the levels or the definitions changed: every event is looked at again.
    void forget();

    // A message saying what the event's condition, or the cell's actions, name that the
    // project lacks; empty when they lack nothing.
    const std::string &inCondition(const Project &project, int event);
    const std::string &inCell(const Project &project, const ActionCell &cell);
    // The events whose condition or actions (of any list) name what the project lacks.
    std::vector<int> eventsNamingMissing(const Project &project);

private:
    struct EventMarks
    {
        std::string condition;
        std::array<std::string, generalColumns + 1> general;
        std::array<std::string, maxActionObjects + 1> fon;
        std::array<std::string, maxActionObjects + 1> active;
        std::array<std::string, maxActionObjects + 1> text;
    };
    // An item as stored, and as looked up without copying its texts.
    struct ItemKey
    {
        ItemKind kind;
        std::string text;
        std::string code;
    };
    struct ItemView
    {
        ItemKind kind;
        std::string_view text;
        std::string_view code;
    };
    struct ItemHash
    {
        using is_transparent = void;
        size_t operator()(const ItemView &item) const;
        size_t operator()(const ItemKey &item) const
        {
            return (*this)(ItemView{item.kind, item.text, item.code});
        }
    };
    struct ItemEqual
    {
        using is_transparent = void;
        template<typename A, typename B>
        bool operator()(const A &a, const B &b) const
        {
            return a.kind == b.kind && a.text == b.text && a.code == b.code;
        }
    };

    const EventMarks &marks(const Project &project, int event);
    // Adds the names of what the item names and the project lacks, each once.
    void addMissing(std::vector<std::string> &names, const Project &project, const ItemView &item);
    template<typename Texts>
    std::string missingInCell(const Project &project, const Texts &texts, const Texts &codes,
                              int count);
    const std::vector<ItemReference> &references(const ItemView &item);

    std::array<std::optional<EventMarks>, maxEvents + 1> m_events;
    std::unordered_map<ItemKey, std::vector<ItemReference>, ItemHash, ItemEqual> m_references;
};

} // namespace zor
