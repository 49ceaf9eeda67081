// Room 5's handlers and sequences: the footprints, the two coffins, the ghost and its lamps, the
// cupboard, the treasure box.
#include "game/areas/heya5/heya5.h"

#include <array>

#include "game/areas/heya5/heya5_panels.h"
#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Binds the room's nodes and handlers, then plays its puzzles through tap handlers, timed
// sequences and three ordered codes. Binding must come first, because the two frame arrays hold
// null pointers until their numbered runs are bound. Handlers check the shared state, and
// sequences swap the views and record progress there for later taps and entries to read. The
// matches, the opened left coffin and the key each unlock the next stage, while the Back handlers
// hide the close-ups and clear half-entered codes.
void Room5::bind(gv::Binder& binder) {
    HEYA5_VIEWS(GV_BIND_NODE)
    bindNumberedRun(binder, trail_, "heya5doorgawaasiato");
    HEYA5_CLOSE_UPS(GV_BIND_NODE)
    bindNumberedRun(binder, walk_, "asiatoup");
    HEYA5_FIGURES(GV_BIND_NODE)
    HEYA5_HANDLERS(GV_BIND_HANDLER)
    HEYA5_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

// ---- The footprints' close-up: a walk of 17 frames, forwards or back ----

void Room5::asiatotap() {
    // The walk is a clue to the matches alone, so it closes once they are found.
    if (found(state.mattiaikon, state.siyougomatti)) return;
    show(walk_.front());
}

void Room5::asiatosusumu() {
    holdOverlay(Action);
    startSequence(started::asiatomigini);
}

void Room5::asiatomodoru() {
    holdOverlay(Action);
    startSequence(started::asiatohidarini);
}

// Shows frame k + 1 as frame k goes, for k from 0 to 15, so the walk must start on its first
// frame. The 0.1 second waits add up to 1.6 seconds, with none after the last frame.
Sequence Room5::asiatomigini() {
    co_await wait(0.1);
    for (size_t k = 0; k + 1 < walk_.size(); ++k) {
        hide(walk_[k]);
        show(walk_[k + 1]);
        if (k + 2 < walk_.size()) co_await wait(0.1);
    }
    // Set only after the full forward walk; until then the right coffin's footprints do not count.
    // Walking back leaves it alone.
    state.asiatomita = true;
    releaseOverlay(Action);
}

Sequence Room5::asiatohidarini() {
    co_await wait(0.1);
    // Stops at k = 1, whose step shows frame 0. The unsigned k therefore never goes below zero.
    for (size_t k = walk_.size() - 1; k > 0; --k) {
        hide(walk_[k]);
        show(walk_[k - 1]);
        if (k > 1) co_await wait(0.1);
    }
    releaseOverlay(Action);
}

// ---- The right coffin: the footprints, once the walk has been watched ----

void Room5::migikanoketap() {
    if (found(state.mattiaikon, state.siyougomatti)) return;
    show(migikanokenyuryoku);
}

// Left and Right footprints.
OrderedCode Room5::footprintCode() {
    // Six taps but five fields: the sixth right tap opens the coffin at once and need not be
    // remembered. The panel can be opened before the walk is watched, so the last value is what
    // holds the code back.
    return {heya5::kFootprintsOrder,
            {&state.asiato1kaime, &state.asiato2kaime, &state.asiato3kaime, &state.asiato4kaime, &state.asiato5kaime},
            state.asiatomita};
}

void Room5::asiatohidaritap() { codePanelTap(house, footprintCode(), 'L', started::migikanokehiraku); }
void Room5::asiatomigitap() { codePanelTap(house, footprintCode(), 'R', started::migikanokehiraku); }

Sequence Room5::migikanokehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(migikanokenyuryoku);
    co_await wait(1.5);
    play(sounds.karuimonookuoto);
    // Leaves the same view and reaper that enterCoffinSide shows once the matches are found, so
    // leaving and returning changes nothing.
    hide(heya5kanokegawa);
    show(heya5kanokegawasinigamiari);
    show(sinigami);
    co_await wait(4.0);
    show(migikanokeopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, migikanokeopenitemari, migikanokeopenitemnasi, state.mattiget);
}

// ---- The ghost and its lamps ----

void Room5::heya5obaketap() {
    if (!selected(state.mattiaikon, state.mattitoggle)) return;
    // Using the matches also makes colourCode count and makes enterDoorSide light the lamps on
    // later visits.
    use(state.mattiaikon, state.siyougomatti);
    holdOverlay(Action);
    hide(heya5obake);
    show(heya5obakeidou);
    startSequence(started::obakeniranpu);
}

// Gives the ghost 3 seconds to move before the lamps appear, then keeps the overlay for 7 more
// while their colours begin to cycle.
Sequence Room5::obakeniranpu() {
    co_await wait(3.0);
    show(heya5obakeranpu1);
    show(heya5obakeranpu2);
    co_await wait(7.0);
    releaseOverlay(Action);
}

// ---- The left coffin: the colours, once the lamps are lit ----

void Room5::hidarikanoketap() {
    // This coffin gives no item, so a flag of its own records that it is open.
    if (state.dorakyurakanokeaketa) return;
    show(hidarikanokenyuryoku);
}

// The buttons: Red, Green, Purple, Yellow, Blue, Orange.
OrderedCode Room5::colourCode() {
    return {heya5::kColoursOrder,
            {&state.iroawase1kaime, &state.iroawase2kaime, &state.iroawase3kaime, &state.iroawase4kaime},
            on(state.siyougomatti)};
}

