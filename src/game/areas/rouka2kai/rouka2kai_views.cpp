// The upper corridor's two views, the variant of each that the mirror and the paper call for, and
// its ways in and out: up and down the ladder, and through the doors of rooms 3, 4 and 5.
#include "game/areas/rouka1kai/rouka1kai.h"
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void UpperCorridor::enterDoorsSide() { showFirst({{on(state.siyougokagami), rouka2kaikagamiari}}, rouka2kai); }

// The ghost stands in the ladder side until its paper has been picked up.
void UpperCorridor::enterLadderSide() { showFirst({{paperTaken(), rouka2kaihasigogawaobakenasi}}, rouka2kaihasigogawa); }

void UpperCorridor::enterFromBackDoor() { show(rouka2kaihasigogawaobakenasi); }

// The doors' side is hidden whichever variant shows, so nothing of the corridor stays on under a room.
void UpperCorridor::leaveDoorsSide() { hideAll({rouka2kai, rouka2kaikagamiari}); }

void UpperCorridor::leaveLadderSide() { hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi}); }

void UpperCorridor::rouka2kaihe() {
    leaveLadderSide();
    enterDoorsSide();
}

// Serves the climb up the ladder and the turn inside the upper corridor.
void UpperCorridor::rouka2kaihasigogawahe() {
    downstairs_.leave();
    leaveDoorsSide();
    enterLadderSide();
}

}  // namespace gloamvale
