// The upper corridor: the mirror frame, the right door (room 3), the left door's grave shapes
// (room 4), the ghost's arrows and the paper it drops, and the back door's item positions (room 5).
#include "game/areas/rouka2kai/rouka2kai.h"

#include "game/areas/heya3/heya3.h"
#include "game/areas/heya4/heya4.h"
#include "game/areas/heya5/heya5.h"
#include "game/areas/rouka1kai/rouka1kai.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void UpperCorridor::bind(gv::Binder& binder) {
    GV_NODE(rouka2kai); GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa);
    GV_NODE(rouka2kaihasigogawaobakenasi);
    GV_NODE(roukakagamiup); GV_NODE(roukakagamiupup); GV_NODE(rouka2kaimigidoorup);
    GV_NODE(utiwanadoeup); GV_NODE(rouka2kaihidaridoornyuryoku); GV_NODE(rouka2kaiobakenyuryoku);
    GV_NODE(rouka2kaiokudoornyuryoku); GV_NODE(rouka2kaiobake); GV_NODE(yajirusi1ue); GV_NODE(yajirusi1sita);
    GV_NODE(yajirusi1hidari); GV_NODE(yajirusi1migi); GV_NODE(yajirusi2ue); GV_NODE(yajirusi2sita);
    GV_NODE(yajirusi2hidari); GV_NODE(yajirusi2migi); GV_NODE(yajirusi3ue); GV_NODE(yajirusi3sita);
    GV_NODE(yajirusi3hidari); GV_NODE(yajirusi3migi); GV_NODE(yajirusi4ue); GV_NODE(yajirusi4sita);
    GV_NODE(yajirusi4hidari); GV_NODE(yajirusi4migi); GV_NODE(yajirusi5ue); GV_NODE(yajirusi5sita);
    GV_NODE(yajirusi5hidari); GV_NODE(yajirusi5migi); GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami);
    GV_HANDLER(roukakagamitap); GV_HANDLER(roukakagamiuptap); GV_HANDLER(roukakagamiupnimodoru);
    GV_HANDLER(rouka2kaimigidoortap); GV_HANDLER(rouka2kaimigidooretap); GV_HANDLER(rouka2kaimigidoorupnimodru);
    GV_HANDLER(rouka2kaimigidooruptap); GV_HANDLER(rouka2kaihidaridoortap); GV_HANDLER(hakasankakutap);
    GV_HANDLER(hakajyujitap); GV_HANDLER(hakakagianatap); GV_SEQUENCE(heya4doorhiraku); GV_HANDLER(rouka2kainimodoru);
    GV_HANDLER(rouka2kaiobaketap); GV_HANDLER(yajirusi1tap); GV_HANDLER(yajirusi2tap); GV_HANDLER(yajirusi3tap);
    GV_HANDLER(yajirusi4tap); GV_HANDLER(yajirusi5tap); GV_SEQUENCE(rouka2kaiobakekieru); GV_SEQUENCE(otitakamihirou);
    GV_HANDLER(rouka2kaiokudoortap); GV_HANDLER(itemiti1tap); GV_HANDLER(itemiti2tap); GV_HANDLER(itemiti3tap);
    GV_HANDLER(itemiti4tap); GV_HANDLER(itemiti5tap); GV_HANDLER(itemiti6tap); GV_SEQUENCE(heya5doorhiraku);
    GV_HANDLER(rouka2kaihasigogawanimodoru); GV_HANDLER(rouka2kaihe); GV_HANDLER(rouka2kaihasigogawahe);
}

// ---- The mirror frame ----

void UpperCorridor::roukakagamitap() {
    if (on(state.marumetakamiaikon) || on(state.angoukamiaikon) || on(state.siyougoangoukami)) return;  // the ghost has gone
    if (selected(state.kagamiaikon, state.kagamitoggle)) {
        play(sounds.tiisaioto);
        use(state.kagamiaikon, state.siyougokagami);
        hide(rouka2kai);
        show(rouka2kaikagamiari);
        return;
    }
    if (!on(state.siyougokagami)) return;
    show(roukakagamiup);
    state.roukakagamimita = true;
}

void UpperCorridor::roukakagamiuptap() { show(roukakagamiupup); }
void UpperCorridor::roukakagamiupnimodoru() { hide(roukakagamiupup); }

// ---- The right door: room 3 ----

