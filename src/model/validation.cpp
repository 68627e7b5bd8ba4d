/*
 * Checks text that the user enters before it goes into the project. Single-line fields are checked
 * for control characters and for characters outside code page 1251, MIDlet fields for their
 * formats, and property values against a grammar of integer expressions. Object names are checked
 * for clashes between the PNG file names made from them. Each check returns a message for the
 * first problem found, or nothing when the text is accepted. The image checks compare
 * imageFileName() of a name with the title picture's file and with every background (Fon) and
 * active definition.
 */
#include "validation.h"

#include "base/codepage.h"
#include "base/messages.h"

#include <algorithm>
#include <cstdint>

namespace zor {
namespace {

// The code of the first control character (C0, DEL or C1) of a UTF-8 text, or -1.
int firstControlCharacter(std::string_view utf8)
{
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F)
            return byte;
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        // C1 characters U+0080 to U+009F are encoded in UTF-8 as 0xC2 followed by 0x80 to 0x9F, so
        // the second byte equals the code point: U+0085 is C2 85, which returns 0x85.
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F)
            return next;
    }
    return -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumbersWithDots(std::string_view text, int minParts, int maxParts)
{
    int parts = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty())
            return false;
        for (char c : part)
            if (!isDigit(c))
                return false;
        ++parts;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return parts >= minParts && parts <= maxParts;
}

// Reads an integer expression by the grammar
//   expression = term {("+" | "-") term}
//   term       = factor {("*" | "/" | "%") factor}
//   factor     = ("+" | "-") factor | number | "(" expression ")"
// with blanks between the pieces. A number must fit an int (2147483648 only right after a
// minus); nesting is bounded so that a hostile file cannot exhaust the stack. Two signs in a
// row need a blank between them, which the caller checks.
class IntegerExpressionReader
{
public:
    explicit IntegerExpressionReader(std::string_view text)
        : m_text(text)
    {}

    bool read()
    {
        if (!expression())
            return false;
        skipBlanks();
        // Only trailing blanks may follow the expression; anything else left over refuses the
        // whole text.
        return m_at == m_text.size();
    }

private:
    static constexpr int maxDepth = 64;

    bool expression()
    {
        if (!term())
            return false;
        while (take('+') || take('-')) {
            if (!term())
                return false;
        }
        return true;
    }

    bool term()
    {
        if (!factor(false))
            return false;
        while (take('*') || take('/') || take('%')) {
            if (!factor(false))
                return false;
        }
        return true;
    }

    bool factor(bool negated)
    {
        // Every sign and every parenthesis adds a level, so a chain of more than 64 is refused.
        if (++m_depth > maxDepth)
            return false;
        bool read = false;
        // Only a minus passes negated to the next factor. "-2147483648" is accepted, while
        // "2147483648" and "-(2147483648)" are refused, because a parenthesis starts again with
        // negated false.
        if (take('-'))
            read = factor(true);
        else if (take('+'))
            read = factor(false);
        else if (take('('))
            read = expression() && take(')');
        else
            read = number(negated);
        --m_depth;
        return read;
    }

    bool number(bool negated)
    {
        skipBlanks();
        const std::int64_t limit = negated ? 2147483648LL : 2147483647LL;
        std::int64_t value = 0;
        const size_t start = m_at;
        while (m_at < m_text.size() && isDigit(m_text[m_at])) {
            value = value * 10 + (m_text[m_at] - '0');
            // The value is tested after each digit, so it stays far below the int64 limit.
            if (value > limit)
                return false;
            ++m_at;
        }
        // Java reads a number with a leading zero as octal: 010 would be 8, 08 no number.
        return m_at > start && !(m_text[start] == '0' && m_at - start > 1);
    }

    bool take(char c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }

    std::string_view m_text;
    size_t m_at = 0;
    int m_depth = 0;
};

bool isBlank(std::string_view text)
{
    // Also true for the empty text.
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

int definitionCount(const Project &project, ObjectKind kind)
{
    // Definitions are numbered from 1 to this count and the numbers index the arrays directly.
    return kind == ObjectKind::Fon ? project.fonCount : project.activeCount;
}

const std::string &definitionName(const Project &project, ObjectRef object)
{
    return object.kind == ObjectKind::Fon ? project.fonObjects[object.number].name
                                          : project.activeObjects[object.number].name;
}

} // namespace

std::optional<std::string> lineTextError(std::string_view caption, std::string_view text)
{
    if (const int control = firstControlCharacter(text); control >= 0)
        return message(Msg::FieldControlCharacter, caption, control);
    if (const auto outside = firstCharacterOutside1251(text))
        return message(Msg::FieldCharacterOutsideCodePage, caption, *outside);
    return std::nullopt;
}

