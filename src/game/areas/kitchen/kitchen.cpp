// The kitchen: the owl's eyes open the fridge's upper door (the egg), the eye shapes behind the
// pumpkin panel open the lower door (the bacon); holding both as one, the lock under the stove
// gives the pan; fried on the stove, bacon and egg feeds the back door's ghost, who leaves the ladder.
#include "game/areas/kitchen/kitchen.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/progress_table.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Kitchen::bind(gv::Binder& binder) {
    GV_NODE(kitchendoorgawa); GV_NODE(kitchendoorgawaobakenasi); GV_NODE(kitchensinkgawa);
    GV_NODE(kitchensinkgawaflypanari); GV_NODE(hukurouup); GV_NODE(hukurouupue); GV_NODE(hukurouupsita);
    GV_NODE(hukurouuphidari); GV_NODE(hukurouupmigi); GV_NODE(kabotyapaneruuraup); GV_NODE(reizoukoup);
    GV_NODE(kitchendoorup); GV_NODE(kitchendoorupnaihumoti); GV_NODE(kitchendoorupusiromuki);
    GV_NODE(kitchendoorupyayaue); GV_NODE(kitchendoorupkutiyogore); GV_NODE(konroup); GV_NODE(reizoukouenyuryoku);
    GV_NODE(reizoukositanyuryoku); GV_NODE(konrositatonyuryoku); GV_NODE(reizoukoueopenitemari);
    GV_NODE(reizoukoueopenitemnasi); GV_NODE(reizoukositaopenitemari); GV_NODE(reizoukositaopenitemnasi);
    GV_NODE(kitchendooropenitemari); GV_NODE(kitchendooropenitemnasi); GV_NODE(konrositatoopenitemari);
    GV_NODE(konrositatoopenitemnasi); GV_NODE(awasesuuji10); GV_NODE(awasesuuji11); GV_NODE(awasesuuji12);
    GV_NODE(awasesuuji13); GV_NODE(awasesuuji14); GV_NODE(awasesuuji15); GV_NODE(awasesuuji16); GV_NODE(awasesuuji17);
    GV_NODE(awasesuuji18); GV_NODE(awasesuuji19); GV_NODE(awasesuuji20); GV_NODE(awasesuuji21); GV_NODE(awasesuuji22);
    GV_NODE(awasesuuji23); GV_NODE(awasesuuji24); GV_NODE(awasesuuji25); GV_NODE(awasesuuji26); GV_NODE(awasesuuji27);
    GV_NODE(awasesuuji28); GV_NODE(awasesuuji29); GV_NODE(awasesuuji30); GV_NODE(awasesuuji31); GV_NODE(awasesuuji32);
    GV_NODE(awasesuuji33); GV_NODE(awasesuuji34); GV_NODE(awasesuuji35); GV_NODE(awasesuuji36); GV_NODE(awasesuuji37);
    GV_NODE(awasesuuji38); GV_NODE(awasesuuji39); GV_NODE(awasesuuji40); GV_NODE(awasesuuji41); GV_NODE(awasesuuji42);
    GV_NODE(awasesuuji43); GV_NODE(awasesuuji44); GV_NODE(awasesuuji45); GV_NODE(awasesuuji46); GV_NODE(awasesuuji47);
    GV_NODE(awasesuuji48); GV_NODE(awasesuuji49); GV_NODE(reizoukouemojikakudai); GV_NODE(reizoukositamojikakudai);
    GV_NODE(konroniflypan); GV_NODE(konroniflypanbekonegg); GV_NODE(heya2kitchengawa);
    GV_NODE(heya2kitchengawayogorenasi); GV_NODE(heya2kitchengawadoorobakenasi); GV_NODE(kitchenheya2gawa);
    GV_HANDLER(hukuroutap); GV_HANDLER(hukurouuptap); GV_SEQUENCE(huuroumeugoku); GV_HANDLER(kabotyapaneruuratap);
    GV_HANDLER(kitchenheya2gawamodoru); GV_HANDLER(reizoukotap); GV_HANDLER(reizoukouetap);
    GV_HANDLER(reizoukositatap); GV_HANDLER(hukuroumeuetap); GV_HANDLER(hukuroumesitatap);
    GV_HANDLER(hukuroumehidaritap); GV_HANDLER(hukuroumemigitap); GV_SEQUENCE(reizoukouehiraku);
    GV_HANDLER(reizoukouemojitap); GV_HANDLER(reizoukouenimodoru); GV_HANDLER(menokatati1tap);
    GV_HANDLER(menokatati2tap); GV_HANDLER(menokatati3tap); GV_SEQUENCE(reizoukositahiraku);
    GV_HANDLER(reizoukositamojitap); GV_HANDLER(reizoukositanimodoru); GV_HANDLER(reizoukoupnimodoru);
    GV_HANDLER(kitchendoortap); GV_HANDLER(kitchendoorobaketap); GV_SEQUENCE(kitchendoorhiraku);
    GV_HANDLER(kitchendoorgawahemodoru); GV_HANDLER(konrositatodanatap); GV_HANDLER(awasesuuji1tap);
    GV_HANDLER(awasesuuji2tap); GV_HANDLER(awasesuuji3tap); GV_HANDLER(awasesuuji4tap);
    GV_SEQUENCE(konrositatodanahiraku); GV_HANDLER(konrotap); GV_HANDLER(konrouptap); GV_HANDLER(flypantap);
    GV_SEQUENCE(bekoneggtukuru); GV_HANDLER(kitchensinkugawanimodoru); GV_HANDLER(kitchendoorgawahe);
    GV_HANDLER(kitchensinkgawahe); GV_HANDLER(kitchenheya2gawahe);
}

