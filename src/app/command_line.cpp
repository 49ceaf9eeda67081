/*
 * Turns the words after the program's name into a CommandLine, and holds the usage text that names
 * the same options. parseCommandLine reads the words once from left to right, and a flag that
 * takes a value also consumes the word after it. The rules about which options go together are
 * checked after that loop, so the order they were typed in makes no difference. Every refusal sets
 * `error` and returns nothing, so the caller gets either a whole result or one message.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gv {

std::string usageText(const std::string& program, const std::string& saveFolder) {
    return "usage: " + program +
           " [--store PATH] [--assets DIR] [--frames N]\n"
           "       " +
           program +
           " [--headless] --script FILE [--store PATH] [--assets DIR] [--frames N]\n"
           "       " +
           program +
           " --headless --frames N [--store PATH] [--assets DIR]\n"
           "       " +
           program +
           " [--headless] --demo [--assets DIR] [--frames N]\n"
           "  --headless      run without a display (with --script, --demo or --frames)\n"
           "  --script FILE   play a script of driver commands and report each check: in a\n"
           "                  window at the game's pace, or headless as fast as it goes\n"
           "  --store PATH    the save file (default: $XDG_DATA_HOME/" +
           saveFolder +
           "/save.db;\n"
           "                  scripts use a fresh in-memory store unless given one)\n"
           "  --assets DIR    the folder with scenes/, art/, audio/ and settings.yaml\n"
           "  --frames N      quit after N presented frames\n"
           "  --demo          play the whole-game walkthrough in a window at a watcher's pace,\n"
           "                  with its sound (headless: check that it plays through)\n";
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine line;
    // Takes `i` by reference and moves it onto the value, so that the loop goes on behind it. An
    // empty word counts as missing, but one that looks like a flag is taken: `--script --demo`
    // names a file called `--demo`.
    auto needValue = [&](int& i, std::string_view flag) -> const char* {
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--demo") {
            line.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--script" || arg == "--store" || arg == "--assets") {
            const char* value = needValue(i, arg);
            if (value == nullptr) return std::nullopt;
            (arg == "--script" ? line.script : arg == "--store" ? line.store : line.assets) = value;
        } else if (arg == "--frames") {
            const char* value = needValue(i, arg);
            if (value == nullptr) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(value, &end, 10);
            // `12x` leaves `end` at the x, `abc` leaves it at the start, and a number too big for
            // a long sets errno, which is why errno is cleared first. 0 is accepted.
            if (errno != 0 || end == value || *end != '\0' || n < 0) {
                error = "--frames needs a whole number of frames, found '" + std::string(value) + "'";
                return std::nullopt;
            }
            line.frames = n;
        } else {
            error = "unknown option '" + std::string(arg) + "' (try --help)";
            return std::nullopt;
        }
    }
    if (line.demo && !line.script.empty()) {
        error = "--demo plays the walkthrough: it takes no --script";
        return std::nullopt;
    }
    // `!line.frames` asks whether the option was given, not for its number: `--headless --frames
    // 0` is accepted.
    if (line.headless && line.script.empty() && !line.demo && !line.frames) {
        error = "--headless needs --script FILE, --demo or --frames N";
        return std::nullopt;
    }
    return line;
}

}  // namespace gv
