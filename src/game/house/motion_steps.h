#pragma once

// Small steps every area's per-frame motions share: a moving picture's place is kept in the game
// state's numbers, read from the scene before the first frame and written back each frame.
#include "game/house/game_state.h"

namespace gloamvale {

// The current value takes the picture's position.
inline void record(const Node* picture, float& x, float& y) {
    x = picture->position().x;
    y = picture->position().y;
}

// Start value and current value both take the picture's position.
inline void recordStart(const Node* picture, float& startX, float& startY, float& x, float& y) {
    record(picture, x, y);
    startX = x;
    startY = y;
}

inline void place(Node* picture, float x, float y) { picture->setPosition({x, y}); }

}  // namespace gloamvale
