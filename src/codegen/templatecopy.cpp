/*
 * Copies a template line by line: blanks (bytes up to 32) at each line start and whole blank lines
 * are dropped, the replacements are applied to each line in turn, and every output line ends with
 * CR LF. ByteSet notes the bytes of the current line so that a marker whose first or last byte is
 * missing is skipped without a search, and replaceAll does the replacing through a reused scratch
 * buffer. readWholeFile reads a regular file in full, sized by fstat.
 */
#include "templatecopy.h"

#include "base/error.h"
#include "base/messages.h"

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zor {
namespace {

bool isBlank(char c)
{
    // Every control byte and the space count; bytes from 128 up, read unsigned, do not.
    return static_cast<unsigned char>(c) <= 32;
}

// Replaces every occurrence of `marker` in `line`, scanning left to right and never looking
// again at inserted text.
// Where the line that starts at `from` ends: at the first CR or LF, or at the end.
size_t lineEnd(std::string_view text, size_t from)
{
    size_t end = text.find('\n', from);
    if (end == std::string_view::npos)
        end = text.size();
    // The CR search stops before the LF, so "ab\r\ncd" ends at 2, and a lone CR also ends a line.
    const size_t carriageReturn = text.substr(0, end).find('\r', from);
    return std::min(end, carriageReturn);
}

// The bytes that occur in a line: most markers can be ruled out without a search.
class ByteSet
{
public:
    void assign(std::string_view text)
    {
        m_bits.reset();
        for (unsigned char c : text)
            m_bits.set(c);
    }
    bool mayHold(std::string_view marker) const
    {
        // A marker can pass this test without being in the line, but one that is in the line
        // always passes; an empty marker always passes.
        return marker.empty() || (m_bits.test(static_cast<unsigned char>(marker.front())) &&
                                  m_bits.test(static_cast<unsigned char>(marker.back())));
    }

private:
    std::bitset<256> m_bits;
};

// Returns whether the line changed.
bool replaceAll(std::string &line, std::string_view marker, std::string_view text,
                std::string &scratch)
{
    // The search resumes after each match, so inserted text is never searched and matches do not
    // overlap: marker "aa" in "aaa" is replaced once.
    size_t found = line.find(marker);
    if (found == std::string::npos)
        return false;
    scratch.clear();
    size_t from = 0;
    do {
        scratch.append(line, from, found - from);
        scratch.append(text);
        from = found + marker.size();
        found = line.find(marker, from);
    } while (found != std::string::npos);
    scratch.append(line, from);
    // Swapping keeps both buffers' storage for the next lines.
    line.swap(scratch);
    return true;
}

} // namespace

void copyTemplate(std::string_view source, std::span<const Replacement> replacements,
                  std::string &output)
{
    // Output is appended to, never cleared.
    output.reserve(output.size() + source.size());
    std::string line;
    std::string scratch;
    ByteSet present;
    size_t position = 0;
    while (true) {
        // Skips the CR and LF left by the previous line as well, so blank lines and indentation
        // vanish; trailing blanks stay.
        while (position < source.size() && isBlank(source[position]))
            ++position;
        if (position == source.size())
            return;
        const size_t end = lineEnd(source, position);
        const std::string_view original = source.substr(position, end - position);
        position = end;
        if (replacements.empty()) {
            output.append(original);
        } else {
            line.assign(original);
            present.assign(line);
            // Replacements run in the given order, so a later marker can match text inserted by an
            // earlier one; the byte set is rebuilt after each change.
            for (const Replacement &replacement : replacements) {
                if (present.mayHold(replacement.marker) &&
                    replaceAll(line, replacement.marker, replacement.text, scratch))
                    present.assign(line);
            }
            output.append(line);
        }
        // Every line, the last included, ends with CR LF, whatever the source's line ends were.
        output.append("\r\n");
    }
}

std::string copyTemplate(std::string_view source, std::span<const Replacement> replacements)
{
    std::string output;
    copyTemplate(source, replacements, output);
    return output;
}

std::string readWholeFile(const std::filesystem::path &file)
{
    const auto fail = [&](const std::string &reason) { return Error(file.string(), 0, reason); };
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw fail(message(Msg::CannotReadFile, systemErrorText(errno)));
    std::string bytes;
    struct stat status
    {};
    // Only regular files are read, since their st_size gives the byte count.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw fail(message(Msg::NotAPlainFile));
    }
    bytes.resize(size_t(status.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(descriptor, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 bytes before st_size is reached means the file shrank. A file that grew has
        // only its first st_size bytes read.
        if (got <= 0) {
            const std::string reason =
                message(Msg::CannotReadFile,
                        got < 0 ? systemErrorText(errno) : message(Msg::FileShrankWhileRead));
            close(descriptor);
            throw fail(reason);
        }
        done += size_t(got);
    }
    close(descriptor);
    return bytes;
}

} // namespace zor
