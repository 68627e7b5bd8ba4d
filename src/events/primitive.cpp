/*
 * Turns the drawing-primitive dialog's values into the Java text of an event action, and reads
 * such text back. Two tables drive both directions. kinds gives each shape its Graphics method,
 * display text, parameter count and field labels. lists gives the five text-kind lists their
 * placeholders and Java constants, indexed by PrimitiveTextList. buildPrimitive writes a colour
 * call followed by one drawing call; readPrimitive walks the same text with CodeCursor, tries the
 * shape kinds before the text kind, and accepts a result only when rebuilding it reproduces the
 * item exactly.
 */
#include "primitive.h"

#include "base/javatext.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/numbers.h"

#include <cstdio>

namespace zor {
namespace {

using Labels = std::array<const char *, primitiveParameters>;
// Labels of the dialog's six parameter edits for each kind; an empty label hides that edit, as for
// the last two of a line.
constexpr Labels arcLabels{"координата Х", "координата Y",   "ширина",
                           "высота",       "начальный угол", "конечный угол"};
constexpr Labels lineLabels{"координата Х начала",
                            "координата Y начала",
                            "координата Х конца",
                            "координата Y конца",
                            "",
                            ""};
constexpr Labels rectLabels{"координата Х", "координата Y", "ширина", "высота", "", ""};
constexpr Labels roundRectLabels{"координата Х", "координата Y",      "ширина",
                                 "высота",       "ширина окружности", "Высота окружности"};
constexpr Labels noLabels{"", "", "", "", "", ""};
constexpr Labels triangleLabels{"координата Х1", "координата Y1", "координата Х2",
                                "координата Y2", "координата Х3", "координата Y3"};

// Rows are in dialog order; parameterCount is how many leading parameters the method call takes,
// and it is 0 for the text kind, whose values live in fields of their own.
constexpr std::array<PrimitiveKindInfo, 9> kinds{{
    {PrimitiveKind::DrawArc, "контур дуги", "drawArc", "Рисование дуги", 6, arcLabels},
    {PrimitiveKind::FillArc, "заполненную дугу", "fillArc", "Рисование з. дуги", 6, arcLabels},
    {PrimitiveKind::DrawLine, "линию", "drawLine", "Рисование линии", 4, lineLabels},
    {PrimitiveKind::DrawRect, "контур прямоугольника", "drawRect", "Рисование прямоугольника", 4,
     rectLabels},
    {PrimitiveKind::FillRect, "заполненный прямоугольник", "fillRect",
     "Рисование з. прямоугольника", 4, rectLabels},
    {PrimitiveKind::DrawRoundRect, "контур скругленного прямоугольника", "drawRoundRect",
     "Рисование скр. прямоугольника", 6, roundRectLabels},
    {PrimitiveKind::FillRoundRect, "заполненный скругленный прямоугольник", "fillRoundRect",
     "Рисование з. скр. прямоугольника", 6, roundRectLabels},
    {PrimitiveKind::FillTriangle, "заполненный треугольник", "fillTriangle",
     "Рисование з. треугольника", 6, triangleLabels},
    {PrimitiveKind::DrawString, "строку текста", "drawString", "Рисование текста", 0, noLabels},
}};

// Java constants for each text list; the anchor constants are written after "graphics." and the
// font ones after "Font.".
constexpr const char *horizontalOptions[] = {"LEFT", "HCENTER", "RIGHT"};
// MIDP refuses the vertical centre for text.
constexpr const char *verticalOptions[] = {"TOP", "BASELINE", "BOTTOM"};
constexpr const char *faceOptions[] = {"FACE_SYSTEM", "FACE_MONOSPACE", "FACE_PROPORTIONAL"};
constexpr const char *styleOptions[] = {"STYLE_PLAIN", "STYLE_BOLD", "STYLE_ITALIC",
                                        "STYLE_UNDERLINED"};
constexpr const char *sizeOptions[] = {"SIZE_SMALL", "SIZE_MEDIUM", "SIZE_LARGE"};

// Indexed by PrimitiveTextList, so the rows must stay in the order horizontal, vertical, face,
// style, size.
const std::array<PrimitiveListInfo, primitiveTextListCount> lists{{
    {"горизонталь", horizontalOptions},
    {"вертикаль", verticalOptions},
    {"гарнитура", faceOptions},
    {"стиль", styleOptions},
    {"размер", sizeOptions},
}};

// "graphics.setColor(0xRRGGBB); " for a colour 0x00BBGGRR.
std::string colourCall(std::uint32_t colour)
{
    // Six hex digits plus the terminating NUL. The low byte is red and is printed first, so
    // 0x00336699 prints as "996633".
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", unsigned(colour & 0xFF),
                  unsigned((colour >> 8) & 0xFF), unsigned((colour >> 16) & 0xFF));
    return std::string("graphics.setColor(0x") + hex + "); ";
}

// Reads the pieces of a drawing call from the front of a code text.
class CodeCursor
{
public:
    explicit CodeCursor(std::string_view code)
        : m_rest(code)
    {}

