// The folder of one run of the design program in the user's temporary folder
// ("~MTrun-??????"): every temporary print, figure and layout file of the run is made
// in it. The run holds it locked, so that a later start can remove the folders of runs
// that ended without removing their files (a crash, a kill) and only those.
#pragma once

#include <string>

namespace kelpo {

class RunFolder {
public:
    // Removes the abandoned run folders, makes this run's folder, locks it and has the
    // temporary files made in it. When no folder can be made the files are made in the
    // temporary folder itself, as before.
    RunFolder();
    // Removes the folder with whatever the run left in it, and gives up the lock.
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // The folder; "" when none could be made.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

// Removes every run folder in tempFolder whose run has ended (see LockAbandonedEntry)
// with everything in it; nothing else is touched. Gives how many were removed.
int RemoveAbandonedRunFolders(const std::string& tempFolder);

} // namespace kelpo
