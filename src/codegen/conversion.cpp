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
#include "templatecopy.h"

namespace fs = std::filesystem;

namespace zor {
namespace {

// The archive stores the pictures' deflated data without gaining on it: whatever zlib's best
// level saves here is saved in the archive, at little cost for pictures of a phone's size.
constexpr int pictureCompressionLevel = 9;

// What the conversion deletes before writing: the files it writes there.
std::vector<std::pair<fs::path, const char *>> generatedFiles(const ProgramFolders &folders)
{
    return {{folders.sources(), "*.java"},  {folders.resources(), "*.png"},
            {folders.resources(), "*.txt"}, {folders.resources(), "*.mid"},
            {folders.resources(), "*.wav"}, {folders.resources(), "*.mp3"},
            {folders.archives(), "*.jar"},  {folders.archives(), "*.jad"}};
}

const char *const soundPatterns[] = {"*.mid", "*.wav", "*.mp3"};

std::string mapFileName(int level, int k)
{
    return "fon" + std::to_string(level - 1) + "-" + std::to_string(k - 1) + ".txt";
}

// A file that cannot be deleted stays; the next writes report what matters.
void deleteQuietly(const fs::path &folder, const char *pattern)
{
    for (const fs::path &file : matchFiles(folder, pattern)) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

void prepareFolders(const ProgramFolders &folders)
{
    for (const fs::path &folder :
         {folders.sources(), folders.resources(), folders.archives(), folders.intermediates()}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw Error(folder.string(), 0, message(Msg::CannotCreateFolder, error.message()));
    }
    for (const auto &[folder, pattern] : generatedFiles(folders))
        deleteQuietly(folder, pattern);
}

void writeTexts(const std::vector<OutputFile> &files)
{
    for (const OutputFile &file : files) {
        const fs::path &target = file.path;
        std::error_code error;
        if (file.onlyWhenMissing && fs::exists(target, error))
            continue;
        AtomicFile output(target, Durability::Cached);
        output.write(file.bytes);
        if (file.sharedEnd)
            output.write(*file.sharedEnd);
        output.commit();
    }
}

void copySounds(const Project &project, const ProgramFolders &folders)
{
    if (project.projectDir.empty())
        return;
    const fs::path from = fs::path(project.projectDir) / "res";
    for (const char *pattern : soundPatterns) {
        for (const fs::path &sound : matchFiles(from, pattern))
            replaceFile(folders.resources() / sound.filename(), readWholeFile(sound),
                        Durability::Cached);
    }
}

} // namespace

std::vector<OutputFile> generateTexts(const Project &project, const ProgramFolders &folders)
{
    const fs::path drafts = folders.templates();
    std::vector<OutputFile> files;
    if (project.levelCount > 0) {
        const std::string levelTemplate = readWholeFile(drafts / "Etap1.java");
        const SharedLevelCode shared = sharedLevelCode(eventCode(project));
        for (int level = 1; level <= project.levelCount; ++level) {
            for (int k = 1; k <= mapFileCount(project, level); ++k)
                files.push_back({folders.resources() / mapFileName(level, k),
                                 mapFileLine(project, level, k) + "\r\n", nullptr});
            LevelClass levelFiles = levelClass(project, level, levelTemplate, shared);
            const std::string name = "Etap" + std::to_string(level);
            files.push_back({folders.intermediates() / (name + "_temp.java"),
                             std::move(levelFiles.intermediate), shared.appended});
            files.push_back({folders.sources() / (name + ".java"), std::move(levelFiles.final),
                             shared.appendedFinal});
        }
    }
    // The dialog's checks again: a file may bring what the dialog refuses.
    for (const auto &[field, value] : {std::pair{MidletField::Name, &project.midletName},
                                       std::pair{MidletField::Vendor, &project.midletVendor},
                                       std::pair{MidletField::Version, &project.midletVersion},
                                       std::pair{MidletField::Icon, &project.midletIcon}}) {
        if (const std::optional<std::string> error = midletFieldError(field, *value))
            throw Error(*error);
    }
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
    const auto add = [&](ObjectRef object, const std::string &name, const Picture &picture,
                         std::optional<std::uint32_t> key) {
        if (picture.isEmpty())
            throw Error(message(Msg::ObjectWithoutPicture, objectDescription(project, object)));
        pictures.push_back({imageFileName(name), &picture, key});
    };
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
    if (foreign == ForeignCode::Refused) {
        if (const std::vector<ForeignItem> items = foreignItems(project); !items.empty())
            throw Error(foreignCodeStopMessage(project, items));
    }
    const std::vector<OutputFile> texts = generateTexts(project, folders);
    const std::vector<PictureFile> pictures = projectPictures(project);
    prepareFolders(folders);
    exportPictures(pictures, folders);
    writeTexts(texts);
    copySounds(project, folders);
}

} // namespace zor
