// Room 5's two views, the variant of each that the room's progress calls for, and its way in and out.
#include "game/areas/heya5/heya5.h"

#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Once the left coffin is open the bat blinks over the lit lamps; once the matches are used the
// lamps are lit over the whole trail; before that the ghost stands in the room, with the trail once
// the footprints have appeared.
void Room5::enterDoorSide() {
    show(heya5doorgawadai);
    if (state.dorakyurakanokeaketa) {
        for (Node* layer : {heya5doorgawakoumoritenmetu, tenmetukoumori, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi})
            show(layer);
    } else if (on(state.siyougomatti)) {
        for (Node* layer : {trail_.back(), heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi}) show(layer);
    } else {
        show(heya5obake);
        if (state.asiatodeta) {
            show(trail_.back());
            show(heya5doorgawaobakekakusi);
        } else {
            show(heya5doorgawa);
        }
    }
}

// The footprints appear on the first return from the coffin side (asiatosyutugen), never on the way
// in from the corridor.
bool Room5::footprintsToAppear() const { return !state.dorakyurakanokeaketa && !on(state.siyougomatti) && !state.asiatodeta; }

void Room5::enterCoffinSide() {
    show(heya5kanokeegawadai);
    if (state.dorakyurakanokeaketa) {
        show(sinigami);
        showFirst({{on(state.siyougokagi), heya5kanokegawatakarabakoopen}}, heya5kanokegawadorakyuraari);
    } else if (on(state.mattiaikon) || on(state.siyougomatti)) {
        show(heya5kanokegawasinigamiari);
        show(sinigami);
    } else {
        show(heya5kanokegawa);
    }
}

void Room5::leaveDoorSide() {
    hideAll({heya5doorgawadai, heya5doorgawa, trail_.back(), heya5doorgawakoumoritenmetu, heya5doorgawaobakekakusi, heya5obake,
             heya5obakeranpu1, heya5obakeranpu2});
}

void Room5::leaveCoffinSide() {
    hideAll({heya5kanokeegawadai, heya5kanokegawa, heya5kanokegawasinigamiari, heya5kanokegawadorakyuraari, heya5kanokegawatakarabakoopen,
             sinigami});
}

void Room5::heya5doorgawahe() {
    leaveCoffinSide();
    enterDoorSide();
    if (!footprintsToAppear()) return;
    holdOverlay(Action);
    startSequence(started::asiatosyutugen);
}

void Room5::heya5kanokegawahe() {
    leaveDoorSide();
    enterCoffinSide();
}

// Out through the door, into the upper corridor.
void Room5::heya5doortap() {
    play(sounds.dooropen);
    leaveDoorSide();
    corridor_.enterFromBackDoor();
}

}  // namespace gloamvale
