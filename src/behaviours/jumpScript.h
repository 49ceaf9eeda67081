#pragma once

#include "platform/audio.h"
#include "platform/script.h"

namespace gloamvale {

// Jumps its picture up by `haba` and lands it again, over and over, with a sound at the start and
// at every landing when `jumpon` is set.
class jumpScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    void playJumpSound();

    bool orikaesi = false;  // on the way down
    bool jumpon = false;    // play the jump sound
    float x = 0, y = 0;
    float jyougen = 0, kagen = 0;  // top and bottom of the jump
    float haba = 0;                // jump height
    float speed = 0;
    gv::SoundPlayer* audioSource = nullptr;
    gv::Clip jumpnooto;
};

}  // namespace gloamvale
