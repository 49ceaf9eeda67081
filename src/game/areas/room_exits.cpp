// The doors from rooms 1 and 2 back into the hall. The rest of those rooms comes with their puzzles.
#include "game/mechanics/shared_steps.h"

namespace gloamvale {

using G = gloamvalehomescript;

void G::heya1doortap() {
    audioSource->playOneShot(dooropen);
    hide(heya1doorgawa);
    hide(heya1doorgawakartenopen);
    showHallVariant();
}

void G::heya2doortap() {
    audioSource->playOneShot(dooropen);
    hide(heya2doorgawa);
    hide(heya2doorgawakartenopen);
    showHallVariant();
}

}  // namespace gloamvale
