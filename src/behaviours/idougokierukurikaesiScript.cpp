#include "behaviours/idougokierukurikaesiScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void idougokierukurikaesiScript::bind(gv::Binder& binder) {
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(xspeed);
    GV_FLOAT(yspeed);
    GV_FLOAT(xjyougen);
    GV_FLOAT(xkagen);
    GV_FLAG(hidariniiku);
}

// Read on every showing, not once: whoever showed the picture may have put it back at its start.
void idougokierukurikaesiScript::onShown() { motion::readPosition(*node(), x, y); }

void idougokierukurikaesiScript::update() { motion::driftOrVanish(*node(), hidariniiku ? x > xkagen : x < xjyougen, x, y, xspeed, yspeed); }

}  // namespace gloamvale
