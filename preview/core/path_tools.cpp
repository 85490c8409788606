/*
 * Splits and joins paths as plain text, without normalising them, and asks the file system only in
 * the two calls that report success as a bool.
 */
#include "preview/core/path_tools.h"

#include <sys/stat.h>

#include <cerrno>

namespace preview {

std::string GetFileName(std::string_view path)
{
    // The colon counts here but not in GetFolderName: "C:a.txt" gives the name "a.txt" and an
    // empty folder.
    const std::size_t pos = path.find_last_of("/\\:");
    if (pos == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(pos + 1));
}

std::string GetFolderName(std::string_view path)
{
    const std::size_t pos = path.find_last_of("/\\");
    if (pos == std::string_view::npos)
        return {};
    return std::string(path.substr(0, pos));
}

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return S_ISREG(st.st_mode);
}

bool MakeFolder(const std::string& path)
{
    if (path.empty())
        return false;
    return ::mkdir(path.c_str(), 0777) == 0;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    // An empty folder gets no separator, so the name stays relative instead of becoming rooted at
    // "/".
    if (!out.empty() && out.back() != '/' && out.back() != '\\')
        out += '/';
    out += name;
    return out;
}

} // namespace preview
