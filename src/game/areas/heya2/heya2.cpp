// Room 2: the pumpkins' hats open the curtain; the devils and the cutlery give the order of the
// upper drawer (the rag); the rag wipes the lower drawer, whose darts open it (the cracker); the
// cracker scares the birds, and their flight is the answer that sends the ghost away.
#include "game/areas/heya2/heya2.h"

#include "game/areas/genkan/genkan.h"
#include "game/areas/kitchen/kitchen.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/progress_table.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Room2::bind(gv::Binder& binder) {
    GV_NODE(heya2doorgawa); GV_NODE(heya2doorgawakartenopen); GV_NODE(heya2kitchengawa);
    GV_NODE(heya2kitchengawayogorenasi); GV_NODE(dartsbordup); GV_NODE(tableup); GV_NODE(forkspoonup);
    GV_NODE(kabotyapaneruup); GV_NODE(heya2hikidasiup); GV_NODE(heya2hikidasiupyogorenasi);
    GV_NODE(heya2madonyuryoku); GV_NODE(heya2obakenyuryoku); GV_NODE(heya2hikidasiuenyuryoku);
    GV_NODE(heya2hikidasisitanyuryokudai); GV_NODE(heya2hikidasisitanyuryoku);
    GV_NODE(heya2hikidasisitanyuryokuyogorenasi); GV_NODE(heya2hikidasiueopenitemari);
    GV_NODE(heya2hikidasiueopenitemnasi); GV_NODE(heya2hikidasisitaopenitemari);
    GV_NODE(heya2hikidasisitaopenitemnasi); GV_NODE(bousiumu1); GV_NODE(bousiumu2); GV_NODE(bousiumu3);
    GV_NODE(bousiumu4); GV_NODE(bousiumu5); GV_NODE(bousiumu6); GV_NODE(bousiumu7); GV_NODE(bousiumu8);
    GV_NODE(bousiumu9); GV_NODE(heya2madonosoto); GV_NODE(akuma1); GV_NODE(akuma2); GV_NODE(akuma3); GV_NODE(toriao);
    GV_NODE(toriorenji); GV_NODE(bikkuri1); GV_NODE(bikkuri2); GV_NODE(toriaotobu); GV_NODE(toriorenjitobu);
    GV_NODE(torimidoritobu); GV_NODE(heya2obake); GV_NODE(heya2obakeidou); GV_NODE(aohidariue); GV_NODE(aomigiue);
    GV_NODE(aohidarisita); GV_NODE(aomigisita); GV_NODE(orenjihidariue); GV_NODE(orenjimigiue);
    GV_NODE(orenjihidarisita); GV_NODE(orenjimigisita); GV_NODE(midorihidariue); GV_NODE(midorimigiue);
    GV_NODE(midorihidarisita); GV_NODE(midorimigisita); GV_NODE(darts1koumori); GV_NODE(darts1kuroneko);
    GV_NODE(darts1dokuro); GV_NODE(darts1obake); GV_NODE(darts1huranken); GV_NODE(darts1kanoke); GV_NODE(darts1hone);
    GV_NODE(darts1rousoku); GV_NODE(darts2koumori); GV_NODE(darts2kuroneko); GV_NODE(darts2dokuro);
    GV_NODE(darts2obake); GV_NODE(darts2huranken); GV_NODE(darts2kanoke); GV_NODE(darts2hone); GV_NODE(darts2rousoku);
    GV_NODE(darts3koumori); GV_NODE(darts3kuroneko); GV_NODE(darts3dokuro); GV_NODE(darts3obake);
    GV_NODE(darts3huranken); GV_NODE(darts3kanoke); GV_NODE(darts3hone); GV_NODE(darts3rousoku);
    GV_NODE(darts4koumori); GV_NODE(darts4kuroneko); GV_NODE(darts4dokuro); GV_NODE(darts4obake);
    GV_NODE(darts4huranken); GV_NODE(darts4kanoke); GV_NODE(darts4hone); GV_NODE(darts4rousoku);
    GV_NODE(heya2kitchengawadoorobakenasi);
    GV_HANDLER(heya2madopanerutap); GV_HANDLER(bousium1tap); GV_HANDLER(bousium2tap); GV_HANDLER(bousium3tap);
    GV_HANDLER(bousium4tap); GV_HANDLER(bousium5tap); GV_HANDLER(bousium6tap); GV_HANDLER(bousium7tap);
    GV_HANDLER(bousium8tap); GV_HANDLER(bousium9tap); GV_SEQUENCE(heya2kartenhiraku); GV_HANDLER(heya2madotap);
    GV_HANDLER(torinikulacker); GV_SEQUENCE(toritobitatu); GV_HANDLER(dartsbordtap); GV_HANDLER(tabletap);
    GV_HANDLER(tablekaramodoru); GV_HANDLER(forkspoontap); GV_HANDLER(tableupnimodoru);
    GV_HANDLER(heya2doorgawanimodoru); GV_HANDLER(heya2hikidasitap); GV_HANDLER(heya2hikidasiuetap);
    GV_HANDLER(heya2hikidasisitatap); GV_HANDLER(forkspoonnaihuhidaritap); GV_HANDLER(forkspoonnaihumannakatap);
    GV_HANDLER(forkspoonnaihumigitap); GV_SEQUENCE(heya2hikidasiuehiraku); GV_HANDLER(hikidasiyogoretap);
    GV_SEQUENCE(hikidasiyogoreotosu); GV_HANDLER(dartse1tap); GV_HANDLER(dartse2tap); GV_HANDLER(dartse3tap);
    GV_HANDLER(dartse4tap); GV_SEQUENCE(heya2hikidasisitahiraku); GV_HANDLER(heya2hikidasiupnimodoru);
    GV_HANDLER(kabotyapanerutap); GV_HANDLER(heya2obaketap); GV_HANDLER(toriugoki1tap); GV_HANDLER(toriugoki2tap);
    GV_HANDLER(toriugoki3tap); GV_SEQUENCE(heya2obakekieru); GV_HANDLER(heya2kitchengawanimodoru);
    GV_HANDLER(heya2doorgawahe); GV_HANDLER(heya2kitchengawahe); GV_HANDLER(heya2doortap);
}

