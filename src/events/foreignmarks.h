#pragma once

#include "eventtable.h"
#include "foreigncode.h"

#include <array>
#include <optional>
#include <string>

namespace zor {

// What the events grid says of foreign items: for a condition, or for the actions of a cell,
// why each is foreign and the code it would run. Reading items is too slow for every repaint,
// so the answers are kept per event until forget().
class ForeignMarks
{
public:
    void forget();

    // Empty when the condition, or every action of the cell, is the catalogue's.
    const std::string &inCondition(const Project &project, int event);
    const std::string &inCell(const Project &project, const ActionCell &cell);

private:
    struct EventMarks
    {
        std::string condition;
        std::array<std::string, generalColumns + 1> general;
        std::array<std::string, maxActionObjects + 1> fon;
        std::array<std::string, maxActionObjects + 1> active;
    };
    const EventMarks &marks(const Project &project, int event);

    std::array<std::optional<EventMarks>, maxEvents + 1> m_events;
};

} // namespace zor
