// The kitchen: the owl's eyes open the fridge's upper door (the egg), the eye shapes behind the
// pumpkin panel open the lower door (the bacon); holding both as one, the lock under the stove
// gives the pan; fried on the stove, bacon and egg feeds the back door's ghost, who leaves the ladder.
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using progress::baconFound;
using progress::eggFound;

// ---- Close-ups and their way back ----

void HouseRest::hukuroutap() {
    if (eggFound(state)) return;
    show(hukurouup);
}

void HouseRest::kabotyapaneruuratap() {
    if (baconFound(state)) return;
    show(kabotyapaneruuraup);
    state.kabotyapaneruuramita = true;
}

void HouseRest::reizoukotap() {
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(reizoukoup);
}

// The doors test only the egg (or bacon) and the two joined, not the cooked dish.
void HouseRest::reizoukouetap() {
    if (!on(state.tamagoaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukouenyuryoku);
        return;
    }
    play(sounds.reizoukoakeruoto);
    show(reizoukoueopenitemnasi);
}

void HouseRest::reizoukositatap() {
    if (!on(state.bekonaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukositanyuryoku);
        return;
    }
    play(sounds.reizoukoakeruoto);
    show(reizoukositaopenitemnasi);
}

void HouseRest::reizoukouemojitap() { show(reizoukouemojikakudai); }
void HouseRest::reizoukositamojitap() { show(reizoukositamojikakudai); }

void HouseRest::kitchendoortap() {
    if (found(state.hasigoaikon, state.siyougohasigo)) return;
    show(kitchendoorup);
}

void HouseRest::konrositatodanatap() {
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(konrositatonyuryoku);
}

void HouseRest::konrotap() {
    if (found(state.bekoneggaikon, state.siyougobekonegg)) return;
    show(on(state.siyougoflypan) ? konroniflypan : konroup);
}

void HouseRest::kitchenheya2gawamodoru() {
    hide(hukurouup);
    hide(kabotyapaneruuraup);
}

void HouseRest::kitchendoorgawahemodoru() {
    hide(reizoukoup);
    hide(kitchendoorup);
    hide(kitchendooropenitemnasi);
}

void HouseRest::reizoukoupnimodoru() {
    for (Node* n : {reizoukouenyuryoku, reizoukoueopenitemnasi, reizoukositanyuryoku, reizoukositaopenitemnasi}) hide(n);
    state.hukuroume1kaime = state.hukuroume2kaime = state.hukuroume3kaime = state.hukuroume4kaime = false;
    state.menokatati1kaime = state.menokatati2kaime = state.menokatati3kaime = state.menokatati4kaime = false;
}

void HouseRest::reizoukouenimodoru() { hide(reizoukouemojikakudai); }
void HouseRest::reizoukositanimodoru() { hide(reizoukositamojikakudai); }

void HouseRest::kitchensinkugawanimodoru() {
    hide(konrositatonyuryoku);
    for (Node* digit : lockDigits()) hide(digit);
    for (Node* n : {konrositatoopenitemnasi, konroup, konroniflypan}) hide(n);
}

// ---- The owl's eyes ----

void HouseRest::hukurouuptap() {
    holdOverlay(Action);
    startSequence(started::huuroumeugoku);
}

Sequence HouseRest::huuroumeugoku() {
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
OrderedCode HouseRest::owlCode() {
    return {"RURDL", {&state.hukuroume1kaime, &state.hukuroume2kaime, &state.hukuroume3kaime, &state.hukuroume4kaime}, state.hukuroumemita};
}

void HouseRest::hukuroumemigitap() { house.codePanelTap(owlCode(), 'R', started::reizoukouehiraku); }
void HouseRest::hukuroumeuetap() { house.codePanelTap(owlCode(), 'U', started::reizoukouehiraku); }
void HouseRest::hukuroumesitatap() { house.codePanelTap(owlCode(), 'D', started::reizoukouehiraku); }
void HouseRest::hukuroumehidaritap() { house.codePanelTap(owlCode(), 'L', started::reizoukouehiraku); }

// ---- The eye shapes ----

// The shapes by their numbers, once the back of the pumpkin panel has been seen.
OrderedCode HouseRest::eyeShapeCode() {
    return {"13232", {&state.menokatati1kaime, &state.menokatati2kaime, &state.menokatati3kaime, &state.menokatati4kaime},
            state.kabotyapaneruuramita};
}

void HouseRest::menokatati1tap() { house.codePanelTap(eyeShapeCode(), '1', started::reizoukositahiraku); }
void HouseRest::menokatati2tap() { house.codePanelTap(eyeShapeCode(), '2', started::reizoukositahiraku); }
void HouseRest::menokatati3tap() { house.codePanelTap(eyeShapeCode(), '3', started::reizoukositahiraku); }

// The fridge's doors open like every container: the item, then its pop-up.
void HouseRest::fridgeDoorOpens(Node* panel, Node* openWithItem) {
    play(sounds.reizoukoakeruoto);
    hide(panel);
    show(openWithItem);
}

Sequence HouseRest::reizoukouehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukouenyuryoku, reizoukoueopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(reizoukoueopenitemari, reizoukoueopenitemnasi, state.tamagoget);
}

