// Ring panels: rows of dials that each step through a ring of pictures, used by every room whose
// lock is a code of pictures.
#include "game/house/house.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

namespace {

// The check runs after the step, so that it sees the dial's new picture.
template <typename RestHolds>
void stepAndCheck(House& house, std::span<Node* const> ring, size_t answer, RestHolds restHolds, std::string_view opens) {
    house.play(house.sounds.selecton);
    if (stepRing(ring) != answer || !restHolds()) return;
    house.holdOverlay(OverlayHolder::Action);
    house.startSequence(opens);
}

}  // namespace

void ringPanelTap(House& house, std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers,
                  bool seenTheClue, std::string_view opens) {
    stepAndCheck(
        house, ring, answer, [&] { return allShown(otherAnswers) && seenTheClue; }, opens);
}

bool RingPanel::othersAnswered(size_t dial) const {
    for (size_t other = 0; other < dials_.size(); ++other)
        if (other != dial && !dials_[other].ring[dials_[other].answer]->shownInScene()) return false;
    return true;
}

void RingPanel::tap(House& house, size_t dial, bool seenTheClue) const {
    const RingDial& tapped = dials_.at(dial);
    stepAndCheck(
        house, tapped.ring, tapped.answer, [&] { return othersAnswered(dial) && seenTheClue; }, opens_);
}

void RingPanel::tapBackward(House& house, size_t dial, bool seenTheClue) const {
    const RingDial& tapped = dials_.at(dial);
    const std::vector<Node*> reversed(tapped.ring.rbegin(), tapped.ring.rend());
    stepAndCheck(
        house, reversed, reversed.size() - 1 - tapped.answer, [&] { return othersAnswered(dial) && seenTheClue; }, opens_);
}

void RingPanel::hideAll() const {
    for (const RingDial& dial : dials_)
        for (Node* picture : dial.ring) hide(picture);
}

}  // namespace gloamvale
