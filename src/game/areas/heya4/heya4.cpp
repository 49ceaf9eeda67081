// Room 4: the letter dials (J, L, U) give the scissors; the scissors cut a leaf; laid on the tanuki,
// its five changes give the tails' order (the remote control); with the TV on, the colour bars
// (yellow, pink, white) give the screwdriver, which takes the mirror off the wall.
#include "game/areas/heya4/heya4.h"

#include <algorithm>
#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Room4::bind(gv::Binder& binder) {
    GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa); GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa);
    GV_NODE(heya4gyakugawahappanose); GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi);
    GV_NODE(uekibatiup); GV_NODE(uekibatiuphappakirigo); GV_NODE(tanukiup); GV_NODE(tanukiuphappanose);
    GV_NODE(heya4kagamiup); GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon); GV_NODE(tvupon);
    GV_NODE(tvhikidasisitanyuryoku); GV_NODE(tvhikidasimannakanyuryoku); GV_NODE(tvhikidasiuenyuryoku);
    GV_NODE(tvhikidasiuenyuryokutvon); GV_NODE(tvhikidasisitaopenitemari); GV_NODE(tvhikidasisitaopenitemnasi);
    GV_NODE(tvhikidasimannakaopenitemari); GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari);
    GV_NODE(tvhikidasiueopenitemnasi); GV_NODE(alfabet1a); GV_NODE(alfabet1b); GV_NODE(alfabet1c); GV_NODE(alfabet1d);
    GV_NODE(alfabet1e); GV_NODE(alfabet1f); GV_NODE(alfabet1g); GV_NODE(alfabet1h); GV_NODE(alfabet1i);
    GV_NODE(alfabet1j); GV_NODE(alfabet1k); GV_NODE(alfabet1l); GV_NODE(alfabet1m); GV_NODE(alfabet1n);
    GV_NODE(alfabet1o); GV_NODE(alfabet1p); GV_NODE(alfabet1q); GV_NODE(alfabet1r); GV_NODE(alfabet1s);
    GV_NODE(alfabet1t); GV_NODE(alfabet1u); GV_NODE(alfabet1v); GV_NODE(alfabet1w); GV_NODE(alfabet1x);
    GV_NODE(alfabet1y); GV_NODE(alfabet1z); GV_NODE(alfabet2a); GV_NODE(alfabet2b); GV_NODE(alfabet2c);
    GV_NODE(alfabet2d); GV_NODE(alfabet2e); GV_NODE(alfabet2f); GV_NODE(alfabet2g); GV_NODE(alfabet2h);
    GV_NODE(alfabet2i); GV_NODE(alfabet2j); GV_NODE(alfabet2k); GV_NODE(alfabet2l); GV_NODE(alfabet2m);
    GV_NODE(alfabet2n); GV_NODE(alfabet2o); GV_NODE(alfabet2p); GV_NODE(alfabet2q); GV_NODE(alfabet2r);
    GV_NODE(alfabet2s); GV_NODE(alfabet2t); GV_NODE(alfabet2u); GV_NODE(alfabet2v); GV_NODE(alfabet2w);
    GV_NODE(alfabet2x); GV_NODE(alfabet2y); GV_NODE(alfabet2z); GV_NODE(alfabet3a); GV_NODE(alfabet3b);
    GV_NODE(alfabet3c); GV_NODE(alfabet3d); GV_NODE(alfabet3e); GV_NODE(alfabet3f); GV_NODE(alfabet3g);
    GV_NODE(alfabet3h); GV_NODE(alfabet3i); GV_NODE(alfabet3j); GV_NODE(alfabet3k); GV_NODE(alfabet3l);
    GV_NODE(alfabet3m); GV_NODE(alfabet3n); GV_NODE(alfabet3o); GV_NODE(alfabet3p); GV_NODE(alfabet3q);
    GV_NODE(alfabet3r); GV_NODE(alfabet3s); GV_NODE(alfabet3t); GV_NODE(alfabet3u); GV_NODE(alfabet3v);
    GV_NODE(alfabet3w); GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(kemuri); GV_NODE(tora);
    GV_NODE(panda); GV_NODE(ningen); GV_NODE(koara); GV_NODE(usi); GV_NODE(heya4kagamidriversiyou);
    GV_NODE(heya4kagamitottaato); GV_NODE(tvbar1aka); GV_NODE(tvbar1ao); GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori);
    GV_NODE(tvbar1pink); GV_NODE(tvbar1siro); GV_NODE(tvbar2aka); GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro);
    GV_NODE(tvbar2midori); GV_NODE(tvbar2pink); GV_NODE(tvbar2siro); GV_NODE(tvbar3aka); GV_NODE(tvbar3ao);
    GV_NODE(tvbar3kiiro); GV_NODE(tvbar3midori); GV_NODE(tvbar3pink); GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita);
    GV_NODE(migityoutinsita); GV_NODE(heya4obake1); GV_NODE(heya4obake2); GV_NODE(heya4obake3);
    GV_HANDLER(heya4doortap); GV_HANDLER(uekibatitap); GV_HANDLER(uekibatiuptap); GV_SEQUENCE(happakiru);
    GV_HANDLER(heya4doorgawanimodoru); GV_HANDLER(tanukitap); GV_HANDLER(tanukiuptap); GV_SEQUENCE(tanukihensin);
    GV_HANDLER(heya4kagamitap); GV_HANDLER(heya4kagamiuptap); GV_SEQUENCE(kagamihazusu); GV_HANDLER(tvhukintap);
    GV_HANDLER(tvgamentap); GV_HANDLER(tvhikidasisitatap); GV_HANDLER(tvhikidasimannakatap);
    GV_HANDLER(tvhikidasiuenyuryokutap); GV_HANDLER(alfabet1tap); GV_HANDLER(alfabet2tap); GV_HANDLER(alfabet3tap);
    GV_HANDLER(alfabet1gyakutap); GV_HANDLER(alfabet2gyakutap); GV_HANDLER(alfabet3gyakutap);
    GV_HANDLER(torasippotap); GV_HANDLER(sirosippotap); GV_HANDLER(kurosippotap); GV_HANDLER(haisippotap);
    GV_HANDLER(usisippotap); GV_HANDLER(sipponasitap); GV_HANDLER(tvbar1tap); GV_HANDLER(tvbar2tap);
    GV_HANDLER(tvbar3tap); GV_SEQUENCE(tvhikidasisitahiraku); GV_SEQUENCE(tvhikidasimannakahiraku);
    GV_SEQUENCE(tvhikidasiuehiraku); GV_HANDLER(tvhukinnimodoru); GV_HANDLER(hidarityoutintap);
    GV_HANDLER(migityoutintap); GV_HANDLER(heya4gyakugawanimodoru); GV_HANDLER(heya4doorgawahe);
    GV_HANDLER(heya4gyakugawahe);
}

