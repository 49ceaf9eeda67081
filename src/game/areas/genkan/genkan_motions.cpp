// The entrance hall's motion, run every frame: the demon, hit by the beans, hops out to the left,
// tilting one way and the other. It does nothing unless its picture is shown: the demon's flight
// shows it, and the motion ends by hiding it.
#include "game/areas/genkan/genkan.h"
#include "game/house/motion_steps.h"

namespace gloamvale {

void EntranceHall::recordMovingPictures() { record(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy); }

void EntranceHall::motionSections() {
    if (!nigeruonimamenasi->shownInScene()) return;
    if (state.nigeruonix <= -150.0f) {
        hide(nigeruonimamenasi);
        return;
    }
    const int c = state.nigeruonicounti++;
    if (c == 9) {
        state.nigeruonix -= 15.0f;
        place(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy);
        nigeruonimamenasi->rotate(-10.0f);
        state.nigeruonicounti = 0;
    } else if (c == 4) {
        state.nigeruonix -= 15.0f;
        place(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy);
        nigeruonimamenasi->rotate(10.0f);
    }
}

}  // namespace gloamvale
