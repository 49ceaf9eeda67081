#pragma once

// The names of the timed sequences the house starts, as constants: a mistyped one does not
// compile, and one listed but not bound stops the scene from loading.
#include <string_view>

namespace gloamvale::started {

#define GV_STARTED_SEQUENCE(name) inline constexpr std::string_view name = #name;
#include "game/house/started_sequences.inc"
#undef GV_STARTED_SEQUENCE

}  // namespace gloamvale::started
