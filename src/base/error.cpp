/*
 * Formats an error with its printable file name and line, when those are known.
 */
#include "error.h"

#include "printable.h"

namespace zor {

std::string Error::where() const
{
    if (m_file.empty())
        return what();
    const std::string file = printable(m_file);
    if (m_line > 0)
        return file + ":" + std::to_string(m_line) + ": " + what();
    return file + ": " + what();
}

} // namespace zor
