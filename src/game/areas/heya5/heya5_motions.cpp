// Room 5's motion, run every frame: the ghost's two lamps.
#include "game/areas/heya5/heya5.h"

namespace gloamvale {

void Room5::recordMovingPictures() {
    state.ranpu1alfa = ranpu1akari->colour().a;
    state.ranpu2alfa = ranpu2akari->colour().a;
}

void Room5::motionSections() { lampsSection(); }

// The two lamps cycle through their colours while both are shown; the counter keeps its place
// while they are hidden. Their light mixed reads green, purple, purple, yellow, red, round and
// round: from the red, the left coffin's order (heya5_panels.h).
void Room5::lampsSection() {
    if (!ranpu1akari->shownInScene() || !ranpu2akari->shownInScene()) return;
    const int c = state.ranpucounti++;
    struct Rgb {
        float r, g, b;
    };
    constexpr Rgb lightBlue{0, 0.6f, 1}, yellow{1, 1, 0}, red{1, 0, 0};
    auto paint = [&](Rgb first, Rgb second) {
        ranpu1akari->setColour({first.r, first.g, first.b, state.ranpu1alfa});
        ranpu2akari->setColour({second.r, second.g, second.b, state.ranpu2alfa});
    };
    switch (c) {
        case 39: paint(lightBlue, yellow); break;
        case 79: paint(red, lightBlue); break;
        case 119: paint(lightBlue, red); break;
        case 159: paint(yellow, yellow); break;
        case 199:
            paint(red, red);
            state.ranpucounti = 0;
            break;
        default: break;
    }
}

}  // namespace gloamvale
