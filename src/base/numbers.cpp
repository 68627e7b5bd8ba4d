/*
 * Parses numbers that a person types. parseDecimal trims spaces and tabs and turns commas into
 * points, then hands the text to std::from_chars. parseInteger takes the text exactly as given.
 */
#include "numbers.h"

#include <charconv>
#include <string>

namespace zor {

bool parseDecimal(std::string_view text, double &value)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string digits(text);
    for (char &c : digits) {
        if (c == ',')
            c = '.';
    }
    const char *end = digits.data() + digits.size();
    // The fixed format rejects exponents: "1e5" stops after "1", so ptr falls short of end and the
    // result is false. "-3,25" parses as -3.25.
    const auto result = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    return !digits.empty() && result.ec == std::errc() && result.ptr == end;
}

std::optional<int> parseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, surrounding blanks, a leading "+" and values outside int all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

} // namespace zor
