/*
 * Opens a container by swapping pictures, closed panel to open with its item, then to empty with
 * the pop-up, either in timed steps or one call at a time.
 */
#include "game/house/containers.h"

#include "game/house/house.h"

namespace gloamvale {

void containerOpens(House& house, Node* panel, Node* openWithItem, const gv::Clip& opening) {
    house.play(opening);
    hide(panel);
    show(openWithItem);
}

void itemTakenOut(House& house, Node* openWithItem, Node* openEmpty, Node* popup) {
    house.play(house.sounds.itemgetnado);
    hide(openWithItem);
    show(openEmpty);
    show(popup);
}

Sequence containerOpensInSteps(House& house, ContainerPictures pictures) {
    return containerOpensInSteps(house, pictures, house.sounds.hikidasioto);
}

// The pictures are copied into the coroutine and so survive its waits; the clip is only
// referenced.
Sequence containerOpensInSteps(House& house, ContainerPictures pictures, const gv::Clip& opening) {
    co_await gv::WaitSeconds{0.5};
    house.play(house.sounds.itemgetnado);
    co_await gv::WaitSeconds{1.3};
    if (pictures.overPanel) hide(pictures.overPanel);
    containerOpens(house, pictures.panel, pictures.openWithItem, opening);
    co_await gv::WaitSeconds{1.5};
    // Reached 3.3 s after the start: 0.5 + 1.3 + 1.5.
    itemTakenOut(house, pictures.openWithItem, pictures.openEmpty, pictures.popup);
}

// Sets the caller's flag at once; any pause is the caller's.
void lockGivesWay(House& house, bool& opened) {
    house.play(house.sounds.itemgetnado);
    opened = true;
}

}  // namespace gloamvale
