#pragma once

#include "codegen/sourcemap.h"

#include <string>
#include <string_view>
#include <vector>

namespace zor {

// The errors of a compiler's output (ecj's "1. ERROR in FILE (at line N)" blocks or javac's
// "FILE:N: error: …" lines, each followed by the source line and a caret under the fault), each
// told by the level, the event and the cell of the table that made the code, or as an error in
// code that no event made: «Уровень 1, событие 5 («…»), действие 1 в столбце …: Syntax error…».
std::vector<std::string> namedCompileErrors(std::string_view output, const SourceMap &map);

} // namespace zor
