// The variants of each view: exactly one is shown, chosen from the items and flags every time a
// move reaches the view, so views are never stored.
#include "game/house/views.h"

#include "game/house/shared_steps.h"

namespace gloamvale {

void Views::bind(gv::Binder& binder) {
    GV_NODE(heya2doorgawa); GV_NODE(heya2doorgawakartenopen);
}

void Views::showHeya2DoorSide() { showFirst({{state.heya2kartenaketa, heya2doorgawakartenopen}}, heya2doorgawa); }

}  // namespace gloamvale
