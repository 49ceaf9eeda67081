// Room 5: the footprints' walk gives the right coffin's order (the matches); the matches light the
// ghost's lamps, whose colours open the left coffin; then the bats' 4, 3, 8 open the cupboard (the
// key), and the key opens the treasure box (the beans).
#include "game/areas/heya5/heya5.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Room5::bind(gv::Binder& binder) {
    GV_NODE(rouka2kaihasigogawaobakenasi); GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa);
    GV_NODE(heya5doorgawaasiato1); GV_NODE(heya5doorgawaasiato2); GV_NODE(heya5doorgawaasiato3);
    GV_NODE(heya5doorgawaasiato4); GV_NODE(heya5doorgawaasiato5); GV_NODE(heya5doorgawaasiato6);
    GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi); GV_NODE(heya5kanokegawa);
    GV_NODE(heya5kanokegawasinigamiari); GV_NODE(heya5kanokegawadorakyuraari); GV_NODE(heya5kanokegawatakarabakoopen);
    GV_NODE(asiatoup1); GV_NODE(asiatoup2); GV_NODE(asiatoup3); GV_NODE(asiatoup4); GV_NODE(asiatoup5);
    GV_NODE(asiatoup6); GV_NODE(asiatoup7); GV_NODE(asiatoup8); GV_NODE(asiatoup9); GV_NODE(asiatoup10);
    GV_NODE(asiatoup11); GV_NODE(asiatoup12); GV_NODE(asiatoup13); GV_NODE(asiatoup14); GV_NODE(asiatoup15);
    GV_NODE(asiatoup16); GV_NODE(asiatoup17); GV_NODE(heya5tanaup); GV_NODE(takarabakoup);
    GV_NODE(migikanokenyuryoku); GV_NODE(hidarikanokenyuryoku); GV_NODE(migikanokeopenitemari);
    GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari); GV_NODE(heya5tanaopenitemnasi);
    GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi); GV_NODE(heya5obake); GV_NODE(heya5obakeidou);
    GV_NODE(heya5obakeranpu1); GV_NODE(heya5obakeranpu2); GV_NODE(sinigami); GV_NODE(heya5kanokeegawadai);
    GV_NODE(tenmetukoumori);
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
    GV_HANDLER(heya5doorgawahe); GV_HANDLER(heya5kanokegawahe);
}

void Room5::heya5doortap() {
    play(sounds.dooropen);
    for (Node* n : {heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
                    heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2})
        hide(n);
    show(rouka2kaihasigogawaobakenasi);
}

// ---- The footprints' close-up: a walk of 17 frames, forwards or back ----

std::array<Node*, 17> Room5::footprintFrames() const { return {asiatoup1, asiatoup2, asiatoup3, asiatoup4, asiatoup5, asiatoup6, asiatoup7, asiatoup8, asiatoup9, asiatoup10, asiatoup11, asiatoup12, asiatoup13, asiatoup14, asiatoup15, asiatoup16, asiatoup17}; }

void Room5::asiatotap() {
    if (found(state.mattiaikon, state.siyougomatti)) return;
    show(asiatoup1);
}

void Room5::asiatosusumu() {
    holdOverlay(Action);
    startSequence(started::asiatomigini);
}

void Room5::asiatomodoru() {
    holdOverlay(Action);
    startSequence(started::asiatohidarini);
}

Sequence Room5::asiatomigini() {
    const auto walk = footprintFrames();
    co_await wait(0.1);
    for (size_t k = 0; k + 1 < walk.size(); ++k) {
        hide(walk[k]);
        show(walk[k + 1]);
        if (k + 2 < walk.size()) co_await wait(0.1);
    }
    state.asiatomita = true;
    releaseOverlay(Action);
}

