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

// One piece of an expression: its characters as the field shows them (without the blanks
// around) and its Java text.
struct ExpressionPiece
{
    PieceKind kind = PieceKind::Unknown;
    std::string text;
    std::string java;

    bool operator==(const ExpressionPiece &) const = default;
};

// Why the game's Java would not compile the pieces as one integer expression, or would read it
// otherwise than the field shows it, as the words of a message; empty when it is sound. Values
// and numbers alternate with signs ("+" and "-" may also stand in front of a value), brackets
// pair up and hold something, "abs" takes its argument in brackets, and numbers are decimal
// integers of the game's range. An empty expression has no fault here; pieces of kind Unknown
// are the translation's business.
std::string expressionFault(std::span<const ExpressionPiece> pieces);

} // namespace zor
