// Room 4: the letter dials (J, L, U) give the scissors; the scissors cut a leaf; laid on the tanuki,
// its five changes give the tails' order (the remote control); with the TV on, the colour bars
// (yellow, pink, white) give the screwdriver, which takes the mirror off the wall.
#include <algorithm>
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

// Runs the room's puzzles as short tap handlers that test flags, swap scene nodes and hand
// anything timed to a sequence through its started constant. Progress lives in the item icons and
// used flags, so each handler decides afresh from them what a tap may do. The tail buttons and
// colour bars are gated by the used flag of an earlier item, which fixes the order of play. A
// change to the room is made twice, in the close-up and in the wide view behind it, so both agree
// when the Back handlers hide the close-ups.
void G::heya4doortap() {
    audioSource->playOneShot(dooropen);
    hide(heya4doorgawadai);
    hide(heya4doorgawa);
    hide(heya4doorgawahappakirigo);
    showRouka2Variant();
}

// ---- The plant ----

void G::uekibatitap() {
    // The leaf is the plant's one secret, so once the scissors are used its close-up stays shut.
    if (on(siyougohasami)) return;
    show(uekibatiup);
}

void G::uekibatiuptap() {
    // A tap without the scissors selected does nothing, so everything below runs with them in
    // hand.
    if (!selected(hasamiaikon, hasamitoggle)) return;
    holdOverlay(Action);
    audioSource->playOneShot(hasamioto);
    use(hasamiaikon, siyougohasami);
    hide(uekibatiup);
    show(uekibatiuphappakirigo);
    // The wide view changes while the close-up still covers it, so stepping back shows the plant
    // already cut.
    hide(heya4doorgawa);
    show(heya4doorgawahappakirigo);
    startSequence(started::happakiru);
}

// Leaves the cut plant on screen for 1.5 seconds before offering the leaf, so the player sees
// where it came from.
Sequence G::happakiru() {
    co_await wait(1.5);
    audioSource->playOneShot(itemgetnado);
    show(happaget);
}

void G::heya4doorgawanimodoru() {
    hide(uekibatiup);
    hide(uekibatiuphappakirigo);
}

// ---- The tanuki: tiger, panda, human, koala, cow ----

void G::tanukitap() {
    // The tanuki's clue serves only the middle drawer, so the close-up closes for good once the
    // remote control from that drawer is found.
    if (found(rimokonaikon, siyougorimokon)) return;
    show(on(siyougohappa) ? tanukiuphappanose : tanukiup);
}

void G::tanukiuptap() {
    if (selected(happaaikon, happatoggle)) {
        holdOverlay(Action);
        use(happaaikon, siyougohappa);
        audioSource->playOneShot(happanoseoto);
        hide(tanukiup);
        show(tanukiuphappanose);
        hide(heya4gyakugawa);
        show(heya4gyakugawahappanose);
        startSequence(started::tanukihensin);
    } else if (on(siyougohappa)) {
        // With the leaf already laid, a tap replays the changes and uses up no item, so a player
        // who missed the order can watch again.
        holdOverlay(Action);
        startSequence(started::tanukihensin);
    }
}

// Walks the list in pairs, hiding shape i - 1 and showing shape i under a puff of smoke. The
// tanuki stands at both ends, so seven entries make six changes: five into other shapes and one
// back. The close-up must therefore show tanukiuphappanose when this starts, as both callers
// arrange.
Sequence G::tanukihensin() {
    Node* const shapes[] = {tanukiuphappanose, tora, panda, ningen, koara, usi, tanukiuphappanose};
    co_await wait(0.5);
    for (size_t i = 1; i < std::size(shapes); ++i) {
        audioSource->playOneShot(karuibakuhatuon);
        show(kemuri);
        hide(shapes[i - 1]);
        show(shapes[i]);
        co_await wait(1.0);
        hide(kemuri);
        // Each new shape stands clear of smoke for another second, except the last. The whole run
        // takes 0.5 + 6 x 1.0 + 5 x 1.0 = 11.5 seconds.
        if (i + 1 < std::size(shapes)) co_await wait(1.0);
    }
    // Gives back the overlay that tanukiuptap took on either branch.
    releaseOverlay(Action);
}

