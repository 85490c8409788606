#include "preview/ui/atomic_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace preview {

namespace {

std::string folderOf(const std::string& target)
{
    std::filesystem::path p(target);
    std::filesystem::path dir = p.parent_path();
    return dir.empty() ? std::string(".") : dir.string();
}

void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

} // namespace

std::string MakeSiblingTempPath(const std::string& target)
{
    std::string pattern = folderOf(target) + "/.~" + std::filesystem::path(target).filename().string() + ".XXXXXX";
    std::string buf = pattern;
    int fd = ::mkstemp(buf.data());
    if (fd < 0)
        return {};
    ::close(fd);
    return buf;
}

bool SaveAtomically(const std::string& target,
                    const std::function<bool(const std::string& tempPath, std::string* error)>& write,
                    std::string* error)
{
    if (target.empty()) {
        setError(error, "no file name");
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        setError(error, "the name is a folder");
        return false;
    }
    const std::string temp = MakeSiblingTempPath(target);
    if (temp.empty()) {
        setError(error, std::string("cannot create a file in the folder: ") + std::strerror(errno));
        return false;
    }
    std::string reason;
    bool ok = false;
    try {
        ok = write(temp, &reason);
    } catch (const std::exception& e) {
        reason = e.what();
        ok = false;
    } catch (...) {
        reason = "unexpected failure";
        ok = false;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        setError(error, reason.empty() ? std::string("the file could not be written") : reason);
        return false;
    }
    // mkstemp makes the file private; an export keeps the mode of the file it replaces,
    // or gets that of an ordinary new user file.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        ::chmod(temp.c_str(), old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temp.c_str(), 0666 & ~mask);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        std::filesystem::remove(temp, ec);
        setError(error, "the file could not be replaced: " + why);
        return false;
    }
    return true;
}

} // namespace preview
