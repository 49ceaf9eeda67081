// The ground-floor corridor's handlers: the ghost's drawing of the circles, and the place for the ladder.
#include "game/areas/rouka1kai/rouka1kai.h"

#include "game/house/shared_steps.h"

namespace gloamvale {

void LowerCorridor::bind(gv::Binder& binder) {
    ROUKA1KAI_VIEWS(GV_BIND_NODE)
    ROUKA1KAI_CLOSE_UPS(GV_BIND_NODE)
    ROUKA1KAI_HANDLERS(GV_BIND_HANDLER)
}

void LowerCorridor::roukaetap() {
    if (state.heya2dooraketa || !on(state.siyougogosyokupen)) return;
    state.marujyunmita = true;
    show(roukaeup);
}

void LowerCorridor::roukanimodoru() { hide(roukaeup); }

void LowerCorridor::hasigooku() {
    if (!selected(state.hasigoaikon, state.hasigotoggle)) return;
    play(sounds.karuimonookuoto);
    use(state.hasigoaikon, state.siyougohasigo);
    hide(rouka1kaieari);
    show(rouka1kaihasigoari);
}

}  // namespace gloamvale
