#pragma once

#include "platform/script.h"

namespace gloamvale {

// Pulses its picture's size: grows until its x scale reaches `jyougen`, shrinks until it reaches
// `kagen`. It changes on every frame, the turning ones included.
class kakudaisyukusyouScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    bool hanten = false;           // shrinking
    float x = 0, y = 0;            // current scale
    float jyougen = 0, kagen = 0;  // largest and smallest x scale
    float speedx = 0, speedy = 0;
};

}  // namespace gloamvale
