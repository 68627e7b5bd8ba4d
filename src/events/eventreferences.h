#pragma once

#include "catalogue.h"
#include "eventitem.h"
#include "model/project.h"

#include <string>
#include <vector>

namespace zor {

// What event texts name by number.
enum class ReferenceKind
{
    Level,
    Fon,
    Active
};

struct ItemReference
{
    ReferenceKind kind = ReferenceKind::Level;
    int number = 0;

    bool operator==(const ItemReference &) const = default;
};

// The number a removed level or object is named by afterwards: no level or object of its kind
// has it (level 0 is the title screen, so a removed level becomes -1, a removed object 0).
int missingNumber(ReferenceKind kind);

// How the numbers of one kind change when a level or a definition moves or goes.
class Renumbering
{
public:
    // `upper` and the next one swap places.
    static Renumbering swap(ReferenceKind kind, int upper);
    // `removed` goes (and gets missingNumber()); those after it move down one.
    static Renumbering removal(ReferenceKind kind, int removed);
    // `from` becomes `to`; the others stay (what a copy of `from` onto `to` names of itself).
    static Renumbering copy(ReferenceKind kind, int from, int to);

    ReferenceKind kind() const { return m_kind; }
    int operator()(int number) const;

private:
    enum class Change
    {
        Swap,
        Removal,
        Copy
    };

    Renumbering(ReferenceKind kind, Change change, int number, int target = 0)
        : m_kind(kind)
        , m_change(change)
        , m_number(number)
        , m_target(target)
    {}

    ReferenceKind m_kind;
    Change m_change;
    int m_number;
    int m_target;
};

// The levels and objects an item's texts name, each once, as the catalogue item that made the
// texts puts them: its object numbers (N, M), the level it switches to, and in the expression
// builder's texts the object tokens ("Х[объект3]", "act[3-1][kr3]") and a comparison of
// "уровень" with a number. The level a switch was made on (L) is kept for the record only (the
// game leaves whatever level runs), so it is no reference: it follows its level's moves and
// becomes 0, no level, when its level is deleted. A condition may be several joined with " и "
// and "&"; an action may carry the else prefixes. Texts that no catalogue item made name
// nothing.
std::vector<ItemReference> itemReferences(const EventItem &item, ItemKind kind);

// The item as the catalogue makes it with the new numbers, display and code alike; texts that
// name nothing of the renumbered kind come back unchanged. A level switch whose target no
// longer follows or precedes its level becomes a switch to that level.
EventItem renumberedItem(const EventItem &item, ItemKind kind, const Renumbering &renumbering);

// Whether the project has the level or object.
bool referenceExists(const Project &project, const ItemReference &reference);
// Whether the item names a level or an object the project lacks.
bool namesMissing(const EventItem &item, ItemKind kind, const Project &project);

// Where an item stands in the event table.
enum class ItemList
{
    Condition,
    General,
    Fon,
    Active,
    Text
};
struct ItemPlace
{
    int event = 0;
    ItemList list = ItemList::Condition;
    int column = 0;   // general column or object number; 0 for the condition
    int position = 0; // in the cell's list, from 1; 0 for the condition

    bool operator==(const ItemPlace &) const = default;
};

// The condition of every event and every action of its cells, in table order.
std::vector<ItemPlace> itemPlaces(const Project &project);
EventItem itemAt(const Project &project, const ItemPlace &place);
void setItemAt(Project &project, const ItemPlace &place, const EventItem &item);
ItemKind itemKindAt(const ItemPlace &place);

// The events that name `number` of `kind`. The actions in an object's own column are left
// out: they go when the object goes.
std::vector<int> eventsNaming(const Project &project, ReferenceKind kind, int number);

// After definition `from` was copied onto `to` with its action lists: the copied actions that
// name `from` (as an object's actions name their own object) name `to` instead, so that the
// copy's actions act on the copy. Objects without action lists have nothing to rewrite.
void retargetCopiedActions(Project &project, ObjectKind kind, int from, int to);

} // namespace zor
