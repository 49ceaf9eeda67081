// The house's own share: binding what it holds, and the overlay's holds.
#include "game/controller/house.h"

namespace gloamvale {

namespace {
unsigned bit(OverlayHolder holder) { return 1u << static_cast<unsigned>(holder); }
}  // namespace

House::House(EngineVerbs& engine) : engine_(engine) {}
House::~House() = default;

void House::bind(gv::Binder& binder) {
    state.bind(binder);
    sounds.bind(binder);
    views.bind(binder);
    binder.node("uwagaki", uwagaki_);
    binder.node("barmukou", barmukou_);
    binder.node("genkandooropen", genkandooropen_);
}

void Sounds::bind(gv::Binder& binder) {
    GV_SOUND_PLAYER(audioSource);
    GV_CLIP(selecton); GV_CLIP(ketteikuriaon); GV_CLIP(itemgetnado); GV_CLIP(dooropen); GV_CLIP(doorclose);
    GV_CLIP(karuimonookuoto); GV_CLIP(tiisaioto); GV_CLIP(kirakirakaidan); GV_CLIP(kagiakeruoto);
    GV_CLIP(hikidasioto); GV_CLIP(todanaakeruoto); GV_CLIP(kati); GV_CLIP(reizoukoakeruoto); GV_CLIP(kinzokuon);
    GV_CLIP(kamihirakuoto); GV_CLIP(onisakebigoe); GV_CLIP(mamemakuoto); GV_CLIP(kartenakeruoto);
    GV_CLIP(pendekakuoto); GV_CLIP(yuureinooto); GV_CLIP(haretuon); GV_CLIP(bikkurioto); GV_CLIP(torihabatakioto);
    GV_CLIP(hukurounakigoe); GV_CLIP(tamagoyakuoto); GV_CLIP(jumpon); GV_CLIP(karuibakuhatuon); GV_CLIP(hasamioto);
    GV_CLIP(happanoseoto); GV_CLIP(biron); GV_CLIP(kamiotiruoto); GV_CLIP(hanabioto); GV_CLIP(higatukuoto);
}

std::vector<gv::Vec2> House::noticeSpots(gv::Vec2 size) {
    // The view area lies between the menu bar and the item bar.
    constexpr float kViewTop = 540.0f, kViewBottom = -360.0f, kMargin = 6.0f, kStep = 10.0f;
    std::vector<gv::Vec2> spots;
    for (float y = kViewTop - kMargin - size.y / 2; y >= kViewBottom + kMargin + size.y / 2; y -= kStep)
        spots.push_back({0.0f, y});
    if (spots.empty()) spots.push_back({0.0f, (kViewTop + kViewBottom) / 2});
    return spots;
}

// Holding twice is holding once; the overlay is written on every change, so it always says
// whether anyone holds it.
void House::holdOverlay(OverlayHolder holder) {
    overlayHolders_ |= bit(holder);
    show(uwagaki_);
    showBarsInactive();
}

void House::releaseOverlay(OverlayHolder holder) {
    overlayHolders_ &= ~bit(holder);
    uwagaki_->setActive(overlayHeld());
    showBarsInactive();
}

// The bars look dead while they are: under anything but the curtain, which covers them itself.
void House::showBarsInactive() { barmukou_->setActive((overlayHolders_ & ~bit(OverlayHolder::Curtain)) != 0); }

}  // namespace gloamvale
