#pragma once

#include "platform/script.h"

namespace gloamvale {

// Swings its picture up and down about where it started, dragging it sideways on every step; or,
// with `sayuunomi`, swings it from side to side only.
class jyougesayuuugokiScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    // Whether this frame moved the picture.
    bool stepSideways();
    bool stepUpAndDown();

    bool orikaesi = false;    // on the return leg
    bool uegasaki = false;    // the first leg goes up
    bool migigasaki = false;  // the first leg goes right
    bool sayuunomi = false;   // sideways only
    float x = 0, y = 0, xsyokiti = 0, ysyokiti = 0;
    float xjyougen = 0, xkagen = 0, yjyougen = 0, ykagen = 0;
    float xspeed = 0, yspeed = 0, xhaba = 0, yhaba = 0;
};

}  // namespace gloamvale