using progress::baconFound;
using progress::eggFound;

// ---- Close-ups and their way back ----

void Kitchen::hukuroutap() {
    if (eggFound(state)) return;
    show(hukurouup);
}

void Kitchen::kabotyapaneruuratap() {
    if (baconFound(state)) return;
    show(kabotyapaneruuraup);
    state.kabotyapaneruuramita = true;
}

void Kitchen::reizoukotap() {
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(reizoukoup);
}

// The doors test only the egg (or bacon) and the two joined, not the cooked dish.
void Kitchen::reizoukouetap() {
    if (!on(state.tamagoaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukouenyuryoku);
        return;
    }
    play(sounds.reizoukoakeruoto);
    show(reizoukoueopenitemnasi);
}

void Kitchen::reizoukositatap() {
    if (!on(state.bekonaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukositanyuryoku);
        return;
    }
    play(sounds.reizoukoakeruoto);
    show(reizoukositaopenitemnasi);
}

void Kitchen::reizoukouemojitap() { show(reizoukouemojikakudai); }
void Kitchen::reizoukositamojitap() { show(reizoukositamojikakudai); }

void Kitchen::kitchendoortap() {
    if (found(state.hasigoaikon, state.siyougohasigo)) return;
    show(kitchendoorup);
}

void Kitchen::konrositatodanatap() {
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(konrositatonyuryoku);
}

void Kitchen::konrotap() {
    if (found(state.bekoneggaikon, state.siyougobekonegg)) return;
    show(on(state.siyougoflypan) ? konroniflypan : konroup);
}

void Kitchen::kitchenheya2gawamodoru() {
    hide(hukurouup);
    hide(kabotyapaneruuraup);
}

void Kitchen::kitchendoorgawahemodoru() {
    hide(reizoukoup);
    hide(kitchendoorup);
    hide(kitchendooropenitemnasi);
}

void Kitchen::reizoukoupnimodoru() {
    for (Node* n : {reizoukouenyuryoku, reizoukoueopenitemnasi, reizoukositanyuryoku, reizoukositaopenitemnasi}) hide(n);
    state.hukuroume1kaime = state.hukuroume2kaime = state.hukuroume3kaime = state.hukuroume4kaime = false;
    state.menokatati1kaime = state.menokatati2kaime = state.menokatati3kaime = state.menokatati4kaime = false;
}

void Kitchen::reizoukouenimodoru() { hide(reizoukouemojikakudai); }
void Kitchen::reizoukositanimodoru() { hide(reizoukositamojikakudai); }

void Kitchen::kitchensinkugawanimodoru() {
    hide(konrositatonyuryoku);
    for (Node* digit : lockDigits()) hide(digit);
    for (Node* n : {konrositatoopenitemnasi, konroup, konroniflypan}) hide(n);
}

