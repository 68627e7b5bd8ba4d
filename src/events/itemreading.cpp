/*
 * Reads a condition's or action's display text and code back into the catalogue entries and values
 * that would make them. Each entry's templates are tried in turn. matchPieces walks template
 * pieces against a string with backtracking, binding each named value once, and hands every match
 * end to a continuation. ItemParser matches a candidate's text, then its code with the same
 * bindings, then remakes both with itemTexts and accepts only exact equality. It recurses past
 * condition joins and remembers the positions that failed. readItem strips the else prefixes and
 * tries a drawing primitive first; readingTexts rebuilds the texts from a reading.
 */
#include "itemreading.h"

#include "base/numbers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

namespace zor {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the integer ("-" and digits) at the front of `text`, 0 when none is there.
size_t integerLength(std::string_view text)
{
    // For "-12ab", end starts past the sign at 1, the digits take it to 3, and 3 is returned; for
    // "-" or "ab" no digit follows, so 0: a bare sign is not an integer.
    size_t end = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t digits = end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end > digits ? end : 0;
}

// ---- matching texts against the catalogue's templates -----------------------------------------

struct Candidate
{
    const CatalogueEntry *entry;
    std::vector<TemplatePiece> text;
    std::vector<TemplatePiece> code;
};

// The entries that make texts, the most literal first, so that the builder's bare "$D" and
// "($J)" come last.
std::vector<Candidate> makeCandidates(ItemKind kind)
{
    std::vector<Candidate> candidates;
    for (const CatalogueEntry &entry : catalogue()) {
        // Entries that do nothing, and drawing primitives, are left out; readItem reads primitives
        // separately through readPrimitive.
        if (itemKind(entry.menu) == kind && !doesNothing(entry) &&
            entry.dialog != ValueDialog::DrawingPrimitive)
            candidates.push_back(
                {&entry, templatePieces(entry.textTemplate), templatePieces(entry.codeTemplate)});
    }
    const auto literalLength = [](const Candidate &candidate) {
        size_t length = 0;
        for (const auto *pieces : {&candidate.text, &candidate.code}) {
            for (const TemplatePiece &piece : *pieces)
                length += piece.literal.size();
        }
        return length;
    };
    // The stable sort keeps catalogue order among equal literal lengths, so candidates are always
    // tried in the same order and the first full match wins.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate &a, const Candidate &b) {
                         return literalLength(a) > literalLength(b);
                     });
    return candidates;
}

const std::vector<Candidate> &candidates(ItemKind kind)
{
    // Each list is built on the first call, with C++'s thread-safe static initialization, and
    // reused by every later parse.
    static const std::vector<Candidate> conditions = makeCandidates(ItemKind::Condition);
    static const std::vector<Candidate> actions = makeCandidates(ItemKind::Action);
    return kind == ItemKind::Condition ? conditions : actions;
}

using Bindings = std::map<std::string_view, std::string_view>;
using Continuation = std::function<bool(size_t)>;

// Where a free value that starts at `at` may end: before the next literal, or, at the end of
// the template, at the end of the text or before a join.
std::vector<size_t> freeEnds(std::span<const TemplatePiece> rest, std::string_view text, size_t at,
                             std::string_view join)
{
    std::vector<size_t> ends;
    const auto addEach = [&](std::string_view literal) {
        for (size_t end = text.find(literal, at); end != std::string_view::npos;
             end = text.find(literal, end + 1))
            ends.push_back(end);
    };
    // There are three cases. When a literal follows, the value may end before any occurrence of
    // it. When the template ends, the value may end only at the text's end or before a join. When
    // another value follows directly, every end from `at` on is tried.
    if (!rest.empty() && rest.front().value.empty()) {
        addEach(rest.front().literal);
    } else if (rest.empty()) {
        if (!join.empty())
            addEach(join);
        ends.push_back(text.size());
    } else {
        // An empty value is included here; the later pieces and the remade texts reject the wrong
        // splits.
        for (size_t end = at; end <= text.size(); ++end)
            ends.push_back(end);
    }
    return ends;
}

