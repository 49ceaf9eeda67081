#pragma once

// The entrance hall's panels, as the player reads them off the house and its clues.
#include <array>
#include <cstddef>
#include <string_view>

namespace gloamvale::genkan {

// The right door's four bars, each stepping through heights 1, 2, 3 and round again: 3, 2, 1, 3
// (the talismans on the corridor wall) opens it, once the talismans have been seen. As places
// among the heights:
inline constexpr size_t kBarHeights = 3;
inline constexpr std::array<size_t, 4> kBarsAnswer = {3 - 1, 2 - 1, 1 - 1, 3 - 1};

// The left door's five circles, tapped by their numbers in the order the ghost drew on the
// corridor wall, once the drawing has been seen; circle 3 always starts the code afresh.
inline constexpr std::string_view kCirclesOrder = "32514";

}  // namespace gloamvale::genkan
