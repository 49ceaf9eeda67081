// The upper corridor: the mirror frame, the right door (room 3), the left door's grave shapes
// (room 4), the ghost's arrows and the paper it drops, and the back door's item positions (room 5).
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

// ---- The mirror frame ----

void G::roukakagamitap() {
    if (on(marumetakamiaikon) || on(angoukamiaikon) || on(siyougoangoukami)) return;  // the ghost has gone
    if (selected(kagamiaikon, kagamitoggle)) {
        audioSource->playOneShot(tiisaioto);
        use(kagamiaikon, siyougokagami);
        hide(rouka2kai);
        show(rouka2kaikagamiari);
        return;
    }
    if (!on(siyougokagami)) return;
    show(roukakagamiup);
    roukakagamimita = true;
}

void G::roukakagamiuptap() { show(roukakagamiupup); }
void G::roukakagamiupnimodoru() { hide(roukakagamiupup); }

// ---- The right door: room 3 ----

void G::rouka2kaimigidoortap() {
    if (!found(kaigaaikon, siyougokaiga)) {
        show(rouka2kaimigidoorup);
        return;
    }
    audioSource->playOneShot(dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    show(heya3doorgawakappatengunasi);
}

void G::rouka2kaimigidooretap() { show(utiwanadoeup); }
void G::rouka2kaimigidoorupnimodru() { hide(utiwanadoeup); }

void G::rouka2kaimigidooruptap() {
    audioSource->playOneShot(dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    hide(rouka2kaimigidoorup);
    show(heya3doorgawa);
}

// ---- The left door: room 4, behind triangle, keyhole, cross, keyhole, triangle ----

void G::rouka2kaihidaridoortap() {
    if (!heya4dooraketa) {
        show(rouka2kaihidaridoornyuryoku);
        return;
    }
    audioSource->playOneShot(dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    show(heya4doorgawadai);
    if (on(siyougohasami)) {
        show(heya4doorgawahappakirigo);
        return;
    }
    show(heya4doorgawa);
    if (on(hasamiaikon)) return;
    holdOverlay(Action);
    for (Node* ghost : {heya4obake1, heya4obake2, heya4obake3}) show(ghost);
}

// The grave's shapes: Triangle, Keyhole, Cross (X); once the painting hangs and the statue has
// been seen walking.
OrderedCode G::graveCode() {
    return {"TKXKT", {&hakanokatati1kaime, &hakanokatati2kaime, &hakanokatati3kaime, &hakanokatati4kaime},
            on(siyougokaiga) && sekizouugokimita};
}

void G::hakasankakutap() { codePanelTap(graveCode(), 'T', started::heya4doorhiraku); }
void G::hakakagianatap() { codePanelTap(graveCode(), 'K', started::heya4doorhiraku); }
void G::hakajyujitap() { codePanelTap(graveCode(), 'X', started::heya4doorhiraku); }

// The corridor's main view is hidden whichever way it looks (with or without the mirror), so no
// corridor picture stays on under room 4.
Sequence G::heya4doorhiraku() {
    co_await wait(0.5);
    lockGivesWay(heya4dooraketa);
    co_await wait(1.3);
    audioSource->playOneShot(dooropen);
    hide(rouka2kaihidaridoornyuryoku);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    for (Node* n : {heya4doorgawadai, heya4doorgawa, heya4obake1, heya4obake2, heya4obake3}) show(n);
}

void G::rouka2kainimodoru() {
    hide(rouka2kaihidaridoornyuryoku);
    graveCode().clear();
    hide(rouka2kaimigidoorup);
    hide(roukakagamiup);
}

// ---- The ghost's arrows: right, up, left, down, left, once the mirror has been looked into ----

std::array<Node*, 20> G::arrowPictures() const {
    return {yajirusi1ue, yajirusi1sita, yajirusi1hidari, yajirusi1migi, yajirusi2ue, yajirusi2sita, yajirusi2hidari,
            yajirusi2migi, yajirusi3ue, yajirusi3sita, yajirusi3hidari, yajirusi3migi, yajirusi4ue, yajirusi4sita,
            yajirusi4hidari, yajirusi4migi, yajirusi5ue, yajirusi5sita, yajirusi5hidari, yajirusi5migi};
}

void G::arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto arrows = arrowPictures();
    ringPanelTap(std::span<Node* const>(arrows).subspan(static_cast<size_t>(position) * 4, 4), answer, otherAnswers,
                 roukakagamimita, started::rouka2kaiobakekieru);
}

void G::rouka2kaiobaketap() { show(rouka2kaiobakenyuryoku); }

void G::yajirusi1tap() { arrowTap(0, 3, {yajirusi2ue, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void G::yajirusi2tap() { arrowTap(1, 0, {yajirusi1migi, yajirusi3hidari, yajirusi4sita, yajirusi5hidari}); }
void G::yajirusi3tap() { arrowTap(2, 2, {yajirusi1migi, yajirusi2ue, yajirusi4sita, yajirusi5hidari}); }
void G::yajirusi4tap() { arrowTap(3, 1, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi5hidari}); }
void G::yajirusi5tap() { arrowTap(4, 2, {yajirusi1migi, yajirusi2ue, yajirusi3hidari, yajirusi4sita}); }

// The ghost rises by its own motion; the paper it drops is the per-frame step's (animation/).
Sequence G::rouka2kaiobakekieru() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    hide(rouka2kaiobakenyuryoku);
    hide(rouka2kaiobake);
    show(rouka2kaiobakeidou);
}

Sequence G::otitakamihirou() {
    co_await wait(1.5);
    audioSource->playOneShot(itemgetnado);
    hide(marumetakami);
    show(marumetakamiget);
    hide(rouka2kaihasigogawa);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The back door: room 5, behind positions 1, 5, 6 of the coded paper ----

void G::rouka2kaiokudoortap() {
    if (!on(siyougoangoukami)) {
        show(rouka2kaiokudoornyuryoku);
        return;
    }
    audioSource->playOneShot(dooropen);
    hide(rouka2kaihasigogawaobakenasi);
    show(heya5doorgawadai);
    if (!asiatodeta) {
        show(heya5doorgawa);
        show(heya5obake);
    } else if (!on(siyougomatti)) {
        for (Node* n : {heya5doorgawaasiato6, heya5obake, heya5doorgawaobakekakusi}) show(n);
    } else if (dorakyurakanokeaketa) {
        for (Node* n : {heya5doorgawakoumoritenmetu, heya5obakeranpu1, heya5obakeranpu2, tenmetukoumori,
                        heya5doorgawaobakekakusi})
            show(n);
    } else {
        for (Node* n : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi}) show(n);
    }
}

void G::itemiti1tap() {
    audioSource->playOneShot(selecton);
    if (!on(angoukamiaikon)) return;
    itembasyo1 = true;
    itembasyo2 = false;
}

void G::clearItemPositions() { itembasyo1 = itembasyo2 = false; }

void G::itemiti2tap() {
    audioSource->playOneShot(selecton);
    clearItemPositions();
}
void G::itemiti3tap() {
    audioSource->playOneShot(selecton);
    clearItemPositions();
}
void G::itemiti4tap() {
    audioSource->playOneShot(selecton);
    clearItemPositions();
}

void G::itemiti5tap() {
    audioSource->playOneShot(selecton);
    itembasyo2 = itembasyo1;
    itembasyo1 = false;
}

void G::itemiti6tap() {
    audioSource->playOneShot(selecton);
    if (!itembasyo2) {
        clearItemPositions();
        return;
    }
    holdOverlay(Action);
    startSequence(started::heya5doorhiraku);
}

Sequence G::heya5doorhiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    use(angoukamiaikon, siyougoangoukami);
    co_await wait(1.3);
    audioSource->playOneShot(dooropen);
    hide(rouka2kaiokudoornyuryoku);
    hide(rouka2kaihasigogawaobakenasi);
    for (Node* n : {heya5doorgawadai, heya5doorgawa, heya5obake}) show(n);
    releaseOverlay(Action);
}

void G::rouka2kaihasigogawanimodoru() {
    hide(rouka2kaiobakenyuryoku);
    for (Node* arrow : arrowPictures()) hide(arrow);
    hide(rouka2kaiokudoornyuryoku);
    clearItemPositions();
}

}  // namespace gloamvale
