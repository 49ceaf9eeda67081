#include "behaviours/tateidoukieruScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void tateidoukieruScript::bind(gv::Binder& binder) {
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(xspeed);
    GV_FLOAT(yspeed);
    GV_FLOAT(yjyougen);
    GV_FLOAT(ykagen);
    GV_FLAG(ueniiku);
}

void tateidoukieruScript::start() { motion::readPosition(*node(), x, y); }

// The speeds carry their own signs; the flag only says which bound ends the drift.
void tateidoukieruScript::update() { motion::driftOrVanish(*node(), ueniiku ? y < yjyougen : y > ykagen, x, y, xspeed, yspeed); }

}  // namespace gloamvale
