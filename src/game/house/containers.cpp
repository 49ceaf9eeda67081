// Drawers, cupboards and doors that open on an item, and locks that give way: shared by every
// room that hides one.
#include "game/house/house.h"

namespace gloamvale {

// A container opens in three steps and shows what was inside; the overlay stays until the
// player takes the item with a tap.
void House::containerOpens(Node* panel, Node* openWithItem) {
    play(sounds.hikidasioto);
    hide(panel);
    show(openWithItem);
}

void House::itemTakenOut(Node* openWithItem, Node* openEmpty, Node* popup) {
    play(sounds.itemgetnado);
    hide(openWithItem);
    show(openEmpty);
    show(popup);
}

// A door's lock gives way, and a moment later the player walks through into the room.
void House::lockGivesWay(bool& opened) {
    play(sounds.itemgetnado);
    opened = true;
}

}  // namespace gloamvale
