/*
 * Judges a sound file by its first twelve bytes, once the path is known to exist and to be
 * readable; the first check that fails writes the error, which success leaves untouched.
 */
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/audio_internal.h"
#include "platform/whole_file.h"

namespace gv {

bool checkSoundFile(const std::string& path, const char* what, std::string& error) {
    std::error_code ec;
    // With ec passed, a failed lookup returns false instead of throwing, and is reported as
    // missing too.
    if (!std::filesystem::exists(path, ec)) {
        error = std::string(what) + " file '" + path + "' does not exist";
        return false;
    }
    // The sound library opens the file by name later, and would wait on a pipe for ever.
    if (std::string why; !checkReadableFile(path, FileKind::Sound, why)) {
        error = std::string(what) + " file '" + path + "': " + why;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + std::string(what) + " file '" + path + "'";
        return false;
    }
    char head[12] = {};
    in.read(head, sizeof head);
    const auto got = static_cast<size_t>(in.gcount());
    // Bytes 4 to 7 hold the RIFF size and are not compared.
    const bool wav = got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    const bool ogg = got >= 4 && std::memcmp(head, "OggS", 4) == 0;
    if (!wav && !ogg) {
        error = std::string(what) + " file '" + path + "' is not a WAV or OGG file";
        return false;
    }
    return true;
}

}  // namespace gv
