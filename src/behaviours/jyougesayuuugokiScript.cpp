/*
 * Takes the starting position as the centre of a swing, works out the bounds from it once in
 * start, then tries one step of a leg each frame. Both modes share orikaesi, which flips when a
 * bound is reached; on that frame the picture stays put.
 */
#include "behaviours/jyougesayuuugokiScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void jyougesayuuugokiScript::bind(gv::Binder& binder) {
    GV_FLAG(orikaesi);
    GV_FLAG(uegasaki);
    GV_FLAG(migigasaki);
    GV_FLAG(sayuunomi);
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(xsyokiti);
    GV_FLOAT(ysyokiti);
    GV_FLOAT(xjyougen);
    GV_FLOAT(xkagen);
    GV_FLOAT(yjyougen);
    GV_FLOAT(ykagen);
    GV_FLOAT(xspeed);
    GV_FLOAT(yspeed);
    GV_FLOAT(xhaba);
    GV_FLOAT(yhaba);
}

void jyougesayuuugokiScript::start() {
    motion::readPosition(*node(), xsyokiti, ysyokiti);
    x = xsyokiti;
    y = ysyokiti;
    // Starting at 100 with an xhaba of 30 gives bounds of 130 and 70, so the first leg covers 30
    // and later ones about 60.
    xjyougen = xsyokiti + xhaba;
    xkagen = xsyokiti - xhaba;
    yjyougen = ysyokiti + yhaba;
    ykagen = ysyokiti - yhaba;
}

void jyougesayuuugokiScript::update() {
    const bool moved = sayuunomi ? stepSideways() : stepUpAndDown();
    if (moved) motion::placeAt(*node(), x, y);
}

bool jyougesayuuugokiScript::stepSideways() {
    // True when exactly one flag is set: with migigasaki on, the first leg goes right and the
    // return leg left.
    const bool right = migigasaki != orikaesi;
    if (motion::stepLeg(x, right, xjyougen, xkagen, xspeed)) return true;
    orikaesi = !orikaesi;
    return false;
}

// The x bounds play no part here: x simply follows every step of y.
bool jyougesayuuugokiScript::stepUpAndDown() {
    const bool up = uegasaki != orikaesi;
    const bool right = migigasaki != orikaesi;
    if (!motion::stepLeg(y, up, yjyougen, ykagen, yspeed)) {
        orikaesi = !orikaesi;
        return false;
    }
    // Reached only after y has moved, so x also rests on a turning frame.
    x += right ? xspeed : -xspeed;
    return true;
}

}  // namespace gloamvale