std::optional<std::string> nameError(std::string_view name)
{
    return lineTextError(message(Msg::NameCaption), name);
}

std::string midletFieldCaption(MidletField field)
{
    switch (field) {
    case MidletField::Name:
        return message(Msg::MidletNameCaption);
    case MidletField::Vendor:
        return message(Msg::MidletVendorCaption);
    case MidletField::Version:
        return message(Msg::MidletVersionCaption);
    case MidletField::Icon:
        // Icon leaves the switch and gets the icon caption below, as would any other value.
        break;
    }
    return message(Msg::MidletIconCaption);
}

std::optional<std::string> midletFieldError(MidletField field, std::string_view value)
{
    if (auto error = lineTextError(midletFieldCaption(field), value))
        return error;
    // Two or three dotted parts of digits: "1.0" or "1.0.2".
    if (field == MidletField::Version && !isNumbersWithDots(value, 2, 3))
        return message(Msg::MidletVersionFormat, value);
    // Commas, slashes and the length limit apply only to the name.
    if (field != MidletField::Name)
        return std::nullopt;
    if (value.find(',') != std::string_view::npos)
        return message(Msg::MidletNameComma, value);
    if (value.find('/') != std::string_view::npos)
        return message(Msg::MidletNameCannotNameArchive, value);
    const auto characters = std::count_if(value.begin(), value.end(), [](char c) {
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): a
        // two-byte Cyrillic letter counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (size_t(characters) > maxMidletNameCharacters)
        return message(Msg::MidletNameTooLong, maxMidletNameCharacters);
    return std::nullopt;
}

bool isIntegerExpression(std::string_view value)
{
    // Java reads "--" and "++" as one operator, which a number cannot take.
    if (value.find("--") != std::string_view::npos || value.find("++") != std::string_view::npos)
        return false;
    // A blank value is accepted without being parsed.
    return isBlank(value) || IntegerExpressionReader(value).read();
}

std::optional<std::string> propertyValueError(std::string_view objectName,
                                              std::string_view property, std::string_view value)
{
    if (isIntegerExpression(value))
        return std::nullopt;
    return message(Msg::PropertyNotInteger, objectName, property, value);
}

std::string imageFileName(std::string_view name)
{
    // Folders written with a backslash, colon or slash are stripped, then only the last extension:
    // "pics\hero.bmp" gives "hero.png", "a.b.c" gives "a.b.png", and "hero" gives "hero.png".
    const size_t separator = name.find_last_of("\\:/");
    if (separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    return std::string(name) + ".png";
}

std::string objectDescription(const Project &project, ObjectRef object)
{
    return message(object.kind == ObjectKind::Fon ? Msg::FonObjectNamed : Msg::ActiveObjectNamed,
                   definitionName(project, object));
}

std::optional<ObjectRef> imageNameClash(const Project &project, std::string_view name,
                                        std::optional<ObjectRef> self)
{
    const std::string image = imageFileName(name);
    for (ObjectKind kind : {ObjectKind::Fon, ObjectKind::Active}) {
        for (int number = 1; number <= definitionCount(project, kind); ++number) {
            const ObjectRef other{kind, number};
            // Comparing with self skips the object being named. Fon definitions are searched
            // before active ones, by number, and the first clash is returned.
            if (other != self && imageFileName(definitionName(project, other)) == image)
                return other;
        }
    }
    return std::nullopt;
}

std::optional<std::string> imageNameError(const Project &project, std::string_view name,
                                          std::optional<ObjectRef> self)
{
    const std::string image = imageFileName(name);
    // The title picture's file name is reserved before any definition is compared.
    if (image == titleImageFile)
        return message(Msg::ImageNameTaken, name, image, message(Msg::TitlePicture));
    if (const auto other = imageNameClash(project, name, self))
        return message(Msg::ImageNameTaken, name, image, objectDescription(project, *other));
    return std::nullopt;
}

std::optional<std::string> projectImageNameError(const Project &project)
{
    for (ObjectKind kind : {ObjectKind::Fon, ObjectKind::Active}) {
        for (int number = 1; number <= definitionCount(project, kind); ++number) {
            const ObjectRef object{kind, number};
            const std::string &name = definitionName(project, object);
            const std::string image = imageFileName(name);
            if (image == titleImageFile)
                return message(Msg::ImageNameClash, objectDescription(project, object),
                               message(Msg::TitlePicture), image);
            // The first definition in Fon-then-number order that clashes is reported, together
            // with the first other definition it clashes with.
            if (const auto other = imageNameClash(project, name, object))
                return message(Msg::ImageNameClash, objectDescription(project, object),
                               objectDescription(project, *other), image);
        }
    }
    return std::nullopt;
}

} // namespace zor
