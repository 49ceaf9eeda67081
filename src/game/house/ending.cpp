// The ending: after the front door, the fade to the cleared screen, a chime, and fireworks until
// the player leaves for the title.
#include "game/house/ending.h"

namespace gloamvale {

void Ending::bind(gv::Binder& binder) {
    ENDING_PICTURES(GV_BIND_NODE)
    bindNumberedRun(binder, fireworks_, "hanabi");
    ENDING_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

Sequence Ending::endhinguhe() {
    co_await wait(1.0);
    state.uwagakiend = true;  // the overlay's ending fade takes it from here
}

Sequence Ending::endiroiro() {
    co_await wait(0.1);
    play(sounds.kirakirakaidan);
    co_await wait(3.5);
    show(kuriakaratitlehebotan);
    startSequence(started::hanabirenpatu);
}

// One cycle of 13.8 s; the last step starts the next, so exactly one cycle runs at a time.
Sequence Ending::hanabirenpatu() {
    auto bang = [this](Node* firework) {
        play(sounds.hanabioto);
        show(firework);
    };
    co_await wait(0.1);
    bang(hanabi(1));
    co_await wait(1.2);
    bang(hanabi(2));
    co_await wait(0.3);
    hide(hanabi(1));
    co_await wait(0.9);
    bang(hanabi(3));
    co_await wait(0.3);
    hide(hanabi(2));
    co_await wait(1.2);
    hide(hanabi(3));
    co_await wait(1.5);
    bang(hanabi(4));
    co_await wait(1.2);
    bang(hanabi(5));
    co_await wait(0.3);
    hide(hanabi(4));
    co_await wait(0.9);
    bang(hanabi(6));
    co_await wait(0.3);
    hide(hanabi(5));
    co_await wait(1.2);
    hide(hanabi(6));
    co_await wait(4.4);
    startSequence(started::hanabirenpatu);
}

}  // namespace gloamvale
