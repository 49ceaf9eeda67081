// The ground-floor corridor: the ghost's drawing of the circles, and the place for the ladder.
#include "game/mechanics/shared_steps.h"

namespace gloamvale {

using G = gloamvalehomescript;

void G::roukaetap() {
    if (heya2dooraketa || !on(siyougogosyokupen)) return;
    marujyunmita = true;
    show(roukaeup);
}

void G::roukanimodoru() { hide(roukaeup); }

void G::hasigooku() {
    if (!selected(hasigoaikon, hasigotoggle)) return;
    audioSource->playOneShot(karuimonookuoto);
    use(hasigoaikon, siyougohasigo);
    hide(rouka1kaieari);
    show(rouka1kaihasigoari);
}

}  // namespace gloamvale
