#include "primitive.h"

#include "base/javatext.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/numbers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zor {
namespace {

using Labels = std::array<const char *, primitiveParameters>;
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

constexpr const char *horizontalOptions[] = {"LEFT", "HCENTER", "RIGHT"};
// MIDP refuses the vertical centre for text.
constexpr const char *verticalOptions[] = {"TOP", "BASELINE", "BOTTOM"};
constexpr const char *faceOptions[] = {"FACE_SYSTEM", "FACE_MONOSPACE", "FACE_PROPORTIONAL"};
constexpr const char *styleOptions[] = {"STYLE_PLAIN", "STYLE_BOLD", "STYLE_ITALIC",
                                        "STYLE_UNDERLINED"};
constexpr const char *sizeOptions[] = {"SIZE_SMALL", "SIZE_MEDIUM", "SIZE_LARGE"};
constexpr const char *horizontalWords[] = {"слева", "по центру", "справа"};
constexpr const char *verticalWords[] = {"сверху", "по базовой линии", "снизу"};
constexpr const char *faceWords[] = {"системная", "моноширинная", "пропорциональная"};
constexpr const char *styleWords[] = {"обычный", "жирный", "курсив", "подчёркнутый"};
constexpr const char *sizeWords[] = {"мелкий", "средний", "крупный"};

static_assert(std::size(horizontalWords) == std::size(horizontalOptions) &&
              std::size(verticalWords) == std::size(verticalOptions) &&
              std::size(faceWords) == std::size(faceOptions) &&
              std::size(styleWords) == std::size(styleOptions) &&
              std::size(sizeWords) == std::size(sizeOptions));

const std::array<PrimitiveListInfo, primitiveTextListCount> lists{{
    {"горизонталь", horizontalOptions, horizontalWords},
    {"вертикаль", verticalOptions, verticalWords},
    {"гарнитура", faceOptions, faceWords},
    {"стиль", styleOptions, styleWords},
    {"размер", sizeOptions, sizeWords},
}};

// "graphics.setColor(0xRRGGBB); " for a colour 0x00BBGGRR.
std::string colourCall(std::uint32_t colour)
{
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", unsigned(colour & 0xFF),
                  unsigned((colour >> 8) & 0xFF), unsigned((colour >> 16) & 0xFF));
    return std::string("graphics.setColor(0x") + hex + "); ";
}

constexpr int globalValues = 20;
constexpr int properties = 5;
constexpr std::string_view valuePrefix = "Рисование текста «";
constexpr std::string_view valueJoin = "» + ";

// The number at the front of `text` that is from 1 to `highest` (0: no limit), and what follows.
std::optional<std::pair<int, std::string_view>> leadingNumber(std::string_view text, int highest)
{
    size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == 0 || end > 6 || (text[0] == '0' && end > 1))
        return std::nullopt;
    const int number = std::stoi(std::string(text.substr(0, end)));
    if (highest > 0 && number > highest)
        return std::nullopt;
    return std::pair{number, text.substr(end)};
}

// "[объектN]" of a value: the object's instance as the events name it.
std::optional<std::string> objectOf(std::string_view text)
{
    constexpr std::string_view open = "[объект";
    if (!text.starts_with(open))
        return std::nullopt;
    const auto number = leadingNumber(text.substr(open.size()), 0);
    if (!number || number->second != "]")
        return std::nullopt;
    const std::string n = std::to_string(number->first);
    return "[" + n + "-1][kr" + n + "]";
}

// Reads the pieces of a drawing call from the front of a code text.
class CodeCursor
{
public:
    explicit CodeCursor(std::string_view code)
        : m_rest(code)
    {}

