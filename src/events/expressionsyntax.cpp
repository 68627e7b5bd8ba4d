#include "expressionsyntax.h"

#include "base/messages.h"

#include <string_view>

namespace zor {
namespace {

// The largest integer the game's Java takes as a literal.
constexpr std::string_view largestNumber = "2147483647";

bool tooLarge(const std::string &digits)
{
    return digits.size() > largestNumber.size() ||
           (digits.size() == largestNumber.size() && digits > largestNumber);
}

bool isPlusOrMinus(const ExpressionPiece &piece)
{
    return piece.text == "+" || piece.text == "-";
}

} // namespace

std::string expressionFault(std::span<const ExpressionPiece> pieces)
{
    int depth = 0;
    const ExpressionPiece *previous = nullptr;
    bool previousInFront = false; // the previous piece is a sign in front of a value
    for (const ExpressionPiece &piece : pieces) {
        if (piece.kind == PieceKind::Unknown)
            continue;
        if (previous && previous->kind == PieceKind::Function && piece.kind != PieceKind::Open)
            return message(Msg::FunctionNeedsBracket, previous->text);
        const bool valueDue = !previous || previous->kind == PieceKind::Sign ||
                              previous->kind == PieceKind::Open ||
                              previous->kind == PieceKind::Function;
        bool inFront = false;
        switch (piece.kind) {
        case PieceKind::Number:
            if (piece.text.size() > 1 && piece.text.front() == '0')
                return message(Msg::NumberWithLeadingZero, piece.text);
            if (tooLarge(piece.text))
                return message(Msg::NumberTooLarge, piece.text, largestNumber);
            [[fallthrough]];
        case PieceKind::Value:
        case PieceKind::Function:
        case PieceKind::Open:
            if (!valueDue)
                return message(Msg::SignMissing, previous->text, piece.text);
            depth += piece.kind == PieceKind::Open;
            break;
        case PieceKind::Sign:
            if (!valueDue)
                break;
            // In front of a value only one "+" or "-" may stand, and not right after the same
            // sign: Java reads "--" and "++" as one operator of its own.
            if (!isPlusOrMinus(piece) || previousInFront ||
                (previous && previous->text == piece.text)) {
                if (!previous || previous->kind == PieceKind::Open)
                    return message(Msg::NothingBeforeSign, piece.text);
                if (previous->text == piece.text)
                    return message(Msg::SameSignsInARow, piece.text);
                return message(Msg::NothingAfterSign, previous->text);
            }
            inFront = true;
            break;
        case PieceKind::Close:
            if (depth == 0)
                return message(Msg::ExtraClosingBracket);
            if (previous->kind == PieceKind::Open)
                return message(Msg::EmptyBrackets);
            if (previous->kind == PieceKind::Sign)
                return message(Msg::NothingAfterSign, previous->text);
            --depth;
            break;
        case PieceKind::Unknown:
            break;
        }
        previous = &piece;
        previousInFront = inFront;
    }
    if (previous && previous->kind == PieceKind::Sign)
        return message(Msg::NothingAfterSign, previous->text);
    if (previous && previous->kind == PieceKind::Function)
        return message(Msg::FunctionNeedsBracket, previous->text);
    if (depth > 0)
        return message(Msg::ClosingBracketMissing);
    return {};
}

} // namespace zor
