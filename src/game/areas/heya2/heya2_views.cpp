// Room 2's two views, the variant of each that the curtain, the rag, the cracker and the dish call
// for, and its way in and out.
#include "game/areas/heya2/heya2.h"

#include "game/areas/genkan/genkan.h"
#include "game/areas/kitchen/kitchen.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Room2::enterDoorSide() { showFirst({{state.heya2kartenaketa, heya2doorgawakartenopen}}, heya2doorgawa); }

// The ghost bars the kitchen door until the cracker; once the dish is served the door stands free.
void Room2::enterKitchenSide() {
    if (on(state.siyougobekonegg)) {
        show(heya2kitchengawadoorobakenasi);
        return;
    }
    if (!on(state.siyougokulacker)) show(heya2obake);
    showFirst({{on(state.siyougozoukin), heya2kitchengawayogorenasi}}, heya2kitchengawa);
}

void Room2::leaveDoorSide() { hideAll({heya2doorgawa, heya2doorgawakartenopen}); }

void Room2::leaveKitchenSide() { hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, heya2obake}); }

// From the kitchen side, and back from the kitchen itself.
void Room2::heya2doorgawahe() {
    leaveKitchenSide();
    kitchen_.leave();
    enterDoorSide();
}

void Room2::heya2kitchengawahe() {
    leaveDoorSide();
    enterKitchenSide();
}

// Out through the door, into the hall.
void Room2::heya2doortap() {
    play(sounds.dooropen);
    leaveDoorSide();
    hall_.enter();
}

}  // namespace gloamvale