void UpperCorridor::rouka2kaimigidoortap() {
    if (!found(state.kaigaaikon, state.siyougokaiga)) {
        show(rouka2kaimigidoorup);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    room3_.enterDoorSide();
}

void UpperCorridor::rouka2kaimigidooretap() { show(utiwanadoeup); }
void UpperCorridor::rouka2kaimigidoorupnimodru() { hide(utiwanadoeup); }

void UpperCorridor::rouka2kaimigidooruptap() {
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    hide(rouka2kaimigidoorup);
    room3_.enterDoorSide();
}

// ---- The left door: room 4, behind triangle, keyhole, cross, keyhole, triangle ----

void UpperCorridor::rouka2kaihidaridoortap() {
    if (!state.heya4dooraketa) {
        show(rouka2kaihidaridoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    room4_.enterDoorSide();
}

// The grave's shapes: Triangle, Keyhole, Cross (X); once the painting hangs and the statue has
// been seen walking.
OrderedCode UpperCorridor::graveCode() {
    return {"TKXKT", {&state.hakanokatati1kaime, &state.hakanokatati2kaime, &state.hakanokatati3kaime, &state.hakanokatati4kaime},
            on(state.siyougokaiga) && state.sekizouugokimita};
}

void UpperCorridor::hakasankakutap() { codePanelTap(house, graveCode(), 'T', started::heya4doorhiraku); }
void UpperCorridor::hakakagianatap() { codePanelTap(house, graveCode(), 'K', started::heya4doorhiraku); }
void UpperCorridor::hakajyujitap() { codePanelTap(house, graveCode(), 'X', started::heya4doorhiraku); }

// The corridor's main view is hidden whichever way it looks (with or without the mirror), so no
// corridor picture stays on under room 4.
Sequence UpperCorridor::heya4doorhiraku() {
    co_await wait(0.5);
    lockGivesWay(house, state.heya4dooraketa);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaihidaridoornyuryoku);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    room4_.enterDoorSide();
}

void UpperCorridor::rouka2kainimodoru() {
    hide(rouka2kaihidaridoornyuryoku);
    graveCode().clear();
    hide(rouka2kaimigidoorup);
    hide(roukakagamiup);
}

// ---- The ghost's arrows: right, up, left, down, left, once the mirror has been looked into ----

std::array<Node*, 20> UpperCorridor::arrowPictures() const {
    return {yajirusi1ue, yajirusi1sita, yajirusi1hidari, yajirusi1migi, yajirusi2ue, yajirusi2sita, yajirusi2hidari,
            yajirusi2migi, yajirusi3ue, yajirusi3sita, yajirusi3hidari, yajirusi3migi, yajirusi4ue, yajirusi4sita,
            yajirusi4hidari, yajirusi4migi, yajirusi5ue, yajirusi5sita, yajirusi5hidari, yajirusi5migi};
}

void UpperCorridor::arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto arrows = arrowPictures();
    ringPanelTap(house, std::span<Node* const>(arrows).subspan(static_cast<size_t>(position) * 4, 4), answer, otherAnswers,
                 state.roukakagamimita, started::rouka2kaiobakekieru);
}

void UpperCorridor::rouka2kaiobaketap() { show(rouka2kaiobakenyuryoku); }

void UpperCorridor::yajirusi1tap() { arrowTap(0, 3, {yajirusi2ue, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void UpperCorridor::yajirusi2tap() { arrowTap(1, 0, {yajirusi1migi, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void UpperCorridor::yajirusi3tap() { arrowTap(2, 2, {yajirusi1migi, yajirusi2ue, yajirusi4sita, yajirusi5hidari}); }
void UpperCorridor::yajirusi4tap() { arrowTap(3, 1, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi5hidari}); }
void UpperCorridor::yajirusi5tap() { arrowTap(4, 2, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi4sita}); }

// The ghost rises by its own motion; the paper it drops is the per-frame step's (house/motions.cpp).
Sequence UpperCorridor::rouka2kaiobakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(rouka2kaiobakenyuryoku);
    hide(rouka2kaiobake);
    show(rouka2kaiobakeidou);
}

Sequence UpperCorridor::otitakamihirou() {
    co_await wait(1.5);
    play(sounds.itemgetnado);
    hide(marumetakami);
    show(state.marumetakamiget);
    hide(rouka2kaihasigogawa);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The back door: room 5, behind positions 1, 5, 6 of the coded paper ----

void UpperCorridor::rouka2kaiokudoortap() {
    if (!on(state.siyougoangoukami)) {
        show(rouka2kaiokudoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kaihasigogawaobakenasi);
    room5_.enterDoorSide();
}

void UpperCorridor::enterFromBackDoor() { show(rouka2kaihasigogawaobakenasi); }

void UpperCorridor::itemiti1tap() {
    play(sounds.selecton);
    if (!on(state.angoukamiaikon)) return;
    state.itembasyo1 = true;
    state.itembasyo2 = false;
}

void UpperCorridor::clearItemPositions() { state.itembasyo1 = state.itembasyo2 = false; }

void UpperCorridor::itemiti2tap() {
    play(sounds.selecton);
    clearItemPositions();
}
void UpperCorridor::itemiti3tap() {
    play(sounds.selecton);
    clearItemPositions();
}
void UpperCorridor::itemiti4tap() {
    play(sounds.selecton);
    clearItemPositions();
}

void UpperCorridor::itemiti5tap() {
    play(sounds.selecton);
    state.itembasyo2 = state.itembasyo1;
    state.itembasyo1 = false;
}

void UpperCorridor::itemiti6tap() {
    play(sounds.selecton);
    if (!state.itembasyo2) {
        clearItemPositions();
        return;
    }
    holdOverlay(Action);
    startSequence(started::heya5doorhiraku);
}

Sequence UpperCorridor::heya5doorhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    use(state.angoukamiaikon, state.siyougoangoukami);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaiokudoornyuryoku);
    hide(rouka2kaihasigogawaobakenasi);
    room5_.enterDoorSide();
    releaseOverlay(Action);
}

void UpperCorridor::rouka2kaihasigogawanimodoru() {
    hide(rouka2kaiobakenyuryoku);
    for (Node* arrow : arrowPictures()) hide(arrow);
    hide(rouka2kaiokudoornyuryoku);
    clearItemPositions();
}

// ---- Moves into and within its views ----

void UpperCorridor::leaveLadderSide() { hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi}); }

void UpperCorridor::rouka2kaihe() {
    leaveLadderSide();
    house.views.showRouka2Variant();
}

// Serves the climb up the ladder and the turn inside the upper corridor.
void UpperCorridor::rouka2kaihasigogawahe() {
    downstairs_.leave();
    hideAll({rouka2kai, rouka2kaikagamiari});
    house.views.showRouka2LadderSide();
}

}  // namespace gloamvale
