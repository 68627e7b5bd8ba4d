/*
 * Turns a project into the files of a phone game and writes them into the program folders.
 * convertProject first refuses foreign code unless it is allowed, then builds every text file in
 * memory with generateTexts and gathers the pictures with projectPictures. Either step can throw,
 * and both run before prepareFolders deletes anything, so a failed check leaves the previous
 * output in place. A single SourceMap collects where each event item stands in the shared event
 * lines and how many lines each level class has. It is written out as one more text file.
 */
#include "conversion.h"

#include "base/codepage.h"
#include "base/error.h"
#include "base/filesystem.h"
#include "base/messages.h"
#include "base/pngfile.h"
#include "eventcode.h"
#include "events/foreigncode.h"
#include "gamedata.h"
#include "levelclass.h"
#include "midletfiles.h"
#include "model/keycolour.h"
#include "model/validation.h"
#include "sourcemap.h"
#include "templatecopy.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace zor {
namespace {

// The archive stores the pictures' deflated data without gaining on it: whatever zlib's best
// level saves here is saved in the archive, at little cost for pictures of a phone's size.
constexpr int pictureCompressionLevel = 9;

// What the conversion deletes before writing: the files it writes there.
std::vector<std::pair<fs::path, const char *>> generatedFiles(const ProgramFolders &folders)
{
    // These patterns also match the fixed files (Etap0.java and MultiLineText.java under *.java,
    // logo.png under *.png). prepareFolders therefore removes them, and writeTexts then finds them
    // missing and copies them again.
    return {{folders.sources(), "*.java"},  {folders.resources(), "*.png"},
            {folders.resources(), "*.txt"}, {folders.resources(), "*.mid"},
            {folders.resources(), "*.wav"}, {folders.resources(), "*.mp3"},
            {folders.archives(), "*.jar"},  {folders.archives(), "*.jad"}};
}

// These are the same three sound patterns that generatedFiles clears from the resources folder, so
// a sound removed from the project's res/ does not stay in the game.
const char *const soundPatterns[] = {"*.mid", "*.wav", "*.mp3"};

// Level and k count from 1 while the file names count from 0: level 1, k 2 gives "fon0-1.txt".
std::string mapFileName(int level, int k)
{
    return "fon" + std::to_string(level - 1) + "-" + std::to_string(k - 1) + ".txt";
}

// A file that cannot be deleted stays; the next writes report what matters.
void deleteQuietly(const fs::path &folder, const char *pattern)
{
    for (const fs::path &file : matchFiles(folder, pattern)) {
        // With the error_code overload, remove reports a failure here instead of throwing, and the
        // failure is dropped.
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

void prepareFolders(const ProgramFolders &folders)
{
    // create_directories also creates missing parents, and a folder that already exists is not an
    // error, so only a real failure stops the conversion.
    for (const fs::path &folder :
         {folders.sources(), folders.resources(), folders.archives(), folders.intermediates()}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw Error(folder.string(), 0,
                        message(Msg::CannotCreateFolder, systemErrorText(error)));
    }
    // Deleting happens only after every folder exists, so matchFiles always searches a real
    // folder.
    for (const auto &[folder, pattern] : generatedFiles(folders))
        deleteQuietly(folder, pattern);
}

void writeTexts(const std::vector<OutputFile> &files)
{
    for (const OutputFile &file : files) {
        const fs::path &target = file.path;
        std::error_code error;
        // If the existence check itself fails, exists returns false and the fixed file is written
        // anyway.
        if (file.onlyWhenMissing && fs::exists(target, error))
            continue;
        AtomicFile output(target, Durability::Cached);
        // The shared end is written after the file's own bytes instead of being joined to them, so
        // each level class avoids its own copy of the event code.
        output.write(file.bytes);
        if (file.sharedEnd)
            output.write(*file.sharedEnd);
        output.commit();
    }
}

void copySounds(const Project &project, const ProgramFolders &folders)
{
    // A project that has no folder of its own has no res/ to copy sounds from.
    if (project.projectDir.empty())
        return;
    std::error_code error;
    // Canonicalising res/ lets each sound's resolved parent be compared with it directly. A
    // missing res/ makes canonical fail, and then no sounds are copied.
    const fs::path from = fs::canonical(fs::path(project.projectDir) / "res", error);
    if (error)
        return;
    for (const char *pattern : soundPatterns) {
        for (const fs::path &sound : matchFiles(from, pattern)) {
            // Only the project's own sounds go into the game: not a file that a link in res/
            // leads to elsewhere (a system file), nor anything but a plain file.
            const fs::path real = fs::canonical(sound, error);
            if (error || real.parent_path() != from || !fs::is_regular_file(real, error))
                continue;
            replaceFile(folders.resources() / sound.filename(), readWholeFile(real),
                        Durability::Cached);
        }
    }
}

// Characters of a UTF-8 text, as a compiler of the text in a single-byte code page counts them.
size_t characters(std::string_view text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "aé" is
    // three bytes but counts as two characters.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void addEventSpans(SourceMap &map, const Project &project, const EventCode &code,
                   const SharedLevelCode &shared)
{
    // Bounded by both lists, so an event line without a shared line index adds no spans.
    for (size_t k = 0; k < code.lines.size() && k < shared.eventLineIndexes.size(); ++k) {
        const std::string_view line = code.lines[k];
        const size_t index = shared.eventLineIndexes[k];
        for (const CodeSpan &span : code.spans[k])
            map.addSpan({index, characters(line.substr(0, span.begin)),
                         characters(line.substr(0, span.end)), itemPlaceText(project, span.place)});
        // Loop headers and braces belong to the event as a whole.
        const int event = code.spans[k].front().place.event;
        // Added after the item spans of the line, with columns in characters from 0 to the line's
        // full length.
        map.addSpan({index, 0, characters(line),
                     message(Msg::EventPlace, event, project.events[event].condText)});
    }
}

} // namespace

std::vector<OutputFile> generateTexts(const Project &project, const ProgramFolders &folders)
{
    // The size check of the whole event table comes before any template is read.
    if (const std::string error = eventSizeError(project); !error.empty())
        throw Error(error);
    const fs::path drafts = folders.templates();
    std::vector<OutputFile> files;
    SourceMap map;
    if (project.levelCount > 0) {
        // The level template is read once and used for every level.
        const std::string levelTemplate = readWholeFile(drafts / "Etap1.java");
        const EventCode code = eventCode(project);
        for (size_t k = 0; k < code.lines.size(); ++k) {
            // Each event line is checked against the byte limit before the shared level code is
            // built from the lines. The message names the first event line that is too long.
            if (code.lines[k].size() > maxEventCodeBytes) {
                const int event = code.spans[k].front().place.event;
                throw Error(eventLevelsText(project) + ", " +
                            message(Msg::EventCodeTooLong, event, project.events[event].condText,
                                    code.lines[k].size(), maxEventCodeBytes));
            }
        }
        // The shared event code is built once. Every level's intermediate and final class ends
        // with it through sharedEnd.
        const SharedLevelCode shared = sharedLevelCode(code);
        addEventSpans(map, project, code, shared);
        for (int level = 1; level <= project.levelCount; ++level) {
            // A level gets max(fonCount, placed backgrounds) map files. Files past its placements
            // hold only "\r\n".
            for (int k = 1; k <= mapFileCount(project, level); ++k)
                files.push_back({folders.resources() / mapFileName(level, k),
                                 mapFileLine(project, level, k) + "\r\n", nullptr});
            LevelClass levelFiles = levelClass(project, level, levelTemplate, shared);
            const std::string name = "Etap" + std::to_string(level);
            files.push_back({folders.intermediates() / (name + "_temp.java"),
                             std::move(levelFiles.intermediate), shared.appended});
            // The line count must be taken before final is moved into the output file below. It
            // counts only the class's own text: newlines plus one.
            map.addLevel(level, name + ".java",
                         long(std::count(levelFiles.final.begin(), levelFiles.final.end(), '\n')) +
                             1);
            files.push_back({folders.sources() / (name + ".java"), std::move(levelFiles.final),
                             shared.appendedFinal});
        }
    }
    // The source map is written even for a project without levels, and then it holds no spans.
    files.push_back({folders.intermediates() / sourceMapFileName, map.text(), nullptr});
    // The dialog's checks again: a file may bring what the dialog refuses.
    for (const auto &[field, value] : {std::pair{MidletField::Name, &project.midletName},
                                       std::pair{MidletField::Vendor, &project.midletVendor},
                                       std::pair{MidletField::Version, &project.midletVersion},
                                       std::pair{MidletField::Icon, &project.midletIcon}}) {
        if (const std::optional<std::string> error = midletFieldError(field, *value))
            throw Error(*error);
    }
    // The MIDlet class is built from its template with replacements that depend only on the number
    // of levels.
    const std::vector<Replacement> midlet = midletReplacements(project.levelCount);
    files.push_back({folders.sources() / "szor.java",
                     copyTemplate(readWholeFile(drafts / "szor.java"), midlet), nullptr});
    // A jar manifest is read as UTF-8.
    files.push_back({folders.manifest(),
                     manifestText(cp1251ToUtf8(readWholeFile(folders.manifestTemplate())), project),
                     nullptr});
    // The game's fixed files.
    const std::pair<const char *, fs::path> fixedFiles[] = {
        {"MultiLineText.java", folders.sources() / "MultiLineText.java"},
        {"etap0.java", folders.sources() / "Etap0.java"},
        {"logo.png", folders.resources() / "logo.png"}};
    // The fixed files are copied unchanged from the templates and are marked to be written only
    // where the target is missing.
    for (const auto &[source, target] : fixedFiles)
        files.push_back({target, readWholeFile(drafts / source), nullptr, true});
    return files;
}

std::vector<PictureFile> projectPictures(const Project &project)
{
    std::vector<PictureFile> pictures;
    if (project.levelCount == 0)
        return pictures;
    // One picture would overwrite the other's (or the title picture) in the game.
    if (const auto clash = projectImageNameError(project))
        throw Error(*clash);
    // Each entry points at a Picture inside the project, so the project must outlive the returned
    // list.
    const auto add = [&](ObjectRef object, const std::string &name, const Picture &picture,
                         std::optional<std::uint32_t> key) {
        if (picture.isEmpty())
            throw Error(message(Msg::ObjectWithoutPicture, objectDescription(project, object)));
        pictures.push_back({imageFileName(name), &picture, key});
    };
    // Definitions count from 1, and every active and background definition gets a picture, whether
    // or not it is placed.
    for (int d = 1; d <= project.activeCount; ++d) {
        const Tactive1 &a = project.activeObjects[d];
        add({ObjectKind::Active, d}, a.name, a.sheet, keyColour(a));
    }
    for (int d = 1; d <= project.fonCount; ++d) {
        const Tfon1 &f = project.fonObjects[d];
        add({ObjectKind::Fon, d}, f.name, f.tilesPicture, keyColour(f));
    }
    return pictures;
}

PngOptions pngOptions(const PictureFile &file)
{
    PngOptions options;
    options.transparentColour = file.transparentColour;
    // Every picture uses zlib's best level, pictureCompressionLevel, whatever the picture.
    options.compressionLevel = pictureCompressionLevel;
    return options;
}

void exportPictures(const std::vector<PictureFile> &pictures, const ProgramFolders &folders)
{
    for (const PictureFile &file : pictures)
        replaceFile(folders.resources() / file.path, encodePng(*file.picture, pngOptions(file)),
                    Durability::Cached);
}

void convertProject(const Project &project, const ProgramFolders &folders, ForeignCode foreign)
{
    // When foreign code is refused, a project that has foreign items stops here, before anything
    // is built or written.
    if (foreign == ForeignCode::Refused) {
        if (const std::vector<ForeignItem> items = foreignItems(project); !items.empty())
            throw Error(foreignCodeStopMessage(project, items));
    }
    const std::vector<OutputFile> texts = generateTexts(project, folders);
    const std::vector<PictureFile> pictures = projectPictures(project);
    // Folders are prepared only after all texts and pictures have been built without error,
    // because preparing deletes the old generated files.
    prepareFolders(folders);
    // Pictures go first, then texts, then sounds. The sounds keep their own names in the same
    // resources folder.
    exportPictures(pictures, folders);
    writeTexts(texts);
    copySounds(project, folders);
}

} // namespace zor