// Calls `next` with the end of each way `pieces` match `text` from `at`, binding the values
// consistently, until it returns true.
bool matchPieces(std::span<const TemplatePiece> pieces, std::string_view text, size_t at,
                 std::string_view join, Bindings &bound, const Continuation &next)
{
    // Every piece has matched, so the continuation decides whether this end is accepted; its false
    // makes the caller try other ends.
    if (pieces.empty())
        return next(at);
    const TemplatePiece &piece = pieces.front();
    const std::span<const TemplatePiece> rest = pieces.subspan(1);
    const std::string_view remaining = text.substr(at);
    if (piece.value.empty()) {
        return remaining.starts_with(piece.literal) &&
               matchPieces(rest, text, at + piece.literal.size(), join, bound, next);
    }
    // A value already bound, such as the same name used twice in a template, must repeat exactly
    // the same characters here.
    if (const auto known = bound.find(piece.value); known != bound.end()) {
        return remaining.starts_with(known->second) &&
               matchPieces(rest, text, at + known->second.size(), join, bound, next);
    }
    std::vector<size_t> ends;
    // A number value takes only the whole integer at this point, a single choice, so "12" is never
    // split into "1" and "2".
    if (isNumberValue(piece.value)) {
        if (const size_t length = integerLength(remaining))
            ends.push_back(at + length);
    } else {
        ends = freeEnds(rest, text, at, join);
    }
    for (const size_t end : ends) {
        // Each try overwrites the last binding; the erase below restores the bindings when no end
        // worked, so the caller's backtracking sees no stale value.
        bound[piece.value] = text.substr(at, end - at);
        if (matchPieces(rest, text, end, join, bound, next))
            return true;
    }
    bound.erase(piece.value);
    return false;
}

// Where each value goes among the item's values; P, which is M - 1, gives M when M is not
// written.
constexpr std::pair<std::string_view, int ItemValues::*> numberValues[] = {
    {"N", &ItemValues::n},     {"L", &ItemValues::l},     {"M", &ItemValues::m},
    {"MIN", &ItemValues::min}, {"MAX", &ItemValues::max},
};
constexpr std::pair<std::string_view, std::string ItemValues::*> textValues[] = {
    {"S", &ItemValues::s},   {"D", &ItemValues::d}, {"J", &ItemValues::j}, {"K1", &ItemValues::k1},
    {"K2", &ItemValues::k2}, {"F", &ItemValues::f}, {"T", &ItemValues::t},
};

std::optional<ItemValues> valuesOf(const Bindings &bound)
{
    ItemValues values;
    for (const auto &[name, raw] : bound) {
        for (const auto &[textName, member] : textValues) {
            if (name == textName)
                values.*member = std::string(raw);
        }
        if (!isNumberValue(name))
            continue;
        const std::optional<int> number = parseInteger(raw);
        // A number that parseInteger rejects makes this whole set of bindings fail, and the
        // candidate is skipped.
        if (!number)
            return std::nullopt;
        for (const auto &[numberName, member] : numberValues) {
            if (name == numberName)
                values.*member = *number;
        }
        // P stands for M - 1: with P bound to 4 and no M, m becomes 5. When M is bound too, M's
        // own value is kept.
        if (name == "P" && !bound.contains("M"))
            values.m = *number + 1;
    }
    return values;
}

// Reads texts as the catalogue items that made them: an action is one item, a condition one or
// more joined. Each part must come back exactly when the catalogue makes it again.
class ItemParser
{
public:
    ItemParser(std::string_view text, std::string_view code, ItemKind kind)
        : m_text(text)
        , m_code(code)
        , m_kind(kind)
    {}

