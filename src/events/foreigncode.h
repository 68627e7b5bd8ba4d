#pragma once

#include "eventreferences.h"
#include "model/project.h"

#include <string>
#include <vector>

namespace zor {

// What one condition's or action's code may hold, and what one event may make of the game's
// code with its loops: longer code has crashed the compiler or outgrown a method.
constexpr size_t maxItemCodeBytes = 4096;
constexpr size_t maxEventCodeBytes = size_t{32} * 1024;

// Why an item of the event table is foreign, as a message: the catalogue item its texts read as
// would not make its code from values its dialog allows (nor did an earlier version of the
// catalogue), or its menu does not put it where it stands. Empty when the item is the
// catalogue's, so that the game runs what the grid shows.
std::string foreignReason(const EventItem &item, const ItemPlace &place);

struct ForeignItem
{
    ItemPlace place;
    std::string reason;

    bool operator==(const ForeignItem &) const = default;
};

// Every foreign condition and action of the table, in table order.
std::vector<ForeignItem> foreignItems(const Project &project);

// Where an item stands, in words: "событие 5 («Всегда»), действие 2 в столбце …".
std::string itemPlaceText(const Project &project, const ItemPlace &place);

// The levels whose classes hold the events: the table is written into every level.
std::string eventLevelsText(const Project &project);

// One line naming the item's levels, event, cell, reason and code.
std::string foreignItemText(const Project &project, const ForeignItem &foreign);

// The foreign items, one a line, the first `shown` of them and how many more there are.
std::string foreignItemsList(const Project &project, const std::vector<ForeignItem> &foreign,
                             size_t shown = 10);

// The first condition or action whose code is longer than maxItemCodeBytes, named with its
// levels, event and cell; empty when there is none. It stops a conversion even when foreign
// code is allowed.
std::string eventSizeError(const Project &project);

// What stops a conversion of a project with foreign items.
std::string foreignCodeStopMessage(const Project &project, const std::vector<ForeignItem> &foreign);

} // namespace zor
