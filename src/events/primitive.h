#pragma once

#include "eventitem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// What the drawing-primitive dialog draws; None until the user picks a kind.
enum class PrimitiveKind
{
    None,
    DrawArc,
    FillArc,
    DrawLine,
    DrawRect,
    FillRect,
    DrawRoundRect,
    FillRoundRect,
    FillTriangle,
    DrawString
};

constexpr int primitiveParameters = 6;

struct PrimitiveKindInfo
{
    PrimitiveKind kind;
    const char *caption; // the radio button
    const char *method;  // the Graphics method
    const char *text;    // the action's display text
    int parameterCount;  // shape fields used; the text kind has its own group instead
    std::array<const char *, primitiveParameters> labels; // empty: the field is hidden
};

// The nine kinds in dialog order.
std::span<const PrimitiveKindInfo> primitiveKinds();
const PrimitiveKindInfo &primitiveKindInfo(PrimitiveKind kind);

// The five lists of the text kind, in this order.
enum PrimitiveTextList
{
    HorizontalAnchor,
    VerticalAnchor,
    FontFace,
    FontStyle,
    FontSize
};
constexpr size_t primitiveTextListCount = 5;

struct PrimitiveListInfo
{
    const char *placeholder;              // the list's text before the user picks
    std::span<const char *const> options; // the Java constants
    std::span<const char *const> words;   // what each option means, in Russian
};
const PrimitiveListInfo &primitiveListInfo(PrimitiveTextList list);

using PrimitiveListTexts = std::array<std::string, primitiveTextListCount>;
PrimitiveListTexts primitiveListPlaceholders();

// A value a line of text may show after its typed text, written as the expression builder's
// tokens write it ("glob1", "Х[объект3]"), and its Java text.
struct PrimitiveValue
{
    std::string text;
    std::string java;

    bool operator==(const PrimitiveValue &) const = default;
};

// What a line of text may show in a project with `activeCount` active objects, in menu order:
// the global values 1..20, the level number, the seconds since the level started, then of
// each active object its X, Y and properties 1..5.
std::vector<PrimitiveValue> primitiveValues(int activeCount);

// The Java text of a value written as primitiveValues() writes it, when it is one (of any
// active object from 1 on).
std::optional<std::string> primitiveValueJava(std::string_view text);

// The dialog's values. Colours are 0x00BBGGRR, black at the start.
struct Primitive
{
    PrimitiveKind kind = PrimitiveKind::None;
    std::uint32_t shapeColour = 0;
    std::array<int, primitiveParameters> parameters{};
    std::string text;
    std::string value; // shown after the text, as primitiveValues() writes it; empty for none
    int x = 0;
    int y = 0;
    std::uint32_t textColour = 0;
    PrimitiveListTexts listTexts = primitiveListPlaceholders();
};

// The action "Да" stores: a colour call followed by the drawing call on "graphics". A line of
// text that shows a value names it in its display text: Рисование текста «Монеты: » + glob1.
// Refused when the value is not one of primitiveValues().
EventItem buildPrimitive(const Primitive &primitive);

// The primitive of a kind the dialog offers, with lists set to their options (and a line of
// text with a value among primitiveValues()), that buildPrimitive() makes exactly these texts
// of; nothing when there is none.
std::optional<Primitive> readPrimitive(const EventItem &item);

// The indicator-bar dialog's values: a bar `length` by `height` at x, y from the drawing
// origin, framed, whose main colour fills the share value / maximum of its inside. Colours
// are 0x00BBGGRR.
struct Indicator
{
    std::uint32_t frameColour = 0xFFFFFF;
    std::uint32_t backColour = 0;
    std::uint32_t mainColour = 0x00FF00;
    int length = 60;
    int height = 8;
    int x = 0;
    int y = 0;
    std::string value = "glob1"; // as primitiveValues() writes it
    int maximum = 3;
};

// The action "OK" stores. Refused when the value is not one of primitiveValues().
EventItem buildIndicator(const Indicator &indicator);

// The indicator that buildIndicator() made these texts of, if it did.
std::optional<Indicator> readIndicator(const EventItem &item);

} // namespace zor
