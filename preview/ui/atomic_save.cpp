#include "preview/ui/atomic_save.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/abandoned_entry.h"
#include "preview/core/failure_reasons.h"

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

// The name of a temporary file of target: this prefix, then six letters or digits.
std::string tempPrefix(const std::string& target)
{
    return ".~" + std::filesystem::path(target).filename().string() + ".";
}

// The temporary files this process made and may still use, each kept open with an
// exclusive lock that ends with the process, however it ends.
class HeldTemps {
public:
    void hold(const std::string& path, int fd)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fds_[path] = fd;
    }
    void release(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = fds_.find(path);
        if (it == fds_.end())
            return;
        ::close(it->second);
        fds_.erase(it);
    }

private:
    std::mutex mutex_;
    std::map<std::string, int> fds_;
};

HeldTemps& heldTemps()
{
    static HeldTemps held;
    return held;
}

// Removes path when it is a leftover: see RemoveStaleSiblingTemps.
bool removeIfStale(const std::string& path)
{
    const int fd = kelpo::LockAbandonedEntry(path, kelpo::EntryKind::File);
    if (fd < 0)
        return false;
    const bool removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

std::string MakeSiblingTempPath(const std::string& target)
{
    std::string buf = folderOf(target) + "/" + tempPrefix(target) + "XXXXXX";
    int fd = ::mkstemp(buf.data());
    if (fd < 0)
        return {};
    ::flock(fd, LOCK_EX);
    heldTemps().hold(buf, fd);
    return buf;
}

void RemoveSiblingTemp(const std::string& path)
{
    ::unlink(path.c_str());
    heldTemps().release(path);
}

int RemoveStaleSiblingTemps(const std::string& target)
{
    const std::string folder = folderOf(target);
    const std::string prefix = tempPrefix(target);
    std::vector<std::string> candidates;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (kelpo::IsTempName(name, prefix))
            candidates.push_back(folder + "/" + name);
    }
    int removed = 0;
    for (const std::string& path : candidates)
        removed += removeIfStale(path) ? 1 : 0;
    return removed;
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
    RemoveStaleSiblingTemps(target);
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
        RemoveSiblingTemp(temp);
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
        RemoveSiblingTemp(temp);
        setError(error, "ﾌｧｲﾙを置き換えられません：" + why);
        return false;
    }
    heldTemps().release(temp);
    return true;
}

} // namespace preview
