// Room 2 has no per-frame motion of its own: the birds' flight and the ghost's going are their
// pictures' own behaviours. The birds' start places are kept so that each flight can be put back.
#include "game/areas/heya2/heya2.h"
#include "game/house/motion_steps.h"

namespace gloamvale {

void Room2::recordMovingPictures() {
    record(toriaotobu, state.toriaox, state.toriaoy);
    record(toriorenjitobu, state.toriorenjix, state.toriorenjiy);
    record(torimidoritobu, state.torimidorix, state.torimidoriy);
}

}  // namespace gloamvale
