#pragma once

#include "platform/script.h"

namespace gloamvale {

// Drifts its picture until it passes a top or bottom bound, then switches the picture off.
class tateidoukieruScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    float x = 0, y = 0;
    float xspeed = 0, yspeed = 0;
    float yjyougen = 0, ykagen = 0;  // top and bottom bound
    bool ueniiku = false;            // moving up
};

}  // namespace gloamvale
