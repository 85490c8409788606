/*
 * Gives a run its own locked temporary folder and clears away those of ended runs. The constructor
 * cleans up first, then makes the folder, locks it, and only then directs the temporary files into
 * it. The destructor undoes this in reverse, with the lock given up last.
 */
#include "model/run_folder.h"

#include "model/abandoned_entry.h"
#include "model/file_tools.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kelpo {

namespace {

const char* const kRunFolderPrefix = "~MTrun-";

} // namespace

int RemoveAbandonedRunFolders(const std::string& tempFolder)
{
    std::vector<std::string> candidates;
    std::error_code ec;
    // Paths are collected first, so nothing is deleted from the folder while it is being read. A
    // read error ends the scan, and what was found until then is still handled.
    for (std::filesystem::directory_iterator it(tempFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsTempName(name, kRunFolderPrefix))
            candidates.push_back(tempFolder + "/" + name);
    }
    int removed = 0;
    for (const std::string& path : candidates) {
        const int fd = LockAbandonedEntry(path, EntryKind::Folder);
        if (fd < 0)
            continue;
        // Symbolic links inside are removed as links, never followed.
        std::error_code removeError;
        // On failure remove_all returns the largest unsigned value, which is also above 0, so the
        // error code must be checked as well.
        if (std::filesystem::remove_all(path, removeError) > 0 && !removeError)
            ++removed;
        ::close(fd);
    }
    return removed;
}

RunFolder::RunFolder()
{
    const std::string temp = UserTempFolder();
    RemoveAbandonedRunFolders(temp);
    std::string name = temp + "/" + kRunFolderPrefix + "XXXXXX";
    // mkdtemp replaces the six X in place, so name holds the real path afterwards.
    if (::mkdtemp(name.data()) == nullptr)
        return;
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        ::rmdir(name.c_str());
        return;
    }
    path_ = name;
    SetTempFileFolder(path_);
}

RunFolder::~RunFolder()
{
    if (path_.empty())
        return;
    // Reset before the removal, so that no new temporary file is directed into a folder that is
    // going away.
    SetTempFileFolder("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    ::close(fd_);
}

} // namespace kelpo
