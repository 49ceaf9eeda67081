#pragma once

#include <string>
#include <string_view>

namespace gv {

// Every name a game leaves on the player's machine or reads from its environment, made from the
// one id its definition gives (a plain word), so the engine spells no game's name. Saved games
// and documented overrides rely on these names: for an id that has been played, none may change.
struct ProductNames {
    std::string programName;        // <id>: what the program's messages and its usage begin with
    std::string saveFolder;         // <id>: the saves' folder under the player's data folder
    std::string environmentPrefix;  // <ID>_: <ID>_<KEY> overrides a setting, <ID>_ASSETS the assets' folder
    std::string pageSaveKey;        // <id>.save: the page's save in localStorage (.lock, .owner, .corrupt-TIME beside it)
    std::string pageSaveFormat;     // <id>-save 1: the first line of that save
};

// Why `id` cannot name a game; empty when it can. An id is lower-case letters and digits, with
// single hyphens between them, starting with a letter: it must make a folder name, a variable
// name and a storage key alike.
std::string productIdProblem(std::string_view id);

// The names made from `id`, which must be one that can name a game (checked first).
ProductNames productNames(std::string_view id);

}  // namespace gv
