/*
 * Turns what the user enters in a builder window (two text fields, a global number and a
 * comparison operator) into a display text and a Java code text, and reads stored pairs back into
 * builder state. Field text is split by pieces() into tokens with the ordered rules table, perevod
 * joins their Java and lists the untranslatable ones, and confirm assembles the mode's layout from
 * both fields. readBack searches global numbers, operators and split points for a builder whose
 * confirm reproduces the stored text and code exactly, and fieldFault and fault report empty,
 * untranslated or otherwise faulty fields.
 */
#include "expressionbuilder.h"

#include "base/error.h"
#include "base/messages.h"

#include <algorithm>
#include <array>

namespace zor {
namespace {

// One entry per BuilderMode, found by builderModeInfo: the mode's title, its prompt and its flags,
// showsGlobalNumber, showsField1 and showsOperator among them.
constexpr std::array<BuilderModeInfo, 5> modeInfos{{
    {BuilderMode::CompareGlobal, "сравнение глобальной переменной",
     "Выберите номер глобального значения и введите переменную", true, false, true, true},
    {BuilderMode::CompareTwo, "сравнение переменных", "Введите значения переменных", false, true,
     true, true},
    {BuilderMode::CompareWithValue, "сравнение со значением", "Введите значение переменной", false,
     false, true, true},
    {BuilderMode::EnterGlobal, "ввод глобального", "Введите значение глобальной переменной", true,
     false, false, true},
    {BuilderMode::EnterValue, "ввод значения", "Введите значение", false, false, false, true},
}};

// Indexed by setOperator; the second string is put between the fields in the code and in the
// display text alike.
constexpr std::array<BuilderOperator, 6> operators{{
    {"Равно", "=="},
    {"Не равно", "!="},
    {"Больше", ">"},
    {"Больше или равно", ">="},
    {"Меньше", "<"},
    {"Меньше или равно", "<="},
}};

// Keypad buttons: the label and the text typed into the active field.
constexpr std::array<BuilderKey, 17> keys{{
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"0", "0"},
    {"+", "+"},
    {"-", "-"},
    {"*", "*"},
    {"/", "/"},
    {"(", "("},
    {")", ")"},
    {"модуль", "abs "},
}};

enum class RuleShape
{
    Blank,     // dropped; it parts the pieces on either side
    Word,      // the word alone
    Character, // one of the word's characters, copied as it is
    Numbered   // the word, a group number n and its closing "]"; '#' in the Java text stands for n
};

// For Character rules word is the set of accepted characters; for the others it must stand at the
// front of the text.
struct TranslationRule
{
    std::string_view word;
    std::string_view java;
    PieceKind kind = PieceKind::Value;
    RuleShape shape = RuleShape::Word;
    NumberedKind numbered = NumberedKind::None; // what the group number of a Numbered rule counts
};

// Tried in this order at the front of the text; the first that matches is taken.
constexpr std::array<TranslationRule, 20> rules{{
    {" ", "", PieceKind::Unknown, RuleShape::Blank},
    {"1234567890", "", PieceKind::Number, RuleShape::Character},
    {"/*-+", "", PieceKind::Sign, RuleShape::Character},
    {"(", "(", PieceKind::Open},
    {")", ")", PieceKind::Close},
    // In brackets, so that a sign in front of a time divides or multiplies the whole of it.
    {"минуты", "(endTime_ob/1000/60)"},
    {"секунды", "(endTime_ob/1000)"},
    {"сотые", "(endTime_ob/10)"},
    {"высота", "height"},
    {"ширина", "width"},
    {"уровень", "level"},
    {"rand", "rand"},
    {"Х[объект", "act[#-1][kr#].getX()", PieceKind::Value, RuleShape::Numbered,
     NumberedKind::Active},
    {"Y[объект", "act[#-1][kr#].getY()", PieceKind::Value, RuleShape::Numbered,
     NumberedKind::Active},
    {"Х[фон", "fon[#-1][krf#].getX()", PieceKind::Value, RuleShape::Numbered, NumberedKind::Fon},
    {"Y[фон", "fon[#-1][krf#].getY()", PieceKind::Value, RuleShape::Numbered, NumberedKind::Fon},
    {"glob", "glob[#]", PieceKind::Value, RuleShape::Numbered, NumberedKind::Global},
    {"позиция[текст", "tek_str[gr_text[#][krt#]]", PieceKind::Value, RuleShape::Numbered,
     NumberedKind::Text},
    {"кол[индикатор", "line_tek[gr_text[#][krl#]]", PieceKind::Value, RuleShape::Numbered,
     NumberedKind::Text},
    // The keypad's "модуль" key types "abs ".
    {"abs", "Math.abs", PieceKind::Function},
}};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes of the UTF-8 character that starts `text`.
size_t characterLength(std::string_view text)
{
    // Lead bytes from 0xF0, 0xE0 and 0xC0 start 4-, 3- and 2-byte sequences and any other byte
    // counts as one; the length is clipped to the text so a cut-off sequence cannot run past its
    // end. The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size());
}

// Replaces every '#': withNumber("act[#-1][kr#].getX()", "3") gives "act[3-1][kr3].getX()".
std::string withNumber(std::string_view java, std::string_view number)
{
    std::string text;
    for (const char c : java) {
        if (c == '#')
            text += number;
        else
            text += c;
    }
    return text;
}

// Fills `piece` with what the rule makes of the front of `text` and returns the characters it
// consumed, or 0 when it does not match.
size_t applyRule(const TranslationRule &rule, std::string_view text, ExpressionPiece &piece)
{
    // The kind is written even when the rule fails; pieces() keeps the piece only from a rule that
    // consumed something.
    piece.kind = rule.kind;
    if (rule.shape == RuleShape::Character) {
        // Only one byte is tested, so a Character set can hold only single-byte characters and a
        // multibyte character never matches.
        if (rule.word.find(text.front()) == std::string_view::npos)
            return 0;
        piece.text = piece.java = text.front();
        return 1;
    }
    if (!text.starts_with(rule.word))
        return 0;
    if (rule.shape != RuleShape::Numbered) {
        piece.text = rule.word;
        piece.java = rule.java;
        return rule.word.size();
    }
    size_t end = rule.word.size();
    while (end < text.size() && isDigit(text[end]))
        ++end;
    // At least one digit must follow the word: "glob" alone fails this rule and the later rules
    // are tried.
    if (end == rule.word.size())
        return 0;
    piece.numbered = rule.numbered;
    piece.number = text.substr(rule.word.size(), end - rule.word.size());
    piece.java = withNumber(rule.java, piece.number);
    // The closing ']' is taken when present but not required, so "glob12+" yields number "12" and
    // code "glob[12]" and consumes 6 bytes, while "Х[объект3]" consumes its bracket too.
    if (end < text.size() && text[end] == ']')
        ++end;
    piece.text = text.substr(0, end);
    return end;
}

// Joins the pieces as «a», «b»; no pieces give an empty string.
std::string quotedList(const std::vector<std::string> &pieces)
{
    std::string list;
    for (const std::string &piece : pieces)
        list += (list.empty() ? "«" : ", «") + piece + "»";
    return list;
}

std::string_view withoutBlanks(std::string_view text)
{
    // Trims spaces at both ends; a text of blanks only gives an empty view.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

} // namespace

const BuilderModeInfo &builderModeInfo(BuilderMode mode)
{
    // Linear search of modeInfos; a mode missing from the table throws.
    for (const BuilderModeInfo &info : modeInfos) {
        if (info.mode == mode)
            return info;
    }
    throw Error(message(Msg::UnknownBuilderMode));
}

std::span<const BuilderOperator> builderOperators()
{
    return operators;
}

std::span<const BuilderKey> builderKeys()
{
    return keys;
}

TokenLimits tokenLimits(const TokenScope &scope)
{
    // Text and indicator values need the loops of an object column.
    return {ExpressionBuilder::maxGlobalNumber, scope.activeCount, scope.fonCount,
            scope.objectColumn ? scope.textCount : 0};
}

std::vector<BuilderToken> builderTokens(const TokenScope &scope)
{
    const TokenLimits limits = tokenLimits(scope);
    std::vector<BuilderToken> tokens;
    // Each token is wrapped in spaces so it stands apart when typed next to other text: pieces()
    // drops blanks, and a blank keeps a token's digits from joining neighbouring digits.
    for (const char *word : {"минуты", "секунды", "сотые", "высота", "ширина", "уровень", "rand"})
        tokens.push_back({"", std::string(" ") + word + " "});
    // Adds count tokens numbered from 1, so a count of 0 adds none; word "Х[объект", count 2 and
    // close "]" give " Х[объект1] " and " Х[объект2] ".
    const auto numbered = [&tokens](const std::string &group, const std::string &word, int count,
                                    const char *close) {
        for (int n = 1; n <= count; ++n)
            tokens.push_back({group, " " + word + std::to_string(n) + close + " "});
    };
    numbered("glob", "glob", limits.global, "");
    numbered("Х[объект]", "Х[объект", limits.active, "]");
    numbered("Y[объект]", "Y[объект", limits.active, "]");
    numbered("Х[фон]", "Х[фон", limits.fon, "]");
    numbered("Y[фон]", "Y[фон", limits.fon, "]");
    numbered("позиция[текст]", "позиция[текст", limits.text, "]");
    numbered("кол[индикатор]", "кол[индикатор", limits.text, "]");
    return tokens;
}

void ExpressionBuilder::activateField(int field)
{
    // Only fields 1 and 2 exist.
    if (field != 1 && field != 2)
        throw Error(message(Msg::NoBuilderField, field));
    m_activeField = field;
}

std::string *ExpressionBuilder::activeText()
{
    if (m_activeField == 1)
        return &m_field1;
    if (m_activeField == 2)
        return &m_field2;
    // With no field active, type, deleteLast and clearField do nothing.
    return nullptr;
}

void ExpressionBuilder::type(std::string_view text)
{
    if (std::string *field = activeText())
        *field += text;
}

void ExpressionBuilder::deleteLast()
{
    std::string *field = activeText();
    if (!field || field->empty())
        return;
    size_t start = field->size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte so a whole character is
    // erased: for a field of two 2-byte letters, start goes from 3 to 2 and two bytes are removed.
    while (start > 0 && (static_cast<unsigned char>((*field)[start]) & 0xC0) == 0x80)
        --start;
    field->erase(start);
}

void ExpressionBuilder::clearField()
{
    if (std::string *field = activeText())
        field->clear();
}

const std::string &ExpressionBuilder::field(int field) const
{
    if (field != 1 && field != 2)
        throw Error(message(Msg::NoBuilderField, field));
    return field == 1 ? m_field1 : m_field2;
}

void ExpressionBuilder::setGlobalNumber(int number)
{
    // Out-of-range numbers are clamped, not refused.
    m_globalNumber = std::clamp(number, minGlobalNumber, maxGlobalNumber);
}

void ExpressionBuilder::setOperator(int index)
{
    // noOperator is the only index allowed outside the table.
    if (index != noOperator && (index < 0 || index >= int(operators.size())))
        throw Error(message(Msg::NoBuilderOperator, index));
    m_operator = index;
}

BuilderResult ExpressionBuilder::confirm() const
{
    // Both fields are translated in every mode, so skipped lists untranslated pieces of field 1
    // even in modes whose result ignores it.
    const Translation first = perevod(m_field1);
    const Translation second = perevod(m_field2);
    BuilderResult result;
    result.field1Code = first.java;
    result.field2Code = second.java;
    result.operatorCode = m_operator == noOperator ? "" : operators[size_t(m_operator)].java;
    result.skipped = first.skipped;
    result.skipped.insert(result.skipped.end(), second.skipped.begin(), second.skipped.end());

    // Example: global 2 with ">" and field 2 " 5 " give text "glob[2]> 5 " and code "glob[2]>5";
    // the text keeps the field as typed while the code holds its translation.
    const std::string global = "glob[" + std::to_string(m_globalNumber) + "]";
    switch (m_mode) {
    case BuilderMode::CompareGlobal:
        result.field1Code = global;
        result.text = global + result.operatorCode + m_field2;
        result.code = global + result.operatorCode + second.java;
        break;
    case BuilderMode::EnterGlobal:
        result.field1Code = global;
        result.text = global + "=" + m_field2;
        result.code = global + "=" + second.java;
        break;
    case BuilderMode::EnterValue:
        // The global number and operator take no part in this mode's text and code.
        result.text = m_field2;
        result.code = second.java;
        break;
    case BuilderMode::CompareTwo:
    case BuilderMode::CompareWithValue:
        result.text = m_field1 + result.operatorCode + m_field2;
        result.code = first.java + result.operatorCode + second.java;
        break;
    }
    return result;
}

std::optional<ExpressionBuilder>
ExpressionBuilder::readBack(BuilderMode mode, std::string_view text, std::string_view code)
{
    const BuilderModeInfo &info = builderModeInfo(mode);
    // Only global minGlobalNumber is tried when the mode shows no global number, and only operator
    // 0 when it shows no operator; otherwise every operator and noOperator are tried.
    const int lastGlobal = info.showsGlobalNumber ? maxGlobalNumber : minGlobalNumber;
    std::vector<int> operatorChoices{0};
    if (info.showsOperator) {
        for (int index = 1; index < int(operators.size()); ++index)
            operatorChoices.push_back(index);
        operatorChoices.push_back(noOperator);
    }
    for (int global = minGlobalNumber; global <= lastGlobal; ++global) {
        for (const int operatorIndex : operatorChoices) {
            ExpressionBuilder builder(mode);
            builder.setGlobalNumber(global);
            builder.setOperator(operatorIndex);
            // Every mode's text is field 1, then what the empty fields give, then field 2.
            const std::string between = builder.confirm().text;
            // Field 1 takes the text before split; a mode without field 1 tries only split 0,
            // giving the whole remainder to field 2.
            const size_t lastSplit = info.showsField1 ? text.size() : 0;
            for (size_t split = 0; split <= lastSplit; ++split) {
                // The fixed middle must stand at the split.
                if (text.substr(split).substr(0, between.size()) != between)
                    continue;
                builder.m_field1 = text.substr(0, split);
                builder.m_field2 = text.substr(std::min(text.size(), split + between.size()));
                const BuilderResult result = builder.confirm();
                // Both texts must match: for "1>=2", ">" at split 1 gives field 2 "=2" and the
                // same display text, but its code is "1>2" since "=" is untranslated, so the
                // search goes on to ">=".
                if (result.text == text && result.code == code)
                    return builder;
            }
        }
    }
    // No combination reproduces both texts.
    return std::nullopt;
}

std::vector<ExpressionPiece> ExpressionBuilder::pieces(std::string_view text)
{
    std::vector<ExpressionPiece> pieces;
    bool touching = false; // the last piece ends where the text goes on, with no blank between
    while (!text.empty()) {
        ExpressionPiece piece;
        const TranslationRule *matched = nullptr;
        size_t consumed = 0;
        for (const TranslationRule &rule : rules) {
            consumed = applyRule(rule, text, piece);
            if (consumed > 0) {
                matched = &rule;
                break;
            }
        }
        // A character no rule takes becomes an Unknown piece holding one whole UTF-8 character.
        if (!matched) {
            consumed = characterLength(text);
            piece = ExpressionPiece{};
            piece.text = text.substr(0, consumed);
        }
        text.remove_prefix(consumed);
        // Blanks make no piece but end adjacency.
        if (matched && matched->shape == RuleShape::Blank) {
            touching = false;
            continue;
        }
        // Digits typed one after the other make one number, unknown characters one run.
        const bool joins = touching && !pieces.empty() && pieces.back().kind == piece.kind &&
                           (piece.kind == PieceKind::Number || piece.kind == PieceKind::Unknown);
        // "12" becomes one Number piece, while "1 2" stays two.
        if (joins) {
            pieces.back().text += piece.text;
            pieces.back().java += piece.java;
        } else {
            pieces.push_back(std::move(piece));
        }
        touching = true;
    }
    return pieces;
}

Translation ExpressionBuilder::perevod(std::string_view text)
{
    Translation translation;
    // Unknown pieces are left out of the code and listed in skipped.
    for (const ExpressionPiece &piece : pieces(text)) {
        if (piece.kind == PieceKind::Unknown)
            translation.skipped.push_back(piece.text);
        else
            translation.java += piece.java;
    }
    return translation;
}

std::string ExpressionBuilder::fieldFault(std::string_view text, const TokenScope &scope)
{
    return fieldFault(text, tokenLimits(scope));
}

std::string ExpressionBuilder::fieldFault(std::string_view text, const TokenLimits &limits)
{
    const std::vector<ExpressionPiece> all = pieces(text);
    // A field of nothing but blanks counts as empty.
    if (all.empty())
        return message(Msg::EmptyExpression);
    const Translation translation = perevod(text);
    if (!translation.skipped.empty())
        return message(Msg::UntranslatedPieces, quotedList(translation.skipped));
    // An empty result from expressionFault means the field is fine, and that empty string is
    // returned as it is.
    const std::string fault = expressionFault(all, limits);
    if (fault.empty())
        return fault;
    return message(Msg::ExpressionFault, withoutBlanks(text), fault);
}

std::string ExpressionBuilder::fault(const TokenScope &scope) const
{
    // Field 1 is checked only when the mode shows it; the first fault found is the one returned.
    if (builderModeInfo(m_mode).showsField1) {
        if (std::string first = fieldFault(m_field1, scope); !first.empty())
            return first;
    }
    return fieldFault(m_field2, scope);
}

} // namespace zor
