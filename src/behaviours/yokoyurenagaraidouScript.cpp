/*
 * Moves the picture along a zigzag, one step a frame, until x passes the limit on the side it
 * travels to. The start step must run before the first update, because it takes the position and
 * the sway limits from the scene.
 */
#include "behaviours/yokoyurenagaraidouScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void yokoyurenagaraidouScript::bind(gv::Binder& binder) {
    GV_FLAG(orikaesi);
    GV_FLAG(migiidou);
    GV_FLAG(uegasaki);
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(xsyokiti);
    GV_FLOAT(ysyokiti);
    GV_FLOAT(yjyougen);
    GV_FLOAT(ykagen);
    GV_FLOAT(xjyougen);
    GV_FLOAT(xkagen);
    GV_FLOAT(xspeed);
    GV_FLOAT(yspeed);
    GV_FLOAT(yhaba);
}

void yokoyurenagaraidouScript::start() {
    motion::readPosition(*node(), xsyokiti, ysyokiti);
    x = xsyokiti;
    y = ysyokiti;
    // Both limits hang on the start height and replace whatever was bound: starting at 100 with
    // yhaba 20, the picture sways between 80 and 120.
    yjyougen = ysyokiti + yhaba;
    ykagen = ysyokiti - yhaba;
}

void yokoyurenagaraidouScript::update() {
    const bool onPath = migiidou ? x < xjyougen : x > xkagen;
    if (!onPath) {
        motion::vanish(*node());
        return;
    }
    // x advances only on frames that sway; a turning frame holds the picture still.
    const bool up = uegasaki != orikaesi;
    if (!motion::stepLeg(y, up, yjyougen, ykagen, yspeed)) {
        orikaesi = !orikaesi;
        return;
    }
    x += migiidou ? xspeed : -xspeed;
    motion::placeAt(*node(), x, y);
}

}  // namespace gloamvale
