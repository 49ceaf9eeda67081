// Room 2: the pumpkins' hats open the curtain; the devils and the cutlery give the order of the
// upper drawer (the rag); the rag wipes the lower drawer, whose darts open it (the cracker); the
// cracker scares the birds, and their flight is the answer that sends the ghost away.
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

using progress::baconFound;

// ---- Close-ups and their way back ----

void G::heya2madopanerutap() {
    if (heya2kartenaketa) return;
    show(heya2madonyuryoku);
}

void G::dartsbordtap() {
    if (found(kulackeraikon, siyougokulacker)) return;
    dartsbordmita = true;
    show(dartsbordup);
}

void G::tabletap() {
    if (found(zoukinaikon, siyougozoukin)) return;
    tablenaihunadomita = true;
    show(tableup);
}

void G::forkspoontap() { show(forkspoonup); }

void G::heya2hikidasitap() {
    if (found(kulackeraikon, siyougokulacker)) return;
    show(on(siyougozoukin) ? heya2hikidasiupyogorenasi : heya2hikidasiup);
}

void G::heya2hikidasiuetap() {
    if (found(zoukinaikon, siyougozoukin)) return;
    show(heya2hikidasiuenyuryoku);
}

void G::heya2hikidasisitatap() {
    if (found(kulackeraikon, siyougokulacker)) return;
    show(heya2hikidasisitanyuryokudai);
    show(on(siyougozoukin) ? heya2hikidasisitanyuryokuyogorenasi : heya2hikidasisitanyuryoku);
}

void G::kabotyapanerutap() {
    if (baconFound(*this)) return;
    show(kabotyapaneruup);
    kabotyabousimita = true;
}

void G::heya2obaketap() { show(heya2obakenyuryoku); }

void G::heya2doorgawanimodoru() {
    for (Node* n : {heya2madonyuryoku, bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7,
                    bousiumu8, bousiumu9, heya2madonosoto, akuma1, akuma2, akuma3, dartsbordup})
        hide(n);
}

void G::tablekaramodoru() { hide(tableup); }

void G::tableupnimodoru() { hide(forkspoonup); }

void G::heya2kitchengawanimodoru() {
    for (Node* n : {heya2hikidasiup, heya2hikidasiupyogorenasi, kabotyapaneruup, heya2obakenyuryoku})
        hide(n);
    for (Node* bird : birdPictures()) hide(bird);
}

// Every panel forgets its input when it is left.
void G::heya2hikidasiupnimodoru() {
    for (Node* n : {heya2hikidasiuenyuryoku, heya2hikidasiueopenitemnasi, heya2hikidasisitanyuryoku,
                    heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitanyuryokudai})
        hide(n);
    for (Node* dart : dartPictures()) hide(dart);
    hide(heya2hikidasisitaopenitemnasi);
    cutleryCode().clear();
}

// ---- The hats: on pumpkins 1, 2, 5, 6 and 9, once the pumpkin panel has been seen ----

void G::tapHat(int pumpkin) {
    Node* const hats[9] = {bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7, bousiumu8, bousiumu9};
    constexpr bool kHatOn[9] = {true, true, false, false, true, true, false, false, true};
    audioSource->playOneShot(selecton);
    Node* hat = hats[pumpkin];
    hat->setActive(!hat->shownInScene());
    if (hat->shownInScene() != kHatOn[pumpkin]) return;
    for (int other = 0; other < 9; ++other)
        if (hats[other]->shownInScene() != kHatOn[other]) return;
    if (!kabotyabousimita) return;
    holdOverlay(Action);
    startSequence(started::heya2kartenhiraku);
}

void G::bousium1tap() { tapHat(0); }
void G::bousium2tap() { tapHat(1); }
void G::bousium3tap() { tapHat(2); }
void G::bousium4tap() { tapHat(3); }
void G::bousium5tap() { tapHat(4); }
void G::bousium6tap() { tapHat(5); }
void G::bousium7tap() { tapHat(6); }
void G::bousium8tap() { tapHat(7); }
void G::bousium9tap() { tapHat(8); }

Sequence G::heya2kartenhiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    hide(heya2madonyuryoku);
    co_await wait(0.8);
    audioSource->playOneShot(kartenakeruoto);
    hide(heya2doorgawa);
    show(heya2doorgawakartenopen);
    heya2kartenaketa = true;
    releaseOverlay(Action);
}

// ---- The window: the devils, and the birds ----

void G::heya2madotap() {
    if (!heya2kartenaketa) return;
    akumamotimonomita = true;
    if (!found(zoukinaikon, siyougozoukin)) {
        for (Node* n : {heya2madonosoto, akuma1, akuma2, akuma3}) show(n);
    } else {
        if (on(siyougokulacker)) return;  // the ghost has gone, and the birds with it
        show(heya2madonosoto);
    }
    show(toriao);
    show(toriorenji);
}

void G::torinikulacker() {
    if (!selected(kulackeraikon, kulackertoggle) || !toriao->shownInScene()) return;
    holdOverlay(Action);
    audioSource->playOneShot(haretuon);
    startSequence(started::toritobitatu);
}