    bool atEnd() const { return m_rest.empty(); }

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

// A line of text that shows a value names the value in its display text only: the value's
// Java text follows the string in the code.
std::optional<Primitive> readText(CodeCursor &code, Primitive primitive, std::string_view shown)
{
    const size_t join = shown.rfind(valueJoin);
    if (shown.starts_with(valuePrefix) && join != std::string_view::npos &&
        join >= valuePrefix.size())
        primitive.value = shown.substr(join + valueJoin.size());
    primitive.kind = PrimitiveKind::DrawString;
    primitive.textColour = primitive.shapeColour;
    primitive.shapeColour = 0;
    PrimitiveListTexts &list = primitive.listTexts;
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
    if (!text)
        return std::nullopt;
    if (!primitive.value.empty()) {
        const std::optional<std::string> value = primitiveValueJava(primitive.value);
        if (!value || !code.literal("+" + *value))
            return std::nullopt;
    }
    if (!code.literal(","))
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

std::vector<PrimitiveValue> primitiveValues(int activeCount)
{
    std::vector<PrimitiveValue> values;
    for (int n = 1; n <= globalValues; ++n)
        values.push_back({"glob" + std::to_string(n), "glob[" + std::to_string(n) + "]"});
    values.push_back({"уровень", "level"});
    values.push_back({"секунды", "(endTime_ob/1000)"});
    for (int n = 1; n <= activeCount; ++n) {
        const std::string object = "[объект" + std::to_string(n) + "]";
        for (const std::string &text : {"Х" + object, "Y" + object})
            values.push_back({text, *primitiveValueJava(text)});
        for (int k = 1; k <= properties; ++k) {
            const std::string text = "свойство" + std::to_string(k) + object;
            values.push_back({text, *primitiveValueJava(text)});
        }
    }
    return values;
}

std::optional<std::string> primitiveValueJava(std::string_view text)
{
    if (text == "уровень")
        return "level";
    if (text == "секунды")
        return "(endTime_ob/1000)";
    if (text.starts_with("glob")) {
        const auto number = leadingNumber(text.substr(4), globalValues);
        if (number && number->first > 0 && number->second.empty())
            return "glob[" + std::to_string(number->first) + "]";
        return std::nullopt;
    }
    for (const auto &[axis, method] : {std::pair{"Х", ".getX()"}, std::pair{"Y", ".getY()"}}) {
        if (text.starts_with(axis)) {
            if (const auto object = objectOf(text.substr(std::string_view(axis).size())))
                return "act" + *object + method;
        }
    }
    constexpr std::string_view property = "свойство";
    if (text.starts_with(property)) {
        const std::string_view rest = text.substr(property.size());
        if (!rest.empty() && rest[0] >= '1' && rest[0] < char('1' + properties)) {
            if (const auto object = objectOf(rest.substr(1)))
                return "act_sv" + std::string(1, rest[0]) + *object;
        }
    }
    return std::nullopt;
}

std::span<const PrimitiveKindInfo> primitiveKinds()
{
    return kinds;
}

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
    return lists.at(size_t(list));
}

PrimitiveListTexts primitiveListPlaceholders()
{
    PrimitiveListTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = lists[i].placeholder;
    return texts;
}

EventItem buildPrimitive(const Primitive &primitive)
{
    if (primitive.kind == PrimitiveKind::None)
        return {"", colourCall(primitive.shapeColour)};
    const PrimitiveKindInfo &info = primitiveKindInfo(primitive.kind);
    if (primitive.kind == PrimitiveKind::DrawString) {
        const PrimitiveListTexts &list = primitive.listTexts;
        std::string text = info.text;
        std::string value;
        if (!primitive.value.empty()) {
            const std::optional<std::string> java = primitiveValueJava(primitive.value);
            if (!java)
                throw Error(message(Msg::CatalogueUnknownValue, primitive.value));
            text = std::string(valuePrefix) + primitive.text + std::string(valueJoin) +
                   primitive.value;
            value = "+" + *java;
        }
        return {text, colourCall(primitive.textColour) + "graphics.setFont(Font.getFont(Font." +
                          list[FontFace] + ",Font." + list[FontStyle] + ",Font." + list[FontSize] +
                          "));graphics.drawString(\"" + escapeJavaString(primitive.text) + "\"" +
                          value + "," + std::to_string(primitive.x) + "," +
                          std::to_string(primitive.y) + ",graphics." + list[VerticalAnchor] +
                          "|graphics." + list[HorizontalAnchor] + ");"};
    }
    std::string call = std::string("graphics.") + info.method + "(";
    for (int i = 0; i < info.parameterCount; ++i)
        call += (i > 0 ? "," : "") + std::to_string(primitive.parameters[size_t(i)]);
    return {info.text, colourCall(primitive.shapeColour) + call + ");"};
}

std::optional<Primitive> readPrimitive(const EventItem &item)
{
    CodeCursor code(item.code);
    Primitive primitive;
    if (!code.literal("graphics.setColor(0x"))
        return std::nullopt;
    const std::optional<std::uint32_t> colour = code.colour();
    if (!colour || !code.literal("); "))
        return std::nullopt;
    primitive.shapeColour = *colour;
    const CodeCursor drawing = code;
    std::optional<Primitive> read = readShape(code, primitive);
    if (!read) {
        code = drawing;
        read = readText(code, primitive, item.text);
    }
    if (!read || !code.atEnd() || buildPrimitive(*read) != item)
        return std::nullopt;
    return read;
}

} // namespace zor

