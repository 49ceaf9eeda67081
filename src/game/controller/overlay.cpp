// The overlay `uwagaki`: who holds it, its start and ending fades, and the tap that dismisses
// pop-ups.
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

namespace {
constexpr float kFadeStep = 0.025f;  // opacity per frame: one unit in 40 frames
constexpr float kEndingTop = 2.0f;   // the ending fade rises past opaque and holds there a while

void setOpacity(Node* overlay, float alpha) { overlay->setColour({1.0f, 1.0f, 1.0f, alpha}); }

unsigned bit(gloamvalehomescript::OverlayHolder holder) { return 1u << static_cast<unsigned>(holder); }
}  // namespace

// Holding twice is holding once; the overlay is written on every change, so it always says
// whether anyone holds it.
void gloamvalehomescript::holdOverlay(OverlayHolder holder) {
    overlayHolders |= bit(holder);
    show(uwagaki);
    showBarsInactive();
}

void gloamvalehomescript::releaseOverlay(OverlayHolder holder) {
    overlayHolders &= ~bit(holder);
    uwagaki->setActive(overlayHeld());
    showBarsInactive();
}

// The bars look dead while they are: under anything but the curtain, which covers them itself.
void gloamvalehomescript::showBarsInactive() { barmukou->setActive((overlayHolders & ~bit(Curtain)) != 0); }

void gloamvalehomescript::overlayFadeSection() {
    if (!uwagakikaisiji) {
        uwagakialfa -= kFadeStep;
        setOpacity(uwagaki, uwagakialfa);
        if (uwagakialfa <= 0.0f) {
            uwagakikaisiji = true;
            releaseOverlay(Curtain);
        }
    } else if (!uwagakiend) {
        // Nothing to fade.
    } else if (!uwagakiendorikaesi && uwagakialfa < kEndingTop) {
        uwagakialfa += kFadeStep;
        setOpacity(uwagaki, uwagakialfa);
        if (uwagakialfa >= kEndingTop) {
            uwagakiendorikaesi = true;
            show(kuriagamen);
        }
    } else if (uwagakiendorikaesi) {
        uwagakialfa -= kFadeStep;
        setOpacity(uwagaki, uwagakialfa);
        if (uwagakialfa <= 0.0f) {
            uwagakiend = false;
            uwagakiendorikaesi = false;
            releaseOverlay(Curtain);
            startSequence(started::endiroiro);
        }
    }
}

void gloamvalehomescript::uwagakitap() {
    // Each pop-up is tested on its own, in this order; one tap can pick up more than one.
    using progress::PickupEffect;
    for (const progress::BarItem& item : progress::kBarItems) {
        if (item.popup == nullptr) continue;
        Node* popup = this->*item.popup;
        if (!popup->shownInScene()) continue;
        releaseOverlay(Action);
        showItemPage(this->*item.page);
        hide(popup);
        switch (item.effect) {
            case PickupEffect::ShowIcon: show(this->*item.icon); break;
            case PickupEffect::Egg: joinOrShow(bekonaikon, tamagoaikon); break;
            case PickupEffect::Bacon: joinOrShow(tamagoaikon, bekonaikon); break;
            case PickupEffect::Dish:
                hide(tamagotobekonaikon);
                show(bekoneggaikon);
                break;
        }
    }
    // The save notices and the notice that no hint video is ready go with the same tap.
    for (Node* notice : {saveendtext, savesippaitext, hintmadatext}) {
        if (!notice->shownInScene()) continue;
        releaseOverlay(Action);
        hide(notice);
    }
}

// The egg and the bacon become one item when the other half is already in the bar, on any page.
void gloamvalehomescript::joinOrShow(Node* otherHalf, Node* found) {
    if (on(otherHalf)) {
        hide(otherHalf);
        show(tamagotobekonaikon);
    } else {
        show(found);
    }
}

}  // namespace gloamvale
