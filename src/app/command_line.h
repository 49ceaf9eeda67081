#pragma once

#include <optional>
#include <string>

namespace gv {

struct CommandLine {
    bool headless = false;
    bool demo = false;
    bool help = false;
    std::string script;
    std::string store;   // empty: the default save file (window) or a fresh in-memory store (driver)
    std::string assets;  // empty: the installed or source asset folder
    std::optional<long> frames;
};

// Parses argv. Returns nothing and fills `error` with one clear line on bad input.
std::optional<CommandLine> parseCommandLine(int argc, char** argv, std::string& error);

// What --help prints first: `program` is the name the program is known by, `saveFolder` the
// folder of its saves under the player's data folder.
std::string usageText(const std::string& program, const std::string& saveFolder);

}  // namespace gv
