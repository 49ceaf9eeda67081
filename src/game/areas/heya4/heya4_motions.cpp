// Room 4's motions, one section each, run every frame in a fixed order. Each section does nothing
// unless its picture is shown: a handler starts a motion by showing the picture, and the motion
// ends by hiding it.
#include "game/areas/heya4/heya4.h"
#include "game/house/motion_steps.h"

namespace gloamvale {

namespace {
// A ghost of room 4 sinks to y 0, then turns into its spinning picture. Returns true while it sinks.
bool sinkThenSpin(Node* ghost, float x, float& y, float startY, Node* spinning) {
    if (!ghost->shownInScene()) return false;
    if (y > 0.0f) {
        y -= 2.0f;
        place(ghost, x, y);
    } else {
        hide(ghost);
        y = startY;
        place(ghost, x, y);
        show(spinning);
    }
    return true;
}

// The spinning picture turns half a circle in 90 frames, its companion the other way, and then
// vanishes with both turns undone. Returns true on the frame it vanishes.
bool spinHalfTurn(Node* spinning, Node* companion, int& frames, float direction) {
    if (frames > 89) {
        hide(spinning);
        spinning->rotate(-direction * 180.0f);
        companion->rotate(direction * 180.0f);
        frames = 0;
        return true;
    }
    ++frames;
    spinning->rotate(direction * 2.0f);
    companion->rotate(-direction * 2.0f);
    return false;
}

// A lantern's tongue goes down to -10, pauses a frame, comes back up to its start and is gone.
// Returns true on the frame it is gone.
bool lanternTongue(Node* tongue, float x, float& y, float startY, bool& goingBack) {
    if (!tongue->shownInScene()) return false;
    if (goingBack) {
        if (y < startY) {
            y += 2.0f;
            place(tongue, x, y);
            return false;
        }
        goingBack = false;
        hide(tongue);
        y = startY;
        place(tongue, x, y);
        return true;
    }
    if (y > -10.0f) {
        y -= 2.0f;
        place(tongue, x, y);
    } else {
        goingBack = true;
    }
    return false;
}
}  // namespace

// The start values of the moving pictures, taken from the scene before the first frame.
void Room4::recordMovingPictures() {
    recordStart(heya4obake1, state.heya4obake1syokitix, state.heya4obake1syokitiy, state.heya4obake1x, state.heya4obake1y);
    recordStart(heya4obake2, state.heya4obake2syokitix, state.heya4obake2syokitiy, state.heya4obake2x, state.heya4obake2y);
    recordStart(heya4obake3, state.heya4obake3syokitix, state.heya4obake3syokitiy, state.heya4obake3x, state.heya4obake3y);
    recordStart(heya4obake3b, state.heya4obake3bsyokitix, state.heya4obake3bsyokitiy, state.heya4obake3bx, state.heya4obake3by);
    recordStart(hidarityoutinsita, state.hidarityoutinsyokitix, state.hidarityoutinsyokitiy, state.hidarityoutinx, state.hidarityoutiny);
    recordStart(migityoutinsita, state.migityoutinsyokitix, state.migityoutinsyokitiy, state.migityoutinx, state.migityoutiny);
}

void Room4::motionSections() {
    ghost1Section();
    ghost2Section();
    ghost3Section();
    leftLanternSection();
    rightLanternSection();
}

void Room4::ghost1Section() {
    if (sinkThenSpin(heya4obake1, state.heya4obake1x, state.heya4obake1y, state.heya4obake1syokitiy, heya4obake1a)) return;
    if (heya4obake1a->shownInScene()) spinHalfTurn(heya4obake1a, heya4obake1asaki, state.heya4obake1i, -1.0f);
}

void Room4::ghost2Section() {
    if (!heya4obake2->shownInScene()) return;
    if (state.heya4obake2y > -30.0f) {
        state.heya4obake2y -= 2.0f;
    } else if (state.heya4obake2x < -5.0f) {
        state.heya4obake2x += 2.0f;
    } else {
        hide(heya4obake2);
        state.heya4obake2x = state.heya4obake2syokitix;
        state.heya4obake2y = state.heya4obake2syokitiy;
    }
    place(heya4obake2, state.heya4obake2x, state.heya4obake2y);
}

// The third ghost spins the other way, then rises again as its own reflection; that ends the
// room 4 scene and lets the player go on.
void Room4::ghost3Section() {
    if (sinkThenSpin(heya4obake3, state.heya4obake3x, state.heya4obake3y, state.heya4obake3syokitiy, heya4obake3a)) return;
    if (heya4obake3a->shownInScene()) {
        if (spinHalfTurn(heya4obake3a, heya4obake3asaki, state.heya4obake3i, 1.0f)) show(heya4obake3b);
        return;
    }
    if (!heya4obake3b->shownInScene()) return;
    if (state.heya4obake3by < state.heya4obake3syokitiy) {
        state.heya4obake3by += 2.0f;
        place(heya4obake3b, state.heya4obake3bx, state.heya4obake3by);
    } else {
        hide(heya4obake3b);
        state.heya4obake3by = state.heya4obake3bsyokitiy;
        place(heya4obake3b, state.heya4obake3bx, state.heya4obake3by);
        releaseOverlay(Action);
    }
}

void Room4::leftLanternSection() {
    if (lanternTongue(hidarityoutinsita, state.hidarityoutinx, state.hidarityoutiny, state.hidarityoutinsyokitiy, state.hidariberohanten))
        releaseOverlay(Action);
}

void Room4::rightLanternSection() {
    if (lanternTongue(migityoutinsita, state.migityoutinx, state.migityoutiny, state.migityoutinsyokitiy, state.migiberohanten))
        releaseOverlay(Action);
}

}  // namespace gloamvale
