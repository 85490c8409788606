/*
 * Turns the argument text into a CommandLine and prepares the settings file it points to.
 * JoinArguments builds the text, ParseCommandLine works out the paths from it, and StartUp calls
 * the parser with the real folders and then creates what is missing. A result with show_message
 * set ends StartUp before any folder or file is made.
 */
#include "preview/core/command_line.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "model/folders.h"
#include "preview/core/path_tools.h"
#include "preview/core/settings_file.h"

namespace preview {

namespace {

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

std::string Number(int value, std::size_t width)
{
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string digits(buf, res.ptr);
    // Zeros fill up to the width, so 7 with width 3 becomes "007"; a longer number is kept whole.
    while (digits.size() < width)
        digits.insert(digits.begin(), '0');
    return digits;
}

} // namespace

CommandLine ParseCommandLine(std::string_view args, std::string_view app_data_folder,
                             std::string_view home_folder)
{
    CommandLine cl;
    if (args.empty()) {
        cl.show_message = true;
        return cl;
    }
    std::string_view remainder = args;
    std::string_view settings_folder;
    bool folder_given = false;
    constexpr std::string_view kIni = "/INI=";
    // The option is found anywhere in the text, and what stands before it is dropped. With
    // /INI="/a" "/b.prn" the tail is /a" "/b.prn", the folder /a and the remainder "/b.prn",
    // quotes included.
    const std::size_t p = args.find(kIni);
    if (p != std::string_view::npos) {
        // The five characters and the opening double quote are passed over.
        const std::size_t tail_start = p + kIni.size() + 1;
        // When the text ends right after "/INI=", tail_start is one past its end, where substr
        // would throw; the empty tail leads to the message instead.
        const std::string_view tail =
            tail_start <= args.size() ? args.substr(tail_start) : std::string_view();
        const std::size_t q = tail.find('"');
        if (q == std::string_view::npos) {
            cl.show_message = true;
            return cl;
        }
        settings_folder = tail.substr(0, q);
        folder_given = true;
        remainder = TrimBlanks(tail.substr(q + 1));
    }
    if (folder_given && !settings_folder.empty()) {
        cl.settings_from_argument = true;
        cl.preview_ini_path = JoinPath(settings_folder, kSettingsFileName);
    } else {
        // No folder, or an empty one (which would put the file at the root of
        // the file system): the per-user folder.
        const std::string_view base = !app_data_folder.empty() ? app_data_folder : home_folder;
        if (!base.empty()) {
            cl.default_folder_parent = JoinPath(base, "Morvenda");
            cl.default_folder = JoinPath(cl.default_folder_parent, "Preview");
            cl.preview_ini_path = JoinPath(cl.default_folder, kSettingsFileName);
        }
    }
    if (!remainder.empty() && remainder.front() == '"')
        cl.file =
            remainder.size() >= 2 ? std::string(remainder.substr(1, remainder.size() - 2)) : std::string();
    else
        cl.file = std::string(remainder);
    cl.print_file_folder = GetFolderName(cl.file);
    return cl;
}

CommandLine StartUp(std::string_view args)
{
    const char* home = std::getenv("HOME");
    CommandLine cl = ParseCommandLine(args, kelpo::GetLocalAppDataPath(), home != nullptr ? home : "");
    if (cl.show_message)
        return cl;
    // A folder named in the argument is left as it is; only the default ones are created, parent
    // first.
    if (!cl.settings_from_argument && !cl.default_folder.empty()) {
        // The local application-data folder itself may be missing on a fresh account,
        // and the folders above it too (~/.local/share without ~/.local).
        if (!cl.default_folder_parent.empty()) {
            std::error_code ec;
            // The error code overload keeps a failure here from throwing, and the start goes on.
            std::filesystem::create_directories(GetFolderName(cl.default_folder_parent), ec);
        }
        MakeFolder(cl.default_folder_parent);
        MakeFolder(cl.default_folder);
    }
    // This comes after the folders, since the file goes into them. An existing file is not
    // rewritten.
    if (!cl.preview_ini_path.empty() && !FileExists(cl.preview_ini_path))
        CreateINIFile(cl.preview_ini_path);
    return cl;
}

std::string PreviewCaption(int major, int minor, int revision)
{
    return std::string(kProgramTitle) + "  Version " + Number(major, 1) + "." + Number(minor, 1) + "." +
           Number(revision, 3);
}

std::string JoinArguments(int argc, const char* const* argv)
{
    std::string out;
    // Starts at 1 to pass over the program's path; without further arguments the text is empty,
    // which leads to the message.
    for (int k = 1; k < argc; ++k) {
        if (k > 1)
            out += ' ';
        out += argv[k];
    }
    return out;
}

} // namespace preview
