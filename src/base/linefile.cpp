#include "linefile.h"

#include "codepage.h"
#include "error.h"
#include "filelimits.h"
#include "messages.h"
#include "numbers.h"
#include "printable.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zor {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

constexpr size_t writeChunk = 1 << 20;
constexpr size_t readChunk = 256 << 10;
// Plain number lines are parsed while this many bytes follow a line's start, and their line
// feeds are found in blocks of `feedBlock` bytes.
constexpr ptrdiff_t lookAhead = 16;
constexpr ptrdiff_t feedBlock = 64;

} // namespace

std::string quotedLine(std::string_view cp1251)
{
    constexpr size_t shown = 40;
    const std::string text = printable(cp1251ToUtf8(cp1251.substr(0, shown)));
    return "\"" + text + (cp1251.size() > shown ? "...\"" : "\"");
}

LineReader::LineReader(const std::filesystem::path &path)
    : m_fileName(path.string())
{
    m_descriptor = openPlainFile(path);
    struct stat status
    {};
    fstat(m_descriptor, &status);
    m_unreadInFile = static_cast<unsigned long long>(status.st_size);
    posix_fadvise(m_descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
}

LineReader::~LineReader()
{
    close(m_descriptor);
}

bool LineReader::available(size_t bytes)
{
    if (m_end - m_position >= bytes)
        return true;
    if (m_fileEnded)
        return false;
    // The unread rest moves to the front; the buffer keeps its size, so that growing it back
    // does not fill it with zeros again for every chunk.
    std::memmove(m_buffer.data(), m_buffer.data() + m_position, m_end - m_position);
    m_end -= m_position;
    m_position = 0;
    // Room for the next chunk, or for the rest of a smaller file and one byte to see its end.
    const size_t room = bytes + size_t(std::min<unsigned long long>(readChunk, m_unreadInFile + 1));
    if (m_buffer.size() < room)
        m_buffer.resize(room);
    while (m_end < bytes) {
        const ssize_t got = read(m_descriptor, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(message(Msg::CannotReadFile, systemErrorText(errno)));
        }
        if (got == 0) {
            m_fileEnded = true;
            break;
        }
        m_end += size_t(got);
        m_unreadInFile -= std::min(m_unreadInFile, static_cast<unsigned long long>(got));
    }
    return m_end >= bytes;
}

void LineReader::fail(const std::string &message) const
{
    throw Error(m_fileName, int(m_lineNumber), message);
}

std::string_view LineReader::nextRaw(std::string_view what)
{
    if (atEnd()) {
        ++m_lineNumber;
        fail(message(Msg::FileEndsEarly, what));
    }
    // A line end must come within the longest line and its CR, so that a file without line
    // ends is refused after reading that far.
    constexpr size_t longestSearch = maxLineLength + 2;
    const char *newline = nullptr;
    size_t searched = 0;
    for (;;) {
        const char *unread = m_buffer.data() + m_position;
        newline = static_cast<const char *>(
            memchr(unread + searched, '\n', m_end - m_position - searched));
        searched = m_end - m_position;
        if (newline || searched >= longestSearch || !available(searched + 1))
            break;
    }
    const char *start = m_buffer.data() + m_position;
    size_t length = newline ? size_t(newline - start) : m_end - m_position;
    ++m_lineNumber;
    if (length > maxLineLength + 1 || (length == maxLineLength + 1 && start[maxLineLength] != '\r'))
        fail(message(Msg::LineTooLong, maxLineLength));
    m_position += newline ? length + 1 : length;
    if (length > 0 && start[length - 1] == '\r')
        --length;
    return std::string_view(start, length);
}

std::string LineReader::nextText(std::string_view what)
{
    return cp1251ToUtf8(nextRaw(what));
}

int LineReader::nextInt(std::string_view what)
{
    const std::string_view line = nextRaw(what);
    std::string_view digits = trimmed(line);
    if (digits.size() > 1 && digits[0] == '+' && digits[1] >= '0' && digits[1] <= '9')
        digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        fail(message(Msg::ExpectedWholeNumber, what, quotedLine(line)));
    return value;
}

namespace {

// The number of leading decimal digits among the eight bytes of `chunk` (little-endian: the
// first character in the lowest byte). Borrows and carries only run towards later bytes, so
// the first non-digit is found exactly.
int leadingDigits(std::uint64_t chunk)
{
    const std::uint64_t nonDigit =
        ((chunk - 0x3030303030303030ULL) | (chunk + 0x4646464646464646ULL)) & 0x8080808080808080ULL;
    return nonDigit == 0 ? 8 : __builtin_ctzll(nonDigit) / 8;
}

// The value of the first `digits` (1..8) characters of `chunk`, eight digits at a time.
std::uint32_t digitsValue(std::uint64_t chunk, int digits)
{
    std::uint64_t v = (chunk - 0x3030303030303030ULL) << (8 * (8 - digits));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFULL;
    return std::uint32_t(v);
}

// Reads the value of the plain number line from `p` to the line feed at `feed`: an optional
// minus, one to eight digits and an optional CR. False for any other line.
[[gnu::always_inline]] inline bool plainLineValue(const char *p, const char *feed, int &value)
{
    const char *end = feed - (feed > p && feed[-1] == '\r');
    const bool negative = *p == '-';
    const char *digits = p + negative;
    const ptrdiff_t length = end - digits;
    if (length < 1 || length > 8)
        return false;
    std::uint64_t chunk;
    std::memcpy(&chunk, digits, sizeof chunk);
    if (leadingDigits(chunk) < length)
        return false;
    const int magnitude = int(digitsValue(chunk, int(length)));
    value = negative ? -magnitude : magnitude;
    return true;
}

// The first line feed among the 16 bytes at `p`, which hold any plain number line whole, or
// null. A borrow only runs past a line feed, so the lowest mark is exact.
const char *firstFeed(const char *p)
{
    for (int word = 0; word < 2; ++word) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p + 8 * word, sizeof chunk);
        const std::uint64_t x = chunk ^ 0x0A0A0A0A0A0A0A0AULL;
        const std::uint64_t feeds = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
        if (feeds != 0)
            return p + 8 * word + __builtin_ctzll(feeds) / 8;
    }
    return nullptr;
}

