// Exports never write over the target directly: they write a temporary file beside it
// and rename that over the target only once it is complete, so a failed export leaves
// any older file whole.
#pragma once

#include <functional>
#include <string>

namespace preview {

// Calls write with the path of a fresh temporary file in the target's folder. When write
// returns true the temporary file replaces target (an atomic rename); otherwise, or when
// the rename fails, the temporary file is removed and target is left as it was.
// On failure *error (when given) receives a short reason. Leftover temporary files of
// the same target (RemoveStaleSiblingTemps) are removed first.
bool SaveAtomically(const std::string& target,
                    const std::function<bool(const std::string& tempPath, std::string* error)>& write,
                    std::string* error = nullptr);

// A further path for an intermediate file beside target (never an existing file),
// named ".~<target's name>.XXXXXX". The file is held locked by this process until
// RemoveSiblingTemp, so that no other export takes it for a leftover.
std::string MakeSiblingTempPath(const std::string& target);

// Removes a file of MakeSiblingTempPath and gives up its lock.
void RemoveSiblingTemp(const std::string& path);

// Removes the temporary files of target that an export ended by a signal or a crash
// left: only regular files of this user, named exactly as MakeSiblingTempPath names
// them for target, last changed before this process started, and locked by no live
// process. Gives how many were removed.
int RemoveStaleSiblingTemps(const std::string& target);

} // namespace preview
