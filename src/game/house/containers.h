#pragma once

// Drawers, cupboards and doors that open on an item, and locks that give way: shared by every
// room that hides one. A container opens in steps (0.5 s, the chime; 1.3 s, open; 1.5 s, the item
// taken out) written in each area's sequence; these are the steps' contents.
#include "game/house/game_state.h"

namespace gloamvale {

class House;

// The container opens and shows what was inside; the overlay stays until the player takes the
// item with a tap.
void containerOpens(House& house, Node* panel, Node* openWithItem);
// The item leaves the container, which stays open and empty, and its pop-up shows.
void itemTakenOut(House& house, Node* openWithItem, Node* openEmpty, Node* popup);
// A door's lock gives way, and a moment later the player walks through into the room.
void lockGivesWay(House& house, bool& opened);

}  // namespace gloamvale
