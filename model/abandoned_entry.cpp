/*
 * Decides whether a temporary file or folder was left behind by an ended process, and recognises
 * such entries by name. The cheap checks on the path come first, then the entry is opened,
 * compared with what was checked and locked; the caller owns the returned descriptor.
 */
#include "model/abandoned_entry.h"

#include <algorithm>
#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpo {

namespace {

// When this process started (near enough: when its libraries were loaded).
const std::chrono::system_clock::time_point kProcessStart = std::chrono::system_clock::now();

constexpr std::size_t kTempLetters = 6;

bool ChangedBeforeStart(const struct stat& st)
{
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(st.st_mtim.tv_sec) +
                                                                        std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    return changed < kProcessStart;
}

bool IsKind(const struct stat& st, EntryKind kind)
{
    return kind == EntryKind::File ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

} // namespace

int LockAbandonedEntry(const std::string& path, EntryKind kind)
{
    // lstat looks at the entry itself, so a symbolic link fails the kind check instead of being
    // followed.
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !IsKind(named, kind) || named.st_uid != ::geteuid()
        || !ChangedBeforeStart(named))
        return -1;
    const int flags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | (kind == EntryKind::Folder ? O_DIRECTORY : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return -1;
    // The name may have come to mean another entry between lstat and open; equal device and inode
    // numbers show that the opened one is the one checked.
    struct stat opened {};
    // The lock fails while the process that made the entry still runs.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool IsTempName(const std::string& name, const std::string& prefix)
{
    // The length is compared first, so the loop below sees exactly the six filled-in characters.
    if (name.size() != prefix.size() + kTempLetters || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace kelpo
