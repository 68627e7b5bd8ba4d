/*
 * Takes one-byte advisory write locks on a lock file with the open-file-description commands of
 * fcntl, and FileLock owns each lock through its descriptor. wait and tryTake each open their own
 * descriptor, lock the byte with or without blocking, and wrap the descriptor. Moving a FileLock
 * leaves -1 behind, and the lock is released when the destructor or a move assignment closes the
 * descriptor. isHeld asks through a separate read-only descriptor and takes nothing.
 */
#include "filelock.h"

#include "error.h"
#include "messages.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace zor {
namespace {

[[noreturn]] void failOn(const fs::path &file, int error)
{
    throw Error(file.string(), 0, message(Msg::CannotWriteFile, systemErrorText(error)));
}

int openLockFile(const fs::path &file)
{
    // A write lock needs a descriptor open for writing, hence O_RDWR; a missing file is created
    // with mode 0666 less the umask.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        failOn(file, errno);
    return descriptor;
}

// Locks of an open file description: unlike a process's record locks, they conflict between
// the descriptors of one process and are not dropped when another descriptor of the file closes.
struct flock byteRange(short type, long long byte)
{
    struct flock range
    {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = off_t(byte);
    range.l_len = 1;
    return range;
}

} // namespace

FileLock FileLock::wait(const fs::path &file, long long byte)
{
    const int descriptor = openLockFile(file);
    struct flock range = byteRange(F_WRLCK, byte);
    // EINTR means a signal cut the wait short, so the wait is retried; errno is kept before close
    // can change it.
    while (fcntl(descriptor, F_OFD_SETLKW, &range) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            close(descriptor);
            failOn(file, error);
        }
    }
    return FileLock(descriptor);
}

std::optional<FileLock> FileLock::tryTake(const fs::path &file, long long byte)
{
    const int descriptor = openLockFile(file);
    struct flock range = byteRange(F_WRLCK, byte);
    if (fcntl(descriptor, F_OFD_SETLK, &range) == 0)
        return FileLock(descriptor);
    const int error = errno;
    close(descriptor);
    if (error == EAGAIN || error == EACCES)
        return std::nullopt;
    failOn(file, error);
}

bool FileLock::isHeld(const fs::path &file, long long byte)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct flock range = byteRange(F_WRLCK, byte);
    // F_OFD_GETLK sets l_type to F_UNLCK when nothing would conflict, and a failed query counts as
    // not held.
    const bool asked = fcntl(descriptor, F_OFD_GETLK, &range) == 0;
    close(descriptor);
    return asked && range.l_type != F_UNLCK;
}

FileLock::FileLock(FileLock &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

} // namespace zor
