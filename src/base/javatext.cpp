/*
 * Escapes text one byte at a time for a Java string literal; bytes from 0x80 up pass through
 * unchanged.
 */
#include "javatext.h"

namespace zor {

std::string escapeJavaString(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            escaped += '\\';
            // The escape uses three octal digits, highest first: 0x0A gives \012, and 0x7F gives
            // \177.
            escaped += char('0' + (byte >> 6));
            escaped += char('0' + ((byte >> 3) & 7));
            escaped += char('0' + (byte & 7));
            continue;
        }
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string javaStringLiteral(std::string_view text)
{
    return '"' + escapeJavaString(text) + '"';
}

} // namespace zor