void Room4::heya4doortap() {
    play(sounds.dooropen);
    hide(heya4doorgawadai);
    hide(heya4doorgawa);
    hide(heya4doorgawahappakirigo);
    house.views.showRouka2Variant();
}

// ---- The plant ----

void Room4::uekibatitap() {
    if (on(state.siyougohasami)) return;
    show(uekibatiup);
}

void Room4::uekibatiuptap() {
    if (!selected(state.hasamiaikon, state.hasamitoggle)) return;
    holdOverlay(Action);
    play(sounds.hasamioto);
    use(state.hasamiaikon, state.siyougohasami);
    hide(uekibatiup);
    show(uekibatiuphappakirigo);
    hide(heya4doorgawa);
    show(heya4doorgawahappakirigo);
    startSequence(started::happakiru);
}

Sequence Room4::happakiru() {
    co_await wait(1.5);
    play(sounds.itemgetnado);
    show(state.happaget);
}

void Room4::heya4doorgawanimodoru() {
    hide(uekibatiup);
    hide(uekibatiuphappakirigo);
}

// ---- The tanuki: tiger, panda, human, koala, cow ----

void Room4::tanukitap() {
    if (found(state.rimokonaikon, state.siyougorimokon)) return;
    show(on(state.siyougohappa) ? tanukiuphappanose : tanukiup);
}

