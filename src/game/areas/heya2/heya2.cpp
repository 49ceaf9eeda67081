// Room 2's handlers and sequences: the pumpkins' hats and the curtain, the window's devils and
// birds, the table's cutlery, the chest's two drawers with their panels, the ghost by the kitchen
// door and its birds.
#include "game/areas/heya2/heya2.h"

#include <string>

#include "game/house/containers.h"
#include "game/house/curtains.h"
#include "game/house/motion_steps.h"
#include "game/house/progress_table.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// Turns taps in room 2 into close-ups, puzzle input and timed sequences. A handler first reads the
// progress flags in state, then shows a picture or passes the tap on to the hats, the cutlery code
// or a ring panel. A solved puzzle starts its sequence through a started:: constant, and the flags
// set along the way unlock the next puzzle. The hats' input is simply which hat nodes are shown,
// while the cutlery's is kept in state. bind() has to fill the node members before a tap arrives,
// as the arrays behind both ring panels start out null.
Room2::Room2(House& home, EntranceHall& hall, Kitchen& kitchen)
    : HouseUnit(home),
      hall_(hall),
      kitchen_(kitchen),
      dartDials_(darts_, heya2::kDartsAnswer, started::heya2hikidasisitahiraku),
      birdDials_(birds_, heya2::kBirdsAnswer, started::heya2obakekieru) {}

void Room2::bind(gv::Binder& binder) {
    HEYA2_VIEWS(GV_BIND_NODE)
    HEYA2_CLOSE_UPS(GV_BIND_NODE)
    HEYA2_DRAWERS(GV_BIND_NODE)
    HEYA2_MOVING(GV_BIND_NODE)
    bindNumberedRun(binder, hats_, "bousiumu");
    // Scene names count the darts from 1 and the array from 0, so darts_[1][5] is darts2kanoke.
    // The columns follow kDartPictures, from which kDartsAnswer also takes its places, so the two
    // stay in step if the pictures are reordered.
    for (size_t dart = 0; dart < darts_.size(); ++dart)
        bindNodeRun(binder, darts_[dart], "darts" + std::to_string(dart + 1), heya2::kDartPictures);
    for (size_t bird = 0; bird < birds_.size(); ++bird) bindNodeRun(binder, birds_[bird], heya2::kBirds[bird], heya2::kBirdCorners);
    HEYA2_HANDLERS(GV_BIND_HANDLER)
    HEYA2_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

using progress::baconFound;

// ---- Close-ups and their way back ----

void Room2::heya2madopanerutap() {
    if (state.heya2kartenaketa) return;
    show(heya2madonyuryoku);
}

void Room2::dartsbordtap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    // The four dart taps pass this flag, together with the used rag, as their condition, so the
    // darts cannot be solved by luck before the board was looked at.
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
    // Two nodes make up this panel, this one and either the stained or the wiped one. The way back
    // therefore has three nodes to hide.
    show(heya2hikidasisitanyuryokudai);
    show(on(state.siyougozoukin) ? heya2hikidasisitanyuryokuyogorenasi : heya2hikidasisitanyuryoku);
}

void Room2::kabotyapanerutap() {
    if (baconFound(state)) return;
    show(kabotyapaneruup);
    state.kabotyabousimita = true;
}

void Room2::heya2obaketap() { show(heya2obakenyuryoku); }

// Every panel forgets its input when it is left.
void Room2::heya2doorgawanimodoru() {
    hide(heya2madonyuryoku);
    // A hidden hat counts as off, so the next try starts bare and takes at least five taps.
    for (Node* hat : hats_) hide(hat);
    hideAll({heya2madonosoto, akuma1, akuma2, akuma3, dartsbordup});
}

void Room2::tablekaramodoru() { hide(tableup); }

void Room2::tableupnimodoru() { hide(forkspoonup); }

void Room2::heya2kitchengawanimodoru() {
    hideAll({heya2hikidasiup, heya2hikidasiupyogorenasi, kabotyapaneruup, heya2obakenyuryoku});
    birdDials_.hideAll();
}

void Room2::heya2hikidasiupnimodoru() {
    hideAll({heya2hikidasiuenyuryoku, heya2hikidasiueopenitemnasi, heya2hikidasisitanyuryoku, heya2hikidasisitanyuryokuyogorenasi,
             heya2hikidasisitanyuryokudai});
    dartDials_.hideAll();
    hide(heya2hikidasisitaopenitemnasi);
    // Drops a half-entered order. The code object is a temporary, but it points at the flags in
    // state, so clearing it reaches the real progress.
    cutleryCode().clear();
}

// ---- The hats, once the pumpkins' panel has been seen ----

