/*
 * Remembers allowed foreign items by the text and code found at their places, so a later check
 * passes only when every listed item's pair was allowed; an empty list is always allowed.
 */
#include "foreigncodeallowance.h"

#include <algorithm>

namespace zor {

bool ForeignCodeAllowance::allows(const Project &project,
                                  const std::vector<ForeignItem> &foreign) const
{
    return std::all_of(foreign.begin(), foreign.end(), [&](const ForeignItem &item) {
        const EventItem texts = itemAt(project, item.place);
        return m_allowed.contains({texts.text, texts.code});
    });
}

void ForeignCodeAllowance::allow(const Project &project, const std::vector<ForeignItem> &foreign)
{
    for (const ForeignItem &item : foreign) {
        EventItem texts = itemAt(project, item.place);
        m_allowed.insert({std::move(texts.text), std::move(texts.code)});
    }
}

} // namespace zor
