#include "behaviours/jumpScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void jumpScript::bind(gv::Binder& binder) {
    GV_FLAG(orikaesi);
    GV_FLAG(jumpon);
    GV_FLOAT(x);
    GV_FLOAT(y);
    GV_FLOAT(jyougen);
    GV_FLOAT(kagen);
    GV_FLOAT(haba);
    GV_FLOAT(speed);
    GV_SOUND_PLAYER(audioSource);
    GV_CLIP(jumpnooto);
}

void jumpScript::start() {
    motion::readPosition(*node(), x, y);
    kagen = y;
    jyougen = y + haba;
    playJumpSound();
}

void jumpScript::update() {
    const bool wasFalling = orikaesi;
    if (motion::swingStep(y, orikaesi, jyougen, kagen, speed)) {
        motion::placeAt(*node(), x, y);
        return;
    }
    // A turn at the bottom is a landing; a turn at the top makes no sound.
    if (wasFalling) playJumpSound();
}

void jumpScript::playJumpSound() {
    if (jumpon && audioSource != nullptr) audioSource->playOneShot(jumpnooto);
}

}  // namespace gloamvale
