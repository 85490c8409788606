// Temporary files and folders that a process keeps locked while it uses them (an
// exclusive flock on an open descriptor, which ends with the process however it ends),
// so that a later process can tell the leftovers of ended runs from those still in use.
#pragma once

#include <string>

namespace kelpo {

enum class EntryKind { File, Folder };

// Opens the entry at path and takes its exclusive lock without waiting, when it is a
// leftover: an entry of kind (never a symbolic link), owned by this user, last changed
// before this process started, that no live process holds locked. Gives the descriptor,
// which keeps the lock until it is closed, or -1 when the entry is no leftover.
int LockAbandonedEntry(const std::string& path, EntryKind kind);

// True when name is prefix followed by exactly six letters or digits, as mkstemp and
// mkdtemp fill in "XXXXXX".
bool IsTempName(const std::string& name, const std::string& prefix);

} // namespace kelpo