// ---- The mirror ----

void G::heya4kagamitap() {
    if (found(kagamiaikon, siyougokagami)) return;
    show(heya4kagamiup);
}

void G::heya4kagamiuptap() {
    if (!selected(driveraikon, drivertoggle)) return;
    holdOverlay(Action);
    audioSource->playOneShot(kati);
    use(driveraikon, siyougodriver);
    hide(heya4kagamiup);
    show(heya4kagamidriversiyou);
    startSequence(started::kagamihazusu);
}

Sequence G::kagamihazusu() {
    co_await wait(2.0);
    audioSource->playOneShot(itemgetnado);
    hide(heya4kagamidriversiyou);
    show(heya4kagamitottaato);
    // The TV-on view is the one to replace: the screwdriver comes from the top drawer, whose bars
    // count only after the remote control is used.
    hide(heya4gyakugawatvon);
    show(heya4gyakugawakagaminasi);
    show(kagamiget);
}

// ---- The TV and its cabinet ----

void G::tvhukintap() {
    if (found(driveraikon, siyougodriver)) return;
    // The used remote control, not the last close-up seen, decides whether the cabinet opens with
    // its TV on.
    show(on(siyougorimokon) ? tvhukinuptvon : tvhukinup);
}

void G::tvgamentap() {
    // The first tap with the remote control selected switches the TV on; later taps enlarge the
    // picture, until the screwdriver it leads to is found.
    if (selected(rimokonaikon, rimokontoggle)) {
        audioSource->playOneShot(selecton);
        use(rimokonaikon, siyougorimokon);
        hide(tvhukinup);
        show(tvhukinuptvon);
        // The tail buttons need the leaf on the tanuki, so whoever holds the remote control has
        // the leaf view behind this close-up.
        hide(heya4gyakugawahappanose);
        show(heya4gyakugawatvon);
    } else if (on(siyougorimokon) && !found(driveraikon, siyougodriver)) {
        show(tvupon);
    }
}

void G::tvhikidasisitatap() {
    if (found(hasamiaikon, siyougohasami)) return;
    show(tvhikidasisitanyuryoku);
}

void G::tvhikidasimannakatap() {
    if (found(rimokonaikon, siyougorimokon)) return;
    show(tvhikidasimannakanyuryoku);
}

void G::tvhikidasiuenyuryokutap() {
    if (found(driveraikon, siyougodriver)) return;
    show(tvhikidasiuenyuryoku);
    // The lit bars are a layer over the panel, so both are shown, and tvhikidasiuehiraku must hide
    // both.
    if (on(siyougorimokon)) show(tvhikidasiuenyuryokutvon);
}

// ---- The letter dials: J, L, U ----

std::array<Node*, 26> G::dialLetters(int dial) const {
    // Each list must stay in alphabetical order, because dialTap finds the answers by index. The
    // default case serves dial 2.
    switch (dial) {
        case 0: return {alfabet1a, alfabet1b, alfabet1c, alfabet1d, alfabet1e, alfabet1f, alfabet1g, alfabet1h, alfabet1i, alfabet1j, alfabet1k, alfabet1l, alfabet1m, alfabet1n, alfabet1o, alfabet1p, alfabet1q, alfabet1r, alfabet1s, alfabet1t, alfabet1u, alfabet1v, alfabet1w, alfabet1x, alfabet1y, alfabet1z};
        case 1: return {alfabet2a, alfabet2b, alfabet2c, alfabet2d, alfabet2e, alfabet2f, alfabet2g, alfabet2h, alfabet2i, alfabet2j, alfabet2k, alfabet2l, alfabet2m, alfabet2n, alfabet2o, alfabet2p, alfabet2q, alfabet2r, alfabet2s, alfabet2t, alfabet2u, alfabet2v, alfabet2w, alfabet2x, alfabet2y, alfabet2z};
        default: return {alfabet3a, alfabet3b, alfabet3c, alfabet3d, alfabet3e, alfabet3f, alfabet3g, alfabet3h, alfabet3i, alfabet3j, alfabet3k, alfabet3l, alfabet3m, alfabet3n, alfabet3o, alfabet3p, alfabet3q, alfabet3r, alfabet3s, alfabet3t, alfabet3u, alfabet3v, alfabet3w, alfabet3x, alfabet3y, alfabet3z};
    }
}