    bool atEnd() const { return m_rest.empty(); }

    // Consumes only on a match; on a mismatch the position is unchanged, so callers may try
    // several literals in turn.
    bool literal(std::string_view text)
    {
        if (!m_rest.starts_with(text))
            return false;
        m_rest.remove_prefix(text.size());
        return true;
    }

    // "RRGGBB" as a colour 0x00BBGGRR.
    std::optional<std::uint32_t> colour()
    {
        // Accepts only upper-case hex, as colourCall writes it, and swaps the byte order back:
        // "996633" gives rgb 0x996633 and returns 0x00336699.
        if (m_rest.size() < 6)
            return std::nullopt;
        std::uint32_t rgb = 0;
        for (const char c : m_rest.substr(0, 6)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            rgb = rgb * 16 + std::uint32_t(digit);
        }
        m_rest.remove_prefix(6);
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }

    std::optional<int> integer()
    {
        // Scans an optional minus and digits, at most 12 characters, hands that span to
        // parseInteger and consumes it only when that succeeds; any digits past the cap stay
        // behind, so the literal after the number then fails.
        size_t end = m_rest.starts_with('-') ? 1 : 0;
        while (end < m_rest.size() && end < 12 && m_rest[end] >= '0' && m_rest[end] <= '9')
            ++end;
        const std::optional<int> value = parseInteger(m_rest.substr(0, end));
        if (value)
            m_rest.remove_prefix(end);
        return value;
    }

    // One of `options`, the longest that stands here.
    std::optional<std::string> option(std::span<const char *const> options)
    {
        // The longest match wins, so an option that is a prefix of another cannot end the read
        // early.
        std::string_view found;
        for (const std::string_view candidate : options) {
            if (m_rest.starts_with(candidate) && candidate.size() > found.size())
                found = candidate;
        }
        if (found.empty())
            return std::nullopt;
        m_rest.remove_prefix(found.size());
        return std::string(found);
    }

