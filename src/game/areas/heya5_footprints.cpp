// Room 5: on the first return from the coffin side, the footprints appear one by one.
#include "game/areas/heya5_room.h"

namespace gloamvale {

Sequence Room5::asiatosyutugen() {
    Node* const trail[] = {heya5doorgawa,        heya5doorgawaasiato1, heya5doorgawaasiato2, heya5doorgawaasiato3,
                           heya5doorgawaasiato4, heya5doorgawaasiato5, heya5doorgawaasiato6};
    co_await wait(1.0);
    for (size_t i = 1; i < std::size(trail); ++i) {
        play(sounds.tiisaioto);
        hide(trail[i - 1]);
        show(trail[i]);
        if (i + 1 < std::size(trail)) co_await wait(1.0);
    }
    // The ghost's hiding place is drawn in every state after the footprints, as on every later entry.
    show(heya5doorgawaobakekakusi);
    state.asiatodeta = true;
    releaseOverlay(Action);
}

}  // namespace gloamvale