using progress::baconFound;

// ---- Close-ups and their way back ----

void Room2::heya2madopanerutap() {
    if (state.heya2kartenaketa) return;
    show(heya2madonyuryoku);
}

void Room2::dartsbordtap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    state.dartsbordmita = true;
    show(dartsbordup);
}

void Room2::tabletap() {
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    state.tablenaihunadomita = true;
    show(tableup);
}

void Room2::forkspoontap() { show(forkspoonup); }

void Room2::heya2hikidasitap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    show(on(state.siyougozoukin) ? heya2hikidasiupyogorenasi : heya2hikidasiup);
}

void Room2::heya2hikidasiuetap() {
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    show(heya2hikidasiuenyuryoku);
}

void Room2::heya2hikidasisitatap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    show(heya2hikidasisitanyuryokudai);
    show(on(state.siyougozoukin) ? heya2hikidasisitanyuryokuyogorenasi : heya2hikidasisitanyuryoku);
}

void Room2::kabotyapanerutap() {
    if (baconFound(state)) return;
    show(kabotyapaneruup);
    state.kabotyabousimita = true;
}

void Room2::heya2obaketap() { show(heya2obakenyuryoku); }

void Room2::heya2doorgawanimodoru() {
    for (Node* n : {heya2madonyuryoku, bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7,
                    bousiumu8, bousiumu9, heya2madonosoto, akuma1, akuma2, akuma3, dartsbordup})
        hide(n);
}

void Room2::tablekaramodoru() { hide(tableup); }

void Room2::tableupnimodoru() { hide(forkspoonup); }

void Room2::heya2kitchengawanimodoru() {
    for (Node* n : {heya2hikidasiup, heya2hikidasiupyogorenasi, kabotyapaneruup, heya2obakenyuryoku})
        hide(n);
    for (Node* bird : birdPictures()) hide(bird);
}

// Every panel forgets its input when it is left.
void Room2::heya2hikidasiupnimodoru() {
    for (Node* n : {heya2hikidasiuenyuryoku, heya2hikidasiueopenitemnasi, heya2hikidasisitanyuryoku,
                    heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitanyuryokudai})
        hide(n);
    for (Node* dart : dartPictures()) hide(dart);
    hide(heya2hikidasisitaopenitemnasi);
    cutleryCode().clear();
}

// ---- The hats: on pumpkins 1, 2, 5, 6 and 9, once the pumpkin panel has been seen ----

