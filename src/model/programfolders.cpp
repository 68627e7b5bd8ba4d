/*
 * Decides where the program reads fixed data and where it writes, and readies the written side for
 * a run. locateProgramFolders picks the pair: an explicit root; otherwise the installed share
 * folder beside the executable, with a per-user folder under the XDG data home, but only when the
 * executable's own folder lacks the data marker and the share folder has it; otherwise the
 * executable's folder. ProgramFolders derives each fixed path from one of its two roots.
 * prepareProgramFolders rejects unusable paths, creates the user's System folder and, when the
 * roots differ, copies the samples.
 */
#include "programfolders.h"

#include "base/error.h"
#include "base/messages.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zor {
namespace {

const fs::path systemFolder = "System";

// The marker of a folder that holds the program's data.
bool holdsProgramData(const fs::path &folder)
{
    // A filesystem error counts as no marker instead of throwing.
    std::error_code ignored;
    return fs::is_directory(folder / systemFolder / "draft", ignored);
}

fs::path homeFolder()
{
    // An empty HOME is treated like an unset one; then the password database is asked, and "/" is
    // used when it gives no home folder.
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    const passwd *user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/";
}

// $XDG_DATA_HOME, or ~/.local/share when it is unset or relative.
fs::path userDataFolder()
{
    if (const char *data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data;
    return homeFolder() / ".local" / "share";
}

void refuseUnusablePath(const fs::path &folder)
{
    // The absolute form is checked, so the current directory's part of a relative folder is judged
    // too.
    const std::string path = fs::absolute(folder).string();
    if (path.find(':') != std::string::npos)
        throw Error(path, 0, message(Msg::ProgramFolderHasColon));
    if (path.find_first_of("\r\n") != std::string::npos)
        throw Error(path, 0, message(Msg::ProgramFolderHasLineBreak));
}

// Copies a sample folder of the data folder into the user folder unless it is there already,
// so a sample the user deleted stays deleted.
void copySamples(const ProgramFolders &folders, const char *name)
{
    const fs::path target = folders.user / name;
    std::error_code error;
    // An existing target, even a plain file, or a missing sample folder in the data folder leaves
    // everything as it is; a failed check counts as absent.
    if (fs::exists(target, error) || !fs::is_directory(folders.data / name, error))
        return;
    // Only a failure of the copy itself is reported.
    fs::copy(folders.data / name, target, fs::copy_options::recursive, error);
    if (error)
        throw Error(target.string(), 0,
                    message(Msg::CannotPrepareUserFolder, systemErrorText(error)));
}

} // namespace

// data is declared before user, so it is initialised first and copies the path before user moves
// it.
ProgramFolders::ProgramFolders(fs::path folder)
    : data(folder)
    , user(std::move(folder))
{}

ProgramFolders::ProgramFolders(fs::path data, fs::path user)
    : data(std::move(data))
    , user(std::move(user))
{}

fs::path ProgramFolders::templates() const
{
    return data / systemFolder / "draft";
}

fs::path ProgramFolders::manifestTemplate() const
{
    return data / systemFolder / "MANIFEST.MF";
}

fs::path ProgramFolders::helpPage() const
{
    return data / systemFolder / "zor-studio.html";
}

fs::path ProgramFolders::toolFolder(const std::string &setting) const
{
    return data / setting;
}

fs::path ProgramFolders::sources() const
{
    return user / systemFolder / "src";
}

fs::path ProgramFolders::resources() const
{
    return user / systemFolder / "res";
}

fs::path ProgramFolders::intermediates() const
{
    return user / systemFolder / "draft";
}

fs::path ProgramFolders::compiled() const
{
    return user / systemFolder / "tmpclasses";
}

fs::path ProgramFolders::preverified() const
{
    return user / systemFolder / "classes";
}

fs::path ProgramFolders::staging() const
{
    return user / systemFolder / "archive";
}

fs::path ProgramFolders::archives() const
{
    return user / systemFolder / "bin";
}

fs::path ProgramFolders::manifest() const
{
    return user / "MANIFEST.MF";
}

fs::path ProgramFolders::projects() const
{
    return user / "projects";
}

fs::path ProgramFolders::images() const
{
    return user / "images";
}

ProgramFolders locateProgramFolders(const fs::path &executableFolder,
                                    const std::optional<fs::path> &root)
{
    if (root)
        return ProgramFolders(*root);
    // An executable in /usr/bin gives /usr/share/zor-studio.
    const fs::path installed = executableFolder.parent_path() / "share" / "zor-studio";
    if (!holdsProgramData(executableFolder) && holdsProgramData(installed))
        return ProgramFolders(installed.lexically_normal(), userDataFolder() / "zor-studio");
    return ProgramFolders(executableFolder);
}

void prepareProgramFolders(const ProgramFolders &folders)
{
    refuseUnusablePath(folders.data);
    refuseUnusablePath(folders.user);
    std::error_code error;
    // Also creates the user folder itself; folders that already exist are no error.
    fs::create_directories(folders.user / systemFolder, error);
    if (error)
        throw Error(folders.user.string(), 0,
                    message(Msg::CannotPrepareUserFolder, systemErrorText(error)));
    // When one folder serves both, the samples are already in place.
    if (folders.user == folders.data)
        return;
    copySamples(folders, "projects");
    copySamples(folders, "images");
}

} // namespace zor
