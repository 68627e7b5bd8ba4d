/*
 * Converts text between code page 1251 and UTF-8 through iconv, turning each sequence that cannot
 * be converted into one "?". Text that is all ASCII is returned as a copy without touching iconv.
 * Each direction keeps one thread_local converter, opened on its first use in each thread and
 * reset before every conversion. The search for a character outside 1251 converts one UTF-8
 * sequence at a time and takes a lone "?" as the sign of failure.
 */
#include "codepage.h"

#include "error.h"
#include "messages.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace zor {
namespace {

// Owns one iconv descriptor; copying is deleted so that only one object closes it.
class Converter
{
public:
    Converter(const char *to, const char *from)
        : m_descriptor(iconv_open(to, from))
    {
        // iconv_open's interface reports a failure as the integer -1 cast to its handle.
        if (m_descriptor == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
            throw Error(message(Msg::CannotConvertText, from, to));
    }
    ~Converter() { iconv_close(m_descriptor); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts `input`; a sequence that cannot be converted becomes one "?" and the
    // conversion goes on after it (after `skipLength` bytes).
    template<typename SkipLength>
    std::string convert(std::string_view input, SkipLength skipLength)
    {
        std::string output;
        // A first guess at the output size; the E2BIG branch grows it when it is too small.
        output.resize(input.size() * 2 + 8);
        char *in = const_cast<char *>(input.data());
        size_t inLeft = input.size();
        char *out = output.data();
        size_t outLeft = output.size();
        // Resets the shift state so that a conversion cut off earlier leaves nothing behind.
        iconv(m_descriptor, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            // Any return other than the error value means all input was consumed.
            if (iconv(m_descriptor, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                const size_t used = out - output.data();
                // Doubles the buffer, keeping the written offset, because resizing may move the
                // data.
                output.resize(output.size() * 2);
                out = output.data() + used;
                outLeft = output.size() - used;
                continue;
            }
            // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
            const size_t skip = std::min(inLeft, skipLength(static_cast<unsigned char>(*in)));
            in += skip;
            inLeft -= skip;
            // The "?" needs one byte of room.
            if (outLeft == 0) {
                const size_t used = out - output.data();
                output.resize(output.size() * 2);
                out = output.data() + used;
                outLeft = output.size() - used;
            }
            *out++ = '?';
            --outLeft;
        }
        output.resize(out - output.data());
        return output;
    }

private:
    iconv_t m_descriptor;
};

bool isAscii(std::string_view text)
{
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// 0xC0–0xDF gives 2, 0xE0–0xEF gives 3, 0xF0–0xF7 gives 4; continuation bytes and 0xF8 and above
// count as 1, so a bad byte is skipped alone.
size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The first UTF-8 sequence of `text`: its lead byte's length, cut to what is there.
std::string_view firstSequence(std::string_view text)
{
    return text.substr(
        0, std::min(text.size(), utf8SequenceLength(static_cast<unsigned char>(text[0]))));
}

} // namespace

std::string cp1251ToUtf8(std::string_view cp1251)
{
    if (isAscii(cp1251))
        return std::string(cp1251);
    thread_local Converter converter("UTF-8", "CP1251");
    // The one byte code page 1251 leaves undefined (0x98) becomes "?".
    return converter.convert(cp1251, [](unsigned char) { return size_t(1); });
}

std::string utf8ToCp1251(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    thread_local Converter converter("CP1251", "UTF-8");
    return converter.convert(utf8, utf8SequenceLength);
}

std::optional<std::string> firstCharacterOutside1251(std::string_view utf8)
{
    while (!utf8.empty()) {
        const std::string_view character = firstSequence(utf8);
        // Single ASCII bytes fit code page 1251 and are not converted, so a literal "?" is never
        // mistaken for a failure.
        if (character.size() > 1 || static_cast<unsigned char>(character[0]) >= 0x80) {
            if (utf8ToCp1251(character) == "?")
                return std::string(character);
        }
        utf8.remove_prefix(character.size());
    }
    return std::nullopt;
}

} // namespace zor
