#pragma once

#include <string>
#include <string_view>

namespace zor {

// The characters of `text` as they must stand between the double quotes of a Java string
// literal: backslashes and double quotes get a backslash in front, control characters become
// octal escapes. Since every backslash is doubled, no "\u" escape of the text survives to
// be read by the compiler (one could otherwise end the line, or the literal, early).
std::string escapeJavaString(std::string_view text);

// `text` as a whole Java string literal.
std::string javaStringLiteral(std::string_view text);

} // namespace zor
