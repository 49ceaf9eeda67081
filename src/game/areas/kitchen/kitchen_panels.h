#pragma once

// The kitchen's panels, as the player reads them off the kitchen and its clues.
#include <array>
#include <cstddef>
#include <string_view>

namespace gloamvale::kitchen {

// Where the owl's eyes look, tapped in this order once the owl has been watched: Right, Up, Right,
// Down, Left. It opens the fridge's upper door (the egg).
inline constexpr std::string_view kOwlEyesOrder = "RURDL";

// The eye shapes behind the pumpkin panel, tapped by their numbers once it has been seen. It opens
// the fridge's lower door (the bacon).
inline constexpr std::string_view kEyeShapesOrder = "13232";

// The lock under the stove: four wheels, each stepping through the digits 0 to 9 (the wheel's
// pictures are awasesuuji<wheel><digit>, wheels 1 to 4). 2, 9, 6, 8 opens it while the egg and the
// bacon are held as one (the pan).
inline constexpr size_t kLockDigits = 10;
inline constexpr std::array<size_t, 4> kLockAnswer = {2, 9, 6, 8};

}  // namespace gloamvale::kitchen