// Either way round, a dial steps through its letters; the check runs when it reaches its answer.
void G::dialTap(int dial, bool forward) {
    // Indices count from a = 0. The table has three entries, so dial must be 0, 1 or 2.
    constexpr size_t kAnswers[3] = {9, 11, 20};  // j, l, u
    auto letters = dialLetters(dial);
    size_t answer = kAnswers[dial];
    if (!forward) {
        std::reverse(letters.begin(), letters.end());
        // Reversing the letters moves the answer to its mirror place: j goes from 9 to 25 - 9 =
        // 16, l from 11 to 14 and u from 20 to 5. The array is a local copy, so the next forward
        // tap gets the usual order.
        answer = letters.size() - 1 - answer;
    }
    // For each dial, the letters the other two must show for the drawer to open. These repeat the
    // answers in kAnswers, so the two tables must change together.
    const Node* const others[3][2] = {{alfabet2l, alfabet3u}, {alfabet1j, alfabet3u}, {alfabet1j, alfabet2l}};
    ringPanelTap(letters, answer, {others[dial][0], others[dial][1]}, true, started::tvhikidasisitahiraku);
}

void G::alfabet1tap() { dialTap(0, true); }
void G::alfabet2tap() { dialTap(1, true); }
void G::alfabet3tap() { dialTap(2, true); }
void G::alfabet1gyakutap() { dialTap(0, false); }
void G::alfabet2gyakutap() { dialTap(1, false); }
void G::alfabet3gyakutap() { dialTap(2, false); }

// ---- The tails, once the leaf is on the tanuki ----

// Tiger, White, None, Cow, Black, Grey.
OrderedCode G::tailCode() {
    // Five letters but four fields: the fields remember the earlier taps, and the fifth right tap
    // opens the drawer at once. They are passed by address, so progress outlives the object built
    // for each tap.
    return {"TWNNC", {&sippo1kaime, &sippo2kaime, &sippo3kaime, &sippo4kaime}, on(siyougohappa)};
}

void G::torasippotap() { codePanelTap(tailCode(), 'T', started::tvhikidasimannakahiraku); }
void G::sirosippotap() { codePanelTap(tailCode(), 'W', started::tvhikidasimannakahiraku); }
void G::sipponasitap() { codePanelTap(tailCode(), 'N', started::tvhikidasimannakahiraku); }
void G::usisippotap() { codePanelTap(tailCode(), 'C', started::tvhikidasimannakahiraku); }
void G::kurosippotap() { codePanelTap(tailCode(), 'B', started::tvhikidasimannakahiraku); }
void G::haisippotap() { codePanelTap(tailCode(), 'G', started::tvhikidasimannakahiraku); }

// ---- The colour bars: yellow, pink, white, with the TV on ----

