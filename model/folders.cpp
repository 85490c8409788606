/*
 * Builds paths from the environment, the password database and the link to the running executable,
 * and creates nothing on disk. An empty string means that a folder was not found, and it is handed
 * on through each step, so callers test the final path only. Paths for the user's files grow from
 * GetLocalAppDataPath, while those for read-only data start at ProgramFolder and depend on what
 * exists at the time of the call.
 */
#include "model/folders.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    // sysconf gives -1 when the system states no size, so a fixed size stands in.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buf(static_cast<std::size_t>(size));
    struct passwd pw {};
    struct passwd* found = nullptr;
    // pw_dir points into buf, so it must be copied into the returned string before buf is
    // destroyed.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir
        && found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

std::string WithoutTrailingSlash(std::string path)
{
    // The size test keeps the root folder "/" from becoming empty.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string Join(const std::string& folder, std::string_view name)
{
    // Without this test an empty folder would turn into a path from the root, such as
    // "/Kelpo.INI".
    if (folder.empty())
        return "";
    std::string out = folder;
    if (out.back() != '/')
        out += '/';
    out += name;
    return out;
}

} // namespace

std::string GetLocalAppDataPath()
{
    // Only an absolute path counts; a relative one is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return WithoutTrailingSlash(xdg);
    const std::string home = HomeFolder();
    if (home.empty())
        return "";
    return Join(WithoutTrailingSlash(home), ".local/share");
}

std::string ProgramFolder()
{
    std::vector<char> buf(4096);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return "";
        // readlink cuts a long path without an error and adds no NUL, so a completely filled
        // buffer counts as cut.
        if (static_cast<std::size_t>(n) < buf.size()) {
            const std::string exe(buf.data(), static_cast<std::size_t>(n));
            const auto slash = exe.find_last_of('/');
            if (slash == std::string::npos)
                return "";
            // "/opt/bin/app" gives "/opt/bin"; "/app" must give "/", not an empty string, which
            // would mean failure.
            return slash == 0 ? "/" : exe.substr(0, slash);
        }
        buf.resize(buf.size() * 2); // the path was cut: try again with more room
    }
}

std::string ProgramDataFilePath(std::string_view name)
{
    return ProgramDataFilePath(name, ProgramFolder());
}

std::string ProgramDataFilePath(std::string_view name, const std::string& programFolder)
{
    if (programFolder.empty())
        return "";
    const std::string beside = Join(programFolder, name);
    std::error_code ec;
    // With an error code, exists does not throw; a place that cannot be examined counts as absent.
    if (std::filesystem::exists(beside, ec))
        return beside;
    // From "/opt/bin" the name "help" gives "/opt/share/kelpo/help"; the ".." is resolved in the
    // text alone, without following links.
    const std::filesystem::path installed =
        (std::filesystem::path(programFolder) / kInstalledDataFolder / name).lexically_normal();
    if (std::filesystem::exists(installed, ec))
        return installed.string();
    return beside;
}

std::string ProgramDataFolder(std::string_view name)
{
    const std::string path = ProgramDataFilePath(name);
    if (path.empty())
        return "";
    // A name with folders in it gives the innermost one: "help/kelpo/index.html" leads to the
    // folder "help/kelpo".
    return std::filesystem::path(path).parent_path().string();
}

std::string ProgramDataFolderPath(std::string_view folderName)
{
    return ProgramDataFilePath(folderName);
}

std::string UserDataFolderPath(std::string_view programName)
{
    return Join(Join(GetLocalAppDataPath(), "Morvenda"), programName);
}

std::string UserSettingsFilePath(std::string_view programName, std::string_view fileName)
{
    return Join(UserDataFolderPath(programName), fileName);
}

} // namespace kelpo
