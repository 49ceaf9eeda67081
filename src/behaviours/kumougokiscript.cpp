/*
 * Swings y a step a frame between bounds that start leaves alone, and places the picture only when
 * y moved.
 */
#include "behaviours/kumougokiscript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void kumougokiscript::bind(gv::Binder& binder) {
    GV_FLAG(orikaesi);
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(jyougen);
    GV_FLOAT(kagen);
    GV_FLOAT(speed);
}

// The x read here is reused for every later placing.
void kumougokiscript::start() { motion::readPosition(*node(), x, y); }

void kumougokiscript::update() {
    if (motion::swingStep(y, orikaesi, jyougen, kagen, speed)) motion::placeAt(*node(), x, y);
}

}  // namespace gloamvale
