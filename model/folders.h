// Folders of the programs: the user's local application-data folder, the per-user
// folder where the settings files live, the program folder, and where the read-only
// data is: beside the programs, or in the share folder of an installed prefix.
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

// Where an installed prefix keeps the read-only data, from the programs' folder
// (<prefix>/bin to <prefix>/share/kelpo).
inline constexpr std::string_view kInstalledDataFolder = "../share/kelpo";

// The path of a read-only data file or folder of the programs, given by its name or
// by a path under the data folder: "Kelpo.FMT", "LINE_PRN.DEF", "STR_PRN.DEF",
// "help/kelpo/index.html". Looked for beside the running program first (the build
// folder), then in kInstalledDataFolder from the program's folder, so that a moved
// prefix works too; the path in the second place is given without "..". When it is
// in neither place, the path beside the program. "" when the program folder cannot
// be found.
std::string ProgramDataFilePath(std::string_view name);

// The same search from a given program folder.
std::string ProgramDataFilePath(std::string_view name, const std::string& programFolder);

// The folder that holds the data file `name` by the search above: the folder of the
// style files is ProgramDataFolder("LINE_PRN.DEF"). "" when the program folder
// cannot be found.
std::string ProgramDataFolder(std::string_view name);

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
