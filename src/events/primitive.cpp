#include "primitive.h"

#include "base/javatext.h"

#include "base/error.h"
#include "base/messages.h"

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

// The three parts of "a,b,c" split at its last two commas: what comes before, x and y.
bool splitLastTwo(std::string_view text, std::string_view &before, int &x, int &y)
{
    const size_t second = text.rfind(',');
    if (second == std::string_view::npos || second == 0)
        return false;
    const size_t first = text.rfind(',', second - 1);
    if (first == std::string_view::npos)
        return false;
    try {
        size_t used = 0;
        const std::string xs(text.substr(first + 1, second - first - 1));
        const std::string ys(text.substr(second + 1));
        x = std::stoi(xs, &used);
        if (used != xs.size())
            return false;
        y = std::stoi(ys, &used);
        if (used != ys.size())
            return false;
    } catch (const std::exception &) {
        return false;
    }
    before = text.substr(0, first);
    return true;
}

// The text between `open` and `close` at the front of `text`, which moves past it.
std::optional<std::string> between(std::string_view &text, std::string_view open,
                                   std::string_view close)
{
    if (!text.starts_with(open))
        return std::nullopt;
    const size_t end = text.find(close, open.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string inner(text.substr(open.size(), end - open.size()));
    text.remove_prefix(end + close.size());
    return inner;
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

} // namespace zor

namespace zor {

std::optional<Primitive> readTextWithValue(const EventItem &item)
{
    const std::string_view text = item.text;
    const size_t join = text.rfind(valueJoin);
    if (!text.starts_with(valuePrefix) || join == std::string_view::npos ||
        join < valuePrefix.size())
        return std::nullopt;
    Primitive primitive;
    primitive.kind = PrimitiveKind::DrawString;
    primitive.text = text.substr(valuePrefix.size(), join - valuePrefix.size());
    primitive.value = text.substr(join + valueJoin.size());
    const std::optional<std::string> valueJava = primitiveValueJava(primitive.value);
    if (!valueJava)
        return std::nullopt;
    // The rest is read from the code; what it holds must be made again exactly.
    std::string_view code = item.code;
    const auto colour = between(code, "graphics.setColor(0x", "); ");
    const auto face = between(code, "graphics.setFont(Font.getFont(Font.", ",");
    const auto style = between(code, "Font.", ",");
    const auto size = between(code, "Font.", "));");
    if (!colour || colour->size() != 6 || !face || !style || !size || !code.ends_with(");"))
        return std::nullopt;
    code.remove_suffix(2);
    const size_t anchors = code.rfind(",graphics.");
    const size_t bar = code.rfind("|graphics.");
    if (anchors == std::string_view::npos || bar == std::string_view::npos || bar < anchors)
        return std::nullopt;
    primitive.listTexts[VerticalAnchor] = code.substr(anchors + 10, bar - anchors - 10);
    primitive.listTexts[HorizontalAnchor] = code.substr(bar + 10);
    primitive.listTexts[FontFace] = *face;
    primitive.listTexts[FontStyle] = *style;
    primitive.listTexts[FontSize] = *size;
    // Only what the dialog's lists offer: a list text is written into the code as it is.
    for (size_t list = 0; list < primitiveTextListCount; ++list) {
        const auto options = lists[list].options;
        if (std::find(options.begin(), options.end(), primitive.listTexts[list]) == options.end())
            return std::nullopt;
    }
    std::string_view call;
    if (!splitLastTwo(code.substr(0, anchors), call, primitive.x, primitive.y))
        return std::nullopt;
    unsigned rgb = 0;
    if (std::sscanf(colour->c_str(), "%6x", &rgb) != 1)
        return std::nullopt;
    primitive.textColour = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    try {
        if (buildPrimitive(primitive) != item)
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
    return primitive;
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
