// The overlay `uwagaki`: its start and ending fades, and the tap that dismisses pop-ups (who
// holds it is the house's: house.cpp).
#include "game/house/overlay.h"

#include "game/house/ending.h"
#include "game/house/progress_table.h"
#include "game/house/saving.h"

namespace gloamvale {

void Overlay::bind(gv::Binder& binder) {
    OVERLAY_PICTURES(GV_BIND_NODE)
    OVERLAY_HANDLERS(GV_BIND_HANDLER)
}

namespace {
constexpr float kFadeStep = 0.025f;  // opacity per frame: one unit in 40 frames
constexpr float kEndingTop = 2.0f;   // the ending fade rises past opaque and holds there a while

void setOpacity(Node* overlay, float alpha) { overlay->setColour({1.0f, 1.0f, 1.0f, alpha}); }
}  // namespace

// Before the first frame: the start fade begins at the overlay's opacity in the scene, and the
// scene comes up behind it; the start fade lets go.
void Overlay::startCurtain() {
    state.uwagakialfa = house.overlayPicture()->colour().a;
    if (on(house.overlayPicture())) holdOverlay(Curtain);
}

void Overlay::overlayFadeSection() {
    if (!state.uwagakikaisiji) {
        state.uwagakialfa -= kFadeStep;
        setOpacity(house.overlayPicture(), state.uwagakialfa);
        if (state.uwagakialfa <= 0.0f) {
            state.uwagakikaisiji = true;
            releaseOverlay(Curtain);
        }
    } else if (!state.uwagakiend) {
        // Nothing to fade.
    } else if (!state.uwagakiendorikaesi && state.uwagakialfa < kEndingTop) {
        state.uwagakialfa += kFadeStep;
        setOpacity(house.overlayPicture(), state.uwagakialfa);
        if (state.uwagakialfa >= kEndingTop) {
            state.uwagakiendorikaesi = true;
            show(kuriagamen);
        }
    } else if (state.uwagakiendorikaesi) {
        state.uwagakialfa -= kFadeStep;
        setOpacity(house.overlayPicture(), state.uwagakialfa);
        if (state.uwagakialfa <= 0.0f) {
            state.uwagakiend = false;
            state.uwagakiendorikaesi = false;
            releaseOverlay(Curtain);
            startSequence(started::endiroiro);
        }
    }
}

void Overlay::uwagakitap() {
    // Each pop-up is tested on its own, in this order; one tap can pick up more than one.
    using progress::PickupEffect;
    for (const progress::BarItem& item : progress::kBarItems) {
        if (item.popup == nullptr) continue;
        Node* popup = state.*item.popup;
        if (!popup->shownInScene()) continue;
        releaseOverlay(Action);
        state.showItemPage(state.*item.page);
        hide(popup);
        switch (item.effect) {
            case PickupEffect::ShowIcon: show(state.*item.icon); break;
            case PickupEffect::Egg: joinOrShow(state.bekonaikon, state.tamagoaikon); break;
            case PickupEffect::Bacon: joinOrShow(state.tamagoaikon, state.bekonaikon); break;
            case PickupEffect::Dish:
                hide(state.tamagotobekonaikon);
                show(state.bekoneggaikon);
                break;
        }
    }
    // The save notices go with the same tap.
    saving_.dismissNotices();
}

// The egg and the bacon become one item when the other half is already in the bar, on any page.
void Overlay::joinOrShow(Node* otherHalf, Node* found) {
    if (on(otherHalf)) {
        hide(otherHalf);
        show(state.tamagotobekonaikon);
    } else {
        show(found);
    }
}

}  // namespace gloamvale
