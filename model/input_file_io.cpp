#include "model/input_file_io.h"

#include "model/input_file.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpo {

long FileErrorFromErrno(int err)
{
    switch (err) {
    case ENOENT:
        return InputFileErrors::FileNotFound;
    case ENOTDIR:
        return InputFileErrors::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return InputFileErrors::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return InputFileErrors::DiskFull;
    case EIO:
        return InputFileErrors::DeviceIo;
    default:
        return InputFileErrors::PathFileAccess;
    }
}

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

long ReadInputFileBytes(const std::string& path, std::string& bytes)
{
    // Not blocking, so that a pipe or device given as the path is refused below
    // instead of waiting for a writer; reads of a regular file are not affected.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FileErrorFromErrno(errno);
    FdGuard guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return FileErrorFromErrno(errno);
    if (!S_ISREG(st.st_mode))
        return InputFileErrors::PathFileAccess;
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FileErrorFromErrno(errno);
        }
        if (n == 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    bytes = std::move(data);
    return 0;
}

long WriteInputFileBytes(const std::string& path, std::string_view bytes)
{
    if (path.empty() || path.back() == '/')
        return InputFileErrors::PathFileAccess;
    const std::string folder = FolderOf(path);
    std::string pattern = folder + "/~MTXXXXXX.tmp";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) {
        const int err = errno;
        return err == ENOENT ? InputFileErrors::PathNotFound : FileErrorFromErrno(err);
    }
    const std::string temp(name.data());
    FdGuard guard(fd);

    int err = 0;
    if (::fchmod(fd, NewFileMode(path)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        err = errno;
    const int closeErr = guard.Close();
    if (err == 0)
        err = closeErr;
    if (err == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return FileErrorFromErrno(err);
    }
    return 0;
}

} // namespace kelpo