#if defined(__SSE2__)
// Bit k is set where byte k of the `feedBlock` bytes at `p` is a line feed.
std::uint64_t lineFeeds(const char *p)
{
    const __m128i feed = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * part));
        const auto marks = std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, feed)));
        bits |= std::uint64_t(marks) << (16 * part);
    }
    return bits;
}
#endif

} // namespace

void LineReader::nextInts(int *values, size_t count, std::string_view what)
{
    // Plain lines (an optional minus, up to eight digits, an optional CR) are parsed eight bytes
    // at a time, as long as the buffer holds a whole such line and the bytes after its digits;
    // anything else takes the careful way, which also words the errors.
    size_t i = 0;
    while (i < count) {
        available(size_t(lookAhead + feedBlock));
        const char *p = m_buffer.data() + m_position;
        const char *const end = m_buffer.data() + m_end;
        if (end - p < lookAhead) {
            values[i++] = nextInt(what);
            continue;
        }
        const size_t start = i;
#if defined(__SSE2__)
        // Where the line feeds are is found for a block at a time, so that the next line's
        // start never waits for this line's digits.
        bool plain = true;
        for (const char *block = p; plain && i < count && end - block >= lookAhead + feedBlock;
             block += feedBlock) {
            for (std::uint64_t feeds = lineFeeds(block); feeds != 0 && i < count;
                 feeds &= feeds - 1) {
                const char *feed = block + __builtin_ctzll(feeds);
                plain = plainLineValue(p, feed, values[i]);
                if (!plain)
                    break;
                ++i;
                p = feed + 1;
            }
        }
#endif
        while (i < count && end - p >= lookAhead) {
            const char *feed = firstFeed(p);
            if (!feed || !plainLineValue(p, feed, values[i]))
                break;
            ++i;
            p = feed + 1;
        }
        m_position = size_t(p - m_buffer.data());
        m_lineNumber += long(i - start);
        if (i == start)
            values[i++] = nextInt(what);
    }
}

double LineReader::nextDecimal(std::string_view what)
{
    const std::string_view line = nextRaw(what);
    double value = 0;
    if (!parseDecimal(line, value))
        fail(message(Msg::ExpectedNumber, what, quotedLine(line)));
    return value;
}

void LineReader::expectNumberLines(unsigned long long count, std::string_view what)
{
    // A number takes at least one digit and a line end, but the last line may lack its end.
    const unsigned long long unread = m_unreadInFile + (m_end - m_position);
    if (count > 0 && unread < 2 * count - 1)
        throw Error(m_fileName, int(m_lineNumber + 1), message(Msg::FileTooShortFor, count, what));
}

LineWriter::LineWriter(const std::filesystem::path &path)
    : m_file(path)
{
    m_buffer.reserve(writeChunk + 4096);
}

void LineWriter::flushIfFull()
{
    if (m_buffer.size() >= writeChunk) {
        m_file.write(m_buffer);
        m_buffer.clear();
    }
}

void LineWriter::writeRaw(std::string_view cp1251)
{
    m_buffer.append(cp1251);
    m_buffer.append("\r\n");
    flushIfFull();
}

void LineWriter::writeText(std::string_view utf8)
{
    writeRaw(utf8ToCp1251(utf8));
}

void LineWriter::writeInt(long long value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    m_buffer.append(digits, result.ptr);
    m_buffer.append("\r\n");
    flushIfFull();
}

void LineWriter::commit()
{
    m_file.write(m_buffer);
    m_buffer.clear();
    m_file.commit();
}

} // namespace zor
