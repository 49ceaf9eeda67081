// Room 5: the footprints' walk gives the right coffin's order (the matches); the matches light the
// ghost's lamps, whose colours open the left coffin; then the bats' 4, 3, 8 open the cupboard (the
// key), and the key opens the treasure box (the beans). The footprints' appearing is in
// heya5_footprints.cpp.
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

void G::heya5doortap() {
    audioSource->playOneShot(dooropen);
    // Of the footprint views only the sixth is listed, because the walk in heya5_footprints.cpp
    // hides each earlier one before it shows the next. The lamps and the ghost go with the room,
    // whichever of them are showing.
    for (Node* n : {heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
                    heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2})
        hide(n);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The footprints' close-up: a walk of 17 frames, forwards or back ----

std::array<Node*, 17> G::footprintFrames() const { return {asiatoup1, asiatoup2, asiatoup3, asiatoup4, asiatoup5, asiatoup6, asiatoup7, asiatoup8, asiatoup9, asiatoup10, asiatoup11, asiatoup12, asiatoup13, asiatoup14, asiatoup15, asiatoup16, asiatoup17}; }

void G::asiatotap() {
    if (found(mattiaikon, siyougomatti)) return;
    show(asiatoup1);
}

void G::asiatosusumu() {
    // The hold taken here is given back by the last line of asiatomigini(), so the two must stay
    // paired.
    holdOverlay(Action);
    startSequence(started::asiatomigini);
}

void G::asiatomodoru() {
    holdOverlay(Action);
    startSequence(started::asiatohidarini);
}

// Seventeen frames make sixteen steps. With 0.1 s before the first and between steps, the walk
// takes 1.6 s and ends on asiatoup17.
Sequence G::asiatomigini() {
    const auto walk = footprintFrames();
    co_await wait(0.1);
    for (size_t k = 0; k + 1 < walk.size(); ++k) {
        hide(walk[k]);
        show(walk[k + 1]);
        // No wait after the last step, so asiatomita is set as soon as frame 17 shows.
        if (k + 2 < walk.size()) co_await wait(0.1);
    }
    // Set only here, after the full walk forwards; footprintCode() passes it on as the condition
    // for the coffin's taps.
    asiatomita = true;
    releaseOverlay(Action);
}

Sequence G::asiatohidarini() {
    const auto walk = footprintFrames();
    co_await wait(0.1);
    // k is unsigned, so the loop stops at 1: that step shows walk[0], and k never has to go below
    // zero.
    for (size_t k = walk.size() - 1; k > 0; --k) {
        hide(walk[k]);
        show(walk[k - 1]);
        if (k > 1) co_await wait(0.1);
    }
    releaseOverlay(Action);
}

// ---- The right coffin: the footprints, once the walk has been watched ----

void G::migikanoketap() {
    // Once the matches have been found, the right coffin's panel stays shut.
    if (found(mattiaikon, siyougomatti)) return;
    show(migikanokenyuryoku);
}

// Left and Right footprints.
OrderedCode G::footprintCode() {
    // Six letters but five flags: the sixth right tap opens the coffin, so it has no progress to
    // store. The code is rebuilt for each tap, while the progress lives in the flags it points to.
    return {"LRRLRL", {&asiato1kaime, &asiato2kaime, &asiato3kaime, &asiato4kaime, &asiato5kaime}, asiatomita};
}

void G::asiatohidaritap() { codePanelTap(footprintCode(), 'L', started::migikanokehiraku); }
void G::asiatomigitap() { codePanelTap(footprintCode(), 'R', started::migikanokehiraku); }

// The chime gets 1.3 s before the panel goes, and the lid moves 1.5 s later. The sinigami view
// then stays for 4 s before the open coffin with its item covers it.
Sequence G::migikanokehiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    hide(migikanokenyuryoku);
    co_await wait(1.5);
    audioSource->playOneShot(karuimonookuoto);
    hide(heya5kanokegawa);
    show(heya5kanokegawasinigamiari);
    show(sinigami);
    co_await wait(4.0);
    show(migikanokeopenitemari);
    co_await wait(1.5);
    itemTakenOut(migikanokeopenitemari, migikanokeopenitemnasi, mattiget);
}

// ---- The ghost and its lamps ----

void G::heya5obaketap() {
    // The matches must be selected, not merely held.
    if (!selected(mattiaikon, mattitoggle)) return;
    // colourCode() tests siyougomatti, so this line also decides when the left coffin's colours
    // count.
    use(mattiaikon, siyougomatti);
    holdOverlay(Action);
    hide(heya5obake);
    show(heya5obakeidou);
    startSequence(started::obakeniranpu);
}

// The lamps come on after 3 s and are left to be looked at for 7 s before the overlay is released,
// 10 s in all.
Sequence G::obakeniranpu() {
    co_await wait(3.0);
    show(heya5obakeranpu1);
    show(heya5obakeranpu2);
    co_await wait(7.0);
    releaseOverlay(Action);
}

// ---- The left coffin: the colours, once the lamps are lit ----

void G::hidarikanoketap() {
    // This coffin gives no item, so its own flag, not an icon, tells that it has been opened.
    if (dorakyurakanokeaketa) return;
    show(hidarikanokenyuryoku);
}

