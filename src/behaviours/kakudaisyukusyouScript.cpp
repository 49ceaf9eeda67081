/*
 * Keeps its own copy of the scale, read once in start, and writes it back every frame, so a scale
 * set elsewhere in the meantime is overwritten.
 */
#include "behaviours/kakudaisyukusyouScript.h"

#include "platform/node.h"

namespace gloamvale {

void kakudaisyukusyouScript::bind(gv::Binder& binder) {
    GV_FLAG(hanten);
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(jyougen);
    GV_FLOAT(kagen);
    GV_FLOAT(speedx);
    GV_FLOAT(speedy);
}

void kakudaisyukusyouScript::start() {
    x = node()->scale().x;
    y = node()->scale().y;
}

void kakudaisyukusyouScript::update() {
    // Only x is compared with the bounds; y follows it.
    if (hanten ? !(x > kagen) : !(x < jyougen)) hanten = !hanten;
    // Taken after the turn is decided, so the frame that finds x at jyougen already shrinks it.
    const float sign = hanten ? -1.0f : 1.0f;
    x += sign * speedx;
    y += sign * speedy;
    node()->setScale({x, y});
}

}  // namespace gloamvale