void Room2::tapHat(int pumpkin) {
    Node* const hats[9] = {bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7, bousiumu8, bousiumu9};
    constexpr bool kHatOn[9] = {true, true, false, false, true, true, false, false, true};
    play(sounds.selecton);
    Node* hat = hats[pumpkin];
    hat->setActive(!hat->shownInScene());
    if (hat->shownInScene() != kHatOn[pumpkin]) return;
    for (int other = 0; other < 9; ++other)
        if (hats[other]->shownInScene() != kHatOn[other]) return;
    if (!state.kabotyabousimita) return;
    holdOverlay(Action);
    startSequence(started::heya2kartenhiraku);
}

void Room2::bousium1tap() { tapHat(0); }
void Room2::bousium2tap() { tapHat(1); }
void Room2::bousium3tap() { tapHat(2); }
void Room2::bousium4tap() { tapHat(3); }
void Room2::bousium5tap() { tapHat(4); }
void Room2::bousium6tap() { tapHat(5); }
void Room2::bousium7tap() { tapHat(6); }
void Room2::bousium8tap() { tapHat(7); }
void Room2::bousium9tap() { tapHat(8); }

Sequence Room2::heya2kartenhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(heya2madonyuryoku);
    co_await wait(0.8);
    play(sounds.kartenakeruoto);
    hide(heya2doorgawa);
    show(heya2doorgawakartenopen);
    state.heya2kartenaketa = true;
    releaseOverlay(Action);
}

// ---- The window: the devils, and the birds ----

void Room2::heya2madotap() {
    if (!state.heya2kartenaketa) return;
    state.akumamotimonomita = true;
    if (!found(state.zoukinaikon, state.siyougozoukin)) {
        for (Node* n : {heya2madonosoto, akuma1, akuma2, akuma3}) show(n);
    } else {
        if (on(state.siyougokulacker)) return;  // the ghost has gone, and the birds with it
        show(heya2madonosoto);
    }
    show(toriao);
    show(toriorenji);
}

void Room2::torinikulacker() {
    if (!selected(state.kulackeraikon, state.kulackertoggle) || !toriao->shownInScene()) return;
    holdOverlay(Action);
    play(sounds.haretuon);
    startSequence(started::toritobitatu);
}

// The flight itself is the flying birds' own motion; this puts them back for the next time.
Sequence Room2::toritobitatu() {
    co_await wait(0.5);
    play(sounds.bikkurioto);
    show(bikkuri1);
    show(bikkuri2);
    co_await wait(0.5);
    play(sounds.torihabatakioto);
    for (Node* n : {toriao, toriorenji, bikkuri1, bikkuri2}) hide(n);
    for (Node* n : {toriaotobu, toriorenjitobu, torimidoritobu}) show(n);
    co_await wait(1.5);
    state.toritobuhoukoumita = true;
    toriaotobu->setPosition({state.toriaox, state.toriaoy});
    toriorenjitobu->setPosition({state.toriorenjix, state.toriorenjiy});
    torimidoritobu->setPosition({state.torimidorix, state.torimidoriy});
    releaseOverlay(Action);
}

// ---- The upper drawer: the cutlery, once the devils and the table are seen ----

// Right, Left, Middle.
OrderedCode Room2::cutleryCode() {
    return {"RLLMR", {&state.naihufork1kaime, &state.naihufork2kaime, &state.naihufork3kaime, &state.naihufork4kaime},
            state.tablenaihunadomita && state.akumamotimonomita};
}

void Room2::forkspoonnaihumigitap() { codePanelTap(house, cutleryCode(), 'R', started::heya2hikidasiuehiraku); }
void Room2::forkspoonnaihuhidaritap() { codePanelTap(house, cutleryCode(), 'L', started::heya2hikidasiuehiraku); }
void Room2::forkspoonnaihumannakatap() { codePanelTap(house, cutleryCode(), 'M', started::heya2hikidasiuehiraku); }

Sequence Room2::heya2hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    containerOpens(house, heya2hikidasiuenyuryoku, heya2hikidasiueopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, heya2hikidasiueopenitemari, heya2hikidasiueopenitemnasi, state.zoukinget);
}

// ---- The dirt, then the darts: skull, coffin, bat, ghost ----

void Room2::hikidasiyogoretap() {
    if (!selected(state.zoukinaikon, state.zoukintoggle)) return;
    play(sounds.pendekakuoto);
    holdOverlay(Action);
    use(state.zoukinaikon, state.siyougozoukin);
    startSequence(started::hikidasiyogoreotosu);
}

