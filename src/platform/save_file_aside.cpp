/*
 * Moves a save file and its side files to a kept name through hard links, with the folder itself
 * as the only record of progress. keepAside takes the name from interruptedAside when a kept file
 * still shares an inode with the save, and from freeAsideName otherwise. planKeepAside then looks
 * at what is on disk and lists the steps, which runAsideStep carries out one by one. The first
 * step that fails ends the run, so no old name is removed unless every link before it succeeded.
 */
#include "platform/save_file_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace gv {
namespace {

namespace fs = std::filesystem;

// lstat looks at the name itself, so even a symbolic link that points nowhere counts as taken.
bool present(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// Two names of one file on one disk.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    if (::lstat(a.c_str(), &first) != 0 || ::lstat(b.c_str(), &second) != 0) return false;
    // Inode numbers repeat between disks, so the device has to match as well.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string folderOf(const std::string& path) {
    // A bare name such as save.db has an empty parent, which stands for the current folder.
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside `path` that neither the file nor any of its side files would overwrite.
std::string freeAsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + timestamp();
    // The first try has no number and later ones count from 2 (base, base-2, base-3), so two moves
    // within one second still get names of their own.
    for (int n = 1;; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = present(candidate);
        for (const char* suffix : kSaveSideSuffixes) taken = taken || present(candidate + suffix);
        if (!taken) return candidate;
    }
}

// Turns a kept side file's name back into the kept database's name: s.corrupt-T-wal gives
// s.corrupt-T. The view returned points into the characters of `name`.
std::string_view withoutSideSuffix(std::string_view name) {
    for (std::string_view suffix : kSaveSideSuffixes) {
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

}  // namespace

std::vector<AsideStep> planKeepAside(const std::string& path, const std::string& aside) {
    std::vector<AsideStep> steps;
    std::vector<std::string> sides;
    sides.reserve(std::size(kSaveSideSuffixes));
    for (const char* suffix : kSaveSideSuffixes) {
        if (present(path + suffix)) sides.push_back(suffix);
    }
    // One link and one removal for each side file and for the database, plus two folder syncs:
    // with only a -wal present that is 2 * 1 + 4 = 6.
    steps.reserve(2 * sides.size() + 4);
    // The database's kept name comes last: once it exists, the whole set does.
    for (const std::string& suffix : sides) steps.push_back({AsideStep::Kind::Link, path + suffix, aside + suffix});
    steps.push_back({AsideStep::Kind::Link, path, aside});
    // The new names should reach the disk before any old one goes; otherwise a power loss could
    // keep the removals and lose the links.
    steps.push_back({AsideStep::Kind::SyncFolder, folderOf(path), {}});
    // The old names of the side files go first: a log left beside a fresh database would be
    // replayed into it.
    for (const std::string& suffix : sides) steps.push_back({AsideStep::Kind::Remove, path + suffix, {}});
    steps.push_back({AsideStep::Kind::Remove, path, {}});
    steps.push_back({AsideStep::Kind::SyncFolder, folderOf(path), {}});
    return steps;
}

bool runAsideStep(const AsideStep& step, std::string& why) {
    switch (step.kind) {
        case AsideStep::Kind::Link:
            if (::link(step.from.c_str(), step.to.c_str()) == 0) return true;
            if (errno == EEXIST && sameFile(step.from, step.to)) return true;
            why = "cannot give " + step.from + " the name " + step.to + ": " + std::strerror(errno);
            return false;
        case AsideStep::Kind::Remove:
            // Only an old name goes, once the file has its kept one.
            if (::unlink(step.from.c_str()) == 0 || errno == ENOENT) return true;
            why = "cannot take the old name " + step.from + " away: " + std::strerror(errno);
            return false;
        case AsideStep::Kind::SyncFolder: syncFolder(step.from); return true;
    }
    return false;
}

std::string interruptedAside(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string base = (file.parent_path() / std::string(withoutSideSuffix(name))).string();
        if (sameFile(base, path)) return base;
        // The side files are compared too, since a kill may fall after their links and before the
        // database's.
        for (const char* suffix : kSaveSideSuffixes) {
            if (sameFile(base + suffix, path + suffix)) return base;
        }
    }
    return {};
}

std::string keepAside(const std::string& path, std::string& why) {
    std::string aside = interruptedAside(path);
    if (aside.empty()) aside = freeAsideName(path);
    for (const AsideStep& step : planKeepAside(path, aside)) {
        if (!runAsideStep(step, why)) return {};
    }
    return aside;
}

}  // namespace gv
