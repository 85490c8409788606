// Start-up of Preview: the argument text, where Preview.ini lives, and the file
// to show.
#pragma once

#include <string>
#include <string_view>

namespace preview {

inline constexpr std::string_view kProgramTitle = "印刷ﾌﾟﾚﾋﾞｭｰ";
// What opens a file here: the file manager's "open with", or the command line.
inline constexpr std::string_view kEmptyCommandLineMessage =
    "印刷ﾌｧｲﾙが指定されていません。ﾌｧｲﾙﾏﾈｰｼﾞｬで印刷ﾌｧｲﾙを「印刷ﾌﾟﾚﾋﾞｭｰ」で開くか，"
    "ｺﾏﾝﾄﾞﾗｲﾝで Preview に続けて印刷ﾌｧｲﾙを指定して下さい。";
inline constexpr std::string_view kSettingsFileName = "Preview.ini";

struct CommandLine {
    // True when the program is to show kEmptyCommandLineMessage (titled
    // kProgramTitle) and end: an empty argument text, or one that cannot be
    // understood ("/INI=" without the closing double quote of its folder).
    bool show_message = false;
    // The argument named the settings folder ("/INI=" form); no folder is then created.
    bool settings_from_argument = false;
    // Folders to create, in order, before the settings file is used (default form).
    std::string default_folder_parent; // <app data>/Morvenda
    std::string default_folder;        // <app data>/Morvenda/Preview
    std::string preview_ini_path;      // empty when no folder for it can be found
    std::string file;                  // the file to show; may be empty
    std::string print_file_folder;     // folder of `file`, the value of "%TMPDIR%"
};

// Parses the argument text (the program's own path excluded). `app_data_folder`
// is the user's local application-data folder for the default settings place;
// when it is empty the home folder stands in; when that is empty too there is
// no settings file (never the root of the file system).
CommandLine ParseCommandLine(std::string_view args, std::string_view app_data_folder,
                             std::string_view home_folder);

// Parses the argument text with the real folders, creates the default settings
// folders when they are used, and writes the default settings file when none
// exists at the path.
CommandLine StartUp(std::string_view args);

// "印刷ﾌﾟﾚﾋﾞｭｰ  Version 3.2.000" for version 3.2.0.
std::string PreviewCaption(int major, int minor, int revision);

// The argument text of a process: its arguments joined by one blank.
std::string JoinArguments(int argc, const char* const* argv);

} // namespace preview
