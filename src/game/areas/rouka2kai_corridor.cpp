// The upper corridor: the mirror frame, the right door (room 3), the left door's grave shapes
// (room 4), the ghost's arrows and the paper it drops, and the back door's item positions (room 5).
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Binds the pictures, tap handlers and timed sequences of the upper corridor and of rooms 3, 4 and
// 5, then carries out the corridor's own taps. Progress lives in `state`, partly as booleans and
// partly as item nodes whose active flag says that an item is held or used. The mirror comes
// first: looking into it lets the ghost's arrows be solved, the ghost leaves, and its paper leads
// on to the coded paper that the back door asks for. The left door waits for the painting and the
// statue instead. Short taps swap views at once; solved panels start a sequence that waits, plays
// sounds and then changes the view.
void HouseRest::bind(gv::Binder& binder) {
    GV_NODE(rouka2kai); GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa);
    GV_NODE(rouka2kaihasigogawaobakenasi); GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi);
    GV_NODE(heya3gyakugawa); GV_NODE(heya3gyakugawakaigaari); GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa);
    GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa); GV_NODE(heya4gyakugawahappanose);
    GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi); GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa);
    GV_NODE(heya5doorgawaasiato1); GV_NODE(heya5doorgawaasiato2); GV_NODE(heya5doorgawaasiato3);
    GV_NODE(heya5doorgawaasiato4); GV_NODE(heya5doorgawaasiato5); GV_NODE(heya5doorgawaasiato6);
    GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi); GV_NODE(heya5kanokegawa);
    GV_NODE(heya5kanokegawasinigamiari); GV_NODE(heya5kanokegawadorakyuraari); GV_NODE(heya5kanokegawatakarabakoopen);
    GV_NODE(roukakagamiup); GV_NODE(roukakagamiupup); GV_NODE(rouka2kaimigidoorup); GV_NODE(utiwanadoeup);
    GV_NODE(kappatenguitiup); GV_NODE(kappatenguitiupkaiganasi); GV_NODE(kaiga1up); GV_NODE(kaiga2up);
    GV_NODE(kaiga3up); GV_NODE(uekibatiup); GV_NODE(uekibatiuphappakirigo); GV_NODE(tanukiup);
    GV_NODE(tanukiuphappanose); GV_NODE(heya4kagamiup); GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon); GV_NODE(tvupon);
    GV_NODE(asiatoup1); GV_NODE(asiatoup2); GV_NODE(asiatoup3); GV_NODE(asiatoup4); GV_NODE(asiatoup5);
    GV_NODE(asiatoup6); GV_NODE(asiatoup7); GV_NODE(asiatoup8); GV_NODE(asiatoup9); GV_NODE(asiatoup10);
    GV_NODE(asiatoup11); GV_NODE(asiatoup12); GV_NODE(asiatoup13); GV_NODE(asiatoup14); GV_NODE(asiatoup15);
    GV_NODE(asiatoup16); GV_NODE(asiatoup17); GV_NODE(heya5tanaup); GV_NODE(takarabakoup);
    GV_NODE(rouka2kaihidaridoornyuryoku); GV_NODE(rouka2kaiobakenyuryoku); GV_NODE(rouka2kaiokudoornyuryoku);
    GV_NODE(tvhikidasisitanyuryoku); GV_NODE(tvhikidasimannakanyuryoku); GV_NODE(tvhikidasiuenyuryoku);
    GV_NODE(tvhikidasiuenyuryokutvon); GV_NODE(migikanokenyuryoku); GV_NODE(hidarikanokenyuryoku);
    GV_NODE(tvhikidasisitaopenitemari); GV_NODE(tvhikidasisitaopenitemnasi); GV_NODE(tvhikidasimannakaopenitemari);
    GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari); GV_NODE(tvhikidasiueopenitemnasi);
    GV_NODE(migikanokeopenitemari); GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari);
    GV_NODE(heya5tanaopenitemnasi); GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi);
    GV_NODE(alfabet1a); GV_NODE(alfabet1b); GV_NODE(alfabet1c); GV_NODE(alfabet1d); GV_NODE(alfabet1e);
    GV_NODE(alfabet1f); GV_NODE(alfabet1g); GV_NODE(alfabet1h); GV_NODE(alfabet1i); GV_NODE(alfabet1j);
    GV_NODE(alfabet1k); GV_NODE(alfabet1l); GV_NODE(alfabet1m); GV_NODE(alfabet1n); GV_NODE(alfabet1o);
    GV_NODE(alfabet1p); GV_NODE(alfabet1q); GV_NODE(alfabet1r); GV_NODE(alfabet1s); GV_NODE(alfabet1t);
    GV_NODE(alfabet1u); GV_NODE(alfabet1v); GV_NODE(alfabet1w); GV_NODE(alfabet1x); GV_NODE(alfabet1y);
    GV_NODE(alfabet1z); GV_NODE(alfabet2a); GV_NODE(alfabet2b); GV_NODE(alfabet2c); GV_NODE(alfabet2d);
    GV_NODE(alfabet2e); GV_NODE(alfabet2f); GV_NODE(alfabet2g); GV_NODE(alfabet2h); GV_NODE(alfabet2i);
    GV_NODE(alfabet2j); GV_NODE(alfabet2k); GV_NODE(alfabet2l); GV_NODE(alfabet2m); GV_NODE(alfabet2n);
    GV_NODE(alfabet2o); GV_NODE(alfabet2p); GV_NODE(alfabet2q); GV_NODE(alfabet2r); GV_NODE(alfabet2s);
    GV_NODE(alfabet2t); GV_NODE(alfabet2u); GV_NODE(alfabet2v); GV_NODE(alfabet2w); GV_NODE(alfabet2x);
    GV_NODE(alfabet2y); GV_NODE(alfabet2z); GV_NODE(alfabet3a); GV_NODE(alfabet3b); GV_NODE(alfabet3c);
    GV_NODE(alfabet3d); GV_NODE(alfabet3e); GV_NODE(alfabet3f); GV_NODE(alfabet3g); GV_NODE(alfabet3h);
    GV_NODE(alfabet3i); GV_NODE(alfabet3j); GV_NODE(alfabet3k); GV_NODE(alfabet3l); GV_NODE(alfabet3m);
    GV_NODE(alfabet3n); GV_NODE(alfabet3o); GV_NODE(alfabet3p); GV_NODE(alfabet3q); GV_NODE(alfabet3r);
    GV_NODE(alfabet3s); GV_NODE(alfabet3t); GV_NODE(alfabet3u); GV_NODE(alfabet3v); GV_NODE(alfabet3w);
    GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(rouka2kaiobake); GV_NODE(yajirusi1ue);
    GV_NODE(yajirusi1sita); GV_NODE(yajirusi1hidari); GV_NODE(yajirusi1migi); GV_NODE(yajirusi2ue);
    GV_NODE(yajirusi2sita); GV_NODE(yajirusi2hidari); GV_NODE(yajirusi2migi); GV_NODE(yajirusi3ue);
    GV_NODE(yajirusi3sita); GV_NODE(yajirusi3hidari); GV_NODE(yajirusi3migi); GV_NODE(yajirusi4ue);
    GV_NODE(yajirusi4sita); GV_NODE(yajirusi4hidari); GV_NODE(yajirusi4migi); GV_NODE(yajirusi5ue);
    GV_NODE(yajirusi5sita); GV_NODE(yajirusi5hidari); GV_NODE(yajirusi5migi); GV_NODE(rouka2kaiobakeidou);
    GV_NODE(marumetakami); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou); GV_NODE(tenguidou); GV_NODE(sekizou);
    GV_NODE(heya4obake1); GV_NODE(heya4obake2); GV_NODE(heya4obake3); GV_NODE(kemuri); GV_NODE(tora); GV_NODE(panda);
    GV_NODE(ningen); GV_NODE(koara); GV_NODE(usi); GV_NODE(heya4kagamidriversiyou); GV_NODE(heya4kagamitottaato);
    GV_NODE(tvbar1aka); GV_NODE(tvbar1ao); GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori); GV_NODE(tvbar1pink);
    GV_NODE(tvbar1siro); GV_NODE(tvbar2aka); GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro); GV_NODE(tvbar2midori);
    GV_NODE(tvbar2pink); GV_NODE(tvbar2siro); GV_NODE(tvbar3aka); GV_NODE(tvbar3ao); GV_NODE(tvbar3kiiro);
    GV_NODE(tvbar3midori); GV_NODE(tvbar3pink); GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita);
    GV_NODE(migityoutinsita); GV_NODE(heya5obake); GV_NODE(heya5obakeidou); GV_NODE(heya5obakeranpu1);
    // Pictures give way to methods here. A method that returns nothing goes under GV_HANDLER, one
    // that returns a Sequence and waits with co_await under GV_SEQUENCE.
    GV_NODE(heya5obakeranpu2); GV_NODE(tenmetukoumori); GV_NODE(sinigami); GV_HANDLER(roukakagamitap);
    GV_HANDLER(roukakagamiuptap); GV_HANDLER(roukakagamiupnimodoru); GV_HANDLER(rouka2kaimigidoortap);
    GV_HANDLER(rouka2kaimigidooretap); GV_HANDLER(rouka2kaimigidoorupnimodru); GV_HANDLER(rouka2kaimigidooruptap);
    GV_HANDLER(rouka2kaihidaridoortap); GV_HANDLER(hakasankakutap); GV_HANDLER(hakajyujitap);
    GV_HANDLER(hakakagianatap); GV_SEQUENCE(heya4doorhiraku); GV_HANDLER(rouka2kainimodoru);
    GV_HANDLER(rouka2kaiobaketap); GV_HANDLER(yajirusi1tap); GV_HANDLER(yajirusi2tap); GV_HANDLER(yajirusi3tap);
    GV_HANDLER(yajirusi4tap); GV_HANDLER(yajirusi5tap); GV_SEQUENCE(rouka2kaiobakekieru); GV_SEQUENCE(otitakamihirou);
    GV_HANDLER(rouka2kaiokudoortap); GV_HANDLER(itemiti1tap); GV_HANDLER(itemiti2tap); GV_HANDLER(itemiti3tap);
    GV_HANDLER(itemiti4tap); GV_HANDLER(itemiti5tap); GV_HANDLER(itemiti6tap); GV_SEQUENCE(heya5doorhiraku);
    GV_HANDLER(rouka2kaihasigogawanimodoru); GV_HANDLER(heya3doortap); GV_HANDLER(sofatap); GV_HANDLER(kappatap);
    GV_HANDLER(tengutap); GV_SEQUENCE(kappaugoku); GV_SEQUENCE(tenguugoku); GV_SEQUENCE(kappatengutobu);
    GV_HANDLER(heya3doorgawanimodoru); GV_HANDLER(kabekaigaititap); GV_HANDLER(kaiga1tap); GV_HANDLER(kaiga2tap);
    GV_HANDLER(kaiga3tap); GV_HANDLER(heya3gyakugawanimodoru); GV_SEQUENCE(sekizouugoki); GV_HANDLER(heya4doortap);
    GV_HANDLER(uekibatitap); GV_HANDLER(uekibatiuptap); GV_SEQUENCE(happakiru); GV_HANDLER(heya4doorgawanimodoru);
    GV_HANDLER(tanukitap); GV_HANDLER(tanukiuptap); GV_SEQUENCE(tanukihensin); GV_HANDLER(heya4kagamitap);
    GV_HANDLER(heya4kagamiuptap); GV_SEQUENCE(kagamihazusu); GV_HANDLER(tvhukintap); GV_HANDLER(tvgamentap);
    GV_HANDLER(tvhikidasisitatap); GV_HANDLER(tvhikidasimannakatap); GV_HANDLER(tvhikidasiuenyuryokutap);
    GV_HANDLER(alfabet1tap); GV_HANDLER(alfabet2tap); GV_HANDLER(alfabet3tap); GV_HANDLER(alfabet1gyakutap);
    GV_HANDLER(alfabet2gyakutap); GV_HANDLER(alfabet3gyakutap); GV_HANDLER(torasippotap); GV_HANDLER(sirosippotap);
    GV_HANDLER(kurosippotap); GV_HANDLER(haisippotap); GV_HANDLER(usisippotap); GV_HANDLER(sipponasitap);
    GV_HANDLER(tvbar1tap); GV_HANDLER(tvbar2tap); GV_HANDLER(tvbar3tap); GV_SEQUENCE(tvhikidasisitahiraku);
    GV_SEQUENCE(tvhikidasimannakahiraku); GV_SEQUENCE(tvhikidasiuehiraku); GV_HANDLER(tvhukinnimodoru);
    GV_HANDLER(hidarityoutintap); GV_HANDLER(migityoutintap); GV_HANDLER(heya4gyakugawanimodoru);
    GV_SEQUENCE(asiatosyutugen); GV_HANDLER(heya5doortap); GV_HANDLER(asiatotap); GV_HANDLER(asiatosusumu);
    GV_HANDLER(asiatomodoru); GV_SEQUENCE(asiatomigini); GV_SEQUENCE(asiatohidarini); GV_HANDLER(migikanoketap);
    GV_HANDLER(asiatohidaritap); GV_HANDLER(asiatomigitap); GV_SEQUENCE(migikanokehiraku); GV_HANDLER(heya5obaketap);
    GV_SEQUENCE(obakeniranpu); GV_HANDLER(hidarikanoketap); GV_HANDLER(iroawaseakatap); GV_HANDLER(iroawaseaotap);
    GV_HANDLER(iroawasekiirotap); GV_HANDLER(iroawasemidoritap); GV_HANDLER(iroawaseorenjitap);
    GV_HANDLER(iroawasemurasakitap); GV_SEQUENCE(hidarikanokehiraku); GV_HANDLER(heya5todanatap);
    GV_HANDLER(kanokekousa1tap); GV_HANDLER(kanokekousa2tap); GV_HANDLER(kanokekousa3tap);
    GV_HANDLER(kanokekousa4tap); GV_HANDLER(kanokekousa5tap); GV_HANDLER(kanokekousa6tap);
    GV_HANDLER(kanokekousa7tap); GV_HANDLER(kanokekousa8tap); GV_HANDLER(kanokekousa9tap);
    GV_SEQUENCE(heya5todanahiraku); GV_HANDLER(takarabakotap); GV_HANDLER(takarabakouptap);
    GV_SEQUENCE(takarabakohiraku); GV_HANDLER(heya5doorgawanimodoru); GV_HANDLER(heya5gyakugawanimodoru);
}

