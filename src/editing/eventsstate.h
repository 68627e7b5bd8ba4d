#pragma once

#include "sparserows.h"

#include "model/project.h"

#include <vector>

namespace zor {

// Some events of the table and the event count, saved before or after an events operation so
// that undo and redo can put them back exactly. Only the action lists that hold something are
// kept, so saving an event costs what it holds rather than its capacity.
class EventsState
{
public:
    EventsState(const Project &project, const std::vector<int> &events);

    void restore(Project &project) const;

private:
    template<int First, int Last>
    struct Lists
    {
        SparseRows<ActionTexts, First, Last> text;
        SparseRows<ActionTexts, First, Last> code;
        Table<int, First, Last> count;
    };
    struct Event
    {
        int number = 0;
        std::string condText;
        std::string condCode;
        int group = 0;
        std::string eventExtra;
        Lists<1, generalColumns> general;
        Lists<0, maxActionObjects> fon;
        Lists<0, maxActionObjects> active;
        Lists<0, maxActionObjects> text;
    };

    int m_eventCount = 0;
    std::vector<Event> m_events;
};

} // namespace zor
