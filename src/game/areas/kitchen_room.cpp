// The kitchen: the owl's eyes open the fridge's upper door (the egg), the eye shapes behind the
// pumpkin panel open the lower door (the bacon); holding both as one, the lock under the stove
// gives the pan; fried on the stove, bacon and egg feeds the back door's ghost, who leaves the ladder.
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

using progress::baconFound;
using progress::eggFound;

// ---- Close-ups and their way back ----

void G::hukuroutap() {
    if (eggFound(*this)) return;
    show(hukurouup);
}

void G::kabotyapaneruuratap() {
    if (baconFound(*this)) return;
    show(kabotyapaneruuraup);
    kabotyapaneruuramita = true;
}

void G::reizoukotap() {
    if (found(flypanaikon, siyougoflypan)) return;
    show(reizoukoup);
}

// The doors test only the egg (or bacon) and the two joined, not the cooked dish.
void G::reizoukouetap() {
    if (!on(tamagoaikon) && !on(tamagotobekonaikon)) {
        show(reizoukouenyuryoku);
        return;
    }
    audioSource->playOneShot(reizoukoakeruoto);
    show(reizoukoueopenitemnasi);
}

void G::reizoukositatap() {
    if (!on(bekonaikon) && !on(tamagotobekonaikon)) {
        show(reizoukositanyuryoku);
        return;
    }
    audioSource->playOneShot(reizoukoakeruoto);
    show(reizoukositaopenitemnasi);
}

void G::reizoukouemojitap() { show(reizoukouemojikakudai); }
void G::reizoukositamojitap() { show(reizoukositamojikakudai); }

void G::kitchendoortap() {
    if (found(hasigoaikon, siyougohasigo)) return;
    show(kitchendoorup);
}

void G::konrositatodanatap() {
    if (found(flypanaikon, siyougoflypan)) return;
    show(konrositatonyuryoku);
}

void G::konrotap() {
    if (found(bekoneggaikon, siyougobekonegg)) return;
    show(on(siyougoflypan) ? konroniflypan : konroup);
}

void G::kitchenheya2gawamodoru() {
    hide(hukurouup);
    hide(kabotyapaneruuraup);
}

void G::kitchendoorgawahemodoru() {
    hide(reizoukoup);
    hide(kitchendoorup);
    hide(kitchendooropenitemnasi);
}

void G::reizoukoupnimodoru() {
    for (Node* n : {reizoukouenyuryoku, reizoukoueopenitemnasi, reizoukositanyuryoku, reizoukositaopenitemnasi}) hide(n);
    hukuroume1kaime = hukuroume2kaime = hukuroume3kaime = hukuroume4kaime = false;
    menokatati1kaime = menokatati2kaime = menokatati3kaime = menokatati4kaime = false;
}

void G::reizoukouenimodoru() { hide(reizoukouemojikakudai); }
void G::reizoukositanimodoru() { hide(reizoukositamojikakudai); }

void G::kitchensinkugawanimodoru() {
    hide(konrositatonyuryoku);
    for (Node* digit : lockDigits()) hide(digit);
    for (Node* n : {konrositatoopenitemnasi, konroup, konroniflypan}) hide(n);
}

// ---- The owl's eyes ----

void G::hukurouuptap() {
    holdOverlay(Action);
    startSequence(started::huuroumeugoku);
}

Sequence G::huuroumeugoku() {
    co_await wait(0.5);
    audioSource->playOneShot(hukurounakigoe);
    co_await wait(1.0);
    Node* const looks[] = {hukurouup, hukurouupmigi, hukurouupue, hukurouupmigi, hukurouupsita, hukurouuphidari, hukurouup};
    for (size_t i = 1; i < std::size(looks); ++i) {
        hide(looks[i - 1]);
        show(looks[i]);
        if (i + 1 < std::size(looks)) co_await wait(1.0);
    }
    hukuroumemita = true;
    releaseOverlay(Action);
}

// Where the eyes look: Right, Up, Down, Left; once the owl has been watched.
OrderedCode G::owlCode() {
    return {"RURDL", {&hukuroume1kaime, &hukuroume2kaime, &hukuroume3kaime, &hukuroume4kaime}, hukuroumemita};
}

void G::hukuroumemigitap() { codePanelTap(owlCode(), 'R', started::reizoukouehiraku); }
void G::hukuroumeuetap() { codePanelTap(owlCode(), 'U', started::reizoukouehiraku); }
void G::hukuroumesitatap() { codePanelTap(owlCode(), 'D', started::reizoukouehiraku); }
void G::hukuroumehidaritap() { codePanelTap(owlCode(), 'L', started::reizoukouehiraku); }

// ---- The eye shapes ----

// The shapes by their numbers, once the back of the pumpkin panel has been seen.
OrderedCode G::eyeShapeCode() {
    return {"13232", {&menokatati1kaime, &menokatati2kaime, &menokatati3kaime, &menokatati4kaime},
            kabotyapaneruuramita};
}

void G::menokatati1tap() { codePanelTap(eyeShapeCode(), '1', started::reizoukositahiraku); }
void G::menokatati2tap() { codePanelTap(eyeShapeCode(), '2', started::reizoukositahiraku); }
void G::menokatati3tap() { codePanelTap(eyeShapeCode(), '3', started::reizoukositahiraku); }

