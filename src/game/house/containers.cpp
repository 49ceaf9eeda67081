#include "game/house/containers.h"

#include "game/house/house.h"

namespace gloamvale {

void containerOpens(House& house, Node* panel, Node* openWithItem) {
    house.play(house.sounds.hikidasioto);
    hide(panel);
    show(openWithItem);
}

void itemTakenOut(House& house, Node* openWithItem, Node* openEmpty, Node* popup) {
    house.play(house.sounds.itemgetnado);
    hide(openWithItem);
    show(openEmpty);
    show(popup);
}

void lockGivesWay(House& house, bool& opened) {
    house.play(house.sounds.itemgetnado);
    opened = true;
}

}  // namespace gloamvale
