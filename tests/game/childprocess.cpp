/*
 * Starts a program with posix_spawnp, with its standard input and output bound to two pipes, and
 * keeps the parent's ends. write() pushes whole strings. readLine() and read() take from m_buffer,
 * which fill() tops up one read of at most 4096 bytes at a time, so a line may arrive over several
 * reads and leftover bytes wait for the next call. The destructor closes both ends and reaps the
 * child.
 */
#include "childprocess.h"

#include "base/error.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace zor::game {

ChildProcess::ChildProcess(const std::vector<std::string> &words,
                           const std::filesystem::path &folder)
{
    // A program that has ended makes a write fail instead of ending the test program.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // O_CLOEXEC keeps the parent's ends out of the child, which gets its own copies as descriptors
    // 0 and 1 through dup2. Without the flag, the child would hold its own input's write end and
    // never see the end of its input.
    if (pipe2(input, O_CLOEXEC) != 0)
        throw Error("cannot make a pipe: " + std::string(std::strerror(errno)));
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        throw Error("cannot make a pipe: " + std::string(std::strerror(errno)));
    }
    std::vector<char *> arguments;
    for (const std::string &word : words)
        arguments.push_back(const_cast<char *>(word.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here so that its exit shows in the parent: reads then return end
    // of file, and writes fail.
    close(input[0]);
    close(output[1]);
    if (error != 0) {
        close(input[1]);
        close(output[0]);
        throw Error("cannot start " + words.front() + ": " + std::strerror(error));
    }
    m_pid = child;
    m_input = input[1];
    m_output = output[0];
}

ChildProcess::~ChildProcess()
{
    close(m_input);
    close(m_output);
    int status = 0;
    // Retried only on EINTR, so a signal cannot leave the child unreaped; this blocks until the
    // child has exited.
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool ChildProcess::write(const std::string &bytes)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_input, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // With SIGPIPE ignored, writing to an ended program fails with EPIPE here instead of
        // killing the process. A short write loops on for the rest.
        if (n <= 0)
            return false;
        written += size_t(n);
    }
    return true;
}

bool ChildProcess::fill()
{
    std::array<char, 4096> chunk;
    for (;;) {
        const ssize_t n = ::read(m_output, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        m_buffer.append(chunk.data(), size_t(n));
        return true;
    }
}

bool ChildProcess::readLine(std::string &line)
{
    size_t end;
    while ((end = m_buffer.find('\n')) == std::string::npos) {
        if (!fill())
            return false;
    }
    line = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    return true;
}

bool ChildProcess::read(size_t count, std::string &bytes)
{
    while (m_buffer.size() < count) {
        if (!fill())
            return false;
    }
    bytes = m_buffer.substr(0, count);
    m_buffer.erase(0, count);
    return true;
}

} // namespace zor::game
