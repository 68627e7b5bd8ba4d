/*
 * Splits a simple command line into words the way /bin/sh would, and refuses any line that needs
 * more of the shell. commandWords reads the line character by character into a Word, which keeps
 * the unquoted text beside a glob pattern in which quoted characters are escaped. endWord refuses
 * a leading `~`, a `#` comment or a leading assignment, and otherwise expands the word in the
 * folder.
 */
#include "commandwords.h"

#include <glob.h>

namespace zor {
namespace {

bool isBlank(QChar c)
{
    return c == ' ' || c == '\t';
}

// Characters that make the shell do more than split words.
bool needsShell(QChar c)
{
    return QStringView(u"|&;<>()$`\n").contains(c);
}

bool isGlobCharacter(QChar c)
{
    return c == '*' || c == '?' || c == '[';
}

QString escapedForGlob(QChar c)
{
    return QStringView(u"*?[]\\").contains(c) ? QString('\\') + c : QString(c);
}

bool isAssignment(const QString &word)
{
    const qsizetype equals = word.indexOf('=');
    // The name before `=` must be ASCII letters, digits or underscores and must not start with a
    // digit. For example, "CC=gcc" counts as an assignment, while "=x" and "a-b=c" do not.
    if (equals <= 0 || word[0].isDigit())
        return false;
    for (qsizetype i = 0; i < equals; ++i) {
        if (!(word[i].isLetterOrNumber() || word[i] == '_') || word[i].unicode() > 127)
            return false;
    }
    return true;
}

// One word as it is being read: its text without quotes, and the same text as a glob(3)
// pattern in which only the unquoted pattern characters keep their meaning.
struct Word
{
    QString text;
    QString pattern;
    bool hasGlob = false;
    bool started = false;
    // The word's first character when it was written without quotes (for `~` and `#`).
    QChar firstUnquoted;

    void addQuoted(QChar c)
    {
        text += c;
        pattern += escapedForGlob(c);
    }

    void addUnquoted(QChar c)
    {
        if (!started)
            firstUnquoted = c;
        text += c;
        pattern += c;
        hasGlob |= isGlobCharacter(c);
        started = true;
    }
};

QStringList expanded(const Word &word, const QString &folder)
{
    if (!word.hasGlob)
        return {word.text};
    const bool relative = !word.text.startsWith('/');
    QString prefix;
    if (relative) {
        for (const QChar c : folder + '/')
            prefix += escapedForGlob(c);
    }
    const QByteArray pattern = (prefix + word.pattern).toUtf8();
    glob_t found{};
    QStringList names;
    if (glob(pattern.constData(), 0, nullptr, &found) == 0) {
        const qsizetype cut = relative ? (folder + '/').toUtf8().size() : 0;
        for (size_t i = 0; i < found.gl_pathc; ++i)
            names.append(QString::fromUtf8(found.gl_pathv[i] + cut));
    }
    globfree(&found);
    if (names.isEmpty())
        names.append(word.text);
    return names;
}

} // namespace

std::optional<QStringList> commandWords(const QString &commandLine, const QString &folder)
{
    QStringList words;
    Word word;
    // A word whose first character was an unquoted `~` or `#` is refused. An assignment is refused
    // only as the first word, so "javac -Dx=y" still passes.
    const auto endWord = [&]() -> bool {
        if (!word.started)
            return true;
        if (word.firstUnquoted == '~' || word.firstUnquoted == '#' ||
            (words.isEmpty() && isAssignment(word.text)))
            return false;
        words += expanded(word, folder);
        word = {};
        return true;
    };
    for (qsizetype at = 0; at < commandLine.size(); ++at) {
        const QChar c = commandLine[at];
        if (isBlank(c)) {
            if (!endWord())
                return std::nullopt;
        } else if (c == '\'') {
            const qsizetype end = commandLine.indexOf('\'', at + 1);
            if (end < 0)
                return std::nullopt;
            for (qsizetype i = at + 1; i < end; ++i)
                word.addQuoted(commandLine[i]);
            // Set even for empty quotes, so '' makes an empty word.
            word.started = true;
            at = end;
        } else if (c == '"') {
            qsizetype i = at + 1;
            for (; i < commandLine.size() && commandLine[i] != '"'; ++i) {
                const QChar inside = commandLine[i];
                // These keep a special meaning inside double quotes, which only the shell can
                // handle.
                if (inside == '$' || inside == '`' || inside == '\\')
                    return std::nullopt;
                word.addQuoted(inside);
            }
            if (i == commandLine.size())
                return std::nullopt;
            word.started = true;
            at = i;
        } else if (c == '\\') {
            // A trailing backslash, or a backslash before a line break, continues the line, which
            // only the shell can handle.
            if (at + 1 == commandLine.size() || commandLine[at + 1] == '\n')
                return std::nullopt;
            word.addQuoted(commandLine[++at]);
            word.started = true;
        } else if (needsShell(c)) {
            return std::nullopt;
        } else {
            word.addUnquoted(c);
        }
    }
    // A blank line has no words and is refused.
    if (!endWord() || words.isEmpty())
        return std::nullopt;
    return words;
}

} // namespace zor