void G::tvbar1tap() {
    // The answer is an index into this list: yellow is 2 here, pink is 4 on the second bar and
    // white is 5 on the third. Each bar names the other two's answers, so the bars may be set in
    // any order.
    ringPanelTap(std::array{tvbar1aka, tvbar1ao, tvbar1kiiro, tvbar1midori, tvbar1pink, tvbar1siro}, 2,
                 {tvbar2pink, tvbar3siro}, on(siyougorimokon), started::tvhikidasiuehiraku);
}
void G::tvbar2tap() {
    ringPanelTap(std::array{tvbar2aka, tvbar2ao, tvbar2kiiro, tvbar2midori, tvbar2pink, tvbar2siro}, 4,
                 {tvbar1kiiro, tvbar3siro}, on(siyougorimokon), started::tvhikidasiuehiraku);
}
void G::tvbar3tap() {
    ringPanelTap(std::array{tvbar3aka, tvbar3ao, tvbar3kiiro, tvbar3midori, tvbar3pink, tvbar3siro}, 5,
                 {tvbar1kiiro, tvbar2pink}, on(siyougorimokon), started::tvhikidasiuehiraku);
}

// ---- The three drawers ----

Sequence G::tvhikidasisitahiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    // The drawer opens 1.8 seconds after the last dial is right, and its item is lifted out 1.5
    // seconds later. The other two drawers keep the same timing.
    containerOpens(tvhikidasisitanyuryoku, tvhikidasisitaopenitemari);
    co_await wait(1.5);
    itemTakenOut(tvhikidasisitaopenitemari, tvhikidasisitaopenitemnasi, hasamiget);
}

Sequence G::tvhikidasimannakahiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    containerOpens(tvhikidasimannakanyuryoku, tvhikidasimannakaopenitemari);
    co_await wait(1.5);
    itemTakenOut(tvhikidasimannakaopenitemari, tvhikidasimannakaopenitemnasi, rimokonget);
}

Sequence G::tvhikidasiuehiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    // The lit layer goes first, or it would stay on screen over the opened drawer.
    hide(tvhikidasiuenyuryokutvon);
    containerOpens(tvhikidasiuenyuryoku, tvhikidasiueopenitemari);
    co_await wait(1.5);
    itemTakenOut(tvhikidasiueopenitemari, tvhikidasiueopenitemnasi, driverget);
}

// ---- The lanterns: a tongue slides out and back (animation/) ----

void G::hidarityoutintap() {
    holdOverlay(Action);
    audioSource->playOneShot(biron);
    show(hidarityoutinsita);
    // Only raises the flag for the left tongue; the slide itself happens outside this handler.
    hikidasiobakehidariberomita = true;
}

void G::migityoutintap() {
    holdOverlay(Action);
    audioSource->playOneShot(biron);
    show(migityoutinsita);
    hikidasiobakemigiberomita = true;
}

// ---- Back ----

void G::tvhukinnimodoru() {
    hide(tvupon);
    hide(tvhikidasisitanyuryoku);
    // All 26 letters of each dial are hidden, since any of them may be the one left showing.
    for (int dial = 0; dial < 3; ++dial)
        for (Node* letter : dialLetters(dial)) hide(letter);
    hide(tvhikidasisitaopenitemnasi);
    hide(tvhikidasimannakanyuryoku);
    // Forgets a half-entered tail order, so the next visit starts from the first tail.
    tailCode().clear();
    for (Node* n : {tvhikidasimannakaopenitemnasi, tvhikidasiuenyuryoku, tvhikidasiuenyuryokutvon}) hide(n);
    for (Node* n : {tvbar1aka, tvbar1ao, tvbar1kiiro, tvbar1midori, tvbar1pink, tvbar1siro, tvbar2aka, tvbar2ao,
                    tvbar2kiiro, tvbar2midori, tvbar2pink, tvbar2siro, tvbar3aka, tvbar3ao, tvbar3kiiro, tvbar3midori,
                    tvbar3pink, tvbar3siro})
        hide(n);
    hide(tvhikidasiueopenitemnasi);
}

void G::heya4gyakugawanimodoru() {
    // Both variants of each close-up are listed, so this needs no test of how far the room has
    // come.
    for (Node* n : {tanukiup, tanukiuphappanose, tvhukinup, tvhukinuptvon, heya4kagamiup, heya4kagamitottaato}) hide(n);
}

}  // namespace gloamvale
