// The ground-floor corridor: the ghost's drawing of the circles, and the place for the ladder.
#include "game/areas/rouka1kai/rouka1kai.h"

#include "game/house/shared_steps.h"

namespace gloamvale {

void LowerCorridor::bind(gv::Binder& binder) {
    GV_NODE(rouka1kaieari); GV_NODE(rouka1kaihasigoari); GV_NODE(roukaeup); GV_NODE(rouka2kaihasigogawa);
    GV_NODE(rouka2kaihasigogawaobakenasi);
    GV_HANDLER(roukaetap); GV_HANDLER(roukanimodoru); GV_HANDLER(hasigooku); GV_HANDLER(rouka1kaihe);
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

// ---- Moves into and within its views ----

void LowerCorridor::rouka1kaihe() {
    state.kyonsymita = true;
    house.views.leaveHall();
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    house.views.showCorridorVariant();
}

}  // namespace gloamvale
