#pragma once

#include <cstddef>
#include <string>

namespace gv {

// The kinds of file the game reads. Each has a cap far above what the game's own files need, so a
// file that is mistaken, damaged or hostile costs a refusal, not the player's memory.
enum class FileKind { Scene, Settings, Art, Sound, Font, Script };

constexpr std::size_t largestFileBytes(FileKind kind) {
    switch (kind) {
        case FileKind::Scene: return std::size_t{1} << 20;       // ours: 58 KB at most
        case FileKind::Settings: return std::size_t{256} << 10;  // ours: 4 KB
        case FileKind::Art:
            return std::size_t{8} << 20;  // ours: 30 KB at most
        // One cap per kind, though a font's and a sound's are the same figure.
        case FileKind::Sound: return std::size_t{64} << 20;  // NOLINT(bugprone-branch-clone) ours: 91 KB at most
        case FileKind::Font: return std::size_t{64} << 20;   // the system's: 6 MB for the largest we use
        case FileKind::Script: return std::size_t{1} << 20;  // ours: 12 KB at most
    }
    return 0;
}

const char* fileKindName(FileKind kind);

// Checks that `path` is a regular file (links followed) no larger than its kind's cap, opening it
// without blocking: a named pipe, a device or a folder is refused, never waited on or read without
// end. `why` then says what the path is, or why it cannot be opened.
bool checkReadableFile(const std::string& path, FileKind kind, std::string& why);

// Reads the whole of such a file as bytes.
bool readWholeFile(const std::string& path, FileKind kind, std::string& contents, std::string& why);

}  // namespace gv
