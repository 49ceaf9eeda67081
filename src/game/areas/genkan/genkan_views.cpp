// The entrance hall's one view, the variant of it the pen calls for, and its way in and out: from
// the rooms and the corridor, at a new game and a continued one, and through its doors.
#include "game/areas/genkan/genkan.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Exactly one hall picture stays on: the ghost leaves the left door once the pen has drawn it a face.
void EntranceHall::enter() {
    const bool ghostGone = on(state.siyougogosyokupen);
    Node* chosen = ghostGone ? genkanhidaridoorobakenasi : genkan;
    for (Node* picture : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, genkandooropen})
        if (picture != chosen) hide(picture);
    show(chosen);
    if (ghostGone && on(state.siyougomame)) {
        hide(oni);
        return;
    }
    show(oni);
}

void EntranceHall::enterNewGame() {
    show(genkan);
    show(oni);
}

void EntranceHall::enterContinuedGame() {
    enter();
    if (on(state.siyougomame)) hide(oni);
}

void EntranceHall::leave() {
    for (Node* hall : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, oni}) hide(hall);
}

void EntranceHall::walkIntoRoom1() {
    play(sounds.dooropen);
    leave();
    house.views.showHeya1DoorSide();
}

void EntranceHall::walkIntoRoom2() {
    play(sounds.dooropen);
    leave();
    house.views.showHeya2DoorSide();
}

}  // namespace gloamvale