namespace zor {
namespace {

constexpr std::string_view indicatorText = "индикатор ";
constexpr std::string_view indicatorOf = " из ";
constexpr std::string_view indicatorCall = "indicator(graphics,";

// "0xRRGGBB" for a colour 0x00BBGGRR.
std::string hexColour(std::uint32_t colour)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "0x%02X%02X%02X", unsigned(colour & 0xFF),
                  unsigned((colour >> 8) & 0xFF), unsigned((colour >> 16) & 0xFF));
    return hex;
}

// The whole text as a decimal integer, or as a colour written by hexColour().
std::optional<long> numberIn(std::string_view text, bool colour)
{
    const std::string digits(colour && text.starts_with("0x") ? text.substr(2) : text);
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    char *end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, colour ? 16 : 10);
    if (end != digits.c_str() + digits.size())
        return std::nullopt;
    return value;
}

std::uint32_t fromHex(long rgb)
{
    const auto value = std::uint32_t(rgb);
    return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

} // namespace

EventItem buildIndicator(const Indicator &indicator)
{
    const std::optional<std::string> value = primitiveValueJava(indicator.value);
    if (!value)
        throw Error(message(Msg::CatalogueUnknownValue, indicator.value));
    const auto number = [](int n) { return std::to_string(n) + ","; };
    return {std::string(indicatorText) + indicator.value + std::string(indicatorOf) +
                std::to_string(indicator.maximum),
            "{" + std::string(indicatorCall) + number(indicator.x) + number(indicator.y) +
                number(indicator.length) + number(indicator.height) +
                hexColour(indicator.frameColour) + "," + hexColour(indicator.backColour) + "," +
                hexColour(indicator.mainColour) + "," + *value + "," +
                std::to_string(indicator.maximum) + ");}"};
}

std::optional<Indicator> readIndicator(const EventItem &item)
{
    std::string_view text = item.text;
    const size_t of = text.rfind(indicatorOf);
    if (!text.starts_with(indicatorText) || of == std::string_view::npos ||
        of < indicatorText.size())
        return std::nullopt;
    Indicator indicator;
    indicator.value = text.substr(indicatorText.size(), of - indicatorText.size());
    const std::optional<std::string> valueJava = primitiveValueJava(indicator.value);
    std::string_view code = item.code;
    const std::string open = "{" + std::string(indicatorCall);
    if (!valueJava || !code.starts_with(open) || !code.ends_with(");}"))
        return std::nullopt;
    code = code.substr(open.size(), code.size() - open.size() - 3);
    // x, y, length, height, three colours, the value and the maximum.
    const size_t valueAt = code.find("," + *valueJava + ",");
    if (valueAt == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string_view> fields;
    for (std::string_view head = code.substr(0, valueAt);;) {
        const size_t comma = head.find(',');
        fields.push_back(head.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        head.remove_prefix(comma + 1);
    }
    const std::string_view maximum = code.substr(valueAt + valueJava->size() + 2);
    if (fields.size() != 7)
        return std::nullopt;
    std::array<long, 7> numbers{};
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<long> number = numberIn(fields[i], i >= 4);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    const std::optional<long> most = numberIn(maximum, false);
    if (!most)
        return std::nullopt;
    indicator.x = int(numbers[0]);
    indicator.y = int(numbers[1]);
    indicator.length = int(numbers[2]);
    indicator.height = int(numbers[3]);
    indicator.frameColour = fromHex(numbers[4]);
    indicator.backColour = fromHex(numbers[5]);
    indicator.mainColour = fromHex(numbers[6]);
    indicator.maximum = int(*most);
    try {
        if (buildIndicator(indicator) != item)
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return indicator;
}

} // namespace zor
