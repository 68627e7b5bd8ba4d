#pragma once

#include <string>
#include <string_view>

namespace zor {

// UTF-8 text as a message may show it: control characters (C0, DEL and C1) are written as
// escapes such as "\r", "\x1b" or "\u009b", so that text from a file cannot move the cursor
// or send escape sequences to a terminal. Everything else is kept.
std::string printable(std::string_view utf8);

} // namespace zor
