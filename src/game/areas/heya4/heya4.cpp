// Room 4's handlers and sequences: the plant, the tanuki, the mirror, the TV and its cabinet's
// three drawers with their panels, the lanterns.
#include "game/areas/heya4/heya4.h"

#include <array>
#include <string>

#include "game/house/containers.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// The picture arrays handed to the two panels are still all null here and are filled by bind(), so
// no dial or bar can be used before that. Each panel also gets the sequence its right answer
// starts: the letters open the lower drawer, the colours the upper one.
Room4::Room4(House& home, UpperCorridor& corridor)
    : HouseUnit(home),
      corridor_(corridor),
      letterDials_(letters_, heya4::kLetterDialsAnswer, started::tvhikidasisitahiraku),
      colourBars_(bars_, heya4::kColourBarsAnswer, started::tvhikidasiuehiraku) {}

// The named pictures come from the lists in heya4_names.h; the dials and bars are bound by
// pattern. Dial index 0 gives the prefix alfabet1, index 2 gives alfabet3.
void Room4::bind(gv::Binder& binder) {
    HEYA4_VIEWS(GV_BIND_NODE)
    HEYA4_CLOSE_UPS(GV_BIND_NODE)
    HEYA4_DRAWERS(GV_BIND_NODE)
    HEYA4_MOVING(GV_BIND_NODE)
    for (size_t dial = 0; dial < letters_.size(); ++dial) bindLetterRun(binder, letters_[dial], "alfabet" + std::to_string(dial + 1));
    // The index counts from 0 and the scene names from 1, so bars_[2] holds the tvbar3 pictures,
    // one for each entry of kBarColours.
    for (size_t bar = 0; bar < bars_.size(); ++bar) bindNodeRun(binder, bars_[bar], "tvbar" + std::to_string(bar + 1), heya4::kBarColours);
    HEYA4_HANDLERS(GV_BIND_HANDLER)
    HEYA4_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

// ---- The plant ----

void Room4::uekibatitap() {
    // Once the scissors have been used the leaf is cut, and the plant has no close-up to offer any
    // more.
    if (on(state.siyougohasami)) return;
    show(uekibatiup);
}

// Cuts the leaf. The overlay is held first, then close-up and room view change together, so that
// going back shows the plant already cut; happakiru() brings the leaf after a pause.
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
    // The tanuki's changes are the clue to the middle drawer, so once its remote control has been
    // found the close-up no longer opens.
    if (found(state.rimokonaikon, state.siyougorimokon)) return;
    show(on(state.siyougohappa) ? tanukiuphappanose : tanukiup);
}

// Laying the leaf starts the changes and alters the room view. Later taps replay the changes
// without touching the view, so a player who missed the order can watch again. Without the leaf
// nothing happens.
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
    // The leaf picture stands at both ends, so the loop starts from what is on screen and returns
    // to it, ready for a replay.
    Node* const shapes[] = {tanukiuphappanose, tora, panda, ningen, koara, usi, tanukiuphappanose};
    co_await wait(0.5);
    // Seven entries make six changes. Each shape shows for two seconds, one with smoke and one
    // clear; the last change skips the clear second. In all that is 0.5 + 6 + 5 = 11.5 seconds.
    for (size_t i = 1; i < std::size(shapes); ++i) {
        play(sounds.karuibakuhatuon);
        show(kemuri);
        hide(shapes[i - 1]);
        show(shapes[i]);
        co_await wait(1.0);
        hide(kemuri);
        if (i + 1 < std::size(shapes)) co_await wait(1.0);
    }
    // Gives back the hold taken by either branch of tanukiuptap().
    releaseOverlay(Action);
}

// ---- The mirror ----

void Room4::heya4kagamitap() {
    if (found(state.kagamiaikon, state.siyougokagami)) return;
    show(heya4kagamiup);
}

// Needs the screwdriver as the selected item. The picture with the screwdriver at work stays up
// for two seconds, until kagamihazusu() takes the mirror off.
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
    // Only the TV-on view has to be hidden: the screwdriver comes from the upper drawer, and its
    // colour bars need the TV on.
    hide(heya4gyakugawatvon);
    show(heya4gyakugawakagaminasi);
    show(state.kagamiget);
}

// ---- The TV and its cabinet ----

void Room4::tvhukintap() {
    if (found(state.driveraikon, state.siyougodriver)) return;
    show(on(state.siyougorimokon) ? tvhukinuptvon : tvhukinup);
}

// The first use of the remote control turns the TV on; later taps on the screen open its close-up,
// until the screwdriver has been found.
void Room4::tvgamentap() {
    if (selected(state.rimokonaikon, state.rimokontoggle)) {
        play(sounds.selecton);
        use(state.rimokonaikon, state.siyougorimokon);
        hide(tvhukinup);
        show(tvhukinuptvon);
        // The view being replaced is the one with the leaf, because the drawer that holds the
        // remote control opens by the tails, which need the leaf on the tanuki.
        hide(heya4gyakugawahappanose);
        show(heya4gyakugawatvon);
    } else if (on(state.siyougorimokon) && !found(state.driveraikon, state.siyougodriver)) {
        show(tvupon);
    }
}