void Room4::tanukiuptap() {
    if (selected(state.happaaikon, state.happatoggle)) {
        holdOverlay(Action);
        use(state.happaaikon, state.siyougohappa);
        play(sounds.happanoseoto);
        hide(tanukiup);
        show(tanukiuphappanose);
        hide(heya4gyakugawa);
        show(heya4gyakugawahappanose);
        startSequence(started::tanukihensin);
    } else if (on(state.siyougohappa)) {
        holdOverlay(Action);
        startSequence(started::tanukihensin);
    }
}

Sequence Room4::tanukihensin() {
    Node* const shapes[] = {tanukiuphappanose, tora, panda, ningen, koara, usi, tanukiuphappanose};
    co_await wait(0.5);
    for (size_t i = 1; i < std::size(shapes); ++i) {
        play(sounds.karuibakuhatuon);
        show(kemuri);
        hide(shapes[i - 1]);
        show(shapes[i]);
        co_await wait(1.0);
        hide(kemuri);
        if (i + 1 < std::size(shapes)) co_await wait(1.0);
    }
    releaseOverlay(Action);
}

// ---- The mirror ----

void Room4::heya4kagamitap() {
    if (found(state.kagamiaikon, state.siyougokagami)) return;
    show(heya4kagamiup);
}

void Room4::heya4kagamiuptap() {
    if (!selected(state.driveraikon, state.drivertoggle)) return;
    holdOverlay(Action);
    play(sounds.kati);
    use(state.driveraikon, state.siyougodriver);
    hide(heya4kagamiup);
    show(heya4kagamidriversiyou);
    startSequence(started::kagamihazusu);
}

Sequence Room4::kagamihazusu() {
    co_await wait(2.0);
    play(sounds.itemgetnado);
    hide(heya4kagamidriversiyou);
    show(heya4kagamitottaato);
    hide(heya4gyakugawatvon);
    show(heya4gyakugawakagaminasi);
    show(state.kagamiget);
}

// ---- The TV and its cabinet ----

void Room4::tvhukintap() {
    if (found(state.driveraikon, state.siyougodriver)) return;
    show(on(state.siyougorimokon) ? tvhukinuptvon : tvhukinup);
}

void Room4::tvgamentap() {
    if (selected(state.rimokonaikon, state.rimokontoggle)) {
        play(sounds.selecton);
        use(state.rimokonaikon, state.siyougorimokon);
        hide(tvhukinup);
        show(tvhukinuptvon);
        hide(heya4gyakugawahappanose);
        show(heya4gyakugawatvon);
    } else if (on(state.siyougorimokon) && !found(state.driveraikon, state.siyougodriver)) {
        show(tvupon);
    }
}

void Room4::tvhikidasisitatap() {
    if (found(state.hasamiaikon, state.siyougohasami)) return;
    show(tvhikidasisitanyuryoku);
}

void Room4::tvhikidasimannakatap() {
    if (found(state.rimokonaikon, state.siyougorimokon)) return;
    show(tvhikidasimannakanyuryoku);
}

void Room4::tvhikidasiuenyuryokutap() {
    if (found(state.driveraikon, state.siyougodriver)) return;
    show(tvhikidasiuenyuryoku);
    if (on(state.siyougorimokon)) show(tvhikidasiuenyuryokutvon);
}

// ---- The letter dials: J, L, U ----