// ---- The mirror frame ----

void HouseRest::roukakagamitap() {
    // Any one of these three nodes being on means the ghost's paper has been picked up, so the
    // frame stops responding for good, close-up included.
    if (on(state.marumetakamiaikon) || on(state.angoukamiaikon) || on(state.siyougoangoukami)) return;  // the ghost has gone
    // Hanging the mirror takes a tap of its own: this branch swaps the corridor picture and
    // returns, so the close-up needs a second tap on the frame.
    if (selected(state.kagamiaikon, state.kagamitoggle)) {
        play(sounds.tiisaioto);
        use(state.kagamiaikon, state.siyougokagami);
        hide(rouka2kai);
        show(rouka2kaikagamiari);
        return;
    }
    // Without the mirror in place a tap on the empty frame does nothing, and the clue flag below
    // stays unset.
    if (!on(state.siyougokagami)) return;
    show(roukakagamiup);
    // arrowTap() hands this flag to the ring panel as the sign that the clue was seen. Without it,
    // the right arrows alone are not meant to send the ghost away.
    state.roukakagamimita = true;
}

// The second close-up lies over the first. Its own way back hides only the upper one, so the
// player returns to roukakagamiup and leaves that through rouka2kainimodoru().
void HouseRest::roukakagamiuptap() { show(roukakagamiupup); }
void HouseRest::roukakagamiupnimodoru() { hide(roukakagamiupup); }

