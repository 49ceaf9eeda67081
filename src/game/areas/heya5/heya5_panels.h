#pragma once

// Room 5's panels, as the player reads them off the room and its clues.
#include <string_view>

namespace gloamvale::heya5 {

// The right coffin's two buttons, the Left and the Right footprint, tapped in this order; it counts
// once the footprints' walk in the close-up has been watched, and gives the matches.
inline constexpr std::string_view kFootprintsOrder = "LRRLRL";

// The left coffin's colours, read off the lamps once the matches have lit them: Red, Green, Purple,
// Purple, Yellow (the other buttons: Blue, Orange).
inline constexpr std::string_view kColoursOrder = "RGPPY";

// The cupboard's keys 1...9: the bats' 4, 3, 8 give the key. 4 always starts afresh, and a 3 out of
// place changes nothing.
inline constexpr std::string_view kCupboardOrder = "438";
inline constexpr std::string_view kCupboardForgiven = "3";

}  // namespace gloamvale::heya5
