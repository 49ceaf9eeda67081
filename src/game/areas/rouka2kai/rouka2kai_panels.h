#pragma once

// The upper corridor's panels, as the player reads them off the house and its clues.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/house/panels.h"

namespace gloamvale::rouka2kai {

// The grave's shapes on room 4's door: Triangle, Keyhole, Cross (X), Keyhole, Triangle; they count
// once the painting hangs in room 3 and its statue has been seen walking.
inline constexpr std::string_view kGraveOrder = "TKXKT";

// The ghost's five arrows, each stepping up, down, left, right: right, up, left, down, left opens
// its way; they count once the mirror has been looked into.
inline constexpr std::array<std::string_view, 4> kArrowDirections = {"ue", "sita", "hidari", "migi"};
inline constexpr std::array<size_t, 5> kArrowsAnswer = {placeOf(kArrowDirections, "migi"), placeOf(kArrowDirections, "ue"),
                                                        placeOf(kArrowDirections, "hidari"), placeOf(kArrowDirections, "sita"),
                                                        placeOf(kArrowDirections, "hidari")};

// The back door's six item positions: 1, 5, 6 of the coded paper open room 5; the first counts once
// the paper is held.
inline constexpr std::string_view kItemPositionsOrder = "156";

}  // namespace gloamvale::rouka2kai