// ---- The owl's eyes ----

void Kitchen::hukurouuptap() {
    holdOverlay(Action);
    startSequence(started::huuroumeugoku);
}

Sequence Kitchen::huuroumeugoku() {
    co_await wait(0.5);
    play(sounds.hukurounakigoe);
    co_await wait(1.0);
    Node* const looks[] = {hukurouup, hukurouupmigi, hukurouupue, hukurouupmigi, hukurouupsita, hukurouuphidari, hukurouup};
    for (size_t i = 1; i < std::size(looks); ++i) {
        hide(looks[i - 1]);
        show(looks[i]);
        if (i + 1 < std::size(looks)) co_await wait(1.0);
    }
    state.hukuroumemita = true;
    releaseOverlay(Action);
}

// Where the eyes look: Right, Up, Down, Left; once the owl has been watched.
OrderedCode Kitchen::owlCode() {
    return {"RURDL", {&state.hukuroume1kaime, &state.hukuroume2kaime, &state.hukuroume3kaime, &state.hukuroume4kaime}, state.hukuroumemita};
}

void Kitchen::hukuroumemigitap() { codePanelTap(house, owlCode(), 'R', started::reizoukouehiraku); }
void Kitchen::hukuroumeuetap() { codePanelTap(house, owlCode(), 'U', started::reizoukouehiraku); }
void Kitchen::hukuroumesitatap() { codePanelTap(house, owlCode(), 'D', started::reizoukouehiraku); }
void Kitchen::hukuroumehidaritap() { codePanelTap(house, owlCode(), 'L', started::reizoukouehiraku); }

// ---- The eye shapes ----

// The shapes by their numbers, once the back of the pumpkin panel has been seen.
OrderedCode Kitchen::eyeShapeCode() {
    return {"13232", {&state.menokatati1kaime, &state.menokatati2kaime, &state.menokatati3kaime, &state.menokatati4kaime},
            state.kabotyapaneruuramita};
}

void Kitchen::menokatati1tap() { codePanelTap(house, eyeShapeCode(), '1', started::reizoukositahiraku); }
void Kitchen::menokatati2tap() { codePanelTap(house, eyeShapeCode(), '2', started::reizoukositahiraku); }
void Kitchen::menokatati3tap() { codePanelTap(house, eyeShapeCode(), '3', started::reizoukositahiraku); }

// The fridge's doors open like every container: the item, then its pop-up.
void Kitchen::fridgeDoorOpens(Node* panel, Node* openWithItem) {
    play(sounds.reizoukoakeruoto);
    hide(panel);
    show(openWithItem);
}

Sequence Kitchen::reizoukouehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukouenyuryoku, reizoukoueopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, reizoukoueopenitemari, reizoukoueopenitemnasi, state.tamagoget);
}

Sequence Kitchen::reizoukositahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukositanyuryoku, reizoukositaopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, reizoukositaopenitemari, reizoukositaopenitemnasi, state.bekonget);
}

// ---- The lock under the stove: 2, 9, 6, 8, while holding the egg and bacon as one ----

std::array<Node*, 40> Kitchen::lockDigits() const {
    return {awasesuuji10, awasesuuji11, awasesuuji12, awasesuuji13, awasesuuji14, awasesuuji15, awasesuuji16, awasesuuji17,
            awasesuuji18, awasesuuji19, awasesuuji20, awasesuuji21, awasesuuji22, awasesuuji23, awasesuuji24, awasesuuji25,
            awasesuuji26, awasesuuji27, awasesuuji28, awasesuuji29, awasesuuji30, awasesuuji31, awasesuuji32, awasesuuji33,
            awasesuuji34, awasesuuji35, awasesuuji36, awasesuuji37, awasesuuji38, awasesuuji39, awasesuuji40, awasesuuji41,
            awasesuuji42, awasesuuji43, awasesuuji44, awasesuuji45, awasesuuji46, awasesuuji47, awasesuuji48, awasesuuji49};
}

void Kitchen::lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = lockDigits();
    ringPanelTap(house, std::span<Node* const>(digits).subspan(static_cast<size_t>(wheel) * 10, 10), answer, otherAnswers,
                 on(state.tamagotobekonaikon), started::konrositatodanahiraku);
}