void Room5::iroawaseakatap() { codePanelTap(house, colourCode(), 'R', started::hidarikanokehiraku); }
void Room5::iroawasemidoritap() { codePanelTap(house, colourCode(), 'G', started::hidarikanokehiraku); }
void Room5::iroawasemurasakitap() { codePanelTap(house, colourCode(), 'P', started::hidarikanokehiraku); }
void Room5::iroawasekiirotap() { codePanelTap(house, colourCode(), 'Y', started::hidarikanokehiraku); }
void Room5::iroawaseaotap() { codePanelTap(house, colourCode(), 'B', started::hidarikanokehiraku); }
void Room5::iroawaseorenjitap() { codePanelTap(house, colourCode(), 'O', started::hidarikanokehiraku); }

Sequence Room5::hidarikanokehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(hidarikanokenyuryoku);
    co_await wait(1.5);
    play(sounds.karuimonookuoto);
    hide(heya5kanokegawasinigamiari);
    show(heya5kanokegawadorakyuraari);
    // Opens the way to the cupboard, shuts this coffin's panel for good and switches the door side
    // to the blinking bat.
    state.dorakyurakanokeaketa = true;
    // The other container sequences end by handing over an item; this one has none, so it releases
    // the overlay itself.
    releaseOverlay(Action);
}

// ---- The cupboard ----

void Room5::heya5todanatap() {
    // The bats that give the code appear only after the left coffin is open, so the cupboard stays
    // shut until then.
    if (!state.dorakyurakanokeaketa || found(state.kagiaikon, state.siyougokagi)) return;
    play(sounds.todanaakeruoto);
    show(heya5tanaup);
}

// The keys by their numbers.
OrderedCode Room5::cupboardCode() {
    // Always counts, because heya5todanatap has already kept the player out until the bats can be
    // seen.
    return {heya5::kCupboardOrder, {&state.kanokekousa1kaime, &state.kanokekousa2kaime}, true, heya5::kCupboardForgiven};
}

void Room5::cupboardKey(int key) {
    play(sounds.tiisaioto);
    // Key 4 becomes the character '4', to match the order's text. Any result but Opened ends here,
    // so a wrong key makes its sound and nothing more.
    if (cupboardCode().tap(static_cast<char>('0' + key)) != CodeTap::Opened) return;
    hide(heya5tanaup);
    show(heya5tanaopenitemari);
    holdOverlay(Action);
    startSequence(started::heya5todanahiraku);
}

void Room5::kanokekousa1tap() { cupboardKey(1); }
void Room5::kanokekousa2tap() { cupboardKey(2); }
void Room5::kanokekousa3tap() { cupboardKey(3); }
void Room5::kanokekousa4tap() { cupboardKey(4); }
void Room5::kanokekousa5tap() { cupboardKey(5); }
void Room5::kanokekousa6tap() { cupboardKey(6); }
void Room5::kanokekousa7tap() { cupboardKey(7); }
void Room5::kanokekousa8tap() { cupboardKey(8); }
void Room5::kanokekousa9tap() { cupboardKey(9); }

Sequence Room5::heya5todanahiraku() {
    co_await wait(1.5);
    itemTakenOut(house, heya5tanaopenitemari, heya5tanaopenitemnasi, state.kagiget);
}

// ---- The treasure box ----

void Room5::takarabakotap() {
    if (found(state.mameaikon, state.siyougomame)) return;
    show(takarabakoup);
}

void Room5::takarabakouptap() {
    // The key comes from the cupboard, which needs the left coffin open, so takarabakohiraku can
    // count on that coffin's view being the one to replace.
    if (!selected(state.kagiaikon, state.kagitoggle)) return;
    holdOverlay(Action);
    play(sounds.kagiakeruoto);
    use(state.kagiaikon, state.siyougokagi);
    startSequence(started::takarabakohiraku);
}

Sequence Room5::takarabakohiraku() {
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(takarabakoup);
    show(takarabakoopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, takarabakoopenitemari, takarabakoopenitemnasi, state.mameget);
    // Done behind the close-up, and matches the view enterCoffinSide picks once the key is used.
    hide(heya5kanokegawadorakyuraari);
    show(heya5kanokegawatakarabakoopen);
}

// ---- Back ----

void Room5::heya5doorgawanimodoru() {
    // Both walks end on the first or last frame, so these two are enough to clear the close-up.
    for (Node* n : {walk_.front(), walk_.back(), heya5tanaup, heya5tanaopenitemnasi}) hide(n);
    cupboardCode().clear();
}

void Room5::heya5gyakugawanimodoru() {
    hide(hidarikanokenyuryoku);
    // Drops a half-entered order, so the colours start afresh on the next visit; the footprints
    // below do the same.
    colourCode().clear();
    hide(migikanokenyuryoku);
    hide(migikanokeopenitemnasi);
    footprintCode().clear();
    hide(takarabakoup);
    hide(takarabakoopenitemnasi);
}

// ---- On the first return from the coffin side, the footprints appear one by one ----

Sequence Room5::asiatosyutugen() {
    co_await wait(1.0);
    // Starts from the bare view that enterDoorSide has just shown, so the first step hides that
    // and each later step hides the footprints before it.
    Node* before = heya5doorgawa;
    for (Node* footprints : trail_) {
        play(sounds.tiisaioto);
        hide(before);
        show(footprints);
        // Six pictures come one second apart, the last at 6 seconds; with no wait after it, the
        // sequence finishes at once.
        if (footprints != trail_.back()) co_await wait(1.0);
        before = footprints;
    }
    // The ghost's hiding place is drawn in every state after the footprints, as on every later entry.
    show(heya5doorgawaobakekakusi);
    // Keeps this from playing again: footprintsToAppear turns false and enterDoorSide shows the
    // whole trail instead.
    state.asiatodeta = true;
    releaseOverlay(Action);
}

}  // namespace gloamvale