// Each drawer's panel stays shut once that drawer's own item has been found, here the scissors.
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
    // The light is a separate picture, added only when the TV is on, so the same panel serves both
    // cases.
    if (on(state.siyougorimokon)) show(tvhikidasiuenyuryokutvon);
}

// ---- The letter dials: J, L, U ----

void Room4::alfabet1tap() { letterDials_.tap(house, 0); }
void Room4::alfabet2tap() { letterDials_.tap(house, 1); }
void Room4::alfabet3tap() { letterDials_.tap(house, 2); }
// The same three dials turned the other way, so a letter that was passed can be reached without
// going all the way round.
void Room4::alfabet1gyakutap() { letterDials_.tapBackward(house, 0); }
void Room4::alfabet2gyakutap() { letterDials_.tapBackward(house, 1); }
void Room4::alfabet3gyakutap() { letterDials_.tapBackward(house, 2); }

// ---- The tails, once the leaf is on the tanuki ----

// The buttons: Tiger, White, None, Cow, Black, Grey.
OrderedCode Room4::tailCode() {
    // The last value is whether the leaf is on the tanuki, read afresh at every tap. The four
    // flags in state carry the progress between taps.
    return {heya4::kTailsOrder, {&state.sippo1kaime, &state.sippo2kaime, &state.sippo3kaime, &state.sippo4kaime}, on(state.siyougohappa)};
}

// Each button passes its own letter, and all six name the same sequence, so whichever tap
// completes the order opens the middle drawer.
void Room4::torasippotap() { codePanelTap(house, tailCode(), 'T', started::tvhikidasimannakahiraku); }
void Room4::sirosippotap() { codePanelTap(house, tailCode(), 'W', started::tvhikidasimannakahiraku); }
void Room4::sipponasitap() { codePanelTap(house, tailCode(), 'N', started::tvhikidasimannakahiraku); }
void Room4::usisippotap() { codePanelTap(house, tailCode(), 'C', started::tvhikidasimannakahiraku); }
void Room4::kurosippotap() { codePanelTap(house, tailCode(), 'B', started::tvhikidasimannakahiraku); }
void Room4::haisippotap() { codePanelTap(house, tailCode(), 'G', started::tvhikidasimannakahiraku); }

// ---- The colour bars: yellow, pink, white, with the TV on ----

void Room4::tvbar1tap() { colourBars_.tap(house, 0, on(state.siyougorimokon)); }
void Room4::tvbar2tap() { colourBars_.tap(house, 1, on(state.siyougorimokon)); }
void Room4::tvbar3tap() { colourBars_.tap(house, 2, on(state.siyougorimokon)); }

// ---- The three drawers ----

Sequence Room4::tvhikidasisitahiraku() {
    // Not a coroutine itself: it hands back the shared one. The pictures go in the order panel,
    // drawer with its item, empty drawer, then the item received.
    return containerOpensInSteps(house, {tvhikidasisitanyuryoku, tvhikidasisitaopenitemari, tvhikidasisitaopenitemnasi, state.hasamiget});
}

Sequence Room4::tvhikidasimannakahiraku() {
    return containerOpensInSteps(
        house, {tvhikidasimannakanyuryoku, tvhikidasimannakaopenitemari, tvhikidasimannakaopenitemnasi, state.rimokonget});
}

// The TV's light lies over the upper drawer's panel and goes with it.
Sequence Room4::tvhikidasiuehiraku() {
    return containerOpensInSteps(
        house, {tvhikidasiuenyuryoku, tvhikidasiueopenitemari, tvhikidasiueopenitemnasi, state.driverget, tvhikidasiuenyuryokutvon});
}

// ---- The lanterns: a tongue slides out and back (heya4_motions.cpp) ----

void Room4::hidarityoutintap() {
    // Showing the tongue is what starts its motion; the hold is given back by leftLanternSection()
    // on the frame the tongue is gone. The flag is set at the tap, not at the end of the motion.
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
    // Closes whatever is open at the TV cabinet, whichever drawer it belongs to.
    hide(tvupon);
    hide(tvhikidasisitanyuryoku);
    letterDials_.hideAll();
    hide(tvhikidasisitaopenitemnasi);
    hide(tvhikidasimannakanyuryoku);
    // Drops a half-entered tail order, so the next visit starts from the first tail.
    tailCode().clear();
    for (Node* n : {tvhikidasimannakaopenitemnasi, tvhikidasiuenyuryoku, tvhikidasiuenyuryokutvon}) hide(n);
    colourBars_.hideAll();
    hide(tvhikidasiueopenitemnasi);
}

void Room4::heya4gyakugawanimodoru() {
    // Includes the picture that kagamihazusu() leaves up after the mirror has come off.
    for (Node* n : {tanukiup, tanukiuphappanose, tvhukinup, tvhukinuptvon, heya4kagamiup, heya4kagamitottaato}) hide(n);
}

}  // namespace gloamvale
