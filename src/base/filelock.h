#pragma once

#include <filesystem>
#include <optional>

namespace zor {

// An advisory lock on one byte of a lock file, which the file's users agree on. Each lock
// opens the file anew, so two locks conflict even within one process; a lock ends with its
// object or with its process, so a run that crashed never leaves one behind.
class FileLock
{
public:
    // Waits until the byte is free; the lock file is made when missing.
    static FileLock wait(const std::filesystem::path &file, long long byte);
    // Nothing when another lock holds the byte.
    static std::optional<FileLock> tryTake(const std::filesystem::path &file, long long byte);
    // Whether a lock holds the byte; never waits, and a missing lock file holds none.
    static bool isHeld(const std::filesystem::path &file, long long byte);

    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {}

    int m_descriptor = -1;
};

} // namespace zor
