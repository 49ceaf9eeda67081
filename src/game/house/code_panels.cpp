// Code panels: rows of buttons whose answer is an order of taps (see ordered_code.h).
#include "game/house/house.h"
#include "game/house/ordered_code.h"
#include "game/house/panels.h"

namespace gloamvale {

void codePanelTap(House& house, OrderedCode code, char button, std::string_view opens) {
    house.play(house.sounds.selecton);
    if (code.tap(button) != CodeTap::Opened) return;
    house.holdOverlay(OverlayHolder::Action);
    house.startSequence(opens);
}

}  // namespace gloamvale
