#pragma once

// The small steps every motion behaviour is built from. Amounts are per frame, and bounds are
// strict: a value moves while it is strictly inside its bound and turns (or stops) once it is on
// it or past it, so a value that starts on a bound turns without moving.
#include "platform/geometry.h"
#include "platform/node.h"

namespace gloamvale::motion {

inline void readPosition(const gv::Node& node, float& x, float& y) {
    x = node.position().x;
    y = node.position().y;
}

inline void placeAt(gv::Node& node, float x, float y) { node.setPosition({x, y}); }

inline gv::Colour whiteWithAlpha(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

// Switches the picture's own flag off. Nothing in a behaviour shows it again.
inline void vanish(gv::Node& node) { node.setActive(false); }

// While `travelling`, moves (x, y) by the speeds, which carry their own signs, and places the
// picture there; otherwise the picture vanishes where it stands.
inline void driftOrVanish(gv::Node& node, bool travelling, float& x, float& y, float xspeed, float yspeed) {
    if (!travelling) {
        vanish(node);
        return;
    }
    x += xspeed;
    y += yspeed;
    placeAt(node, x, y);
}

// One step of a leg: towards `top` when `upward`, else towards `bottom`. Returns false and leaves
// the value alone when it is already at or past the bound it heads for.
inline bool stepLeg(float& value, bool upward, float top, float bottom, float speed) {
    if (upward) {
        if (!(value < top)) return false;
        value += speed;
    } else {
        if (!(value > bottom)) return false;
        value -= speed;
    }
    return true;
}

// Back and forth between two bounds. On a turning frame `falling` flips and nothing else changes;
// returns whether the value moved.
inline bool swingStep(float& value, bool& falling, float top, float bottom, float speed) {
    if (stepLeg(value, !falling, top, bottom, speed)) return true;
    falling = !falling;
    return false;
}

}  // namespace gloamvale::motion
