#include "warmemulator.h"

#include "base/error.h"
#include "base/messages.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace fs = std::filesystem;

namespace zor {

WarmEmulator::~WarmEmulator()
{
    // The emulator goes on showing its game; it only stops listening.
    if (m_input >= 0)
        close(m_input);
}

bool WarmEmulator::isRunning()
{
    if (m_child <= 0)
        return false;
    if (waitpid(m_child, nullptr, WNOHANG) != 0) {
        forget();
        return false;
    }
    return true;
}

void WarmEmulator::forget()
{
    if (m_input >= 0)
        close(m_input);
    m_input = -1;
    m_child = 0;
}

bool WarmEmulator::run(const BuildPaths &paths)
{
    if (!fs::is_regular_file(paths.archive()))
        return false;
    const std::string archive = fs::absolute(paths.archive()).string();
    if (isRunning() && send("run " + archive + "\n"))
        return true;
    forget();
    start(paths);
    return true;
}

void WarmEmulator::start(const BuildPaths &paths)
{
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        throw Error(paths.emulator().string(), 0,
                    message(Msg::CannotStartEmulator, systemErrorText(errno)));
    const std::string emulator = paths.emulator().string();
    const std::string archive = fs::absolute(paths.archive()).string();
    const std::string serve = "--serve";
    char *const arguments[] = {const_cast<char *>(emulator.c_str()),
                               const_cast<char *>(serve.c_str()),
                               const_cast<char *>(archive.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[0], STDIN_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, paths.folders().user.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, emulator.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[0]);
    if (error != 0) {
        close(channel[1]);
        throw Error(emulator, 0, message(Msg::CannotStartEmulator, systemErrorText(error)));
    }
    m_child = child;
    m_input = channel[1];
}

// Writes a line to the emulator; false when it no longer reads (it has just ended). A write
// to a closed pipe must not end the studio: SIGPIPE is held back and taken away unseen.
bool WarmEmulator::send(const std::string &line)
{
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    size_t written = 0;
    bool broken = false;
    while (written < line.size()) {
        const ssize_t n = write(m_input, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            broken = true;
            break;
        }
        written += size_t(n);
    }
    if (broken && errno == EPIPE) {
        const timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return !broken;
}

} // namespace zor