// ---- The right door: room 3 ----

void HouseRest::rouka2kaimigidoortap() {
    // Until the painting counts as found, the door shows its close-up and room 3 is entered from
    // there. Afterwards the tap goes straight in, to the variant heya3doorgawakappatengunasi.
    if (!found(state.kaigaaikon, state.siyougokaiga)) {
        show(rouka2kaimigidoorup);
        return;
    }
    play(sounds.dooropen);
    // Either corridor picture may be showing, depending on the mirror. Hiding both saves a test,
    // and hiding one that is already hidden changes nothing.
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    show(heya3doorgawakappatengunasi);
}

// rouka2kainimodoru() does not touch utiwanadoeup, so this close-up depends on the handler below
// to close it.
void HouseRest::rouka2kaimigidooretap() { show(utiwanadoeup); }
void HouseRest::rouka2kaimigidoorupnimodru() { hide(utiwanadoeup); }

// Runs from the door's close-up, which must be hidden along with the corridor or it would stay on
// over room 3. Since that close-up appears only before the painting is found, the room opens as
// heya3doorgawa.
void HouseRest::rouka2kaimigidooruptap() {
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    hide(rouka2kaimigidoorup);
    show(heya3doorgawa);
}

// ---- The left door: room 4, behind triangle, keyhole, cross, keyhole, triangle ----

