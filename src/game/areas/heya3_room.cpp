// Room 3: the kappa and the tengu on the sofa hop in the fan picture's order and fly off, leaving the painting; hung on the far wall, it lets the
// statue's walk be read. The statue itself is in heya3_statue.cpp.
#include "game/controller/house_rest.h"

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Binds the members to the scene: pictures first, then tap handlers and sequences. Each macro is
// handed nothing but the member's name, so a new picture, handler or sequence needs its own entry
// here as well as its declaration. The methods below use the node pointers without a null check,
// so binding has to come before the first tap.
void HouseRest::bind(gv::Binder& binder) {
    GV_NODE(rouka2kaihasigogawaobakenasi); GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi);
    GV_NODE(heya3gyakugawa); GV_NODE(heya3gyakugawakaigaari); GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa);
    GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa); GV_NODE(heya4gyakugawahappanose);
    GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi); GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa);
    GV_NODE(heya5doorgawaasiato1); GV_NODE(heya5doorgawaasiato2); GV_NODE(heya5doorgawaasiato3);
    GV_NODE(heya5doorgawaasiato4); GV_NODE(heya5doorgawaasiato5); GV_NODE(heya5doorgawaasiato6);
    GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi); GV_NODE(heya5kanokegawa);
    GV_NODE(heya5kanokegawasinigamiari); GV_NODE(heya5kanokegawadorakyuraari); GV_NODE(heya5kanokegawatakarabakoopen);
    // The sofa close-up comes in two forms, with the figures and with the painting left behind;
    // kappatengutobu() swaps the first for the second.
    GV_NODE(kappatenguitiup); GV_NODE(kappatenguitiupkaiganasi); GV_NODE(kaiga1up); GV_NODE(kaiga2up);
    GV_NODE(kaiga3up); GV_NODE(uekibatiup); GV_NODE(uekibatiuphappakirigo); GV_NODE(tanukiup);
    GV_NODE(tanukiuphappanose); GV_NODE(heya4kagamiup); GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon); GV_NODE(tvupon);
    GV_NODE(asiatoup1); GV_NODE(asiatoup2); GV_NODE(asiatoup3); GV_NODE(asiatoup4); GV_NODE(asiatoup5);
    GV_NODE(asiatoup6); GV_NODE(asiatoup7); GV_NODE(asiatoup8); GV_NODE(asiatoup9); GV_NODE(asiatoup10);
    GV_NODE(asiatoup11); GV_NODE(asiatoup12); GV_NODE(asiatoup13); GV_NODE(asiatoup14); GV_NODE(asiatoup15);
    GV_NODE(asiatoup16); GV_NODE(asiatoup17); GV_NODE(heya5tanaup); GV_NODE(takarabakoup);
    GV_NODE(tvhikidasisitanyuryoku); GV_NODE(tvhikidasimannakanyuryoku); GV_NODE(tvhikidasiuenyuryoku);
    GV_NODE(tvhikidasiuenyuryokutvon); GV_NODE(migikanokenyuryoku); GV_NODE(hidarikanokenyuryoku);
    GV_NODE(tvhikidasisitaopenitemari); GV_NODE(tvhikidasisitaopenitemnasi); GV_NODE(tvhikidasimannakaopenitemari);
    GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari); GV_NODE(tvhikidasiueopenitemnasi);
    GV_NODE(migikanokeopenitemari); GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari);
    GV_NODE(heya5tanaopenitemnasi); GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi);
    // Three runs of 26 pictures, a to z for each of the digits 1 to 3, so 78 entries in all.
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
    GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou);
    GV_NODE(tenguidou); GV_NODE(sekizou); GV_NODE(kemuri); GV_NODE(tora); GV_NODE(panda); GV_NODE(ningen);
    // Three bars of six colours each, 18 entries, with the colours in the same order for every
    // bar.
    GV_NODE(koara); GV_NODE(usi); GV_NODE(heya4kagamidriversiyou); GV_NODE(heya4kagamitottaato); GV_NODE(tvbar1aka);
    GV_NODE(tvbar1ao); GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori); GV_NODE(tvbar1pink); GV_NODE(tvbar1siro);
    GV_NODE(tvbar2aka); GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro); GV_NODE(tvbar2midori); GV_NODE(tvbar2pink);
    GV_NODE(tvbar2siro); GV_NODE(tvbar3aka); GV_NODE(tvbar3ao); GV_NODE(tvbar3kiiro); GV_NODE(tvbar3midori);
    GV_NODE(tvbar3pink); GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita); GV_NODE(migityoutinsita);
    GV_NODE(heya5obake); GV_NODE(heya5obakeidou); GV_NODE(heya5obakeranpu1); GV_NODE(heya5obakeranpu2);
    GV_NODE(sinigami); GV_HANDLER(heya3doortap); GV_HANDLER(sofatap); GV_HANDLER(kappatap); GV_HANDLER(tengutap);
    // These three are not tapped directly: kappatap() and tengutap() start them through the
    // started:: constants.
    GV_SEQUENCE(kappaugoku); GV_SEQUENCE(tenguugoku); GV_SEQUENCE(kappatengutobu); GV_HANDLER(heya3doorgawanimodoru);
    GV_HANDLER(kabekaigaititap); GV_HANDLER(kaiga1tap); GV_HANDLER(kaiga2tap); GV_HANDLER(kaiga3tap);
    GV_HANDLER(heya3gyakugawanimodoru); GV_SEQUENCE(sekizouugoki); GV_HANDLER(heya4doortap); GV_HANDLER(uekibatitap);
    GV_HANDLER(uekibatiuptap); GV_SEQUENCE(happakiru); GV_HANDLER(heya4doorgawanimodoru); GV_HANDLER(tanukitap);
    GV_HANDLER(tanukiuptap); GV_SEQUENCE(tanukihensin); GV_HANDLER(heya4kagamitap); GV_HANDLER(heya4kagamiuptap);
    GV_SEQUENCE(kagamihazusu); GV_HANDLER(tvhukintap); GV_HANDLER(tvgamentap); GV_HANDLER(tvhikidasisitatap);
    GV_HANDLER(tvhikidasimannakatap); GV_HANDLER(tvhikidasiuenyuryokutap); GV_HANDLER(alfabet1tap);
    GV_HANDLER(alfabet2tap); GV_HANDLER(alfabet3tap); GV_HANDLER(alfabet1gyakutap); GV_HANDLER(alfabet2gyakutap);
    GV_HANDLER(alfabet3gyakutap); GV_HANDLER(torasippotap); GV_HANDLER(sirosippotap); GV_HANDLER(kurosippotap);
    GV_HANDLER(haisippotap); GV_HANDLER(usisippotap); GV_HANDLER(sipponasitap); GV_HANDLER(tvbar1tap);
    GV_HANDLER(tvbar2tap); GV_HANDLER(tvbar3tap); GV_SEQUENCE(tvhikidasisitahiraku);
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

