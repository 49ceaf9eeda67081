// Room 2: the pumpkins' hats open the curtain; the devils and the cutlery give the order of the
// upper drawer (the rag); the rag wipes the lower drawer, whose darts open it (the cracker); the
// cracker scares the birds, and their flight is the answer that sends the ghost away.
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using progress::baconFound;

// ---- Close-ups and their way back ----

void HouseRest::heya2madopanerutap() {
    if (state.heya2kartenaketa) return;
    show(heya2madonyuryoku);
}

void HouseRest::dartsbordtap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    state.dartsbordmita = true;
    show(dartsbordup);
}

void HouseRest::tabletap() {
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    state.tablenaihunadomita = true;
    show(tableup);
}

void HouseRest::forkspoontap() { show(forkspoonup); }

void HouseRest::heya2hikidasitap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    show(on(state.siyougozoukin) ? heya2hikidasiupyogorenasi : heya2hikidasiup);
}

void HouseRest::heya2hikidasiuetap() {
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    show(heya2hikidasiuenyuryoku);
}

void HouseRest::heya2hikidasisitatap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    show(heya2hikidasisitanyuryokudai);
    show(on(state.siyougozoukin) ? heya2hikidasisitanyuryokuyogorenasi : heya2hikidasisitanyuryoku);
}

void HouseRest::kabotyapanerutap() {
    if (baconFound(state)) return;
    show(kabotyapaneruup);
    state.kabotyabousimita = true;
}

void HouseRest::heya2obaketap() { show(heya2obakenyuryoku); }

void HouseRest::heya2doorgawanimodoru() {
    for (Node* n : {heya2madonyuryoku, bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7,
                    bousiumu8, bousiumu9, heya2madonosoto, akuma1, akuma2, akuma3, dartsbordup})
        hide(n);
}

void HouseRest::tablekaramodoru() { hide(tableup); }

void HouseRest::tableupnimodoru() { hide(forkspoonup); }

void HouseRest::heya2kitchengawanimodoru() {
    for (Node* n : {heya2hikidasiup, heya2hikidasiupyogorenasi, kabotyapaneruup, heya2obakenyuryoku})
        hide(n);
    for (Node* bird : birdPictures()) hide(bird);
}

// Every panel forgets its input when it is left.
void HouseRest::heya2hikidasiupnimodoru() {
    for (Node* n : {heya2hikidasiuenyuryoku, heya2hikidasiueopenitemnasi, heya2hikidasisitanyuryoku,
                    heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitanyuryokudai})
        hide(n);
    for (Node* dart : dartPictures()) hide(dart);
    hide(heya2hikidasisitaopenitemnasi);
    cutleryCode().clear();
}

// ---- The hats: on pumpkins 1, 2, 5, 6 and 9, once the pumpkin panel has been seen ----