void Room2::tapHat(size_t pumpkin) {
    play(sounds.selecton);
    Node* hat = hats_[pumpkin];
    hat->setActive(!hat->shownInScene());
    // A tap that left its own hat wrong cannot complete the pattern. A hat put on pumpkin 3
    // compares true with false and returns here; one put on pumpkin 9 goes on to the scan of all
    // nine.
    if (hat->shownInScene() != heya2::kHatsOn[pumpkin]) return;
    for (size_t other = 0; other < hats_.size(); ++other)
        if (hats_[other]->shownInScene() != heya2::kHatsOn[other]) return;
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
    return curtainOpens(house, heya2madonyuryoku, state.heya2kartenaketa, {{heya2doorgawa, heya2doorgawakartenopen}});
}

// ---- The window: the devils, and the birds ----

void Room2::heya2madotap() {
    if (!state.heya2kartenaketa) return;
    state.akumamotimonomita = true;
    if (!found(state.zoukinaikon, state.siyougozoukin)) {
        for (Node* n : {heya2madonosoto, akuma1, akuma2, akuma3}) show(n);
    } else {
        // The devils' flag is set by now, but no picture comes up. With the rag found and the
        // cracker not yet used, the window still opens, without devils but with its birds.
        if (on(state.siyougokulacker)) return;  // the ghost has gone, and the birds with it
        show(heya2madonosoto);
    }
    show(toriao);
    show(toriorenji);
}

void Room2::torinikulacker() {
    // The blue bird must be on show too. toritobitatu() hides it, so a second bang needs another
    // tap on the window first. The cracker is not used up here but in heya2obakekieru(), which
    // lets the player watch the flight again.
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
    // Back to the places recordMovingPictures() stored; the next flight would otherwise begin
    // where this one ended.
    place(toriaotobu, state.toriaox, state.toriaoy);
    place(toriorenjitobu, state.toriorenjix, state.toriorenjiy);
    place(torimidoritobu, state.torimidorix, state.torimidoriy);
    releaseOverlay(Action);
}

// ---- The upper drawer: the cutlery, once the devils and the table are seen ----

OrderedCode Room2::cutleryCode() {
    // Five taps share four progress flags, so the closing R has none of its own. The object is
    // built anew for each tap and picks up the two clue flags as they are at that moment.
    return {heya2::kCutleryOrder,
            {&state.naihufork1kaime, &state.naihufork2kaime, &state.naihufork3kaime, &state.naihufork4kaime},
            state.tablenaihunadomita && state.akumamotimonomita};
}

void Room2::forkspoonnaihumigitap() { codePanelTap(house, cutleryCode(), 'R', started::heya2hikidasiuehiraku); }
void Room2::forkspoonnaihuhidaritap() { codePanelTap(house, cutleryCode(), 'L', started::heya2hikidasiuehiraku); }
void Room2::forkspoonnaihumannakatap() { codePanelTap(house, cutleryCode(), 'M', started::heya2hikidasiuehiraku); }

Sequence Room2::heya2hikidasiuehiraku() {
    return containerOpensInSteps(house,
                                 {heya2hikidasiuenyuryoku, heya2hikidasiueopenitemari, heya2hikidasiueopenitemnasi, state.zoukinget});
}

// ---- The lower drawer: the dirt, then the darts ----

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
    // The drawer's panel, the chest and the room view are all swapped, so that the stain does not
    // come back as the player steps out of each.
    hide(heya2kitchengawa);
    show(heya2kitchengawayogorenasi);
    releaseOverlay(Action);
}

void Room2::dartse1tap() { dartDials_.tap(house, 0, on(state.siyougozoukin) && state.dartsbordmita); }
void Room2::dartse2tap() { dartDials_.tap(house, 1, on(state.siyougozoukin) && state.dartsbordmita); }
void Room2::dartse3tap() { dartDials_.tap(house, 2, on(state.siyougozoukin) && state.dartsbordmita); }
void Room2::dartse4tap() { dartDials_.tap(house, 3, on(state.siyougozoukin) && state.dartsbordmita); }

Sequence Room2::heya2hikidasisitahiraku() {
    // The last node is the extra one heya2hikidasisitatap() shows with the panel; the upper drawer
    // has no such node.
    return containerOpensInSteps(house, {heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitaopenitemari, heya2hikidasisitaopenitemnasi,
                                         state.kulackerget, heya2hikidasisitanyuryokudai});
}

// ---- The ghost's birds, once their flight has been seen ----

void Room2::toriugoki1tap() { birdDials_.tap(house, 0, state.toritobuhoukoumita); }
// Bird 1 is the orange one, and its answer is corner 0, hidariue.
void Room2::toriugoki2tap() { birdDials_.tap(house, 1, state.toritobuhoukoumita); }
void Room2::toriugoki3tap() { birdDials_.tap(house, 2, state.toritobuhoukoumita); }

// The ghost leaves; its going away is its picture's own motion.
Sequence Room2::heya2obakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    // From here on heya2madotap() shows no birds and enterKitchenSide() no longer brings the ghost
    // up.
    use(state.kulackeraikon, state.siyougokulacker);
    co_await wait(1.3);
    hide(heya2obakenyuryoku);
    hide(heya2obake);
    show(heya2obakeidou);
    co_await wait(1.5);
    releaseOverlay(Action);
}

}  // namespace gloamvale
