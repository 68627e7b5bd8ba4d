/*
 * Finds Java keywords in a text. It splits the text into words at spaces, brackets, '=', the four
 * arithmetic signs and line ends, and returns the start and length of each word that is in a fixed
 * list.
 */
#include "javakeywords.h"

#include <QStringList>

namespace zor::gui {
namespace {

bool isDelimiter(QChar c)
{
    static const QString delimiters = QStringLiteral(" ()=+-*/\r\n");
    return delimiters.contains(c);
}

} // namespace

bool isJavaKeyword(const QString &word)
{
    static const QStringList keywords = {
        "import", "public", "class", "int",  "boolean", "private", "string",
        "true",   "false",  "new",   "long", "for",     "if",      "void",
        "switch", "case",   "break", "try",  "this",    "null",    "while",
    };
    QString bare = word;
    bare.remove(' ');
    // Spaces are dropped and the word is lower-cased before the lookup, so "String" and "STRING"
    // both match "string".
    return keywords.contains(bare.toLower());
}

std::vector<TextRange> keywordRanges(const QString &text)
{
    std::vector<TextRange> ranges;
    int start = 0;
    // The loop runs one past the end so that a word at the very end is still closed. For example,
    // "int x" gives {0,3}; "x" is checked at position 5 and dropped.
    for (int position = 0; position <= text.size(); ++position) {
        if (position < text.size() && !isDelimiter(text[position]))
            continue;
        const int length = position - start;
        if (length > 0 && isJavaKeyword(text.mid(start, length)))
            ranges.push_back({start, length});
        start = position + 1;
    }
    return ranges;
}

} // namespace zor::gui
