// The controller's own frame-by-frame motions. Each section does nothing unless its picture is
// shown, so other code starts a motion by showing the picture; each motion ends by hiding it.
#include "game/house/motions.h"

#include "game/house/motion_steps.h"

namespace gloamvale {

void Motions::bind(gv::Binder& binder) {
    GV_NODE(toriaotobu); GV_NODE(toriorenjitobu); GV_NODE(torimidoritobu);
}


// The start values of the moving pictures, taken from the scene before the first frame.
void Motions::recordMovingPictures() {
    record(toriaotobu, state.toriaox, state.toriaoy);
    record(toriorenjitobu, state.toriorenjix, state.toriorenjiy);
    record(torimidoritobu, state.torimidorix, state.torimidoriy);
}

}  // namespace gloamvale
