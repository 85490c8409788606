// Folders of the programs: the user's local application-data folder, the per-user
// folder where the settings files live, and the program folder that holds the
// read-only data installed beside the programs.
#pragma once

#include <string>
#include <string_view>

namespace kelpo {

// The user's local application-data folder: $XDG_DATA_HOME when it is set to an
// absolute path, otherwise the home folder's ".local/share". The folder is not
// created. "" when no home folder can be found.
std::string GetLocalAppDataPath();

// The folder of the running program (from /proc/self/exe); "" when it cannot be found.
std::string ProgramFolder();

// The path of a read-only data file installed beside the program: "Kelpo.FMT",
// "LINE_PRN.DEF", "STR_PRN.DEF". "" when the program folder cannot be found.
std::string ProgramDataFilePath(std::string_view fileName);

// The path of a read-only data folder installed beside the program: "help". Found
// the way ProgramDataFilePath finds a file. "" when the program folder cannot be found.
std::string ProgramDataFolderPath(std::string_view folderName);

// The per-user folder of a program: the local application-data folder, then
// "Morvenda", then programName (the program's file name without extension). Not
// created here. "" when the local application-data folder cannot be found.
std::string UserDataFolderPath(std::string_view programName);

// The path of a settings file in a program's per-user folder, e.g.
// UserSettingsFilePath("Kelpo", "Kelpo.INI"). "" when there is no per-user folder.
std::string UserSettingsFilePath(std::string_view programName, std::string_view fileName);

} // namespace kelpo
