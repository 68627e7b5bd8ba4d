#include "expressionsyntax.h"

#include "base/messages.h"

#include <string_view>

namespace zor {
namespace {

// The largest integer the game's Java takes as a literal.
constexpr std::string_view largestNumber = "2147483647";

// Whether the decimal digits (no leading zero) stand for more than `largest`; any count of
// digits is compared without overflow.
bool beyond(std::string_view digits, std::string_view largest)
{
    return digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest);
}

int limitOf(NumberedKind kind, const TokenLimits &limits)
{
    switch (kind) {
    case NumberedKind::Global:
        return limits.global;
    case NumberedKind::Active:
        return limits.active;
    case NumberedKind::Fon:
        return limits.fon;
    case NumberedKind::Text:
        return limits.text;
    case NumberedKind::None:
        break;
    }
    return 0;
}

// Why a value token's group number names nothing the game has: the keypad can extend the
// number a token was chosen with ("glob2" and "5" make "glob25"), and the game would index
// past its arrays. Empty when the number is in range or the piece has none.
std::string groupNumberFault(const ExpressionPiece &piece, const TokenLimits &limits)
{
    if (piece.numbered == NumberedKind::None)
        return {};
    const std::string &number = piece.number;
    if (number.size() > 1 && number.front() == '0')
        return message(Msg::NumberWithLeadingZero, number);
    const bool object =
        piece.numbered == NumberedKind::Active || piece.numbered == NumberedKind::Fon;
    if (number == "0" && object && limits.deletedObjects)
        return {};
    const int limit = limitOf(piece.numbered, limits);
    if (limit < 1)
        return message(Msg::NoTokenNumbers, piece.text);
    if (number == "0" || beyond(number, std::to_string(limit)))
        return message(Msg::TokenNumberOutOfRange, number, piece.text, limit);
    return {};
}

bool isPlusOrMinus(const ExpressionPiece &piece)
{
    return piece.text == "+" || piece.text == "-";
}

} // namespace

std::string expressionFault(std::span<const ExpressionPiece> pieces, const TokenLimits &limits)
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
            if (beyond(piece.text, largestNumber))
                return message(Msg::NumberTooLarge, piece.text, largestNumber);
            [[fallthrough]];
        case PieceKind::Value:
            if (std::string fault = groupNumberFault(piece, limits); !fault.empty())
                return fault;
            [[fallthrough]];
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
