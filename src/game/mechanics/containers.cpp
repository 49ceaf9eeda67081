// Drawers, cupboards and doors that open on an item: shared by every room that hides one.
#include "game/controller/gloamvalehomescript.h"

namespace gloamvale {

using G = gloamvalehomescript;

// A container opens in three steps and shows what was inside; the overlay stays until the
// player takes the item with a tap.
void G::containerOpens(Node* panel, Node* openWithItem) {
    audioSource->playOneShot(hikidasioto);
    hide(panel);
    show(openWithItem);
}

void G::itemTakenOut(Node* openWithItem, Node* openEmpty, Node* popup) {
    audioSource->playOneShot(itemgetnado);
    hide(openWithItem);
    show(openEmpty);
    show(popup);
}

}  // namespace gloamvale
