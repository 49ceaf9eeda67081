// The upper corridor's handlers and sequences: the mirror frame, the three doors and their panels,
// the ghost's arrows and the paper it drops.
#include "game/areas/rouka2kai/rouka2kai.h"

#include <string>

#include "game/areas/heya3/heya3.h"
#include "game/areas/heya4/heya4.h"
#include "game/areas/heya5/heya5.h"
#include "game/house/containers.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Runs the upper corridor's puzzles: a tap either opens a close-up or panel, or, once its
// condition in the shared state holds, leads into a room. Solving a panel starts a sequence by
// name, which waits, plays its sounds and changes the pictures. The puzzles feed one another:
// looking into the hung mirror makes the arrows count, the arrows send the ghost off, and its
// paper leads to the code of the back door. A room is entered only after the corridor's own view
// has been hidden, and bind() must have filled the node members before a handler shows or hides
// them.
UpperCorridor::UpperCorridor(House& home, Room3& room3, Room4& room4, Room5& room5, LowerCorridor& downstairs)
    : HouseUnit(home),
      room3_(room3),
      room4_(room4),
      room5_(room5),
      downstairs_(downstairs),
      arrowPanel_(arrows_, rouka2kai::kArrowsAnswer, started::rouka2kaiobakekieru) {}

void UpperCorridor::bind(gv::Binder& binder) {
    // The arrows have no list of their own: the loop builds yajirusi1 to yajirusi5 and pairs each
    // with the four directions, so arrows_[0] holds yajirusi1ue, yajirusi1sita, yajirusi1hidari
    // and yajirusi1migi. The answer's indices come from the same direction list, so both follow
    // its order.
    ROUKA2KAI_VIEWS(GV_BIND_NODE)
    ROUKA2KAI_CLOSE_UPS(GV_BIND_NODE)
    ROUKA2KAI_MOVING(GV_BIND_NODE)
    for (size_t arrow = 0; arrow < arrows_.size(); ++arrow)
        bindNodeRun(binder, arrows_[arrow], "yajirusi" + std::to_string(arrow + 1), rouka2kai::kArrowDirections);
    ROUKA2KAI_HANDLERS(GV_BIND_HANDLER)
    ROUKA2KAI_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

bool UpperCorridor::paperTaken() const { return on(state.marumetakamiaikon) || on(state.angoukamiaikon) || on(state.siyougoangoukami); }

// ---- The mirror frame ----

void UpperCorridor::roukakagamitap() {
    if (paperTaken()) return;  // the ghost has gone
    if (selected(state.kagamiaikon, state.kagamitoggle)) {
        play(sounds.tiisaioto);
        use(state.kagamiaikon, state.siyougokagami);
        hide(rouka2kai);
        show(rouka2kaikagamiari);
        // The tap that hangs the mirror ends here; a further tap is needed to look into it and set
        // roukakagamimita.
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
    // With the painting found the door opens at once; before that the close-up comes first, and a
    // tap there goes through rouka2kaimigidooruptap.
    if (!found(state.kaigaaikon, state.siyougokaiga)) {
        show(rouka2kaimigidoorup);
        return;
    }
    play(sounds.dooropen);
    leaveDoorsSide();
    room3_.enterDoorSide();
}

void UpperCorridor::rouka2kaimigidooretap() { show(utiwanadoeup); }
void UpperCorridor::rouka2kaimigidoorupnimodru() { hide(utiwanadoeup); }

void UpperCorridor::rouka2kaimigidooruptap() {
    play(sounds.dooropen);
    leaveDoorsSide();
    hide(rouka2kaimigidoorup);
    room3_.enterDoorSide();
}

// ---- The left door: room 4, behind the grave's shapes ----

void UpperCorridor::rouka2kaihidaridoortap() {
    if (!state.heya4dooraketa) {
        show(rouka2kaihidaridoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    leaveDoorsSide();
    room4_.enterDoorSide();
}

// Built anew for each use, because progress lives in the four state fields it points to. TKXKT has
// five letters, so the last tap has no field of its own.
OrderedCode UpperCorridor::graveCode() {
    return {rouka2kai::kGraveOrder,
            {&state.hakanokatati1kaime, &state.hakanokatati2kaime, &state.hakanokatati3kaime, &state.hakanokatati4kaime},
            on(state.siyougokaiga) && state.sekizouugokimita};
}

void UpperCorridor::hakasankakutap() { codePanelTap(house, graveCode(), 'T', started::heya4doorhiraku); }
void UpperCorridor::hakakagianatap() { codePanelTap(house, graveCode(), 'K', started::heya4doorhiraku); }
void UpperCorridor::hakajyujitap() { codePanelTap(house, graveCode(), 'X', started::heya4doorhiraku); }

Sequence UpperCorridor::heya4doorhiraku() {
    co_await wait(0.5);
    lockGivesWay(house, state.heya4dooraketa);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaihidaridoornyuryoku);
    leaveDoorsSide();
    room4_.enterDoorSide();
}

// One way back for the close-ups of all three doors' side puzzles, so it hides each of them
// whichever was open. A half-entered grave code is dropped too.
void UpperCorridor::rouka2kainimodoru() {
    hide(rouka2kaihidaridoornyuryoku);
    graveCode().clear();
    hide(rouka2kaimigidoorup);
    hide(roukakagamiup);
}

// ---- The ghost's arrows ----

void UpperCorridor::rouka2kaiobaketap() { show(rouka2kaiobakenyuryoku); }

// Handler names count arrows from 1, the panel from 0, so yajirusi5 is index 4.
void UpperCorridor::yajirusi1tap() { arrowPanel_.tap(house, 0, state.roukakagamimita); }
void UpperCorridor::yajirusi2tap() { arrowPanel_.tap(house, 1, state.roukakagamimita); }
void UpperCorridor::yajirusi3tap() { arrowPanel_.tap(house, 2, state.roukakagamimita); }
void UpperCorridor::yajirusi4tap() { arrowPanel_.tap(house, 3, state.roukakagamimita); }
void UpperCorridor::yajirusi5tap() { arrowPanel_.tap(house, 4, state.roukakagamimita); }

// The ghost rises by its own motion; past a height it drops the paper (rouka2kai_motions.cpp).
Sequence UpperCorridor::rouka2kaiobakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(rouka2kaiobakenyuryoku);
    hide(rouka2kaiobake);
    // Showing this picture hands over to risingGhostSection, which idles until it is shown and
    // later brings in the paper.
    show(rouka2kaiobakeidou);
}

// Started by the paper as it lands.
Sequence UpperCorridor::otitakamihirou() {
    // fallingPaperSection sets kamiotita before starting this, so the paper is picked up once. The
    // view changes to the one without the ghost, which the back door's handlers later hide.
    co_await wait(1.5);
    play(sounds.itemgetnado);
    hide(marumetakami);
    show(state.marumetakamiget);
    hide(rouka2kaihasigogawa);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The back door: room 5, behind the item positions ----

void UpperCorridor::rouka2kaiokudoortap() {
    if (!on(state.siyougoangoukami)) {
        show(rouka2kaiokudoornyuryoku);
        return;
    }
    play(sounds.dooropen);
    hide(rouka2kaihasigogawaobakenasi);
    room5_.enterDoorSide();
}

// Digits count only while the coded paper is held. For 156 the two fields cover 1 and 5, and the
// final 6 needs none.
OrderedCode UpperCorridor::itemPositionsCode() {
    return {rouka2kai::kItemPositionsOrder, {&state.itembasyo1, &state.itembasyo2}, on(state.angoukamiaikon)};
}

void UpperCorridor::itemPositionTap(char position) { codePanelTap(house, itemPositionsCode(), position, started::heya5doorhiraku); }

void UpperCorridor::itemiti1tap() { itemPositionTap('1'); }
void UpperCorridor::itemiti2tap() { itemPositionTap('2'); }
void UpperCorridor::itemiti3tap() { itemPositionTap('3'); }
void UpperCorridor::itemiti4tap() { itemPositionTap('4'); }
void UpperCorridor::itemiti5tap() { itemPositionTap('5'); }
void UpperCorridor::itemiti6tap() { itemPositionTap('6'); }

Sequence UpperCorridor::heya5doorhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    // Marks the paper as used, so from now on rouka2kaiokudoortap opens the door without the
    // panel.
    use(state.angoukamiaikon, state.siyougoangoukami);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(rouka2kaiokudoornyuryoku);
    hide(rouka2kaihasigogawaobakenasi);
    room5_.enterDoorSide();
    releaseOverlay(Action);
}

// Closes both ladder side panels, whichever was open, and clears the item positions: after 1 and
// 5, stepping back means starting again from 1.
void UpperCorridor::rouka2kaihasigogawanimodoru() {
    hide(rouka2kaiobakenyuryoku);
    arrowPanel_.hideAll();
    hide(rouka2kaiokudoornyuryoku);
    itemPositionsCode().clear();
}

}  // namespace gloamvale