// The flight itself is the flying birds' own motion; this puts them back for the next time.
Sequence G::toritobitatu() {
    co_await wait(0.5);
    audioSource->playOneShot(bikkurioto);
    show(bikkuri1);
    show(bikkuri2);
    co_await wait(0.5);
    audioSource->playOneShot(torihabatakioto);
    for (Node* n : {toriao, toriorenji, bikkuri1, bikkuri2}) hide(n);
    for (Node* n : {toriaotobu, toriorenjitobu, torimidoritobu}) show(n);
    co_await wait(1.5);
    toritobuhoukoumita = true;
    toriaotobu->setPosition({toriaox, toriaoy});
    toriorenjitobu->setPosition({toriorenjix, toriorenjiy});
    torimidoritobu->setPosition({torimidorix, torimidoriy});
    releaseOverlay(Action);
}

// ---- The upper drawer: the cutlery, once the devils and the table are seen ----

// Right, Left, Middle.
OrderedCode G::cutleryCode() {
    return {"RLLMR", {&naihufork1kaime, &naihufork2kaime, &naihufork3kaime, &naihufork4kaime},
            tablenaihunadomita && akumamotimonomita};
}

void G::forkspoonnaihumigitap() { codePanelTap(cutleryCode(), 'R', started::heya2hikidasiuehiraku); }
void G::forkspoonnaihuhidaritap() { codePanelTap(cutleryCode(), 'L', started::heya2hikidasiuehiraku); }
void G::forkspoonnaihumannakatap() { codePanelTap(cutleryCode(), 'M', started::heya2hikidasiuehiraku); }

Sequence G::heya2hikidasiuehiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    containerOpens(heya2hikidasiuenyuryoku, heya2hikidasiueopenitemari);
    co_await wait(1.5);
    itemTakenOut(heya2hikidasiueopenitemari, heya2hikidasiueopenitemnasi, zoukinget);
}

// ---- The dirt, then the darts: skull, coffin, bat, ghost ----

void G::hikidasiyogoretap() {
    if (!selected(zoukinaikon, zoukintoggle)) return;
    audioSource->playOneShot(pendekakuoto);
    holdOverlay(Action);
    use(zoukinaikon, siyougozoukin);
    startSequence(started::hikidasiyogoreotosu);
}

Sequence G::hikidasiyogoreotosu() {
    co_await wait(1.5);
    hide(heya2hikidasisitanyuryoku);
    show(heya2hikidasisitanyuryokuyogorenasi);
    hide(heya2hikidasiup);
    show(heya2hikidasiupyogorenasi);
    hide(heya2kitchengawa);
    show(heya2kitchengawayogorenasi);
    releaseOverlay(Action);
}

std::array<Node*, 32> G::dartPictures() const {
    return {darts1koumori, darts1kuroneko, darts1dokuro, darts1obake, darts1huranken, darts1kanoke, darts1hone, darts1rousoku,
            darts2koumori, darts2kuroneko, darts2dokuro, darts2obake, darts2huranken, darts2kanoke, darts2hone, darts2rousoku,
            darts3koumori, darts3kuroneko, darts3dokuro, darts3obake, darts3huranken, darts3kanoke, darts3hone, darts3rousoku,
            darts4koumori, darts4kuroneko, darts4dokuro, darts4obake, darts4huranken, darts4kanoke, darts4hone, darts4rousoku};
}

void G::dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto darts = dartPictures();
    ringPanelTap(std::span<Node* const>(darts).subspan(static_cast<size_t>(dart) * 8, 8), answer, otherAnswers,
                 on(siyougozoukin) && dartsbordmita, started::heya2hikidasisitahiraku);
}

void G::dartse1tap() { dartTap(0, 2, {darts2kanoke, darts3koumori, darts4obake}); }
void G::dartse2tap() { dartTap(1, 5, {darts1dokuro, darts3koumori, darts4obake}); }
void G::dartse3tap() { dartTap(2, 0, {darts1dokuro, darts2kanoke, darts4obake}); }
void G::dartse4tap() { dartTap(3, 3, {darts1dokuro, darts2kanoke, darts3koumori}); }

Sequence G::heya2hikidasisitahiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    hide(heya2hikidasisitanyuryokudai);
    containerOpens(heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitaopenitemari);
    co_await wait(1.5);
    itemTakenOut(heya2hikidasisitaopenitemari, heya2hikidasisitaopenitemnasi, kulackerget);
}

// ---- The ghost's birds: blue lower right, orange upper left, green upper right ----

std::array<Node*, 12> G::birdPictures() const {
    return {aohidariue,     aomigiue,     aohidarisita,     aomigisita,     orenjihidariue, orenjimigiue,
            orenjihidarisita, orenjimigisita, midorihidariue, midorimigiue, midorihidarisita, midorimigisita};
}

void G::birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto birds = birdPictures();
    ringPanelTap(std::span<Node* const>(birds).subspan(static_cast<size_t>(bird) * 4, 4), answer, otherAnswers,
                 toritobuhoukoumita, started::heya2obakekieru);
}

void G::toriugoki1tap() { birdTap(0, 3, {orenjihidariue, midorimigiue}); }
void G::toriugoki2tap() { birdTap(1, 0, {aomigisita, midorimigiue}); }
void G::toriugoki3tap() { birdTap(2, 1, {aomigisita, orenjihidariue}); }

// The ghost leaves; its going away is its picture's own motion.
Sequence G::heya2obakekieru() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    use(kulackeraikon, siyougokulacker);
    co_await wait(1.3);
    hide(heya2obakenyuryoku);
    hide(heya2obake);
    show(heya2obakeidou);
    co_await wait(1.5);
    releaseOverlay(Action);
}

}  // namespace gloamvale
