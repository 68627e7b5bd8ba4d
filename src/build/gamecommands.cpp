#include "gamecommands.h"

#include "quietfiles.h"

#include "base/error.h"
#include "base/messages.h"
#include "codegen/sourcemap.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace fs = std::filesystem;

namespace zor {
namespace {

int statusOf(int waitStatus)
{
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

std::optional<int> startGame(const BuildPaths &paths, std::chrono::milliseconds patience)
{
    if (!fs::is_regular_file(paths.archive()))
        throw Error(paths.archive().string(), 0, message(Msg::NoArchiveToRun));
    const std::string emulator = paths.emulator().string();
    const std::string archive = paths.archive().string();
    char *const arguments[] = {const_cast<char *>(emulator.c_str()),
                               const_cast<char *>(archive.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, paths.folders().user.c_str());
    pid_t child = 0;
    const int error = posix_spawn(&child, emulator.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Error(emulator, 0, message(Msg::CannotStartEmulator, systemErrorText(error)));

    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int waitStatus = 0;
        if (waitpid(child, &waitStatus, WNOHANG) == child)
            return statusOf(waitStatus);
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void cleanProgramFolder(const ProgramFolders &folders)
{
    for (const fs::path &folder : {folders.compiled(), folders.preverified(), folders.staging()})
        emptyFolderQuietly(folder);
    const std::pair<fs::path, const char *> writtenFiles[] = {
        {folders.sources(), "*.java"},
        {folders.resources(), "*.png"},
        {folders.resources(), "*.txt"},
        {folders.resources(), "*.mid"},
        {folders.resources(), "*.wav"},
        {folders.resources(), "*.mp3"},
        {folders.intermediates(), "Etap*_temp.java"},
        {folders.intermediates(), sourceMapFileName},
        {folders.manifest().parent_path(), "MANIFEST.MF"},
        {folders.archives(), "*.jar"},
        {folders.archives(), "*.jad"},
    };
    for (const auto &[folder, pattern] : writtenFiles)
        deleteFilesQuietly(folder, pattern);
}

} // namespace zor
