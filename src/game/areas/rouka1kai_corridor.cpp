// The ground-floor corridor: the ghost's drawing of the circles, and the place for the ladder.
#include "game/controller/house_rest.h"

#include "game/mechanics/shared_steps.h"

namespace gloamvale {

void HouseRest::roukaetap() {
    if (state.heya2dooraketa || !on(state.siyougogosyokupen)) return;
    state.marujyunmita = true;
    show(roukaeup);
}

void HouseRest::roukanimodoru() { hide(roukaeup); }

void HouseRest::hasigooku() {
    if (!selected(state.hasigoaikon, state.hasigotoggle)) return;
    play(sounds.karuimonookuoto);
    use(state.hasigoaikon, state.siyougohasigo);
    hide(rouka1kaieari);
    show(rouka1kaihasigoari);
}

}  // namespace gloamvale
