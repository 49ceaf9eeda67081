#pragma once

// The keys of what the game keeps for the player besides the saved game: they lie beside the
// 41 save slots, and no save, continue or new game reads or writes them.
#include <string_view>

namespace gloamvale::own_settings {

// 1 once the first new game has shown how to play.
inline constexpr std::string_view kFirstVisitTold = "settei.tebikimita";
// The effects on (1) or off (0), and the effects' and the music's volumes, 0 to kLoudest.
inline constexpr std::string_view kEffectsOn = "settei.koukaon";
inline constexpr std::string_view kEffectsVolume = "settei.koukaonryou";
inline constexpr std::string_view kMusicVolume = "settei.ongakuonryou";
inline constexpr int kLoudest = 10;

}  // namespace gloamvale::own_settings
