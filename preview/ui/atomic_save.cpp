#include "preview/ui/atomic_save.h"

#include "preview/core/failure_reasons.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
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
        setError(error, "ﾌｧｲﾙ名がありません");
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(target, ec)) {
        setError(error, "同じ名前のﾌｫﾙﾀﾞがあります");
        return false;
    }
    const std::string temp = MakeSiblingTempPath(target);
    if (temp.empty()) {
        setError(error, CannotCreateInFolder(errno));
        return false;
    }
    std::string reason;
    bool ok = false;
    try {
        ok = write(temp, &reason);
    } catch (const std::bad_alloc&) {
        reason = SystemErrorReason(ENOMEM);
        ok = false;
    } catch (const std::exception& e) {
        // The writers' own failures; none of them throws a library's words.
        reason = e.what();
        ok = false;
    } catch (...) {
        reason = "予期しないｴﾗｰが発生しました";
        ok = false;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        setError(error, reason.empty() ? std::string("ﾌｧｲﾙを書き込めませんでした") : reason);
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
        const std::string why = SystemErrorReason(errno);
        std::filesystem::remove(temp, ec);
        setError(error, "ﾌｧｲﾙを置き換えられません：" + why);
        return false;
    }
    return true;
}

} // namespace preview
