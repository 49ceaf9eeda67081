#pragma once

// Room 2's panels, as the player reads them off the room and its clues.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/house/panels.h"

namespace gloamvale::heya2 {

// Nine pumpkins under the window, each taking a hat at a tap and losing it at the next: hats on
// pumpkins 1, 2, 5, 6 and 9, as on the pumpkins' panel, open the curtain.
inline constexpr std::array<bool, 9> kHatsOn = {true, true, false, false, true, true, false, false, true};

// The cutlery's three knives, tapped in this order once the devils at the window and the table's
// knives and forks have been seen: Right, Left, Left, Middle, Right. It opens the upper drawer
// (the rag).
inline constexpr std::string_view kCutleryOrder = "RLLMR";

// Four darts on the lower drawer, each stepping through these pictures (darts<dart><picture>);
// once the rag has wiped the drawer and the board has been seen, skull, coffin, bat, ghost open it
// (the cracker).
inline constexpr std::array<std::string_view, 8> kDartPictures = {"koumori",  "kuroneko", "dokuro", "obake",
                                                                  "huranken", "kanoke",   "hone",   "rousoku"};
inline constexpr std::array<size_t, 4> kDartsAnswer = {placeOf(kDartPictures, "dokuro"), placeOf(kDartPictures, "kanoke"),
                                                       placeOf(kDartPictures, "koumori"), placeOf(kDartPictures, "obake")};

// The ghost's three birds, each moving round the corners of its panel (<bird><corner>); as the
// birds flew off, blue lower right, orange upper left, green upper right send the ghost away.
inline constexpr std::array<std::string_view, 3> kBirds = {"ao", "orenji", "midori"};
inline constexpr std::array<std::string_view, 4> kBirdCorners = {"hidariue", "migiue", "hidarisita", "migisita"};
inline constexpr std::array<size_t, 3> kBirdsAnswer = {placeOf(kBirdCorners, "migisita"), placeOf(kBirdCorners, "hidariue"),
                                                       placeOf(kBirdCorners, "migiue")};

}  // namespace gloamvale::heya2