Sequence HouseRest::reizoukositahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukositanyuryoku, reizoukositaopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(reizoukositaopenitemari, reizoukositaopenitemnasi, state.bekonget);
}

// ---- The lock under the stove: 2, 9, 6, 8, while holding the egg and bacon as one ----

std::array<Node*, 40> HouseRest::lockDigits() const {
    return {awasesuuji10, awasesuuji11, awasesuuji12, awasesuuji13, awasesuuji14, awasesuuji15, awasesuuji16, awasesuuji17,
            awasesuuji18, awasesuuji19, awasesuuji20, awasesuuji21, awasesuuji22, awasesuuji23, awasesuuji24, awasesuuji25,
            awasesuuji26, awasesuuji27, awasesuuji28, awasesuuji29, awasesuuji30, awasesuuji31, awasesuuji32, awasesuuji33,
            awasesuuji34, awasesuuji35, awasesuuji36, awasesuuji37, awasesuuji38, awasesuuji39, awasesuuji40, awasesuuji41,
            awasesuuji42, awasesuuji43, awasesuuji44, awasesuuji45, awasesuuji46, awasesuuji47, awasesuuji48, awasesuuji49};
}

void HouseRest::lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = lockDigits();
    house.ringPanelTap(std::span<Node* const>(digits).subspan(static_cast<size_t>(wheel) * 10, 10), answer, otherAnswers,
                 on(state.tamagotobekonaikon), started::konrositatodanahiraku);
}

void HouseRest::awasesuuji1tap() { lockWheelTap(0, 2, {awasesuuji29, awasesuuji36, awasesuuji48}); }
void HouseRest::awasesuuji2tap() { lockWheelTap(1, 9, {awasesuuji12, awasesuuji36, awasesuuji48}); }
void HouseRest::awasesuuji3tap() { lockWheelTap(2, 6, {awasesuuji12, awasesuuji29, awasesuuji48}); }
void HouseRest::awasesuuji4tap() { lockWheelTap(3, 8, {awasesuuji12, awasesuuji29, awasesuuji36}); }

Sequence HouseRest::konrositatodanahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    play(sounds.todanaakeruoto);
    hide(konrositatonyuryoku);
    show(konrositatoopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(konrositatoopenitemari, konrositatoopenitemnasi, state.flypanget);
}

// ---- The stove ----

void HouseRest::konrouptap() {
    if (!selected(state.flypanaikon, state.flypantoggle)) return;
    play(sounds.tiisaioto);
    use(state.flypanaikon, state.siyougoflypan);
    hide(kitchensinkgawa);
    show(kitchensinkgawaflypanari);
    hide(konroup);
    show(konroniflypan);
}

void HouseRest::flypantap() {
    if (!selected(state.tamagotobekonaikon, state.tamagotobekontoggle)) return;
    play(sounds.tamagoyakuoto);
    holdOverlay(Action);
    hide(konroniflypan);
    show(konroniflypanbekonegg);
    startSequence(started::bekoneggtukuru);
}

Sequence HouseRest::bekoneggtukuru() {
    co_await wait(4.0);
    hide(konroniflypanbekonegg);
    show(konroniflypan);
    play(sounds.itemgetnado);
    show(state.bekoneggget);
}

// ---- The back door's ghost: fed, it eats, and leaves the ladder ----

void HouseRest::kitchendoorobaketap() {
    if (!on(state.bekoneggaikon)) return;  // held is enough: it need not be selected
    holdOverlay(Action);
    use(state.bekoneggaikon, state.siyougobekonegg);
    startSequence(started::kitchendoorhiraku);
}

Sequence HouseRest::kitchendoorhiraku() {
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
    house.itemTakenOut(kitchendooropenitemari, kitchendooropenitemnasi, state.hasigoget);
}

}  // namespace gloamvale
