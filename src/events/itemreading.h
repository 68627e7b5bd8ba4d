#pragma once

#include "catalogue.h"
#include "eventitem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zor {

// A condition joins its parts with these; an action may start with the else prefixes.
inline constexpr std::string_view conditionTextJoin = " и ";
inline constexpr std::string_view conditionCodeJoin = "&";
inline constexpr std::string_view elseTextPrefix = "иначе ";
inline constexpr std::string_view elseCodePrefix = "}else{";

// One catalogue item within an item's texts, with the values it was made with.
struct ItemPart
{
    const CatalogueEntry *entry = nullptr;
    ItemValues values;
};

// What a condition or an action is made of: an action is one catalogue item, perhaps after the
// else prefixes; a condition is one or more joined.
struct ItemReading
{
    bool otherwise = false;
    std::vector<ItemPart> parts;
};

// The item read back as the catalogue items that made it: each part, made again by the
// catalogue, gives exactly its piece of the display text and of the code (a drawn primitive
// included). Nothing when no catalogue item makes these texts (or both are empty).
std::optional<ItemReading> readItem(const EventItem &item, ItemKind kind);

// The texts the catalogue makes from a reading, prefixes and joins included.
EventItem readingTexts(const ItemReading &reading);

} // namespace zor
