#pragma once

#include <string_view>

namespace zor {

// The program's version, as the build's project version names it ("0.1").
std::string_view programVersion();

} // namespace zor
