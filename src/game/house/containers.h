#pragma once

// Drawers, cupboards and doors that open on an item, and locks that give way: shared by every
// room that hides one. A container opens in steps (0.5 s, the chime; 1.3 s, open; 1.5 s, the item
// taken out): containerOpensInSteps plays them all, and the steps' contents are below for the
// containers that open otherwise.
#include "game/house/game_state.h"
#include "platform/audio.h"

namespace gloamvale {

class House;

// The container opens with its own sound and shows what was inside; the overlay stays until the
// player takes the item with a tap.
void containerOpens(House& house, Node* panel, Node* openWithItem, const gv::Clip& opening);
// The item leaves the container, which stays open and empty, and its pop-up shows.
void itemTakenOut(House& house, Node* openWithItem, Node* openEmpty, Node* popup);
// The pictures of a container that opens on an item once its panel is answered. `overPanel`, when
// given, lies over the panel (a stain, the TV's light) and goes with it.
struct ContainerPictures {
    Node* panel = nullptr;
    Node* openWithItem = nullptr;
    Node* openEmpty = nullptr;
    Node* popup = nullptr;
    Node* overPanel = nullptr;
};

// The whole opening, as a sequence: 0.5 s, the chime; 1.3 s, the container opens on its item
// (containerOpens) with the sound of a drawer, or the `opening` sound given (a fridge's door, a
// cupboard's); 1.5 s, the item is taken out (itemTakenOut). `opening` belongs to the house's
// sounds, which outlive every sequence.
Sequence containerOpensInSteps(House& house, ContainerPictures pictures);
Sequence containerOpensInSteps(House& house, ContainerPictures pictures, const gv::Clip& opening);

// A door's lock gives way, and a moment later the player walks through into the room.
void lockGivesWay(House& house, bool& opened);

}  // namespace gloamvale
