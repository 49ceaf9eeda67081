// The overlay `uwagaki`: who holds it, its start and ending fades, and the tap that dismisses
// pop-ups.
#include "game/controller/gloamvalehomescript.h"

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
            startSequence("endiroiro");
        }
    }
}

void gloamvalehomescript::uwagakitap() {
    // Each pop-up is tested on its own, in this order; one tap can pick up more than one.
    using G = gloamvalehomescript;
    enum class Effect { ShowIcon, Egg, Bacon, Dish };
    struct Pickup {
        Node* G::*popup;
        Node* G::*page;
        Node* G::*icon;
        Effect effect = Effect::ShowIcon;
    };
    static const Pickup pickups[] = {
        {&G::kuropenget, &G::item1page, &G::kuropenaikon},
        {&G::gosyokupenget, &G::item1page, &G::gosyokupenaikon},
        {&G::zoukinget, &G::item1page, &G::zoukinaikon},
        {&G::kulackerget, &G::item1page, &G::kulackeraikon},
        {&G::tamagoget, &G::item1page, &G::tamagoaikon, Effect::Egg},
        {&G::bekonget, &G::item1page, &G::bekonaikon, Effect::Bacon},
        {&G::bekoneggget, &G::item1page, &G::bekoneggaikon, Effect::Dish},
        {&G::flypanget, &G::item1page, &G::flypanaikon},
        {&G::hasigoget, &G::item1page, &G::hasigoaikon},
        {&G::kaigaget, &G::item1page, &G::kaigaaikon},
        {&G::hasamiget, &G::item2page, &G::hasamiaikon},
        {&G::happaget, &G::item2page, &G::happaaikon},
        {&G::rimokonget, &G::item2page, &G::rimokonaikon},
        {&G::driverget, &G::item2page, &G::driveraikon},
        {&G::kagamiget, &G::item2page, &G::kagamiaikon},
        {&G::marumetakamiget, &G::item2page, &G::marumetakamiaikon},
        {&G::mattiget, &G::item3page, &G::mattiaikon},
        {&G::kagiget, &G::item3page, &G::kagiaikon},
        {&G::mameget, &G::item3page, &G::mameaikon},
    };
    for (const Pickup& pickup : pickups) {
        Node* popup = this->*pickup.popup;
        if (!popup->shownInScene()) continue;
        releaseOverlay(Action);
        showItemPage(this->*pickup.page);
        hide(popup);
        switch (pickup.effect) {
            case Effect::ShowIcon: show(this->*pickup.icon); break;
            case Effect::Egg: joinOrShow(bekonaikon, tamagoaikon); break;
            case Effect::Bacon: joinOrShow(tamagoaikon, bekonaikon); break;
            case Effect::Dish:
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
