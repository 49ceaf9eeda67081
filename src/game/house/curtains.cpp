/*
 * Plays a curtain's opening as one timed coroutine that ends by dropping the Action hold.
 */
#include "game/house/curtains.h"

#include "game/house/house.h"

namespace gloamvale {

// `views` is copied into the coroutine, but `house` and `opened` are references and must outlive
// its waits.
Sequence curtainOpens(House& house, Node* panel, bool& opened, std::vector<CurtainView> views) {
    co_await gv::WaitSeconds{0.5};
    house.play(house.sounds.itemgetnado);
    co_await gv::WaitSeconds{1.3};
    hide(panel);
    co_await gv::WaitSeconds{0.8};
    house.play(house.sounds.kartenakeruoto);
    for (const CurtainView& view : views) {
        hide(view.closed);
        show(view.open);
    }
    opened = true;
    house.releaseOverlay(OverlayHolder::Action);
}

}  // namespace gloamvale