// Either form of the door side may be showing, depending on whether the figures have flown, so
// both are hidden before the corridor is put up.
void HouseRest::heya3doortap() {
    play(sounds.dooropen);
    hide(heya3doorgawa);
    hide(heya3doorgawakappatengunasi);
    house.views.showRouka2Variant();
}

void HouseRest::sofatap() {
    // The icon and the used flag are tested together, so the sofa stays shut both while the
    // painting is carried and after it has been hung.
    if (found(state.kaigaaikon, state.siyougokaiga)) return;
    show(kappatenguitiup);
}

// Tengu and Kappa.
OrderedCode HouseRest::figureCode() {
    // Five letters but four flags: the flags remember the first four taps, and the fifth opens at
    // once and needs no memory. The object is built anew on each call, so progress lives in state
    // and not in what is returned.
    return {"TTKKT", {&state.kappatengumotimono1kaime, &state.kappatengumotimono2kaime, &state.kappatengumotimono3kaime,
                      &state.kappatengumotimono4kaime}};
}

// A figure hops up 10 and lands a tenth of a second later; the hop holds the overlay. The tap
// that completes the order sends both flying instead.
void HouseRest::kappatap() {
    holdOverlay(Action);
    play(sounds.jumpon);
    // The height is counted from the resting place in state, not from where the picture is now, so
    // repeated hops cannot add up and drift.
    kappa->setPosition({state.kappax, state.kappay + 10.0f});
    startSequence(started::kappaugoku);
    // The result can be dropped because the order ends in T: a K can carry it forward, from TT to
    // TTKK for instance, but cannot complete it.
    figureCode().tap('K');
}

