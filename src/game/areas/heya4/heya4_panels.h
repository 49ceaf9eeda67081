#pragma once

// Room 4's panels, as the player reads them off the room and its clues.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/house/panels.h"

namespace gloamvale::heya4 {

// Three letter dials, each stepping through a...z either way round: J, L, U opens the lowest drawer
// (the scissors). The clue needs no item, so the dials count as soon as they are reached.
inline constexpr std::array<size_t, 3> kLetterDialsAnswer = {'j' - 'a', 'l' - 'a', 'u' - 'a'};

// The tails, tapped in this order once the leaf has changed the tanuki: Tiger, White, None, None,
// Cow (the other buttons: Black, Grey). It opens the middle drawer (the remote control).
inline constexpr std::string_view kTailsOrder = "TWNNC";

// Three colour bars on the TV, each stepping through these colours; with the TV on, yellow, pink,
// white opens the top drawer (the screwdriver).
inline constexpr std::array<std::string_view, 6> kBarColours = {"aka", "ao", "kiiro", "midori", "pink", "siro"};
inline constexpr std::array<size_t, 3> kColourBarsAnswer = {placeOf(kBarColours, "kiiro"), placeOf(kBarColours, "pink"),
                                                            placeOf(kBarColours, "siro")};

}  // namespace gloamvale::heya4
