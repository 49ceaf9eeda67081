#pragma once

// Room 3's panel, as the player reads it off the room and its clues.
#include <string_view>

namespace gloamvale::heya3 {

// The two figures on the sofa, tapped in the fan picture's order: Tengu, Tengu, Kappa, Kappa,
// Tengu. The last tap sends both flying and leaves the painting.
inline constexpr std::string_view kFiguresOrder = "TTKKT";

}  // namespace gloamvale::heya3
