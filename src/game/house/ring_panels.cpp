// Ring panels: rows of buttons that each step through a ring of pictures, used by every room
// whose lock is a code of pictures.
#include "game/house/house.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// A tap on one button of a ring panel: the tap sound, the next picture of its ring and — only on
// the tap that has just brought this button to its answer — the check of the other buttons' answers
// and of what the player must have seen first. Wrong input earns only the tap sound.
void House::ringPanelTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers,
                     bool seenTheClue, std::string_view sequence) {
    play(sounds.selecton);
    if (stepRing(ring) != answer || !allShown(otherAnswers) || !seenTheClue) return;
    holdOverlay(Action);
    startSequence(sequence);
}

}  // namespace gloamvale
