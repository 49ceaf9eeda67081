#pragma once

#include "platform/script.h"

namespace gloamvale {

// Carries its picture sideways while it sways up and down about its start height, and switches
// it off at the end of its path.
class yokoyurenagaraidouScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    bool orikaesi = false;  // on the return swing
    bool migiidou = false;  // moving right
    bool uegasaki = false;  // the first swing goes up
    float x = 0, y = 0, xsyokiti = 0, ysyokiti = 0, yjyougen = 0, ykagen = 0;
    float xjyougen = 0, xkagen = 0;  // right and left end of the path
    float xspeed = 0, yspeed = 0, yhaba = 0;
};

}  // namespace gloamvale