void HouseRest::tapHat(int pumpkin) {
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

void HouseRest::bousium1tap() { tapHat(0); }
void HouseRest::bousium2tap() { tapHat(1); }
void HouseRest::bousium3tap() { tapHat(2); }
void HouseRest::bousium4tap() { tapHat(3); }
void HouseRest::bousium5tap() { tapHat(4); }
void HouseRest::bousium6tap() { tapHat(5); }
void HouseRest::bousium7tap() { tapHat(6); }
void HouseRest::bousium8tap() { tapHat(7); }
void HouseRest::bousium9tap() { tapHat(8); }

Sequence HouseRest::heya2kartenhiraku() {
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

void HouseRest::heya2madotap() {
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

void HouseRest::torinikulacker() {
    if (!selected(state.kulackeraikon, state.kulackertoggle) || !toriao->shownInScene()) return;
    holdOverlay(Action);
    play(sounds.haretuon);
    startSequence(started::toritobitatu);
}

// The flight itself is the flying birds' own motion; this puts them back for the next time.
Sequence HouseRest::toritobitatu() {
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
OrderedCode HouseRest::cutleryCode() {
    return {"RLLMR", {&state.naihufork1kaime, &state.naihufork2kaime, &state.naihufork3kaime, &state.naihufork4kaime},
            state.tablenaihunadomita && state.akumamotimonomita};
}

void HouseRest::forkspoonnaihumigitap() { house.codePanelTap(cutleryCode(), 'R', started::heya2hikidasiuehiraku); }
void HouseRest::forkspoonnaihuhidaritap() { house.codePanelTap(cutleryCode(), 'L', started::heya2hikidasiuehiraku); }
void HouseRest::forkspoonnaihumannakatap() { house.codePanelTap(cutleryCode(), 'M', started::heya2hikidasiuehiraku); }

Sequence HouseRest::heya2hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    house.containerOpens(heya2hikidasiuenyuryoku, heya2hikidasiueopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya2hikidasiueopenitemari, heya2hikidasiueopenitemnasi, state.zoukinget);
}

// ---- The dirt, then the darts: skull, coffin, bat, ghost ----

void HouseRest::hikidasiyogoretap() {
    if (!selected(state.zoukinaikon, state.zoukintoggle)) return;
    play(sounds.pendekakuoto);
    holdOverlay(Action);
    use(state.zoukinaikon, state.siyougozoukin);
    startSequence(started::hikidasiyogoreotosu);
}

Sequence HouseRest::hikidasiyogoreotosu() {
    co_await wait(1.5);
    hide(heya2hikidasisitanyuryoku);
    show(heya2hikidasisitanyuryokuyogorenasi);
    hide(heya2hikidasiup);
    show(heya2hikidasiupyogorenasi);
    hide(heya2kitchengawa);
    show(heya2kitchengawayogorenasi);
    releaseOverlay(Action);
}

std::array<Node*, 32> HouseRest::dartPictures() const {
    return {darts1koumori, darts1kuroneko, darts1dokuro, darts1obake, darts1huranken, darts1kanoke, darts1hone, darts1rousoku,
            darts2koumori, darts2kuroneko, darts2dokuro, darts2obake, darts2huranken, darts2kanoke, darts2hone, darts2rousoku,
            darts3koumori, darts3kuroneko, darts3dokuro, darts3obake, darts3huranken, darts3kanoke, darts3hone, darts3rousoku,
            darts4koumori, darts4kuroneko, darts4dokuro, darts4obake, darts4huranken, darts4kanoke, darts4hone, darts4rousoku};
}

void HouseRest::dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto darts = dartPictures();
    house.ringPanelTap(std::span<Node* const>(darts).subspan(static_cast<size_t>(dart) * 8, 8), answer, otherAnswers,
                 on(state.siyougozoukin) && state.dartsbordmita, started::heya2hikidasisitahiraku);
}

void HouseRest::dartse1tap() { dartTap(0, 2, {darts2kanoke, darts3koumori, darts4obake}); }
void HouseRest::dartse2tap() { dartTap(1, 5, {darts1dokuro, darts3koumori, darts4obake}); }
void HouseRest::dartse3tap() { dartTap(2, 0, {darts1dokuro, darts2kanoke, darts4obake}); }
void HouseRest::dartse4tap() { dartTap(3, 3, {darts1dokuro, darts2kanoke, darts3koumori}); }

Sequence HouseRest::heya2hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(heya2hikidasisitanyuryokudai);
    house.containerOpens(heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitaopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya2hikidasisitaopenitemari, heya2hikidasisitaopenitemnasi, state.kulackerget);
}

// ---- The ghost's birds: blue lower right, orange upper left, green upper right ----

std::array<Node*, 12> HouseRest::birdPictures() const {
    return {aohidariue,     aomigiue,     aohidarisita,     aomigisita,     orenjihidariue, orenjimigiue,
            orenjihidarisita, orenjimigisita, midorihidariue, midorimigiue, midorihidarisita, midorimigisita};
}

void HouseRest::birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto birds = birdPictures();
    house.ringPanelTap(std::span<Node* const>(birds).subspan(static_cast<size_t>(bird) * 4, 4), answer, otherAnswers,
                 state.toritobuhoukoumita, started::heya2obakekieru);
}

void HouseRest::toriugoki1tap() { birdTap(0, 3, {orenjihidariue, midorimigiue}); }
void HouseRest::toriugoki2tap() { birdTap(1, 0, {aomigisita, midorimigiue}); }
void HouseRest::toriugoki3tap() { birdTap(2, 1, {aomigisita, orenjihidariue}); }

// The ghost leaves; its going away is its picture's own motion.
Sequence HouseRest::heya2obakekieru() {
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

}  // namespace gloamvale