    // The characters of a Java string literal up to its closing quote, their escapes undone.
    std::optional<std::string> stringCharacters()
    {
        std::string text;
        // Ends at the first unescaped quote and consumes through it; without one the result is
        // nothing and the position is unchanged.
        for (size_t i = 0; i < m_rest.size(); ++i) {
            const char c = m_rest[i];
            if (c == '"') {
                m_rest.remove_prefix(i + 1);
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // Three octal digits form one byte, e.g. \042 gives 34, a double quote; any other
            // escaped character is taken as it stands, and a backslash with nothing after it ends
            // the loop unclosed.
            if (i + 3 < m_rest.size() && isOctal(m_rest[i + 1]) && isOctal(m_rest[i + 2]) &&
                isOctal(m_rest[i + 3])) {
                text += char((m_rest[i + 1] - '0') * 64 + (m_rest[i + 2] - '0') * 8 +
                             (m_rest[i + 3] - '0'));
                i += 3;
            } else if (i + 1 < m_rest.size()) {
                text += m_rest[++i];
            }
        }
        return std::nullopt;
    }

private:
    static bool isOctal(char c) { return c >= '0' && c <= '7'; }

    std::string_view m_rest;
};

// Tries each shape's "graphics.<method>(" in table order. Once one matches, exactly parameterCount
// integers must follow, separated by commas and closed by ");", e.g.
// "graphics.drawLine(1,2,3,4);". Parameters past the count keep the values passed in. A failure
// after the match may leave the cursor part-way, and readPrimitive rewinds it.
std::optional<Primitive> readShape(CodeCursor &code, Primitive primitive)
{
    for (const PrimitiveKindInfo &info : kinds) {
        if (info.kind == PrimitiveKind::DrawString ||
            !code.literal(std::string("graphics.") + info.method + "("))
            continue;
        primitive.kind = info.kind;
        for (int i = 0; i < info.parameterCount; ++i) {
            const std::optional<int> value = code.integer();
            if (!value || !code.literal(i + 1 < info.parameterCount ? "," : ");"))
                return std::nullopt;
            primitive.parameters[size_t(i)] = *value;
        }
        return primitive;
    }
    return std::nullopt;
}

// Expects the font call, the string call with its text, x and y, then the vertical and horizontal
// anchors: the order buildPrimitive writes them. The colour read earlier belongs to the text here,
// so it moves to textColour and shapeColour is zeroed.
std::optional<Primitive> readText(CodeCursor &code, Primitive primitive)
{
    primitive.kind = PrimitiveKind::DrawString;
    primitive.textColour = primitive.shapeColour;
    primitive.shapeColour = 0;
    PrimitiveListTexts &list = primitive.listTexts;
    // Matches the lead-in, then one option of the given list, and stores that option in listTexts;
    // returns false when either is missing.
    const auto option = [&](PrimitiveTextList which, std::string_view before) {
        if (!code.literal(before))
            return false;
        std::optional<std::string> chosen = code.option(lists[size_t(which)].options);
        if (chosen)
            list[size_t(which)] = std::move(*chosen);
        return chosen.has_value();
    };
    if (!option(FontFace, "graphics.setFont(Font.getFont(Font.") || !option(FontStyle, ",Font.") ||
        !option(FontSize, ",Font.") || !code.literal("));graphics.drawString(\""))
        return std::nullopt;
    std::optional<std::string> text = code.stringCharacters();
    if (!text || !code.literal(","))
        return std::nullopt;
    primitive.text = std::move(*text);
    const std::optional<int> x = code.integer();
    if (!x || !code.literal(","))
        return std::nullopt;
    const std::optional<int> y = code.integer();
    if (!y)
        return std::nullopt;
    primitive.x = *x;
    primitive.y = *y;
    if (!option(VerticalAnchor, ",graphics.") || !option(HorizontalAnchor, "|graphics.") ||
        !code.literal(");"))
        return std::nullopt;
    return primitive;
}

} // namespace

std::span<const PrimitiveKindInfo> primitiveKinds()
{
    return kinds;
}

// Linear search. PrimitiveKind::None has no row and throws, which is why buildPrimitive handles
// None before calling this.
const PrimitiveKindInfo &primitiveKindInfo(PrimitiveKind kind)
{
    for (const PrimitiveKindInfo &info : kinds) {
        if (info.kind == kind)
            return info;
    }
    throw Error(message(Msg::NoDrawingKind));
}

const PrimitiveListInfo &primitiveListInfo(PrimitiveTextList list)
{
    // at() throws for a value outside the five lists.
    return lists.at(size_t(list));
}

// One placeholder per list, in PrimitiveTextList order; Primitive uses this as the default of
// listTexts.
PrimitiveListTexts primitiveListPlaceholders()
{
    PrimitiveListTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = lists[i].placeholder;
    return texts;
}

EventItem buildPrimitive(const Primitive &primitive)
{
    // With no kind chosen, only the colour call is stored, with empty display text.
    if (primitive.kind == PrimitiveKind::None)
        return {"", colourCall(primitive.shapeColour)};
    const PrimitiveKindInfo &info = primitiveKindInfo(primitive.kind);
    // The text kind writes textColour, then a font call from the face, style and size lists, then
    // the escaped string with its position and the vertical|horizontal anchor.
    if (primitive.kind == PrimitiveKind::DrawString) {
        const PrimitiveListTexts &list = primitive.listTexts;
        return {info.text,
                colourCall(primitive.textColour) + "graphics.setFont(Font.getFont(Font." +
                    list[FontFace] + ",Font." + list[FontStyle] + ",Font." + list[FontSize] +
                    "));graphics.drawString(\"" + escapeJavaString(primitive.text) + "\"," +
                    std::to_string(primitive.x) + "," + std::to_string(primitive.y) + ",graphics." +
                    list[VerticalAnchor] + "|graphics." + list[HorizontalAnchor] + ");"};
    }
    // Shapes write their parameters comma-separated with no spaces; drawRect with 1, 2, 30, 40
    // gives "graphics.drawRect(1,2,30,40);" after the colour call.
    std::string call = std::string("graphics.") + info.method + "(";
    for (int i = 0; i < info.parameterCount; ++i)
        call += (i > 0 ? "," : "") + std::to_string(primitive.parameters[size_t(i)]);
    return {info.text, colourCall(primitive.shapeColour) + call + ");"};
}

std::optional<Primitive> readPrimitive(const EventItem &item)
{
    CodeCursor code(item.code);
    Primitive primitive;
    // Every item must open with the colour call, followed by exactly "); ".
    if (!code.literal("graphics.setColor(0x"))
        return std::nullopt;
    const std::optional<std::uint32_t> colour = code.colour();
    if (!colour || !code.literal("); "))
        return std::nullopt;
    primitive.shapeColour = *colour;
    // Saves the position after the colour call, so that the text reader starts there if the shape
    // reader fails midway.
    const CodeCursor drawing = code;
    std::optional<Primitive> read = readShape(code, primitive);
    if (!read) {
        code = drawing;
        read = readText(code, primitive);
    }
    // atEnd refuses trailing text, and the rebuild check refuses any text that parses but would be
    // written differently. An item holding only a colour call, as buildPrimitive makes for None,
    // matches neither reader and is refused.
    if (!read || !code.atEnd() || buildPrimitive(*read) != item)
        return std::nullopt;
    return read;
}

} // namespace zor
