/*
 * Starts a program directly with posix_spawnp and sees to it that the child is reaped. Shell first
 * checks both optional arguments and the program name, so a bad one returns before anything is
 * allocated or started. It then builds the argument array and the spawn settings, starts the
 * child, and waits for it either in the call or on a detached thread.
 */
#include "model/system_shell.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace kelpo {

namespace {

// The number an argument stands for: missing gives its default, a text must read as a
// number. nullopt when the argument is not numeric.
std::optional<double> NumericValue(const ShellArgument& arg, double missing)
{
    if (std::holds_alternative<std::monostate>(arg))
        return missing;
    if (const auto* v = std::get_if<long>(&arg))
        return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&arg))
        return *v;
    // True becomes -1, which still counts as non-zero for the wait.
    if (const auto* v = std::get_if<bool>(&arg))
        return *v ? -1.0 : 0.0;
    const std::string& text = std::get<std::string>(arg);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts no leading plus sign, so it is skipped here: " +1 " reads as 1.
    if (*begin == '+')
        ++begin;
    double value = 0.0;
    const auto res = std::from_chars(begin, end, value);
    // The whole trimmed text must be used up: "1x" stops at the x and is not numeric. A number out
    // of range is refused too.
    if (res.ec != std::errc{} || res.ptr != end)
        return std::nullopt;
    return value;
}

void WaitFor(pid_t pid)
{
    int status = 0;
    // A signal handler can interrupt the wait, which is then resumed; any other error ends it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

bool CSystem::Shell(const std::string& program, const std::vector<std::string>& arguments,
                    const ShellArgument& WindowStyle, const ShellArgument& WaitForCompletion)
{
    if (!NumericValue(WindowStyle, 0.0))
        return false;
    const auto wait = NumericValue(WaitForCompletion, 0.0);
    if (!wait)
        return false;
    if (program.empty())
        return false;

    // The array borrows the callers' strings, which must stay unchanged until the spawn returns.
    // Two extra places hold the program name and the closing null pointer.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    if (posix_spawnattr_init(&attr) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    // No handle of this program reaches the new one, and it starts with no signal blocked.
    sigset_t none;
    sigemptyset(&none);
    // Descriptors from 3 up are closed in the child. The empty mask takes effect only with the
    // flag set; if any step fails, nothing is started, but both objects are still destroyed below.
    bool ready = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0
                 && posix_spawnattr_setsigmask(&attr, &none) == 0
                 && posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK) == 0;
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, 0 meaning success.
    const bool started = ready && posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;

    // An unwaited child would stay a zombie, so a thread reaps it; it holds its own copy of pid
    // and can outlast this call. The exit status is dropped either way.
    if (*wait != 0.0)
        WaitFor(pid);
    else
        std::thread([pid] { WaitFor(pid); }).detach();
    return true;
}

} // namespace kelpo
