// File tools of the report and the input file: temporary files, deleting, creating,
// joining. None of them shows a message; callers decide whether a failure matters.
#pragma once

#include <string>

namespace kelpo {

// The user's temporary folder: $TMPDIR, or /tmp; a relative $TMPDIR is made absolute
// from the working folder. No separator at its end.
std::string UserTempFolder();

// Makes GetTempFilePath and MakeTempFolder work in folder (a run's own folder, see
// RunFolder) instead of the user's temporary folder; "" goes back to that.
void SetTempFileFolder(const std::string& folder);

// The folder in which GetTempFilePath and MakeTempFolder make their files: the run's
// folder when one is set, else the user's temporary folder.
std::string TemporaryFolder();

// Creates a new, empty file "~MT??????.tmp" in the temporary folder (see
// SetTempFileFolder) and gives its full path. The name is chosen and the file created
// in one step, so no other process can take it in between. "" when no file could be
// made.
std::string GetTempFilePath();

// Creates a new, empty folder "~MT??????" in the temporary folder that only the
// user may enter, and gives its full path; "" when no folder could be made.
std::string MakeTempFolder();

// Creates a new, empty file at path; false when something is there already or the file
// cannot be made.
bool CreateNewFile(const std::string& path);

// Deletes the file at path; true when that succeeded.
bool KillFile(const std::string& path);

// Removes the folder at path when it is empty; true when that succeeded.
bool RemoveDir(const std::string& path);

// Creates the one folder path (its parent must exist); true when it was created, false
// when it exists already or cannot be made.
bool MakeDir(const std::string& path);

// Creates an empty file at path, emptying a file that is there; true when an empty
// file now exists at path.
bool CreateEmptyFile(const std::string& path);

// Appends every line of source to destination, each followed by CR LF (so a last line
// without a line end gets one); the bytes of a line, form feeds included, are copied
// as they are. A line ends at CR LF, LF or CR. The destination is opened (and created
// when missing) before the source. False on any failure; the lines appended before it
// stay in destination. A file is not appended to itself.
bool AppendFile(const std::string& destination, const std::string& source);

} // namespace kelpo