void HouseRest::rouka2kaihidaridoortap() {
    // The panel is needed only until the lock has given way; heya4doorhiraku() passes this same
    // flag to lockGivesWay(), and from then on a tap walks straight in.
    if (!state.heya4dooraketa) {
        show(rouka2kaihidaridoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    // heya4doorgawadai is shown in both cases below, and exactly one of the two door-side pictures
    // joins it.
    show(heya4doorgawadai);
    if (on(state.siyougohasami)) {
        show(heya4doorgawahappakirigo);
        return;
    }
    show(heya4doorgawa);
    // The ghosts come only while neither siyougohasami nor hasamiaikon is on. Entering again
    // before then brings them back.
    if (on(state.hasamiaikon)) return;
    // The overlay goes up before the ghosts show, so taps are blocked while they are out. This
    // method does not release the hold itself.
    holdOverlay(Action);
    for (Node* ghost : {heya4obake1, heya4obake2, heya4obake3}) show(ghost);
}

// The grave's shapes: Triangle, Keyhole, Cross (X); once the painting hangs and the statue has
// been seen walking.
OrderedCode HouseRest::graveCode() {
    // The code object is built afresh for each tap, but it holds pointers to four flags in
    // `state`, so progress through the five letters outlives it. With T, K, X entered, the next
    // right tap is K, then T.
    return {"TKXKT", {&state.hakanokatati1kaime, &state.hakanokatati2kaime, &state.hakanokatati3kaime, &state.hakanokatati4kaime},
            on(state.siyougokaiga) && state.sekizouugokimita};
}

// Each button passes its own letter; the letters must match those in graveCode(), and the sequence
// named here runs once the order is complete.
void HouseRest::hakasankakutap() { house.codePanelTap(graveCode(), 'T', started::heya4doorhiraku); }
void HouseRest::hakakagianatap() { house.codePanelTap(graveCode(), 'K', started::heya4doorhiraku); }
void HouseRest::hakajyujitap() { house.codePanelTap(graveCode(), 'X', started::heya4doorhiraku); }

// The corridor's main view is hidden whichever way it looks (with or without the mirror), so no
// corridor picture stays on under room 4.
Sequence HouseRest::heya4doorhiraku() {
    co_await wait(0.5);
    // The flag goes in by reference, so the lock's opening is recorded in `state` 0.5 seconds in,
    // well before room 4 appears at 1.8 seconds.
    house.lockGivesWay(state.heya4dooraketa);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaihidaridoornyuryoku);
    hide(rouka2kai);
    hide(rouka2kaikagamiari);
    for (Node* n : {heya4doorgawadai, heya4doorgawa, heya4obake1, heya4obake2, heya4obake3}) show(n);
}

// One way back serves the left door's panel, the right door's close-up and the mirror's close-up.
// Hiding all three is harmless, as at most the open ones change.
void HouseRest::rouka2kainimodoru() {
    hide(rouka2kaihidaridoornyuryoku);
    // A half-entered order is dropped on leaving: after T, K and then back, the player has to
    // begin again with T. Clearing a temporary works because it points at the flags in `state`.
    graveCode().clear();
    hide(rouka2kaimigidoorup);
    hide(roukakagamiup);
}

// ---- The ghost's arrows: right, up, left, down, left, once the mirror has been looked into ----

std::array<Node*, 20> HouseRest::arrowPictures() const {
    // The order is a contract: four pictures per arrow, always ue, sita, hidari, migi. arrowTap()
    // finds an arrow by position times 4, and the answers count within those four, so reordering
    // would change the solution.
    return {yajirusi1ue, yajirusi1sita, yajirusi1hidari, yajirusi1migi, yajirusi2ue, yajirusi2sita, yajirusi2hidari,
            yajirusi2migi, yajirusi3ue, yajirusi3sita, yajirusi3hidari, yajirusi3migi, yajirusi4ue, yajirusi4sita,
            yajirusi4hidari, yajirusi4migi, yajirusi5ue, yajirusi5sita, yajirusi5hidari, yajirusi5migi};
}

// `position` counts from 0 and picks one arrow's four pictures. For position 3 the slice is
// entries 12 to 15, and answer 1 is entry 13, yajirusi4sita.
void HouseRest::arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    // The array needs a name here because the span below only points into it and must not outlive
    // it.
    const auto arrows = arrowPictures();
    house.ringPanelTap(std::span<Node* const>(arrows).subspan(static_cast<size_t>(position) * 4, 4), answer, otherAnswers,
                 state.roukakagamimita, started::rouka2kaiobakekieru);
}

