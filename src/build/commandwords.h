#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zor {

// The words /bin/sh makes of a simple command line run in `folder`: split at blanks, quotes
// removed, and unquoted `*`, `?` and `[` patterns expanded to the sorted names they match (a
// pattern that matches nothing stays as written). Returns nothing for a line that needs more of
// the shell than that: expansions (`$`, backquotes, a leading `~`), operators and redirections,
// comments, variable assignments, or an unfinished quote.
std::optional<QStringList> commandWords(const QString &commandLine, const QString &folder);

} // namespace zor