Sequence Room2::hikidasiyogoreotosu() {
    co_await wait(1.5);
    hide(heya2hikidasisitanyuryoku);
    show(heya2hikidasisitanyuryokuyogorenasi);
    hide(heya2hikidasiup);
    show(heya2hikidasiupyogorenasi);
    hide(heya2kitchengawa);
    show(heya2kitchengawayogorenasi);
    releaseOverlay(Action);
}

std::array<Node*, 32> Room2::dartPictures() const {
    return {darts1koumori, darts1kuroneko, darts1dokuro, darts1obake, darts1huranken, darts1kanoke, darts1hone, darts1rousoku,
            darts2koumori, darts2kuroneko, darts2dokuro, darts2obake, darts2huranken, darts2kanoke, darts2hone, darts2rousoku,
            darts3koumori, darts3kuroneko, darts3dokuro, darts3obake, darts3huranken, darts3kanoke, darts3hone, darts3rousoku,
            darts4koumori, darts4kuroneko, darts4dokuro, darts4obake, darts4huranken, darts4kanoke, darts4hone, darts4rousoku};
}

void Room2::dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto darts = dartPictures();
    ringPanelTap(house, std::span<Node* const>(darts).subspan(static_cast<size_t>(dart) * 8, 8), answer, otherAnswers,
                 on(state.siyougozoukin) && state.dartsbordmita, started::heya2hikidasisitahiraku);
}

void Room2::dartse1tap() { dartTap(0, 2, {darts2kanoke, darts3koumori, darts4obake}); }
void Room2::dartse2tap() { dartTap(1, 5, {darts1dokuro, darts3koumori, darts4obake}); }
void Room2::dartse3tap() { dartTap(2, 0, {darts1dokuro, darts2kanoke, darts4obake}); }
void Room2::dartse4tap() { dartTap(3, 3, {darts1dokuro, darts2kanoke, darts3koumori}); }

Sequence Room2::heya2hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(heya2hikidasisitanyuryokudai);
    containerOpens(house, heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitaopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, heya2hikidasisitaopenitemari, heya2hikidasisitaopenitemnasi, state.kulackerget);
}

// ---- The ghost's birds: blue lower right, orange upper left, green upper right ----

std::array<Node*, 12> Room2::birdPictures() const {
    return {aohidariue,     aomigiue,     aohidarisita,     aomigisita,     orenjihidariue, orenjimigiue,
            orenjihidarisita, orenjimigisita, midorihidariue, midorimigiue, midorihidarisita, midorimigisita};
}

void Room2::birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto birds = birdPictures();
    ringPanelTap(house, std::span<Node* const>(birds).subspan(static_cast<size_t>(bird) * 4, 4), answer, otherAnswers,
                 state.toritobuhoukoumita, started::heya2obakekieru);
}

void Room2::toriugoki1tap() { birdTap(0, 3, {orenjihidariue, midorimigiue}); }
void Room2::toriugoki2tap() { birdTap(1, 0, {aomigisita, midorimigiue}); }
void Room2::toriugoki3tap() { birdTap(2, 1, {aomigisita, orenjihidariue}); }

// The ghost leaves; its going away is its picture's own motion.
Sequence Room2::heya2obakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    use(state.kulackeraikon, state.siyougokulacker);
    co_await wait(1.3);
    hide(heya2obakenyuryoku);
    hide(heya2obake);
    show(heya2obakeidou);
    co_await wait(1.5);
    releaseOverlay(Action);
}

// ---- Moves into and within its views ----

void Room2::leaveKitchenSide() { hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi}); }

void Room2::heya2doorgawahe() {
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, heya2obake});
    kitchen_.leave();
    house.views.showHeya2DoorSide();
}

void Room2::heya2kitchengawahe() {
    hideAll({heya2doorgawa, heya2doorgawakartenopen});
    if (on(state.siyougobekonegg)) {
        show(heya2kitchengawadoorobakenasi);
        return;
    }
    if (!on(state.siyougokulacker)) show(heya2obake);
    showFirst({{on(state.siyougozoukin), heya2kitchengawayogorenasi}}, heya2kitchengawa);
}

void Room2::heya2doortap() {
    play(sounds.dooropen);
    hide(heya2doorgawa);
    hide(heya2doorgawakartenopen);
    hall_.enter();
}

}  // namespace gloamvale
