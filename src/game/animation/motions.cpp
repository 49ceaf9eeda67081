// The controller's own frame-by-frame motions. Each section does nothing unless its picture is
// shown, so other code starts a motion by showing the picture; each motion ends by hiding it.
#include "game/controller/gloamvalehomescript.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
void place(Node* picture, float x, float y) { picture->setPosition({x, y}); }

// A ghost of room 4 sinks to y 0, then turns into its spinning picture. Returns true while it sinks.
bool sinkThenSpin(Node* ghost, float x, float& y, float startY, Node* spinning) {
    if (!ghost->shownInScene()) return false;
    if (y > 0.0f) {
        y -= 2.0f;
        place(ghost, x, y);
    } else {
        hide(ghost);
        y = startY;
        place(ghost, x, y);
        show(spinning);
    }
    return true;
}

// The spinning picture turns half a circle in 90 frames, its companion the other way, and then
// vanishes with both turns undone. Returns true on the frame it vanishes.
bool spinHalfTurn(Node* spinning, Node* companion, int& frames, float direction) {
    if (frames > 89) {
        hide(spinning);
        spinning->rotate(-direction * 180.0f);
        companion->rotate(direction * 180.0f);
        frames = 0;
        return true;
    }
    ++frames;
    spinning->rotate(direction * 2.0f);
    companion->rotate(-direction * 2.0f);
    return false;
}

// A lantern's tongue goes down to -10, pauses a frame, comes back up to its start and is gone.
// Returns true on the frame it is gone.
bool lanternTongue(Node* tongue, float x, float& y, float startY, bool& goingBack) {
    if (!tongue->shownInScene()) return false;
    if (goingBack) {
        if (y < startY) {
            y += 2.0f;
            place(tongue, x, y);
            return false;
        }
        goingBack = false;
        hide(tongue);
        y = startY;
        place(tongue, x, y);
        return true;
    }
    if (y > -10.0f) {
        y -= 2.0f;
        place(tongue, x, y);
    } else {
        goingBack = true;
    }
    return false;
}
}  // namespace

void G::heya4obake1Section() {
    if (sinkThenSpin(heya4obake1, heya4obake1x, heya4obake1y, heya4obake1syokitiy, heya4obake1a)) return;
    if (heya4obake1a->shownInScene()) spinHalfTurn(heya4obake1a, heya4obake1asaki, heya4obake1i, -1.0f);
}

void G::heya4obake2Section() {
    if (!heya4obake2->shownInScene()) return;
    if (heya4obake2y > -30.0f) {
        heya4obake2y -= 2.0f;
    } else if (heya4obake2x < -5.0f) {
        heya4obake2x += 2.0f;
    } else {
        hide(heya4obake2);
        heya4obake2x = heya4obake2syokitix;
        heya4obake2y = heya4obake2syokitiy;
    }
    place(heya4obake2, heya4obake2x, heya4obake2y);
}

// The third ghost spins the other way, then rises again as its own reflection; that ends the
// room 4 scene and lets the player go on.
void G::heya4obake3Section() {
    if (sinkThenSpin(heya4obake3, heya4obake3x, heya4obake3y, heya4obake3syokitiy, heya4obake3a)) return;
    if (heya4obake3a->shownInScene()) {
        if (spinHalfTurn(heya4obake3a, heya4obake3asaki, heya4obake3i, 1.0f)) show(heya4obake3b);
        return;
    }
    if (!heya4obake3b->shownInScene()) return;
    if (heya4obake3by < heya4obake3syokitiy) {
        heya4obake3by += 2.0f;
        place(heya4obake3b, heya4obake3bx, heya4obake3by);
    } else {
        hide(heya4obake3b);
        heya4obake3by = heya4obake3bsyokitiy;
        place(heya4obake3b, heya4obake3bx, heya4obake3by);
        releaseOverlay(Action);
    }
}

void G::hidarityoutinSection() {
    if (lanternTongue(hidarityoutinsita, hidarityoutinx, hidarityoutiny, hidarityoutinsyokitiy, hidariberohanten))
        releaseOverlay(Action);
}

void G::migityoutinSection() {
    if (lanternTongue(migityoutinsita, migityoutinx, migityoutiny, migityoutinsyokitiy, migiberohanten))
        releaseOverlay(Action);
}

// The upper corridor's ghost rises by its own motion; past 200 it lets the crumpled paper go.
void G::rouka2kaiobakeSection() {
    if (!rouka2kaiobakeidou->shownInScene() || kamisyutugen) return;
    rouka2kaiobakeidouy = rouka2kaiobakeidou->position().y;
    if (rouka2kaiobakeidouy <= 200.0f) return;
    show(marumetakami);
    kamisyutugen = true;
}

// The paper falls 10 units a frame to the floor, once per game.
void G::marumetakamiSection() {
    if (!marumetakami->shownInScene() || kamiotita) return;
    if (marumetakamiy > -200.0f) {
        marumetakamiy -= 10.0f;
        place(marumetakami, marumetakamix, marumetakamiy);
        return;
    }
    kamiotita = true;
    audioSource->playOneShot(kamiotiruoto);
    startSequence(started::otitakamihirou);
}

// Room 5's two lamps cycle through their colours while both are shown; the counter keeps its
// place while they are hidden.
void G::ranpuSection() {
    if (!ranpu1akari->shownInScene() || !ranpu2akari->shownInScene()) return;
    const int c = ranpucounti++;
    struct Rgb {
        float r, g, b;
    };
    constexpr Rgb lightBlue{0, 0.6f, 1}, yellow{1, 1, 0}, red{1, 0, 0};
    auto paint = [&](Rgb first, Rgb second) {
        ranpu1akari->setColour({first.r, first.g, first.b, ranpu1alfa});
        ranpu2akari->setColour({second.r, second.g, second.b, ranpu2alfa});
    };
    switch (c) {
        case 39: paint(lightBlue, yellow); break;
        case 79: paint(red, lightBlue); break;
        case 119: paint(lightBlue, red); break;
        case 159: paint(yellow, yellow); break;
        case 199:
            paint(red, red);
            ranpucounti = 0;
            break;
        default: break;
    }
}

// The demon hops out of the hall to the left, tilting one way and the other.
void G::nigeruoniSection() {
    if (!nigeruonimamenasi->shownInScene()) return;
    if (nigeruonix <= -150.0f) {
        hide(nigeruonimamenasi);
        return;
    }
    const int c = nigeruonicounti++;
    if (c == 9) {
        nigeruonix -= 15.0f;
        place(nigeruonimamenasi, nigeruonix, nigeruoniy);
        nigeruonimamenasi->rotate(-10.0f);
        nigeruonicounti = 0;
    } else if (c == 4) {
        nigeruonix -= 15.0f;
        place(nigeruonimamenasi, nigeruonix, nigeruoniy);
        nigeruonimamenasi->rotate(10.0f);
    }
}

}  // namespace gloamvale
