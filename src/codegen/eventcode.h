#pragma once

#include "events/eventreferences.h"
#include "model/project.h"

#include <string>
#include <string_view>
#include <vector>

namespace zor {

// Appends `statement` wrapped in the loops over the object groups whose loop variables it
// names: "kr" (active objects), "krf" (background objects), "krl" (lines), "krt" (texts),
// each followed by a group number 1..100, the whole a name of its own (no letter, digit or "_"
// before or after it) outside string and character literals. The loops nest in
// that order of kinds and by ascending group; statements of the general columns get only
// the first two kinds.
void appendWrapped(std::string &line, std::string_view statement, bool generalColumn);
std::string wrapInLoops(std::string_view statement, bool generalColumn);

// The event table as Java (UTF-8): one line per event that has actions. The line opens the
// loops its condition names, tests the condition once for each instance, and then runs all the
// event's actions in the order general columns, background, active and text objects, each in
// the further loops it names; the actions made with the else switch (their code starts with
// "}else{") run when the condition is false:
//   <condition loops>if(<condition>){<actions>}else{<else actions>}<closing braces>
// with "else{...}" left out when there are none. An action thus runs even when an earlier one
// of its event has changed what the condition tests. The drawing statements are the
// general-column actions whose line "if(<condition>){<action>};", wrapped in its loops,
// mentions "graphics"; the painting code gets those lines as well.
// Where an item's code stands in its event's line (bytes of the UTF-8 line), so that a compiler
// message about the line can name the item.
struct CodeSpan
{
    size_t begin = 0;
    size_t end = 0;
    ItemPlace place;
};
struct EventCode
{
    std::vector<std::string> lines;
    // For each line, its items' code in the order they stand.
    std::vector<std::vector<CodeSpan>> spans;
    std::vector<std::string> drawingLines;
};
EventCode eventCode(const Project &project);

} // namespace zor