void Kitchen::awasesuuji1tap() { lockWheelTap(0, 2, {awasesuuji29, awasesuuji36, awasesuuji48}); }
void Kitchen::awasesuuji2tap() { lockWheelTap(1, 9, {awasesuuji12, awasesuuji36, awasesuuji48}); }
void Kitchen::awasesuuji3tap() { lockWheelTap(2, 6, {awasesuuji12, awasesuuji29, awasesuuji48}); }
void Kitchen::awasesuuji4tap() { lockWheelTap(3, 8, {awasesuuji12, awasesuuji29, awasesuuji36}); }

Sequence Kitchen::konrositatodanahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    play(sounds.todanaakeruoto);
    hide(konrositatonyuryoku);
    show(konrositatoopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, konrositatoopenitemari, konrositatoopenitemnasi, state.flypanget);
}

// ---- The stove ----

void Kitchen::konrouptap() {
    if (!selected(state.flypanaikon, state.flypantoggle)) return;
    play(sounds.tiisaioto);
    use(state.flypanaikon, state.siyougoflypan);
    hide(kitchensinkgawa);
    show(kitchensinkgawaflypanari);
    hide(konroup);
    show(konroniflypan);
}

void Kitchen::flypantap() {
    if (!selected(state.tamagotobekonaikon, state.tamagotobekontoggle)) return;
    play(sounds.tamagoyakuoto);
    holdOverlay(Action);
    hide(konroniflypan);
    show(konroniflypanbekonegg);
    startSequence(started::bekoneggtukuru);
}

Sequence Kitchen::bekoneggtukuru() {
    co_await wait(4.0);
    hide(konroniflypanbekonegg);
    show(konroniflypan);
    play(sounds.itemgetnado);
    show(state.bekoneggget);
}

// ---- The back door's ghost: fed, it eats, and leaves the ladder ----

void Kitchen::kitchendoorobaketap() {
    if (!on(state.bekoneggaikon)) return;  // held is enough: it need not be selected
    holdOverlay(Action);
    use(state.bekoneggaikon, state.siyougobekonegg);
    startSequence(started::kitchendoorhiraku);
}

Sequence Kitchen::kitchendoorhiraku() {
    co_await wait(0.5);
    play(sounds.kinzokuon);
    hide(kitchendoorup);
    show(kitchendoorupnaihumoti);
    co_await wait(0.5);
    hide(kitchendoorupnaihumoti);
    show(kitchendoorupusiromuki);
    co_await wait(0.5);
    // It eats: the knife goes up five times, a tenth of a second each way.
    for (int raise = 0; raise < 5; ++raise) {
        play(sounds.kinzokuon);
        hide(kitchendoorupusiromuki);
        show(kitchendoorupyayaue);
        co_await wait(0.1);
        hide(kitchendoorupyayaue);
        show(kitchendoorupusiromuki);
        co_await wait(raise < 4 ? 0.1 : 0.5);
    }
    hide(kitchendoorupusiromuki);
    show(kitchendoorupkutiyogore);
    co_await wait(1.3);
    play(sounds.dooropen);
    hide(kitchendoorgawa);
    show(kitchendoorgawaobakenasi);
    hide(kitchendoorupkutiyogore);
    show(kitchendooropenitemari);
    co_await wait(1.5);
    itemTakenOut(house, kitchendooropenitemari, kitchendooropenitemnasi, state.hasigoget);
}

// ---- Moves into and within its views ----

// Serves the way in from room 2 and the turn inside the kitchen; the ghost bars it until the cracker.
void Kitchen::kitchendoorgawahe() {
    if (!on(state.siyougokulacker)) return;
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, kitchensinkgawa,
             kitchensinkgawaflypanari, kitchenheya2gawa});
    showFirst({{on(state.siyougobekonegg), kitchendoorgawaobakenasi}}, kitchendoorgawa);
}

void Kitchen::kitchensinkgawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchenheya2gawa});
    house.views.showKitchenSinkSide();
}

void Kitchen::kitchenheya2gawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari});
    show(kitchenheya2gawa);
}

}  // namespace gloamvale
