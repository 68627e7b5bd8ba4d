/*
 * Opens files for reading only when they are plain files, replaces files so that readers see
 * either the whole old content or the whole new content, and lists, deletes or copies the plain
 * files of one folder that match a shell wildcard. AtomicFile resolves its target through symbolic
 * links and creates a dot-named temporary file beside it with the old file's permission bits. It
 * expects write calls and then one commit, which optionally syncs, closes and renames the
 * temporary over the target; when commit is never reached, the destructor deletes the temporary.
 */
#include "filesystem.h"

#include "error.h"
#include "messages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zor {

namespace {

[[noreturn]] void failOn(const fs::path &file, Msg what, int error)
{
    throw Error(file.string(), 0, message(what, systemErrorText(error)));
}

// The file a chain of symbolic links ends at, which need not exist yet.
fs::path linkTarget(const fs::path &path)
{
    constexpr int maxLinks = 40; // as the system allows
    fs::path resolved = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        // With an error_code, a path that does not exist simply is not a link, so a chain that
        // ends at a file yet to be made stops there.
        if (!fs::is_symlink(resolved, error))
            return resolved;
        if (links == maxLinks)
            failOn(path, Msg::CannotWriteFile, ELOOP);
        const fs::path next = fs::read_symlink(resolved, error);
        if (error)
            failOn(path, Msg::CannotWriteFile, error.value());
        // A relative link target is taken from the link's own folder: a link dir/a pointing to
        // ../b resolves to dir/../b.
        resolved = next.is_absolute() ? next : resolved.parent_path() / next;
    }
}

// The mode of the file being replaced, or the one a newly created file gets.
mode_t replacementMode(const fs::path &target)
{
    struct stat status
    {};
    if (stat(target.c_str(), &status) == 0)
        return status.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and put back at once; with a
    // mask of 022, a new file gets 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// What a file that is not a plain one is, in words.
Msg kindOfSpecialFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return Msg::KindFolder;
    if (S_ISFIFO(mode))
        return Msg::KindFifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Msg::KindDevice;
    if (S_ISSOCK(mode))
        return Msg::KindSocket;
    return Msg::KindOther;
}

} // namespace

int openPlainFile(const fs::path &path)
{
    // Checked before opening, since opening a device may already act on it; checked again
    // on the open file, which is opened without waiting in case it was swapped meanwhile.
    struct stat status
    {};
    if (stat(path.c_str(), &status) != 0)
        failOn(path, Msg::CannotOpenFile, errno);
    if (!S_ISREG(status.st_mode))
        throw Error(path.string(), 0, message(Msg::NotAPlainFile));
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        failOn(path, Msg::CannotOpenFile, errno);
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw Error(path.string(), 0, message(Msg::NotAPlainFile));
    }
    // Once the file is known to be plain, O_NONBLOCK is cleared so that the caller's reads behave
    // normally.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

AtomicFile::AtomicFile(const fs::path &target, Durability durability)
    : m_target(linkTarget(target))
    , m_durability(durability)
{
    // The new file would take the place of a device, a FIFO or a folder, which a writer with
    // the rights to do so (root) would lose.
    struct stat status
    {};
    // lstat runs on the target after its links are resolved; a missing target passes, because only
    // an existing entry that is not plain is refused.
    if (lstat(m_target.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Error(
            m_target.string(), 0,
            message(Msg::CannotReplaceSpecialFile, message(kindOfSpecialFile(status.st_mode))));
    // The temporary lives in the target's folder so that the rename stays on one file system; a
    // bare a.txt gives ./.a.txt.XXXXXX.
    const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + m_target.filename().string() + ".XXXXXX")).string();
    m_descriptor = mkstemp(pattern.data());
    if (m_descriptor < 0)
        failOn(m_target, Msg::CannotWriteFile, errno);
    m_temporary = pattern;
    // mkstemp makes the file private.
    fchmod(m_descriptor, replacementMode(m_target));
}

AtomicFile::~AtomicFile()
{
    // A descriptor that is still open means commit never finished, so the temporary file is
    // removed and the target stays untouched.
    if (m_descriptor >= 0) {
        close(m_descriptor);
        unlink(m_temporary.c_str());
    }
}

void AtomicFile::fail(Msg what)
{
    const int error = errno;
    close(m_descriptor);
    m_descriptor = -1;
    unlink(m_temporary.c_str());
    failOn(m_target, what, error);
}

void AtomicFile::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked; the loop sends the rest and retries after
        // EINTR.
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(Msg::CannotWriteFile);
        }
        bytes.remove_prefix(size_t(written));
    }
}

void AtomicFile::commit()
{
    if (m_durability == Durability::Synced && fsync(m_descriptor) != 0)
        fail(Msg::CannotWriteFile);
    // close can report a write error that was held back until then, so a failing close also
    // abandons the temporary file.
    if (close(m_descriptor) != 0) {
        const int error = errno;
        m_descriptor = -1;
        unlink(m_temporary.c_str());
        failOn(m_target, Msg::CannotWriteFile, error);
    }
    m_descriptor = -1;
    if (rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        unlink(m_temporary.c_str());
        failOn(m_target, Msg::CannotReplaceFile, error);
    }
}

void replaceFile(const fs::path &target, std::string_view bytes, Durability durability)
{
    AtomicFile file(target, durability);
    file.write(bytes);
    file.commit();
}

std::vector<fs::path> matchFiles(const fs::path &folder, std::string_view pattern)
{
    std::vector<fs::path> files;
    std::error_code error;
    const std::string wildcard(pattern);
    // With an error_code, a missing or unreadable folder gives an empty iteration, so the result
    // is an empty list.
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        // fnmatch with flags 0 lets * match a leading dot too; is_regular_file follows links, so a
        // link to a plain file is listed.
        if (entry.is_regular_file(error) &&
            fnmatch(wildcard.c_str(), entry.path().filename().c_str(), 0) == 0)
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

int deleteFiles(const fs::path &folder, std::string_view pattern)
{
    int deleted = 0;
    for (const fs::path &file : matchFiles(folder, pattern)) {
        std::error_code error;
        if (!fs::remove(file, error))
            throw Error(file.string(), 0, message(Msg::CannotDeleteFile, systemErrorText(error)));
        ++deleted;
    }
    return deleted;
}

int copyFiles(const fs::path &fromFolder, std::string_view pattern, const fs::path &toFolder,
              bool overwrite)
{
    int copied = 0;
    for (const fs::path &file : matchFiles(fromFolder, pattern)) {
        const fs::path target = toFolder / file.filename();
        std::error_code error;
        if (!overwrite && fs::exists(target, error))
            continue;
        fs::copy_file(file, target, fs::copy_options::overwrite_existing, error);
        if (error)
            throw Error(target.string(), 0,
                        message(Msg::CannotCopyFile, file, systemErrorText(error)));
        ++copied;
    }
    return copied;
}

} // namespace zor
