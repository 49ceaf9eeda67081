// Code panels: rows of buttons whose answer is an order of taps (see ordered_code.h).
#include "game/house/ordered_code.h"
#include "game/house/house.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Every tap earns the tap sound; the tap that completes the code holds the overlay while the
// sequence that opens the lock runs.
void House::codePanelTap(OrderedCode code, char button, std::string_view opens) {
    play(sounds.selecton);
    if (code.tap(button) != CodeTap::Opened) return;
    holdOverlay(Action);
    startSequence(opens);
}

}  // namespace gloamvale