    std::optional<std::vector<ItemPart>> parts()
    {
        // Two empty texts are never read as an item, even if some entry would make them.
        if (m_text.empty() && m_code.empty())
            return std::nullopt;
        if (!partsFrom(0, 0))
            return std::nullopt;
        return m_parts;
    }

private:
    bool partsFrom(size_t textAt, size_t codeAt)
    {
        // What follows a position does not depend on what came before it.
        if (m_failed.contains({textAt, codeAt}))
            return false;
        // Only conditions may join parts, so an action passes empty joins to freeEnds and must
        // match its texts to the end.
        const bool joined = m_kind == ItemKind::Condition;
        const std::string_view textJoinHere = joined ? conditionTextJoin : std::string_view();
        const std::string_view codeJoinHere = joined ? conditionCodeJoin : std::string_view();
        for (const Candidate &candidate : candidates(m_kind)) {
            Bindings bound;
            // This runs once both text and code have matched. The candidate is accepted only if
            // remaking it from the bound values gives exactly these two slices. Then either both
            // texts are used up, or, for a condition, a join follows in each and the rest parses
            // as well. Otherwise the part is popped and the search goes on.
            const auto codeMatched = [&](size_t textEnd, size_t codeEnd) {
                const std::optional<ItemValues> values = valuesOf(bound);
                if (!values)
                    return false;
                const EventItem made = itemTexts(*candidate.entry, *values);
                if (made.text != m_text.substr(textAt, textEnd - textAt) ||
                    made.code != m_code.substr(codeAt, codeEnd - codeAt))
                    return false;
                m_parts.push_back({candidate.entry, *values});
                if (textEnd == m_text.size() && codeEnd == m_code.size())
                    return true;
                if (joined && m_text.substr(textEnd).starts_with(conditionTextJoin) &&
                    m_code.substr(codeEnd).starts_with(conditionCodeJoin) &&
                    partsFrom(textEnd + conditionTextJoin.size(),
                              codeEnd + conditionCodeJoin.size()))
                    return true;
                m_parts.pop_back();
                return false;
            };
            // The code is matched with the bindings the text produced, so a value that appears in
            // both must agree; each text end tried restarts the code match.
            const auto textMatched = [&](size_t textEnd) {
                return matchPieces(
                    candidate.code, m_code, codeAt, codeJoinHere, bound,
                    [&, textEnd](size_t codeEnd) { return codeMatched(textEnd, codeEnd); });
            };
            if (matchPieces(candidate.text, m_text, textAt, textJoinHere, bound, textMatched))
                return true;
        }
        // The memo records start pairs that led nowhere. In a joined condition the same tail can
        // be reached through different splits of earlier parts, and it is then refused at once.
        m_failed.insert({textAt, codeAt});
        return false;
    }

    std::string_view m_text;
    std::string_view m_code;
    ItemKind m_kind;
    std::vector<ItemPart> m_parts;
    std::set<std::pair<size_t, size_t>> m_failed;
};

// The item without its else prefixes, and whether it had them.
struct Unprefixed
{
    std::string_view text;
    std::string_view code;
    bool otherwise = false;
};

// Only actions carry the else prefixes, and only when text and code both start with theirs; a
// condition that begins with the text prefix is read as it stands.
Unprefixed unprefixed(const EventItem &item, ItemKind kind)
{
    const std::string_view text = item.text;
    const std::string_view code = item.code;
    if (kind == ItemKind::Action && text.starts_with(elseTextPrefix) &&
        code.starts_with(elseCodePrefix))
        return {text.substr(elseTextPrefix.size()), code.substr(elseCodePrefix.size()), true};
    return {text, code, false};
}

const CatalogueEntry &primitiveEntry()
{
    // Found once and kept; find_if's result is dereferenced without a check, so the catalogue must
    // hold a DrawingPrimitive entry.
    static const CatalogueEntry &entry =
        *std::find_if(catalogue().begin(), catalogue().end(), [](const CatalogueEntry &e) {
            return e.dialog == ValueDialog::DrawingPrimitive;
        });
    return entry;
}

} // namespace

std::optional<ItemReading> readItem(const EventItem &item, ItemKind kind)
{
    const Unprefixed bare = unprefixed(item, kind);
    // A drawing is read first: its code would also pass for a statement the builder made.
    if (kind == ItemKind::Action) {
        if (const std::optional<Primitive> primitive =
                readPrimitive({std::string(bare.text), std::string(bare.code)})) {
            // A primitive reading keeps the else flag and sets only the primitive among the
            // values, leaving the others at their defaults.
            ItemPart part{&primitiveEntry(), {}};
            part.values.primitive = *primitive;
            return ItemReading{bare.otherwise, {std::move(part)}};
        }
    }
    // Parts are parsed from the prefix-free texts, so the else prefixes never meet a template.
    std::optional<std::vector<ItemPart>> parts = ItemParser(bare.text, bare.code, kind).parts();
    if (!parts)
        return std::nullopt;
    return ItemReading{bare.otherwise, std::move(*parts)};
}

EventItem readingTexts(const ItemReading &reading)
{
    EventItem texts;
    // The else prefixes come first, then the parts with joins between them, the reverse of what
    // readItem stripped and split.
    if (reading.otherwise)
        texts = {std::string(elseTextPrefix), std::string(elseCodePrefix)};
    for (size_t i = 0; i < reading.parts.size(); ++i) {
        const ItemPart &part = reading.parts[i];
        const EventItem made = itemTexts(*part.entry, part.values);
        if (i > 0) {
            texts.text += conditionTextJoin;
            texts.code += conditionCodeJoin;
        }
        texts.text += made.text;
        texts.code += made.code;
    }
    return texts;
}

} // namespace zor
