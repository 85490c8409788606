#include "model/file_tools.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

// The folder of a run that holds its temporary files; empty when none is open.
std::string& RunTempFolder()
{
    static std::string folder;
    return folder;
}

// "<temporary folder>/~MTXXXXXX<suffix>" with its NUL, for the mk*temp calls to fill in.
std::vector<char> TempNameTemplate(const char* suffix)
{
    const std::string pattern = TemporaryFolder() + "/~MTXXXXXX" + suffix;
    std::vector<char> tmpl(pattern.begin(), pattern.end());
    tmpl.push_back('\0');
    return tmpl;
}

// Closes a FILE on every way out; a failed close of a written file is a failure.
class File {
public:
    File(const std::string& path, const char* mode) : f_(std::fopen(path.c_str(), mode)) {}
    ~File()
    {
        if (f_)
            std::fclose(f_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    std::FILE* get() const { return f_; }
    bool Close()
    {
        std::FILE* f = f_;
        f_ = nullptr;
        return f && std::fclose(f) == 0;
    }

private:
    std::FILE* f_;
};

} // namespace

std::string UserTempFolder()
{
    const char* env = std::getenv("TMPDIR");
    std::string folder = (env && *env) ? env : "/tmp";
    // A relative folder is taken from the working folder now: the files made in it are
    // named by paths that hold from any working folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (!ec)
        folder = absolute.string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

void SetTempFileFolder(const std::string& folder)
{
    RunTempFolder() = folder;
}

std::string TemporaryFolder()
{
    return RunTempFolder().empty() ? UserTempFolder() : RunTempFolder();
}

std::string GetTempFilePath()
{
    std::vector<char> tmpl = TempNameTemplate(".tmp");
    const int fd = ::mkostemps(tmpl.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return "";
    ::close(fd);
    return std::string(tmpl.data());
}

std::string MakeTempFolder()
{
    std::vector<char> tmpl = TempNameTemplate("");
    if (::mkdtemp(tmpl.data()) == nullptr)
        return "";
    return std::string(tmpl.data());
}

bool CreateNewFile(const std::string& path)
{
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

bool KillFile(const std::string& path)
{
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool RemoveDir(const std::string& path)
{
    return !path.empty() && ::rmdir(path.c_str()) == 0;
}

bool MakeDir(const std::string& path)
{
    return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool CreateEmptyFile(const std::string& path)
{
    if (path.empty())
        return false;
    File f(path, "wb");
    return f.get() && f.Close();
}

bool AppendFile(const std::string& destination, const std::string& source)
{
    if (destination.empty() || source.empty())
        return false;
    File out(destination, "ab");
    if (!out.get())
        return false;
    File in(source, "rb");
    if (!in.get())
        return false;
    // A file appended to itself would grow for as long as it is read.
    struct stat outStat {};
    struct stat inStat {};
    if (::fstat(::fileno(out.get()), &outStat) != 0 || ::fstat(::fileno(in.get()), &inStat) != 0
        || (outStat.st_dev == inStat.st_dev && outStat.st_ino == inStat.st_ino))
        return false;

    std::string line;
    bool pendingLine = false; // bytes read since the last line end
    bool ok = true;
    const auto writeLine = [&] {
        line += "\r\n";
        if (std::fwrite(line.data(), 1, line.size(), out.get()) != line.size())
            ok = false;
        line.clear();
        pendingLine = false;
    };
    int c = 0;
    while (ok && (c = std::fgetc(in.get())) != EOF) {
        if (c == '\n') {
            writeLine();
        } else if (c == '\r') {
            writeLine();
            const int next = std::fgetc(in.get());
            if (next != '\n' && next != EOF)
                std::ungetc(next, in.get());
        } else {
            line.push_back(static_cast<char>(c));
            pendingLine = true;
        }
    }
    if (ok && std::ferror(in.get()))
        ok = false;
    if (ok && pendingLine)
        writeLine();
    in.Close();
    const bool closed = out.Close();
    return ok && closed;
}

} // namespace kelpo
