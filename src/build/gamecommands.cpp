#include "gamecommands.h"

#include "quietfiles.h"

#include "base/error.h"
#include "base/messages.h"

#include <QProcess>

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace fs = std::filesystem;

namespace zor {
namespace {

// The files that conversions and builds write, by folder relative to the program folder.
struct Written
{
    const char *folder;
    const char *pattern;
};

const Written writtenFiles[] = {
    {"System/src", "*.java"},
    {"System/res", "*.png"},
    {"System/res", "*.txt"},
    {"System/res", "*.mid"},
    {"System/res", "*.wav"},
    {"System/res", "*.mp3"},
    {"System/draft", "Etap*_temp.java"},
    {".", "MANIFEST.MF"},
    {"System/bin", "*.jar"},
    {"System/bin", "*.jad"},
};

// The folders whose whole contents the build writes.
const char *const buildFolders[] = {"System/tmpclasses", "System/classes", "System/archive"};

int statusOf(int waitStatus)
{
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

} // namespace

bool runGame(const BuildPaths &paths)
{
    if (!fs::is_regular_file(paths.archive()))
        return false;
    QProcess emulator;
    emulator.setProgram(QString::fromStdString(paths.emulator().string()));
    emulator.setArguments({QString::fromStdString(paths.archive().string())});
    emulator.setWorkingDirectory(QString::fromStdString(paths.programFolder().string()));
    if (!emulator.startDetached())
        throw Error(paths.emulator().string(), 0,
                    message(Msg::CannotStartEmulator, emulator.errorString().toStdString()));
    return true;
}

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
    posix_spawn_file_actions_addchdir_np(&actions, paths.programFolder().c_str());
    pid_t child = 0;
    const int error = posix_spawn(&child, emulator.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Error(emulator, 0, message(Msg::CannotStartEmulator, std::strerror(error)));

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

void cleanProgramFolder(const fs::path &programFolder)
{
    for (const char *folder : buildFolders)
        emptyFolderQuietly(programFolder / folder);
    for (const Written &written : writtenFiles)
        deleteFilesQuietly(programFolder / written.folder, written.pattern);
}

} // namespace zor
