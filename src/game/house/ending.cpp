// The ending: after the front door, the fade to the cleared screen, a chime, and fireworks until
// the player leaves for the title.
#include "game/house/ending.h"

#include "game/house/started_sequences.h"

namespace gloamvale {

void Ending::bind(gv::Binder& binder) {
    GV_NODE(kuriakaratitlehebotan); GV_NODE(hanabi1); GV_NODE(hanabi2); GV_NODE(hanabi3); GV_NODE(hanabi4);
    GV_NODE(hanabi5); GV_NODE(hanabi6);
    GV_SEQUENCE(endhinguhe); GV_SEQUENCE(endiroiro); GV_SEQUENCE(hanabirenpatu);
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
    bang(hanabi1);
    co_await wait(1.2);
    bang(hanabi2);
    co_await wait(0.3);
    hide(hanabi1);
    co_await wait(0.9);
    bang(hanabi3);
    co_await wait(0.3);
    hide(hanabi2);
    co_await wait(1.2);
    hide(hanabi3);
    co_await wait(1.5);
    bang(hanabi4);
    co_await wait(1.2);
    bang(hanabi5);
    co_await wait(0.3);
    hide(hanabi4);
    co_await wait(0.9);
    bang(hanabi6);
    co_await wait(0.3);
    hide(hanabi5);
    co_await wait(1.2);
    hide(hanabi6);
    co_await wait(4.4);
    startSequence(started::hanabirenpatu);
}

}  // namespace gloamvale
