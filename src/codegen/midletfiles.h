#pragma once

#include "model/project.h"
#include "templatecopy.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// The three texts of the MIDlet class, one piece per level 0..`levelCount` each, for the
// markers "//vstavka1" (fields), "//vstavka2" (leaving a level), "//vstavka3" (entering one).
std::vector<Replacement> midletReplacements(int levelCount);

// The classes of a game that the game itself finds by name, as a ProGuard class name filter:
// every level class EtapN (the MIDlet looks a level up by its name, and a level reads its
// number from its class name), but not their inner classes. Shrinking must keep their names.
inline constexpr const char *levelClassNames = "!Etap*$*,Etap*";

// The filled manifest (UTF-8, lines ending CR LF) from its template: the markers "vs1" vendor,
// "vs2" version, "vs3" MIDlet class ("szor"), "vs4" icon and "vs5" MIDlet name are replaced in
// one pass, so a value that holds a marker is written as typed. Template lines lose their
// leading blanks, and an attribute left without a value (an icon the project does not name)
// is left out. A line longer than the 72 bytes a jar manifest allows goes on in continuation
// lines, each starting with a blank.
std::string manifestText(std::string_view manifestTemplate, const Project &project);

// The application descriptor (NAME.jad) of an archive: the manifest's attributes (their
// continuation lines joined) but its version line, then MIDlet-Jar-Size and MIDlet-Jar-URL (the
// archive's file name, percent-encoded where a URL needs it). Lines end CR LF.
std::string jadText(std::string_view manifest, const std::string &archiveFileName,
                    std::uintmax_t archiveSize);

} // namespace zor
