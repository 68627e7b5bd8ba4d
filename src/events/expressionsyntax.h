#pragma once

#include <span>
#include <string>

namespace zor {

// What a piece of a builder expression is to the game's Java.
enum class PieceKind
{
    Number,   // a run of digits typed without a blank between them
    Value,    // one of the game's values ("минуты", "Х[объект3]", "glob7", ...)
    Sign,     // "+", "-", "*" or "/"
    Open,     // "("
    Close,    // ")"
    Function, // "abs", whose argument follows in parentheses
    Unknown   // characters no translation rule knows
};

// What a value token's group number counts, and so which of the game's arrays it indexes.
enum class NumberedKind
{
    None, // not a numbered token
    Global,
    Active,
    Fon,
    Text // text positions and indicators
};

// The highest group number each kind of token may name; the lowest is 1. A number beyond
// would index past the game's arrays or name an object that does not exist.
struct TokenLimits
{
    int global = 0;
    int active = 0;
    int fon = 0;
    int text = 0;
    // Group number 0 of an active or background token passes: it names an object deleted after
    // the item was made, which the check of missing references reports.
    bool deletedObjects = false;
};

// One piece of an expression: its characters as the field shows them (without the blanks
// around) and its Java text; for a numbered value token also what it counts and the digits of
// its group number as typed.
struct ExpressionPiece
{
    PieceKind kind = PieceKind::Unknown;
    std::string text;
    std::string java;
    NumberedKind numbered = NumberedKind::None;
    std::string number;

    bool operator==(const ExpressionPiece &) const = default;
};

// Why the game's Java would not compile the pieces as one integer expression, or would read it
// otherwise than the field shows it, as the words of a message; empty when it is sound. Values
// and numbers alternate with signs ("+" and "-" may also stand in front of a value), brackets
// pair up and hold something, "abs" takes its argument in brackets, and numbers are decimal
// integers of the game's range, and the group numbers of value tokens lie within `limits`. An
// empty expression has no fault here; pieces of kind Unknown are the translation's business.
std::string expressionFault(std::span<const ExpressionPiece> pieces, const TokenLimits &limits);

} // namespace zor