std::array<Node*, 26> Room4::dialLetters(int dial) const {
    switch (dial) {
        case 0: return {alfabet1a, alfabet1b, alfabet1c, alfabet1d, alfabet1e, alfabet1f, alfabet1g, alfabet1h, alfabet1i, alfabet1j, alfabet1k, alfabet1l, alfabet1m, alfabet1n, alfabet1o, alfabet1p, alfabet1q, alfabet1r, alfabet1s, alfabet1t, alfabet1u, alfabet1v, alfabet1w, alfabet1x, alfabet1y, alfabet1z};
        case 1: return {alfabet2a, alfabet2b, alfabet2c, alfabet2d, alfabet2e, alfabet2f, alfabet2g, alfabet2h, alfabet2i, alfabet2j, alfabet2k, alfabet2l, alfabet2m, alfabet2n, alfabet2o, alfabet2p, alfabet2q, alfabet2r, alfabet2s, alfabet2t, alfabet2u, alfabet2v, alfabet2w, alfabet2x, alfabet2y, alfabet2z};
        default: return {alfabet3a, alfabet3b, alfabet3c, alfabet3d, alfabet3e, alfabet3f, alfabet3g, alfabet3h, alfabet3i, alfabet3j, alfabet3k, alfabet3l, alfabet3m, alfabet3n, alfabet3o, alfabet3p, alfabet3q, alfabet3r, alfabet3s, alfabet3t, alfabet3u, alfabet3v, alfabet3w, alfabet3x, alfabet3y, alfabet3z};
    }
}

// Either way round, a dial steps through its letters; the check runs when it reaches its answer.
void Room4::dialTap(int dial, bool forward) {
    constexpr size_t kAnswers[3] = {9, 11, 20};  // j, l, u
    auto letters = dialLetters(dial);
    size_t answer = kAnswers[dial];
    if (!forward) {
        std::reverse(letters.begin(), letters.end());
        answer = letters.size() - 1 - answer;
    }
    const Node* const others[3][2] = {{alfabet2l, alfabet3u}, {alfabet1j, alfabet3u}, {alfabet1j, alfabet2l}};
    ringPanelTap(house, letters, answer, {others[dial][0], others[dial][1]}, true, started::tvhikidasisitahiraku);
}

void Room4::alfabet1tap() { dialTap(0, true); }
void Room4::alfabet2tap() { dialTap(1, true); }
void Room4::alfabet3tap() { dialTap(2, true); }
void Room4::alfabet1gyakutap() { dialTap(0, false); }
void Room4::alfabet2gyakutap() { dialTap(1, false); }
void Room4::alfabet3gyakutap() { dialTap(2, false); }

// ---- The tails, once the leaf is on the tanuki ----

// Tiger, White, None, Cow, Black, Grey.
OrderedCode Room4::tailCode() {
    return {"TWNNC", {&state.sippo1kaime, &state.sippo2kaime, &state.sippo3kaime, &state.sippo4kaime}, on(state.siyougohappa)};
}

void Room4::torasippotap() { codePanelTap(house, tailCode(), 'T', started::tvhikidasimannakahiraku); }
void Room4::sirosippotap() { codePanelTap(house, tailCode(), 'W', started::tvhikidasimannakahiraku); }
void Room4::sipponasitap() { codePanelTap(house, tailCode(), 'N', started::tvhikidasimannakahiraku); }
void Room4::usisippotap() { codePanelTap(house, tailCode(), 'C', started::tvhikidasimannakahiraku); }
void Room4::kurosippotap() { codePanelTap(house, tailCode(), 'B', started::tvhikidasimannakahiraku); }
void Room4::haisippotap() { codePanelTap(house, tailCode(), 'G', started::tvhikidasimannakahiraku); }

// ---- The colour bars: yellow, pink, white, with the TV on ----