// Unlike the kappa's tap, this one must look at the result before it moves anything, since the
// closing T falls to the tengu. After T, T, K, K, the next tap here starts the flight; any other
// tap here gives the plain hop.
void HouseRest::tengutap() {
    holdOverlay(Action);
    play(sounds.jumpon);
    // Returning from this branch also skips tenguugoku(), whose release after a tenth of a second
    // would free the overlay while the two-second flight is still running.
    if (figureCode().tap('T') == CodeTap::Opened) {
        // The resting figures give way to their flying pictures in the same step, so each figure
        // is seen once, not both sitting and flying.
        startSequence(started::kappatengutobu);
        hide(kappa);
        hide(tengu);
        show(kappaidou);
        show(tenguidou);
        return;
    }
    // An early or wrong tengu tap still hops just like a right one, so the movement does not tell
    // the player whether the order is being followed.
    tengu->setPosition({state.tengux, state.tenguy + 10.0f});
    startSequence(started::tenguugoku);
}

// Second half of the kappa's hop. It sets the resting place again and gives back the hold taken in
// kappatap(); without that release the overlay would stay held after the hop.
Sequence HouseRest::kappaugoku() {
    co_await wait(0.1);
    kappa->setPosition({state.kappax, state.kappay});
    releaseOverlay(Action);
}

// The same landing for the tengu, started only by a tap that did not complete the order.
Sequence HouseRest::tenguugoku() {
    co_await wait(0.1);
    tengu->setPosition({state.tengux, state.tenguy});
    releaseOverlay(Action);
}

// The flight is the two flying pictures' own motion; the painting is what they leave behind.
Sequence HouseRest::kappatengutobu() {
    // Gives the flight two seconds on screen before the pictures under it are changed.
    co_await wait(2.0);
    play(sounds.itemgetnado);
    // The room view and the close-up are both changed here, so that closing the close-up shows a
    // sofa that is already empty. On later visits enterDoorSide() picks the same view from the
    // painting's flags.
    hide(heya3doorgawa);
    show(heya3doorgawakappatengunasi);
    hide(kappatenguitiup);
    show(kappatenguitiupkaiganasi);
    show(state.kaigaget);
}

// Closes whichever sofa close-up is open, before or after the flight, without having to know which
// one it is.
void HouseRest::heya3doorgawanimodoru() {
    hide(kappatenguitiup);
    hide(kappatenguitiupkaiganasi);
    // A half-entered order does not outlast the close-up: after T, T and back, the next visit has
    // to begin again with the first T.
    figureCode().clear();
}

// Hangs the painting on the far wall. The flag set here is also read by the statue's walk, which
// counts as seen only if the painting hangs when the fifth leg ends; hanging it during an earlier
// leg is therefore soon enough.
void HouseRest::kabekaigaititap() {
    // Having the painting is not enough: it must be the selected item, or the tap does nothing,
    // not even a sound.
    if (!selected(state.kaigaaikon, state.kaigatoggle)) return;
    play(sounds.karuimonookuoto);
    hide(heya3gyakugawa);
    show(heya3gyakugawakaigaari);
    // Marks the painting as used. From here on showPaintingCloseUp() lets the close-ups open, and
    // enterOppositeSide() chooses the view with the painting.
    use(state.kaigaaikon, state.siyougokaiga);
}

// The shared gate for the three close-up taps, so a change to the condition is made once and holds
// for all of them.
void HouseRest::showPaintingCloseUp(Node* closeUp) {
    // Two conditions must both hold: the painting hangs, and heya4dooraketa is not yet set. Once
    // that flag is set, the close-ups no longer open although the painting is still on the wall.
    if (!on(state.siyougokaiga) || state.heya4dooraketa) return;
    show(closeUp);
}

void HouseRest::kaiga1tap() { showPaintingCloseUp(kaiga1up); }
void HouseRest::kaiga2tap() { showPaintingCloseUp(kaiga2up); }
void HouseRest::kaiga3tap() { showPaintingCloseUp(kaiga3up); }

// Goes back from any of the three close-ups. The room view and the painting's flag are left alone,
// so the painting stays hung and can be looked at again.
void HouseRest::heya3gyakugawanimodoru() {
    hide(kaiga1up);
    hide(kaiga2up);
    hide(kaiga3up);
}

}  // namespace gloamvale
