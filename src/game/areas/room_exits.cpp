// The doors from rooms 1 and 2 back into the hall. The rest of those rooms comes with their puzzles.
#include "game/navigation/moves.h"

#include "game/mechanics/shared_steps.h"

namespace gloamvale {

void Navigation::heya1doortap() {
    play(sounds.dooropen);
    hide(heya1doorgawa);
    hide(heya1doorgawakartenopen);
    house.views.showHallVariant();
}

void Navigation::heya2doortap() {
    play(sounds.dooropen);
    hide(heya2doorgawa);
    hide(heya2doorgawakartenopen);
    house.views.showHallVariant();
}

}  // namespace gloamvale
