// Feeds one condition or action of the event table, as a file might hold it, to the check that
// decides whether the game may run it: it is read back as the catalogue items that made it,
// their values checked and the texts made again. Nothing may crash, and whatever the check
// accepts must be made again into exactly the code it was given, so that the game runs what
// the grid shows. The input is the place's kind (its first byte modulo 5: a condition, or an
// action of a general, background, active or text column; "A" to "E"), then the display text, a
// line end and the code.
#include "events/foreigncode.h"
#include "events/itemreading.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    using zor::ItemList;
    constexpr ItemList lists[] = {ItemList::Condition, ItemList::General, ItemList::Fon,
                                  ItemList::Active, ItemList::Text};
    const ItemList list = lists[data[0] % std::size(lists)];
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const size_t lineEnd = rest.find('\n');
    zor::EventItem item;
    item.text = rest.substr(0, lineEnd);
    if (lineEnd != std::string_view::npos)
        item.code = rest.substr(lineEnd + 1);
    zor::ItemPlace place{.event = 1, .list = list};
    if (list != ItemList::Condition) {
        // The first column of its kind, where every item of the kind's menus may stand.
        place.column = 1;
        place.position = 1;
    }
    if (!zor::foreignReason(item, place).empty())
        return 0;
    if (item.text.empty() && item.code.empty())
        return 0;
    const std::optional<zor::ItemReading> reading = zor::readItem(item, zor::itemKindAt(place));
    if (!reading || zor::readingTexts(*reading) != item)
        std::abort();
    return 0;
}
