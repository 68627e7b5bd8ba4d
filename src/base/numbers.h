#pragma once

#include <optional>
#include <string_view>

namespace zor {

// A decimal number as a person types it: blanks around it are ignored and the decimal
// separator may be a point or a comma ("12.5", "-3,25"). False when the text is not one.
bool parseDecimal(std::string_view text, double &value);

// The whole text as a decimal integer ("-" and digits, nothing around), when it is one that
// fits an int.
std::optional<int> parseInteger(std::string_view text);

} // namespace zor
