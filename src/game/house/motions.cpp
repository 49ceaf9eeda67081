// The controller's own frame-by-frame motions. Each section does nothing unless its picture is
// shown, so other code starts a motion by showing the picture; each motion ends by hiding it.
#include "game/house/motions.h"

#include "game/house/started_sequences.h"

namespace gloamvale {

void Motions::bind(gv::Binder& binder) {
    GV_NODE(nigeruonimamenasi); GV_NODE(toriaotobu); GV_NODE(toriorenjitobu); GV_NODE(torimidoritobu);
    GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(sekizou);
    GV_NODE(heya4obake1); GV_NODE(heya4obake1a); GV_NODE(heya4obake1asaki); GV_NODE(heya4obake2);
    GV_NODE(heya4obake3); GV_NODE(heya4obake3a); GV_NODE(heya4obake3asaki); GV_NODE(heya4obake3b);
    GV_NODE(hidarityoutinsita); GV_NODE(migityoutinsita); GV_NODE(ranpu1akari); GV_NODE(ranpu2akari);
}

namespace {
// Start value and current value both take the picture's position.
void recordStart(const Node* picture, float& startX, float& startY, float& x, float& y) {
    startX = x = picture->position().x;
    startY = y = picture->position().y;
}
void record(const Node* picture, float& x, float& y) {
    x = picture->position().x;
    y = picture->position().y;
}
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

// The start values of the moving pictures, taken from the scene before the first frame.
void Motions::recordMovingPictures() {
    record(toriaotobu, state.toriaox, state.toriaoy);
    record(toriorenjitobu, state.toriorenjix, state.toriorenjiy);
    record(torimidoritobu, state.torimidorix, state.torimidoriy);
    record(kappa, state.kappax, state.kappay);
    record(tengu, state.tengux, state.tenguy);
    recordStart(sekizou, state.sekizousyokitix, state.sekizousyokitiy, state.sekizoux, state.sekizouy);
    recordStart(heya4obake1, state.heya4obake1syokitix, state.heya4obake1syokitiy, state.heya4obake1x, state.heya4obake1y);
    recordStart(heya4obake2, state.heya4obake2syokitix, state.heya4obake2syokitiy, state.heya4obake2x, state.heya4obake2y);
    recordStart(heya4obake3, state.heya4obake3syokitix, state.heya4obake3syokitiy, state.heya4obake3x, state.heya4obake3y);
    recordStart(heya4obake3b, state.heya4obake3bsyokitix, state.heya4obake3bsyokitiy, state.heya4obake3bx, state.heya4obake3by);
    recordStart(hidarityoutinsita, state.hidarityoutinsyokitix, state.hidarityoutinsyokitiy, state.hidarityoutinx, state.hidarityoutiny);
    recordStart(migityoutinsita, state.migityoutinsyokitix, state.migityoutinsyokitiy, state.migityoutinx, state.migityoutiny);
    record(marumetakami, state.marumetakamix, state.marumetakamiy);
    state.ranpu1alfa = ranpu1akari->colour().a;
    state.ranpu2alfa = ranpu2akari->colour().a;
    record(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy);
}

void Motions::heya4obake1Section() {
    if (sinkThenSpin(heya4obake1, state.heya4obake1x, state.heya4obake1y, state.heya4obake1syokitiy, heya4obake1a)) return;
    if (heya4obake1a->shownInScene()) spinHalfTurn(heya4obake1a, heya4obake1asaki, state.heya4obake1i, -1.0f);
}

void Motions::heya4obake2Section() {
    if (!heya4obake2->shownInScene()) return;
    if (state.heya4obake2y > -30.0f) {
        state.heya4obake2y -= 2.0f;
    } else if (state.heya4obake2x < -5.0f) {
        state.heya4obake2x += 2.0f;
    } else {
        hide(heya4obake2);
        state.heya4obake2x = state.heya4obake2syokitix;
        state.heya4obake2y = state.heya4obake2syokitiy;
    }
    place(heya4obake2, state.heya4obake2x, state.heya4obake2y);
}

// The third ghost spins the other way, then rises again as its own reflection; that ends the
// room 4 scene and lets the player go on.
void Motions::heya4obake3Section() {
    if (sinkThenSpin(heya4obake3, state.heya4obake3x, state.heya4obake3y, state.heya4obake3syokitiy, heya4obake3a)) return;
    if (heya4obake3a->shownInScene()) {
        if (spinHalfTurn(heya4obake3a, heya4obake3asaki, state.heya4obake3i, 1.0f)) show(heya4obake3b);
        return;
    }
    if (!heya4obake3b->shownInScene()) return;
    if (state.heya4obake3by < state.heya4obake3syokitiy) {
        state.heya4obake3by += 2.0f;
        place(heya4obake3b, state.heya4obake3bx, state.heya4obake3by);
    } else {
        hide(heya4obake3b);
        state.heya4obake3by = state.heya4obake3bsyokitiy;
        place(heya4obake3b, state.heya4obake3bx, state.heya4obake3by);
        releaseOverlay(Action);
    }
}

void Motions::hidarityoutinSection() {
    if (lanternTongue(hidarityoutinsita, state.hidarityoutinx, state.hidarityoutiny, state.hidarityoutinsyokitiy, state.hidariberohanten))
        releaseOverlay(Action);
}

void Motions::migityoutinSection() {
    if (lanternTongue(migityoutinsita, state.migityoutinx, state.migityoutiny, state.migityoutinsyokitiy, state.migiberohanten))
        releaseOverlay(Action);
}

// The upper corridor's ghost rises by its own motion; past 200 it lets the crumpled paper go.
void Motions::rouka2kaiobakeSection() {
    if (!rouka2kaiobakeidou->shownInScene() || state.kamisyutugen) return;
    state.rouka2kaiobakeidouy = rouka2kaiobakeidou->position().y;
    if (state.rouka2kaiobakeidouy <= 200.0f) return;
    show(marumetakami);
    state.kamisyutugen = true;
}

// The paper falls 10 units a frame to the floor, once per game.
void Motions::marumetakamiSection() {
    if (!marumetakami->shownInScene() || state.kamiotita) return;
    if (state.marumetakamiy > -200.0f) {
        state.marumetakamiy -= 10.0f;
        place(marumetakami, state.marumetakamix, state.marumetakamiy);
        return;
    }
    state.kamiotita = true;
    play(sounds.kamiotiruoto);
    startSequence(started::otitakamihirou);
}

// Room 5's two lamps cycle through their colours while both are shown; the counter keeps its
// place while they are hidden.
void Motions::ranpuSection() {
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

// The demon hops out of the hall to the left, tilting one way and the other.
void Motions::nigeruoniSection() {
    if (!nigeruonimamenasi->shownInScene()) return;
    if (state.nigeruonix <= -150.0f) {
        hide(nigeruonimamenasi);
        return;
    }
    const int c = state.nigeruonicounti++;
    if (c == 9) {
        state.nigeruonix -= 15.0f;
        place(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy);
        nigeruonimamenasi->rotate(-10.0f);
        state.nigeruonicounti = 0;
    } else if (c == 4) {
        state.nigeruonix -= 15.0f;
        place(nigeruonimamenasi, state.nigeruonix, state.nigeruoniy);
        nigeruonimamenasi->rotate(10.0f);
    }
}

}  // namespace gloamvale
