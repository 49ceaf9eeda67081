// The upper corridor's motions, one section each, run every frame in a fixed order. Each does
// nothing unless its picture is shown: the arrows' answer starts the ghost rising, the ghost lets
// the paper go.
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/motion_steps.h"

namespace gloamvale {

void UpperCorridor::recordMovingPictures() { record(marumetakami, state.marumetakamix, state.marumetakamiy); }

void UpperCorridor::motionSections() {
    risingGhostSection();
    fallingPaperSection();
}

// The ghost rises by its own motion; past 200 it lets the crumpled paper go.
void UpperCorridor::risingGhostSection() {
    if (!rouka2kaiobakeidou->shownInScene() || state.kamisyutugen) return;
    state.rouka2kaiobakeidouy = rouka2kaiobakeidou->position().y;
    if (state.rouka2kaiobakeidouy <= 200.0f) return;
    show(marumetakami);
    state.kamisyutugen = true;
}

// The paper falls 10 units a frame to the floor, once per game.
void UpperCorridor::fallingPaperSection() {
    if (!marumetakami->shownInScene() || state.kamiotita) return;
    if (state.marumetakamiy > -200.0f) {
        state.marumetakamiy -= 10.0f;
        place(marumetakami, state.marumetakamix, state.marumetakamiy);
        return;
    }
    state.kamiotita = true;
    play(sounds.kamiotiruoto);
    startSequence(started::otitakamihirou);
}

}  // namespace gloamvale
