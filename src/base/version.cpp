/*
 * Returns the text of the build's ZOR_VERSION definition.
 */
#include "version.h"

namespace zor {

std::string_view programVersion()
{
    return ZOR_VERSION;
}

} // namespace zor
