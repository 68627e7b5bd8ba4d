/*
 * Builds the text pieces a MIDlet needs: the code for the MIDlet class's three markers, the jar
 * manifest filled from its template, and the .jad descriptor made from that manifest. manifestText
 * fills the "vs" markers in one byte scan and then runs copyTemplate without replacements to trim
 * leading blanks and blank lines and end lines with CR LF. It drops attributes without a value and
 * wraps long lines into continuation lines. jadText expects such a manifest: it joins the
 * continuation lines again and adds the archive's size and URL.
 */
#include "midletfiles.h"

namespace zor {

// Runs from 0 through levelCount inclusive; levelCount 1 gives pieces for Etap0 and Etap1. Each
// piece is a single Java statement or case label, and the pieces are joined without line breaks.
std::vector<Replacement> midletReplacements(int levelCount)
{
    std::string fields;
    std::string leave;
    std::string enter;
    for (int q = 0; q <= levelCount; ++q) {
        const std::string n = std::to_string(q);
        fields += "private Etap" + n + " etap" + n + "=null;";
        leave += "case " + n + ":etap" + n + ".stop();etap" + n + "=null;break;";
        enter += "case " + n + ":etap" + n + "=new Etap" + n + "(this);etap" + n +
                 ".start();Display.getDisplay(this).setCurrent(etap" + n + ");break;";
    }
    return {{"//vstavka1", fields}, {"//vstavka2", leave}, {"//vstavka3", enter}};
}

namespace {

constexpr std::string_view lineBreak = "\r\n";

// The lines of a text, without their CR LF or LF.
template<typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    // Splits at LF and drops one CR before it. A text ending in LF yields no empty last line, but
    // empty lines inside are visited; "a\r\nb" gives "a" and "b".
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        visit(line);
        start = end + 1;
    }
}

// Only spaces count as blank after the first colon: "MIDlet-Icon: " has no value, "MIDlet-Icon:
// /i.png" has one, and a line without a colon is kept.
bool hasValue(std::string_view line)
{
    const size_t colon = line.find(':');
    return colon == std::string_view::npos ||
           line.find_first_not_of(' ', colon + 1) != std::string_view::npos;
}

// Letters, digits and "-._~" stay as they are; every other byte, each UTF-8 byte included, becomes
// "%" and two uppercase hex digits, so a space gives "%20".
std::string percentEncoded(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(hex[byte >> 4]);
            encoded.push_back(hex[byte & 15]);
        }
    }
    return encoded;
}

// The longest line a jar manifest may hold, in bytes without its line break.
constexpr size_t manifestLineBytes = 72;

// A manifest line of more than 72 bytes goes on in continuation lines, each starting with a
// blank; no UTF-8 character is split.
void appendManifestLine(std::string &manifest, std::string_view line)
{
    // The first piece may hold 72 bytes; each continuation gives one byte to its leading blank,
    // leaving 71.
    size_t room = manifestLineBytes;
    while (line.size() > room) {
        size_t end = room;
        // Moves the cut back over UTF-8 continuation bytes (10xxxxxx), so it falls before a lead
        // byte. A 100-byte ASCII line splits into 72 bytes, then " " plus 28.
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        manifest.append(line.substr(0, end)).append(lineBreak).append(" ");
        line.remove_prefix(end);
        room = manifestLineBytes - 1;
    }
    manifest.append(line).append(lineBreak);
}

} // namespace

// The marker digit minus '1' picks the value; the null slot for "vs3" takes the class name.
// Inserted values are not scanned again.
std::string manifestText(std::string_view manifestTemplate, const Project &project)
{
    const std::string *const values[] = {&project.midletVendor, &project.midletVersion, nullptr,
                                         &project.midletIcon, &project.midletName};
    static const std::string midletClass = "szor";
    std::string filled;
    for (size_t at = 0; at < manifestTemplate.size(); ++at) {
        // When fewer than three bytes remain, `next` is 0, which fails the digit test, so the
        // bytes are copied as they are.
        const char next = at + 2 < manifestTemplate.size() ? manifestTemplate[at + 2] : 0;
        if (manifestTemplate.substr(at, 2) == "vs" && next >= '1' && next <= '5') {
            const std::string *value = values[next - '1'];
            filled.append(value ? *value : midletClass);
            // Together with the loop's own step, this skips all three bytes of the marker.
            at += 2;
        } else {
            filled.push_back(manifestTemplate[at]);
        }
    }
    std::string manifest;
    // With no replacements, copyTemplate only drops blanks at line starts and blank lines, and
    // ends each line with CR LF.
    forEachLine(copyTemplate(filled, {}), [&](std::string_view line) {
        if (hasValue(line))
            appendManifestLine(manifest, line);
    });
    return manifest;
}

std::string jadText(std::string_view manifest, const std::string &archiveFileName,
                    std::uintmax_t archiveSize)
{
    // A descriptor has no continuation lines: the manifest's are joined again.
    std::vector<std::string> lines;
    forEachLine(manifest, [&](std::string_view line) {
        // A blank at the start marks a continuation; a leading blank with no line before it is
        // kept as a line of its own.
        if (line.starts_with(' ') && !lines.empty())
            lines.back().append(line.substr(1));
        else
            lines.emplace_back(line);
    });
    std::string jad;
    for (const std::string &line : lines) {
        if (!line.empty() && !line.starts_with("Manifest-Version:"))
            jad.append(line).append(lineBreak);
    }
    // Size and URL always come last, after the manifest's attributes.
    jad.append("MIDlet-Jar-Size: ").append(std::to_string(archiveSize)).append(lineBreak);
    jad.append("MIDlet-Jar-URL: ").append(percentEncoded(archiveFileName)).append(lineBreak);
    return jad;
}

} // namespace zor