void Room4::tvbar1tap() {
    ringPanelTap(house, std::array{tvbar1aka, tvbar1ao, tvbar1kiiro, tvbar1midori, tvbar1pink, tvbar1siro}, 2,
                 {tvbar2pink, tvbar3siro}, on(state.siyougorimokon), started::tvhikidasiuehiraku);
}
void Room4::tvbar2tap() {
    ringPanelTap(house, std::array{tvbar2aka, tvbar2ao, tvbar2kiiro, tvbar2midori, tvbar2pink, tvbar2siro}, 4,
                 {tvbar1kiiro, tvbar3siro}, on(state.siyougorimokon), started::tvhikidasiuehiraku);
}
void Room4::tvbar3tap() {
    ringPanelTap(house, std::array{tvbar3aka, tvbar3ao, tvbar3kiiro, tvbar3midori, tvbar3pink, tvbar3siro}, 5,
                 {tvbar1kiiro, tvbar2pink}, on(state.siyougorimokon), started::tvhikidasiuehiraku);
}

// ---- The three drawers ----

Sequence Room4::tvhikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    containerOpens(house, tvhikidasisitanyuryoku, tvhikidasisitaopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, tvhikidasisitaopenitemari, tvhikidasisitaopenitemnasi, state.hasamiget);
}

Sequence Room4::tvhikidasimannakahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    containerOpens(house, tvhikidasimannakanyuryoku, tvhikidasimannakaopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, tvhikidasimannakaopenitemari, tvhikidasimannakaopenitemnasi, state.rimokonget);
}

Sequence Room4::tvhikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(tvhikidasiuenyuryokutvon);
    containerOpens(house, tvhikidasiuenyuryoku, tvhikidasiueopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, tvhikidasiueopenitemari, tvhikidasiueopenitemnasi, state.driverget);
}

// ---- The lanterns: a tongue slides out and back (house/motions.cpp) ----

void Room4::hidarityoutintap() {
    holdOverlay(Action);
    play(sounds.biron);
    show(hidarityoutinsita);
    state.hikidasiobakehidariberomita = true;
}

void Room4::migityoutintap() {
    holdOverlay(Action);
    play(sounds.biron);
    show(migityoutinsita);
    state.hikidasiobakemigiberomita = true;
}

// ---- Back ----

void Room4::tvhukinnimodoru() {
    hide(tvupon);
    hide(tvhikidasisitanyuryoku);
    for (int dial = 0; dial < 3; ++dial)
        for (Node* letter : dialLetters(dial)) hide(letter);
    hide(tvhikidasisitaopenitemnasi);
    hide(tvhikidasimannakanyuryoku);
    tailCode().clear();
    for (Node* n : {tvhikidasimannakaopenitemnasi, tvhikidasiuenyuryoku, tvhikidasiuenyuryokutvon}) hide(n);
    for (Node* n : {tvbar1aka, tvbar1ao, tvbar1kiiro, tvbar1midori, tvbar1pink, tvbar1siro, tvbar2aka, tvbar2ao,
                    tvbar2kiiro, tvbar2midori, tvbar2pink, tvbar2siro, tvbar3aka, tvbar3ao, tvbar3kiiro, tvbar3midori,
                    tvbar3pink, tvbar3siro})
        hide(n);
    hide(tvhikidasiueopenitemnasi);
}

void Room4::heya4gyakugawanimodoru() {
    for (Node* n : {tanukiup, tanukiuphappanose, tvhukinup, tvhukinuptvon, heya4kagamiup, heya4kagamitottaato}) hide(n);
}

// ---- Moves into and within its views ----

// While the scissors are still to be found, three ghosts drift through the room under the overlay.
void Room4::heya4doorgawahe() {
    hideAll({heya4gyakugawa, heya4gyakugawahappanose, heya4gyakugawatvon, heya4gyakugawakagaminasi});
    if (!on(state.hasamiaikon) && !on(state.siyougohasami)) {
        holdOverlay(Action);
        show(heya4obake1);
        show(heya4obake2);
        show(heya4obake3);
    }
    show(heya4doorgawadai);
    house.views.showHeya4DoorSide();
}

void Room4::heya4gyakugawahe() {
    hideAll({heya4doorgawadai, heya4doorgawa, heya4doorgawahappakirigo, heya4obake1, heya4obake2, heya4obake3});
    house.views.showHeya4OppositeSide();
}

}  // namespace gloamvale
