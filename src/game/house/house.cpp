// The house's own share: binding what it holds, and the overlay's holds.
#include "game/house/house.h"

namespace gloamvale {

namespace {
unsigned bit(OverlayHolder holder) { return 1u << static_cast<unsigned>(holder); }
}  // namespace

House::House(EngineVerbs& engine) : engine_(engine) {}
House::~House() = default;

void House::bind(gv::Binder& binder) {
    state.bind(binder);
    sounds.bind(binder);
    HOUSE_PICTURES(GV_BIND_NODE)
}

void Sounds::bind(gv::Binder& binder){GLOAMVALE_SOUND_PLAYER(GV_BIND_SOUND_PLAYER) GLOAMVALE_HOUSE_CLIPS(GV_BIND_CLIP)}

std::vector<gv::Vec2> House::noticeSpots(gv::Vec2 size) {
    // The view area lies between the menu bar and the item bar.
    constexpr float kViewTop = 540.0f, kViewBottom = -360.0f, kMargin = 6.0f, kStep = 10.0f;
    std::vector<gv::Vec2> spots;
    for (float y = kViewTop - kMargin - size.y / 2; y >= kViewBottom + kMargin + size.y / 2; y -= kStep) spots.push_back({0.0f, y});
    if (spots.empty()) spots.push_back({0.0f, (kViewTop + kViewBottom) / 2});
    return spots;
}

// Holding twice is holding once; the overlay is written on every change, so it always says
// whether anyone holds it.
void House::holdOverlay(OverlayHolder holder) {
    overlayHolders_ |= bit(holder);
    show(uwagaki);
    showBarsInactive();
}

void House::releaseOverlay(OverlayHolder holder) {
    overlayHolders_ &= ~bit(holder);
    uwagaki->setActive(overlayHeld());
    showBarsInactive();
}

// The bars look dead while they are: under anything but the curtain, which covers them itself.
void House::showBarsInactive() { barmukou->setActive((overlayHolders_ & ~bit(OverlayHolder::Curtain)) != 0); }

}  // namespace gloamvale
