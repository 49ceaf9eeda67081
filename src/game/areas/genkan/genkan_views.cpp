// The entrance hall's one view, the variant of it the pen calls for, and its way in and out: from
// the rooms and the corridor, at a new game and a continued one, and through its doors.
#include "game/areas/genkan/genkan.h"
#include "game/areas/heya1/heya1.h"
#include "game/areas/heya2/heya2.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Exactly one hall picture stays on: the ghost leaves the left door once the pen has drawn it a
// face. The demon stays at the front door until the beans are thrown.
void EntranceHall::enter() {
    Node* chosen = on(state.siyougogosyokupen) ? genkanhidaridoorobakenasi : genkan;
    for (Node* picture : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, genkandooropen})
        if (picture != chosen) hide(picture);
    show(chosen);
    if (on(state.siyougomame)) hide(oni);
    else show(oni);
}

void EntranceHall::leave() {
    for (Node* hall : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, oni}) hide(hall);
}

void EntranceHall::walkIntoRoom1() {
    play(sounds.dooropen);
    leave();
    room1_.enterDoorSide();
}

void EntranceHall::walkIntoRoom2() {
    play(sounds.dooropen);
    leave();
    room2_.enterDoorSide();
}

}  // namespace gloamvale
