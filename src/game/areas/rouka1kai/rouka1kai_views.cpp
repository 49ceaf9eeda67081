// The ground-floor corridor's one view, the variant of it the ladder, the pen and the right door
// call for, and its way in and out: to and from the hall, and up and down the ladder.
#include "game/areas/genkan/genkan.h"
#include "game/areas/rouka1kai/rouka1kai.h"
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void LowerCorridor::enter() {
    showFirst({{on(state.siyougohasigo), rouka1kaihasigoari},
               {on(state.siyougogosyokupen), rouka1kaieari},
               {state.heya1dooraketa, rouka1kaikyonsynasi}},
              rouka1kai);
}

void LowerCorridor::enterAsTheGhostDraws() {
    show(rouka1kaikyonsynasi);
    show(rouka1kaiobake);
}

void LowerCorridor::ghostHasDrawn() {
    hide(rouka1kaikyonsynasi);
    show(rouka1kaieari);
}

void LowerCorridor::leave() { hideAll({rouka1kai, rouka1kaikyonsynasi, rouka1kaieari, rouka1kaihasigoari}); }

// In from the hall or down the ladder; the talismans on the wall are seen.
void LowerCorridor::rouka1kaihe() {
    state.kyonsymita = true;
    hall_.leave();
    upstairs_.leaveLadderSide();
    enter();
}

void LowerCorridor::genkanhe() {
    leave();
    hall_.enter();
}

}  // namespace gloamvale