// Red, Green, Purple, Yellow, Blue, Orange.
OrderedCode G::colourCode() {
    // Purple comes twice, so the order is red, green, purple, purple, yellow. Blue and orange have
    // buttons but no place in the answer.
    return {"RGPPY", {&iroawase1kaime, &iroawase2kaime, &iroawase3kaime, &iroawase4kaime}, on(siyougomatti)};
}

void G::iroawaseakatap() { codePanelTap(colourCode(), 'R', started::hidarikanokehiraku); }
void G::iroawasemidoritap() { codePanelTap(colourCode(), 'G', started::hidarikanokehiraku); }
void G::iroawasemurasakitap() { codePanelTap(colourCode(), 'P', started::hidarikanokehiraku); }
void G::iroawasekiirotap() { codePanelTap(colourCode(), 'Y', started::hidarikanokehiraku); }
void G::iroawaseaotap() { codePanelTap(colourCode(), 'B', started::hidarikanokehiraku); }
void G::iroawaseorenjitap() { codePanelTap(colourCode(), 'O', started::hidarikanokehiraku); }

Sequence G::hidarikanokehiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    hide(hidarikanokenyuryoku);
    co_await wait(1.5);
    audioSource->playOneShot(karuimonookuoto);
    hide(heya5kanokegawasinigamiari);
    show(heya5kanokegawadorakyuraari);
    // heya5todanatap() waits for this flag, so the cupboard can be opened only after this coffin.
    dorakyurakanokeaketa = true;
    // No item pop-up follows here, unlike in the right coffin, so the sequence releases the
    // overlay itself.
    releaseOverlay(Action);
}

// ---- The cupboard ----

void G::heya5todanatap() {
    // Closed until the left coffin is open, and again once the key has been found.
    if (!dorakyurakanokeaketa || found(kagiaikon, siyougokagi)) return;
    audioSource->playOneShot(todanaakeruoto);
    show(heya5tanaup);
}

// The keys by their numbers; 4 always starts afresh, and a 3 out of place changes nothing.
OrderedCode G::cupboardCode() { return {"438", {&kanokekousa1kaime, &kanokekousa2kaime}, true, "3"}; }

void G::cupboardKey(int key) {
    audioSource->playOneShot(tiisaioto);
    // The code works on characters, so key 4 becomes '4'. Any result but Opened ends the tap here,
    // after the key's sound.
    if (cupboardCode().tap(static_cast<char>('0' + key)) != CodeTap::Opened) return;
    hide(heya5tanaup);
    show(heya5tanaopenitemari);
    holdOverlay(Action);
    startSequence(started::heya5todanahiraku);
}

void G::kanokekousa1tap() { cupboardKey(1); }
void G::kanokekousa2tap() { cupboardKey(2); }
void G::kanokekousa3tap() { cupboardKey(3); }
void G::kanokekousa4tap() { cupboardKey(4); }
void G::kanokekousa5tap() { cupboardKey(5); }
void G::kanokekousa6tap() { cupboardKey(6); }
void G::kanokekousa7tap() { cupboardKey(7); }
void G::kanokekousa8tap() { cupboardKey(8); }
void G::kanokekousa9tap() { cupboardKey(9); }

Sequence G::heya5todanahiraku() {
    co_await wait(1.5);
    itemTakenOut(heya5tanaopenitemari, heya5tanaopenitemnasi, kagiget);
}

// ---- The treasure box ----

void G::takarabakotap() {
    if (found(mameaikon, siyougomame)) return;
    show(takarabakoup);
}

void G::takarabakouptap() {
    // The box opens only with the key selected; a tap without it leaves the close-up as it was.
    if (!selected(kagiaikon, kagitoggle)) return;
    holdOverlay(Action);
    audioSource->playOneShot(kagiakeruoto);
    use(kagiaikon, siyougokagi);
    startSequence(started::takarabakohiraku);
}

Sequence G::takarabakohiraku() {
    co_await wait(1.3);
    audioSource->playOneShot(dooropen);
    hide(takarabakoup);
    show(takarabakoopenitemari);
    co_await wait(1.5);
    itemTakenOut(takarabakoopenitemari, takarabakoopenitemnasi, mameget);
    // The room view behind is changed too, so that the box is open there once the close-up is
    // gone.
    hide(heya5kanokegawadorakyuraari);
    show(heya5kanokegawatakarabakoopen);
}

// ---- Back ----

void G::heya5doorgawanimodoru() {
    // The walk rests only on its first or last frame, so hiding asiatoup1 and asiatoup17 covers
    // both ways of leaving it.
    for (Node* n : {asiatoup1, asiatoup17, heya5tanaup, heya5tanaopenitemnasi}) hide(n);
    // Half-entered keys are dropped on leaving: after 4 and 3, the next visit has to begin with 4
    // again.
    cupboardCode().clear();
}

// One way back serves both coffins and the treasure box, so it hides all their close-ups and
// clears both codes. asiatomita is kept, and the walk need not be watched again.
void G::heya5gyakugawanimodoru() {
    hide(hidarikanokenyuryoku);
    colourCode().clear();
    hide(migikanokenyuryoku);
    hide(migikanokeopenitemnasi);
    footprintCode().clear();
    hide(takarabakoup);
    hide(takarabakoopenitemnasi);
}

}  // namespace gloamvale
