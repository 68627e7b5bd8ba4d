#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zor {

// Text files of the program are in code page 1251; inside, text is UTF-8.
std::string cp1251ToUtf8(std::string_view cp1251);
// Characters that code page 1251 cannot hold become "?".
std::string utf8ToCp1251(std::string_view utf8);
// The first character (its UTF-8 bytes) of a UTF-8 text that code page 1251 cannot hold, so
// that a message can name it; nothing when the whole text fits.
std::optional<std::string> firstCharacterOutside1251(std::string_view utf8);

} // namespace zor