// The fridge's doors open like every container: the item, then its pop-up.
void G::fridgeDoorOpens(Node* panel, Node* openWithItem) {
    audioSource->playOneShot(reizoukoakeruoto);
    hide(panel);
    show(openWithItem);
}

Sequence G::reizoukouehiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukouenyuryoku, reizoukoueopenitemari);
    co_await wait(1.5);
    itemTakenOut(reizoukoueopenitemari, reizoukoueopenitemnasi, tamagoget);
}

Sequence G::reizoukositahiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukositanyuryoku, reizoukositaopenitemari);
    co_await wait(1.5);
    itemTakenOut(reizoukositaopenitemari, reizoukositaopenitemnasi, bekonget);
}

// ---- The lock under the stove: 2, 9, 6, 8, while holding the egg and bacon as one ----

std::array<Node*, 40> G::lockDigits() const {
    return {awasesuuji10, awasesuuji11, awasesuuji12, awasesuuji13, awasesuuji14, awasesuuji15, awasesuuji16, awasesuuji17,
            awasesuuji18, awasesuuji19, awasesuuji20, awasesuuji21, awasesuuji22, awasesuuji23, awasesuuji24, awasesuuji25,
            awasesuuji26, awasesuuji27, awasesuuji28, awasesuuji29, awasesuuji30, awasesuuji31, awasesuuji32, awasesuuji33,
            awasesuuji34, awasesuuji35, awasesuuji36, awasesuuji37, awasesuuji38, awasesuuji39, awasesuuji40, awasesuuji41,
            awasesuuji42, awasesuuji43, awasesuuji44, awasesuuji45, awasesuuji46, awasesuuji47, awasesuuji48, awasesuuji49};
}

void G::lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = lockDigits();
    ringPanelTap(std::span<Node* const>(digits).subspan(static_cast<size_t>(wheel) * 10, 10), answer, otherAnswers,
                 on(tamagotobekonaikon), started::konrositatodanahiraku);
}

void G::awasesuuji1tap() { lockWheelTap(0, 2, {awasesuuji29, awasesuuji36, awasesuuji48}); }
void G::awasesuuji2tap() { lockWheelTap(1, 9, {awasesuuji12, awasesuuji36, awasesuuji48}); }
void G::awasesuuji3tap() { lockWheelTap(2, 6, {awasesuuji12, awasesuuji29, awasesuuji48}); }
void G::awasesuuji4tap() { lockWheelTap(3, 8, {awasesuuji12, awasesuuji29, awasesuuji36}); }

Sequence G::konrositatodanahiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(itemgetnado);
    co_await wait(1.3);
    audioSource->playOneShot(todanaakeruoto);
    hide(konrositatonyuryoku);
    show(konrositatoopenitemari);
    co_await wait(1.5);
    itemTakenOut(konrositatoopenitemari, konrositatoopenitemnasi, flypanget);
}

// ---- The stove ----

void G::konrouptap() {
    if (!selected(flypanaikon, flypantoggle)) return;
    audioSource->playOneShot(tiisaioto);
    use(flypanaikon, siyougoflypan);
    hide(kitchensinkgawa);
    show(kitchensinkgawaflypanari);
    hide(konroup);
    show(konroniflypan);
}

void G::flypantap() {
    if (!selected(tamagotobekonaikon, tamagotobekontoggle)) return;
    audioSource->playOneShot(tamagoyakuoto);
    holdOverlay(Action);
    hide(konroniflypan);
    show(konroniflypanbekonegg);
    startSequence(started::bekoneggtukuru);
}

Sequence G::bekoneggtukuru() {
    co_await wait(4.0);
    hide(konroniflypanbekonegg);
    show(konroniflypan);
    audioSource->playOneShot(itemgetnado);
    show(bekoneggget);
}

// ---- The back door's ghost: fed, it eats, and leaves the ladder ----

void G::kitchendoorobaketap() {
    if (!on(bekoneggaikon)) return;  // held is enough: it need not be selected
    holdOverlay(Action);
    use(bekoneggaikon, siyougobekonegg);
    startSequence(started::kitchendoorhiraku);
}

Sequence G::kitchendoorhiraku() {
    co_await wait(0.5);
    audioSource->playOneShot(kinzokuon);
    hide(kitchendoorup);
    show(kitchendoorupnaihumoti);
    co_await wait(0.5);
    hide(kitchendoorupnaihumoti);
    show(kitchendoorupusiromuki);
    co_await wait(0.5);
    // It eats: the knife goes up five times, a tenth of a second each way.
    for (int raise = 0; raise < 5; ++raise) {
        audioSource->playOneShot(kinzokuon);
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
    audioSource->playOneShot(dooropen);
    hide(kitchendoorgawa);
    show(kitchendoorgawaobakenasi);
    hide(kitchendoorupkutiyogore);
    show(kitchendooropenitemari);
    co_await wait(1.5);
    itemTakenOut(kitchendooropenitemari, kitchendooropenitemnasi, hasigoget);
}

}  // namespace gloamvale