void HouseRest::rouka2kaiobaketap() { show(rouka2kaiobakenyuryoku); }

// Each tap lists the right pictures of the other four arrows, so whichever arrow is set last can
// complete the panel. Changing one answer means changing its index here and its picture in the
// other four lists.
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
    // The still ghost is swapped for rouka2kaiobakeidou, the picture that moves, 1.8 seconds after
    // the sequence starts.
    show(rouka2kaiobakeidou);
}

// The pop-up takes the place of the paper on the floor, and the ladder side changes to its variant
// without the ghost. The back door's code hides only that variant on entering room 5, so it relies
// on this swap.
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
    // The coded paper's used marker doubles as the record that this door is open, so no separate
    // flag is kept.
    if (!on(state.siyougoangoukami)) {
        show(rouka2kaiokudoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kaihasigogawaobakenasi);
    show(heya5doorgawadai);
    // The tests run from the earliest stage of room 5 to the latest, and the first match wins.
    // With asiatodeta set but siyougomatti off, for example, the second case applies whatever
    // dorakyurakanokeaketa says.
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

// Position 1 always restarts the order, so 1, 1, 5, 6 still opens the door. Without angoukamiaikon
// on, the tap only sounds and the order cannot begin.
void HouseRest::itemiti1tap() {
    play(sounds.selecton);
    if (!on(state.angoukamiaikon)) return;
    state.itembasyo1 = true;
    state.itembasyo2 = false;
}

// Two flags hold the whole progress: itembasyo1 after position 1, itembasyo2 after 1 and 5.
// Positions 2, 3 and 4 belong to no step, so each of them wipes both.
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

// Moves the progress on by one step. After 1 the flags go from true, false to false, true; without
// a 1 just before, both end up false, so 1, 5, 5 is also a reset.
void HouseRest::itemiti5tap() {
    play(sounds.selecton);
    state.itembasyo2 = state.itembasyo1;
    state.itembasyo1 = false;
}

// Completes the order only straight after 1 and 5; tapping 1 and then 6 starts over.
void HouseRest::itemiti6tap() {
    play(sounds.selecton);
    if (!state.itembasyo2) {
        clearItemPositions();
        return;
    }
    // Held before the sequence starts, so no further tap can start it twice during its waits.
    // heya5doorhiraku() releases it as its last step.
    holdOverlay(Action);
    startSequence(started::heya5doorhiraku);
}

Sequence HouseRest::heya5doorhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    // Moves the paper from the bar to its used marker, which is what rouka2kaiokudoortap() tests
    // on later visits.
    use(state.angoukamiaikon, state.siyougoangoukami);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaiokudoornyuryoku);
    hide(rouka2kaihasigogawaobakenasi);
    // The same three pictures that rouka2kaiokudoortap() shows while asiatodeta is unset; a change
    // to one set belongs in the other too.
    for (Node* n : {heya5doorgawadai, heya5doorgawa, heya5obake}) show(n);
    releaseOverlay(Action);
}

// Leaves either panel of the ladder side and forgets what was entered: all twenty arrow pictures
// are hidden, whichever were showing, and the item positions start from nothing.
void HouseRest::rouka2kaihasigogawanimodoru() {
    hide(rouka2kaiobakenyuryoku);
    for (Node* arrow : arrowPictures()) hide(arrow);
    hide(rouka2kaiokudoornyuryoku);
    clearItemPositions();
}

}  // namespace gloamvale
