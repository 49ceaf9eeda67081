// The ending: after the front door, the fade to the cleared screen, a chime, and fireworks until
// the player leaves for the title.
#include "game/controller/gloamvalehomescript.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

// The front door stays open from the moment the ending starts until the scene ends.
bool G::endingBegun() const { return on(genkandooropen); }

Sequence G::endhinguhe() {
    co_await wait(1.0);
    uwagakiend = true;  // the overlay's ending fade takes it from here
}

Sequence G::endiroiro() {
    co_await wait(0.1);
    audioSource->playOneShot(kirakirakaidan);
    co_await wait(3.5);
    show(kuriakaratitlehebotan);
    startSequence(started::hanabirenpatu);
}

// One cycle of 13.8 s; the last step starts the next, so exactly one cycle runs at a time.
Sequence G::hanabirenpatu() {
    auto bang = [this](Node* firework) {
        audioSource->playOneShot(hanabioto);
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
