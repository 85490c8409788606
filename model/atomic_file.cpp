#include "model/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

// Closes fd on every path out of the scope.
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    // Closes now and gives 0, or the errno of a failed close.
    int Close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The permission bits a replacement keeps: those of the file there, or the default.
mode_t NewFileMode(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int ReadWholeFileErrno(const std::string& path, std::string& bytes, std::size_t limit)
{
    // Not blocking, so that a pipe or device given as the path is refused below
    // instead of waiting for a writer; reads of a regular file are not affected.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    FdGuard guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limit)
        return EFBIG;
    std::string data;
    // Room for the whole file at once: a file of tens of megabytes is not copied again
    // and again as it grows.
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        // A file that grows while it is read stops one byte past the bound.
        const std::size_t left = limit - std::min(limit, data.size());
        const ssize_t n = ::read(fd, buf, left < sizeof buf ? left + 1 : sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
        if (data.size() > limit)
            return EFBIG;
    }
    bytes = std::move(data);
    return 0;
}

int WriteFileAtomicallyErrno(const std::string& path, std::string_view bytes)
{
    if (path.empty() || path.back() == '/')
        return EINVAL;
    const std::string pattern = FolderOf(path) + "/~MTXXXXXX.tmp";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemps(name.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return errno;
    const std::string temp(name.data());
    FdGuard guard(fd);

    int err = 0;
    if (::fchmod(fd, NewFileMode(path)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        err = errno;
    const int closeErr = guard.Close();
    if (err == 0)
        err = closeErr;
    if (err == 0 && std::rename(temp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err != 0)
        ::unlink(temp.c_str());
    return err;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit)
{
    std::string bytes;
    if (ReadWholeFileErrno(path, bytes, limit) != 0)
        return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    return WriteFileAtomicallyErrno(path, bytes) == 0;
}

} // namespace kelpo
