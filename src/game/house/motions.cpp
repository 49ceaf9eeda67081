// The controller's own frame-by-frame motions. Each section does nothing unless its picture is
// shown, so other code starts a motion by showing the picture; each motion ends by hiding it.
#include "game/house/motions.h"

#include "game/house/motion_steps.h"

#include "game/house/started_sequences.h"

namespace gloamvale {

void Motions::bind(gv::Binder& binder) {
    GV_NODE(toriaotobu); GV_NODE(toriorenjitobu); GV_NODE(torimidoritobu);
    GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami);
}


// The start values of the moving pictures, taken from the scene before the first frame.
void Motions::recordMovingPictures() {
    record(toriaotobu, state.toriaox, state.toriaoy);
    record(toriorenjitobu, state.toriorenjix, state.toriorenjiy);
    record(torimidoritobu, state.torimidorix, state.torimidoriy);
    record(marumetakami, state.marumetakamix, state.marumetakamiy);
}

// The upper corridor's ghost rises by its own motion; past 200 it lets the crumpled paper go.
void Motions::rouka2kaiobakeSection() {
    if (!rouka2kaiobakeidou->shownInScene() || state.kamisyutugen) return;
    state.rouka2kaiobakeidouy = rouka2kaiobakeidou->position().y;
    if (state.rouka2kaiobakeidouy <= 200.0f) return;
    show(marumetakami);
    state.kamisyutugen = true;
}

// The paper falls 10 units a frame to the floor, once per game.
void Motions::marumetakamiSection() {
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
