// The upper corridor: the mirror frame, the right door (room 3), the left door's grave shapes
// (room 4), the ghost's arrows and the paper it drops, and the back door's item positions (room 5).
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// ---- The mirror frame ----

void HouseRest::roukakagamitap() {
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

void HouseRest::roukakagamiuptap() { show(roukakagamiupup); }
void HouseRest::roukakagamiupnimodoru() { hide(roukakagamiupup); }

// ---- The right door: room 3 ----

void HouseRest::rouka2kaimigidoortap() {
    if (!found(state.kaigaaikon, state.siyougokaiga)) {
        show(rouka2kaimigidoorup);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    show(heya3doorgawakappatengunasi);
}

void HouseRest::rouka2kaimigidooretap() { show(utiwanadoeup); }
void HouseRest::rouka2kaimigidoorupnimodru() { hide(utiwanadoeup); }

void HouseRest::rouka2kaimigidooruptap() {
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    hide(rouka2kaimigidoorup);
    show(heya3doorgawa);
}

// ---- The left door: room 4, behind triangle, keyhole, cross, keyhole, triangle ----

void HouseRest::rouka2kaihidaridoortap() {
    if (!state.heya4dooraketa) {
        show(rouka2kaihidaridoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    show(heya4doorgawadai);
    if (on(state.siyougohasami)) {
        show(heya4doorgawahappakirigo);
        return;
    }
    show(heya4doorgawa);
    if (on(state.hasamiaikon)) return;
    holdOverlay(Action);
    for (Node* ghost : {heya4obake1, heya4obake2, heya4obake3}) show(ghost);
}

// The grave's shapes: Triangle, Keyhole, Cross (X); once the painting hangs and the statue has
// been seen walking.
OrderedCode HouseRest::graveCode() {
    return {"TKXKT", {&state.hakanokatati1kaime, &state.hakanokatati2kaime, &state.hakanokatati3kaime, &state.hakanokatati4kaime},
            on(state.siyougokaiga) && state.sekizouugokimita};
}

void HouseRest::hakasankakutap() { house.codePanelTap(graveCode(), 'T', started::heya4doorhiraku); }
void HouseRest::hakakagianatap() { house.codePanelTap(graveCode(), 'K', started::heya4doorhiraku); }
void HouseRest::hakajyujitap() { house.codePanelTap(graveCode(), 'X', started::heya4doorhiraku); }

// The corridor's main view is hidden whichever way it looks (with or without the mirror), so no
// corridor picture stays on under room 4.
Sequence HouseRest::heya4doorhiraku() {
    co_await wait(0.5);
    house.lockGivesWay(state.heya4dooraketa);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaihidaridoornyuryoku);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    for (Node* n : {heya4doorgawadai, heya4doorgawa, heya4obake1, heya4obake2, heya4obake3}) show(n);
}

void HouseRest::rouka2kainimodoru() {
    hide(rouka2kaihidaridoornyuryoku);
    graveCode().clear();
    hide(rouka2kaimigidoorup);
    hide(roukakagamiup);
}

// ---- The ghost's arrows: right, up, left, down, left, once the mirror has been looked into ----

std::array<Node*, 20> HouseRest::arrowPictures() const {
    return {yajirusi1ue, yajirusi1sita, yajirusi1hidari, yajirusi1migi, yajirusi2ue, yajirusi2sita, yajirusi2hidari,
            yajirusi2migi, yajirusi3ue, yajirusi3sita, yajirusi3hidari, yajirusi3migi, yajirusi4ue, yajirusi4sita,
            yajirusi4hidari, yajirusi4migi, yajirusi5ue, yajirusi5sita, yajirusi5hidari, yajirusi5migi};
}

void HouseRest::arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto arrows = arrowPictures();
    house.ringPanelTap(std::span<Node* const>(arrows).subspan(static_cast<size_t>(position) * 4, 4), answer, otherAnswers,
                 state.roukakagamimita, started::rouka2kaiobakekieru);
}

void HouseRest::rouka2kaiobaketap() { show(rouka2kaiobakenyuryoku); }

void HouseRest::yajirusi1tap() { arrowTap(0, 3, {yajirusi2ue, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void HouseRest::yajirusi2tap() { arrowTap(1, 0, {yajirusi1migi, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void HouseRest::yajirusi3tap() { arrowTap(2, 2, {yajirusi1migi, yajirusi2ue, yajirusi4sita, yajirusi5hidari}); }
void HouseRest::yajirusi4tap() { arrowTap(3, 1, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi5hidari}); }
void HouseRest::yajirusi5tap() { arrowTap(4, 2, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi4sita}); }

// The ghost rises by its own motion; the paper it drops is the per-frame step's (animation/).
Sequence HouseRest::rouka2kaiobakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(rouka2kaiobakenyuryoku);
    hide(rouka2kaiobake);
    show(rouka2kaiobakeidou);
}

Sequence HouseRest::otitakamihirou() {
    co_await wait(1.5);
    play(sounds.itemgetnado);
    hide(marumetakami);
    show(state.marumetakamiget);
    hide(rouka2kaihasigogawa);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The back door: room 5, behind positions 1, 5, 6 of the coded paper ----

void HouseRest::rouka2kaiokudoortap() {
    if (!on(state.siyougoangoukami)) {
        show(rouka2kaiokudoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kaihasigogawaobakenasi);
    show(heya5doorgawadai);
    if (!state.asiatodeta) {
        show(heya5doorgawa);
        show(heya5obake);
    } else if (!on(state.siyougomatti)) {
        for (Node* n : {heya5doorgawaasiato6, heya5obake, heya5doorgawaobakekakusi}) show(n);
    } else if (state.dorakyurakanokeaketa) {
        for (Node* n : {heya5doorgawakoumoritenmetu, heya5obakeranpu1, heya5obakeranpu2, tenmetukoumori,
                        heya5doorgawaobakekakusi})
            show(n);
    } else {
        for (Node* n : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi}) show(n);
    }
}

void HouseRest::itemiti1tap() {
    play(sounds.selecton);
    if (!on(state.angoukamiaikon)) return;
    state.itembasyo1 = true;
    state.itembasyo2 = false;
}

void HouseRest::clearItemPositions() { state.itembasyo1 = state.itembasyo2 = false; }

void HouseRest::itemiti2tap() {
    play(sounds.selecton);
    clearItemPositions();
}
void HouseRest::itemiti3tap() {
    play(sounds.selecton);
    clearItemPositions();
}
void HouseRest::itemiti4tap() {
    play(sounds.selecton);
    clearItemPositions();
}

void HouseRest::itemiti5tap() {
    play(sounds.selecton);
    state.itembasyo2 = state.itembasyo1;
    state.itembasyo1 = false;
}

void HouseRest::itemiti6tap() {
    play(sounds.selecton);
    if (!state.itembasyo2) {
        clearItemPositions();
        return;
    }
    holdOverlay(Action);
    startSequence(started::heya5doorhiraku);
}

Sequence HouseRest::heya5doorhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    use(state.angoukamiaikon, state.siyougoangoukami);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaiokudoornyuryoku);
    hide(rouka2kaihasigogawaobakenasi);
    for (Node* n : {heya5doorgawadai, heya5doorgawa, heya5obake}) show(n);
    releaseOverlay(Action);
}

void HouseRest::rouka2kaihasigogawanimodoru() {
    hide(rouka2kaiobakenyuryoku);
    for (Node* arrow : arrowPictures()) hide(arrow);
    hide(rouka2kaiokudoornyuryoku);
    clearItemPositions();
}

}  // namespace gloamvale
