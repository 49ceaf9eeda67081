#pragma once

#include "platform/geometry.h"

namespace gv {

class Settings;

// Where one part of a house card sits and how large it is, in canvas units: the centre of the
// part (y up), its width and height (zero for words, which take their own room), and the size of
// its words (zero for a part without any). A body's width is where its words wrap.
struct CardPart {
    Vec2 at;
    Vec2 size;
    float textSize = 0;
};

// The game's layout of the house cards, from its settings under "adverts.house.cards.layout":
// the frame both cards share, then each card's countdown and buttons.
struct HouseCardLayout {
    CardPart card, label, picture, title, body;
    CardPart interstitialCountdown, interstitialClose;
    CardPart rewardedCountdown, rewardedSkip, rewardedClose;

    // Throws std::runtime_error naming, in one line, every value that is missing or not a number,
    // every size that is not above zero and every part that reaches past `canvas`.
    static HouseCardLayout fromSettings(const Settings& settings, Vec2 canvas);
};

}  // namespace gv
