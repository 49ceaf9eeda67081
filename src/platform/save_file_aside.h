#pragma once

// Keeping a damaged save file aside, with the files SQLite keeps beside it, so that a kill at any
// moment leaves the set whole under one name and never a stale log beside a fresh save.
//
// The move first gives every file a second name (hard links: the side files, then the database),
// and only once the database's kept name exists removes the old names (the side files first). Until
// then nothing at the save's path has changed; after it the kept set is complete. A run that finds
// the save's path still sharing a file with a kept name finishes that move before it opens anything.
#include <string>
#include <vector>

namespace gv {

// The files SQLite keeps next to a database, each named by the database's name plus its suffix.
inline constexpr const char* kSaveSideSuffixes[] = {"-wal", "-shm", "-journal"};

struct AsideStep {
    enum class Kind { Link, Remove, SyncFolder };
    Kind kind;
    std::string from;  // the name a file has (the folder, for SyncFolder)
    std::string to;    // its second name, for Link
};

// The steps that keep `path` and its present side files aside as `aside`. A Link whose second name
// already names the same file counts as done, so a plan may be run again after a kill.
std::vector<AsideStep> planKeepAside(const std::string& path, const std::string& aside);
bool runAsideStep(const AsideStep& step, std::string& why);

// Keeps `path` aside under a fresh name beside it (or finishes an earlier move of the same file)
// and returns that name; "" with `why` set when it could not, leaving the save's path usable.
std::string keepAside(const std::string& path, std::string& why);

// The kept name of a move-aside of `path` that a kill cut short: one that still shares a file with
// `path` or one of its side files. "" when there is none.
std::string interruptedAside(const std::string& path);

}  // namespace gv
