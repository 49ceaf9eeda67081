// The kitchen's three views, the variant of each the pan and the ghost call for, and its way in and
// out: in from room 2 through the back door side, turning inside, and back out to room 2.
#include "game/areas/heya2/heya2.h"
#include "game/areas/kitchen/kitchen.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Kitchen::enterDoorSide() { showFirst({{on(state.siyougobekonegg), kitchendoorgawaobakenasi}}, kitchendoorgawa); }

void Kitchen::enterSinkSide() { showFirst({{on(state.siyougoflypan), kitchensinkgawaflypanari}}, kitchensinkgawa); }

void Kitchen::leave() { hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari, kitchenheya2gawa}); }

// Serves the way in from room 2 and the turn inside the kitchen; the ghost bars it until the cracker.
void Kitchen::kitchendoorgawahe() {
    if (!on(state.siyougokulacker)) return;
    room2_.leaveKitchenSide();
    hideAll({kitchensinkgawa, kitchensinkgawaflypanari, kitchenheya2gawa});
    enterDoorSide();
}

void Kitchen::kitchensinkgawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchenheya2gawa});
    enterSinkSide();
}

void Kitchen::kitchenheya2gawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari});
    show(kitchenheya2gawa);
}

}  // namespace gloamvale