Sequence Room5::asiatohidarini() {
    const auto walk = footprintFrames();
    co_await wait(0.1);
    for (size_t k = walk.size() - 1; k > 0; --k) {
        hide(walk[k]);
        show(walk[k - 1]);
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
    return {"LRRLRL", {&state.asiato1kaime, &state.asiato2kaime, &state.asiato3kaime, &state.asiato4kaime, &state.asiato5kaime}, state.asiatomita};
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
    use(state.mattiaikon, state.siyougomatti);
    holdOverlay(Action);
    hide(heya5obake);
    show(heya5obakeidou);
    startSequence(started::obakeniranpu);
}

Sequence Room5::obakeniranpu() {
    co_await wait(3.0);
    show(heya5obakeranpu1);
    show(heya5obakeranpu2);
    co_await wait(7.0);
    releaseOverlay(Action);
}

// ---- The left coffin: the colours, once the lamps are lit ----

void Room5::hidarikanoketap() {
    if (state.dorakyurakanokeaketa) return;
    show(hidarikanokenyuryoku);
}

// Red, Green, Purple, Yellow, Blue, Orange.
OrderedCode Room5::colourCode() {
    return {"RGPPY", {&state.iroawase1kaime, &state.iroawase2kaime, &state.iroawase3kaime, &state.iroawase4kaime}, on(state.siyougomatti)};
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
    state.dorakyurakanokeaketa = true;
    releaseOverlay(Action);
}

// ---- The cupboard ----

void Room5::heya5todanatap() {
    if (!state.dorakyurakanokeaketa || found(state.kagiaikon, state.siyougokagi)) return;
    play(sounds.todanaakeruoto);
    show(heya5tanaup);
}

// The keys by their numbers; 4 always starts afresh, and a 3 out of place changes nothing.
OrderedCode Room5::cupboardCode() { return {"438", {&state.kanokekousa1kaime, &state.kanokekousa2kaime}, true, "3"}; }

void Room5::cupboardKey(int key) {
    play(sounds.tiisaioto);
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
    hide(heya5kanokegawadorakyuraari);
    show(heya5kanokegawatakarabakoopen);
}

// ---- Back ----

void Room5::heya5doorgawanimodoru() {
    for (Node* n : {asiatoup1, asiatoup17, heya5tanaup, heya5tanaopenitemnasi}) hide(n);
    cupboardCode().clear();
}

void Room5::heya5gyakugawanimodoru() {
    hide(hidarikanokenyuryoku);
    colourCode().clear();
    hide(migikanokenyuryoku);
    hide(migikanokeopenitemnasi);
    footprintCode().clear();
    hide(takarabakoup);
    hide(takarabakoopenitemnasi);
}

// ---- On the first return from the coffin side, the footprints appear one by one ----

Sequence Room5::asiatosyutugen() {
    Node* const trail[] = {heya5doorgawa,        heya5doorgawaasiato1, heya5doorgawaasiato2, heya5doorgawaasiato3,
                           heya5doorgawaasiato4, heya5doorgawaasiato5, heya5doorgawaasiato6};
    co_await wait(1.0);
    for (size_t i = 1; i < std::size(trail); ++i) {
        play(sounds.tiisaioto);
        hide(trail[i - 1]);
        show(trail[i]);
        if (i + 1 < std::size(trail)) co_await wait(1.0);
    }
    // The ghost's hiding place is drawn in every state after the footprints, as on every later entry.
    show(heya5doorgawaobakekakusi);
    state.asiatodeta = true;
    releaseOverlay(Action);
}

// ---- Moves into and within its views ----

void Room5::heya5doorgawahe() {
    hideAll({heya5kanokeegawadai, heya5kanokegawa, heya5kanokegawasinigamiari, heya5kanokegawadorakyuraari,
             heya5kanokegawatakarabakoopen, sinigami});
    show(heya5doorgawadai);
    if (state.dorakyurakanokeaketa) {
        for (Node* layer : {heya5doorgawakoumoritenmetu, tenmetukoumori, heya5obakeranpu1, heya5obakeranpu2,
                            heya5doorgawaobakekakusi})
            show(layer);
    } else if (on(state.siyougomatti)) {
        for (Node* layer : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi})
            show(layer);
    } else {
        show(heya5obake);
        if (state.asiatodeta) {
            show(heya5doorgawaasiato6);
            show(heya5doorgawaobakekakusi);
        } else {
            show(heya5doorgawa);
            holdOverlay(Action);
            startSequence(started::asiatosyutugen);
        }
    }
}

void Room5::heya5kanokegawahe() {
    hideAll({heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
             heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2});
    show(heya5kanokeegawadai);
    if (state.dorakyurakanokeaketa) {
        show(sinigami);
        showFirst({{on(state.siyougokagi), heya5kanokegawatakarabakoopen}}, heya5kanokegawadorakyuraari);
    } else if (on(state.mattiaikon) || on(state.siyougomatti)) {
        show(heya5kanokegawasinigamiari);
        show(sinigami);
    } else {
        show(heya5kanokegawa);
    }
}

}  // namespace gloamvale
