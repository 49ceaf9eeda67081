/*
 * Opens a file by path, refuses what is not a regular file within its kind's size cap, and reads
 * the rest into memory. Checking alone and reading whole both go through the same opening step, so
 * they refuse the same things with the same words. The type and size are asked of the open
 * descriptor, not the path, so the bytes read come from the very file that was checked. Failures
 * come back as false with a reason in `why`.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gv {
namespace {

const char* whatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// An open descriptor, closed on every way out.
struct OpenFile {
    // -1 means nothing is open: a failed open leaves it so, and the destructor then closes
    // nothing.
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

std::string tooLarge(FileKind kind) {
    return "larger than " + std::to_string(largestFileBytes(kind)) + " bytes, the most a " + fileKindName(kind) + " file may be";
}

// Opens `path` and checks what it is; on success `file` is open and `size` its length.
bool openChecked(const std::string& path, FileKind kind, OpenFile& file, std::size_t& size, std::string& why) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        why = errno == ENOENT ? std::string("no such file") : std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        why = std::string("cannot tell what it is: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        why = std::string(whatItIs(info.st_mode)) + ", not a " + fileKindName(kind) + " file";
        return false;
    }
    // A file of exactly the cap passes; one byte more is refused before any buffer is made for it.
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > largestFileBytes(kind)) {
        why = tooLarge(kind);
        return false;
    }
    size = static_cast<std::size_t>(info.st_size);
    return true;
}

}  // namespace

const char* fileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Scene: return "scene";
        case FileKind::Settings: return "settings";
        case FileKind::Art: return "picture";
        case FileKind::Sound: return "sound";
        case FileKind::Font: return "font";
        case FileKind::Script: return "script";
    }
    // Reached only by a value that is none of the enumerators.
    return "game";
}

bool checkReadableFile(const std::string& path, FileKind kind, std::string& why) {
    OpenFile file;
    std::size_t size = 0;
    return openChecked(path, kind, file, size, why);
}

bool readWholeFile(const std::string& path, FileKind kind, std::string& contents, std::string& why) {
    OpenFile file;
    std::size_t size = 0;
    if (!openChecked(path, kind, file, size, why)) return false;
    // Read to the end, but never past the cap: the file may have grown since its size was taken.
    const std::size_t cap = largestFileBytes(kind);
    // The spare byte lets an unchanged file end without growing the buffer: for 10 bytes it holds
    // 11, the first read can fill 10, and the next finds the end. An empty file still gets a read
    // of 1 byte.
    std::string text(size + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == text.size()) {
            // The buffer never exceeds cap + 1, so a full one larger than the cap proves the file
            // is too long.
            if (text.size() > cap) {
                why = tooLarge(kind);
                return false;
            }
            text.resize(std::min(cap + 1, text.size() * 2));
        }
        const ssize_t n = ::read(file.fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read it: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    // Handed over only here, so a failed read leaves the caller's `contents` as it was.
    contents = std::move(text);
    return true;
}

}  // namespace gv
