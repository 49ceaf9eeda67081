#pragma once

// Room 1's panels, as the player reads them off the room and its clues.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/house/panels.h"

namespace gloamvale::heya1 {

// Four counters under the window, each stepping through the digits 0...9 (menokazu<counter><digit>):
// the ghosts' eyes on the opposite wall, counted, 1, 0, 3, 2, open the curtain.
inline constexpr size_t kEyeCounters = 4;
inline constexpr std::array<size_t, kEyeCounters> kEyeCountAnswer = {1, 0, 3, 2};

// Four wisps on the upper drawer, each turning through these (hitodamaugoki<wisp><turn>); as the
// wisps moved outside the window, they open the drawer (the black pen).
inline constexpr std::array<std::string_view, 4> kWispTurns = {"tate", "migi45", "yoko", "hidari45"};
inline constexpr std::array<size_t, 4> kWispsAnswer = {placeOf(kWispTurns, "yoko"), placeOf(kWispTurns, "migi45"),
                                                       placeOf(kWispTurns, "tate"), placeOf(kWispTurns, "hidari45")};

// The lower drawer's face: eyes, eyes, nose, mouth, each stepping through these shapes; as the
// black pen drew them on the faceless ghost, X eyes, a square nose and a triangle mouth open it
// (the five-colour pen).
inline constexpr std::array<std::string_view, 4> kFaceParts = {"me1", "me2", "hana", "kuti"};
inline constexpr std::array<std::string_view, 4> kFaceShapes = {"maru", "batu", "sankaku", "sikaku"};
inline constexpr std::array<size_t, 4> kFaceAnswer = {placeOf(kFaceShapes, "batu"), placeOf(kFaceShapes, "batu"),
                                                      placeOf(kFaceShapes, "sikaku"), placeOf(kFaceShapes, "sankaku")};

}  // namespace gloamvale::heya1
