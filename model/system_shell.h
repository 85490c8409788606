// Starting another program (the preview program from the report windows).
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kelpo {

// An optional argument of CSystem::Shell as the caller gives it: missing, a number, a
// flag or a text.
using ShellArgument = std::variant<std::monostate, long, double, bool, std::string>;

class CSystem {
public:
    // Starts program with the argument list, never through a command interpreter: a
    // program name without "/" is looked up in PATH. The new program gets the caller's
    // environment and current folder and no open file but the standard three.
    //
    // WindowStyle: missing counts as 0; a text that is not a number ends the call with
    // nothing started. It is checked but not applied: the new program opens its own
    // window as it normally does.
    // WaitForCompletion: missing counts as false; a text that is not a number ends the
    // call with nothing started; otherwise a non-zero value waits until the program
    // ends. A program that was not waited for is reaped in the background.
    //
    // A program that cannot be started is no error: nothing happens. Gives true when
    // the program was started.
    static bool Shell(const std::string& program, const std::vector<std::string>& arguments,
                      const ShellArgument& WindowStyle = {}, const ShellArgument& WaitForCompletion = {});
};

} // namespace kelpo
