// The kitchen's handlers and sequences: the owl, the pumpkin panel, the fridge, the lock under the
// stove, the stove, the back door's ghost.
#include "game/areas/kitchen/kitchen.h"

#include "game/house/containers.h"
#include "game/house/progress_table.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

// lock_ is built from lockWheels_, which the class declares before it; members are initialised in
// that order, so it must stay so. The wheels hold null pointers until bind() fills them.
Kitchen::Kitchen(House& home, Room2& room2)
    : HouseUnit(home), room2_(room2), lock_(lockWheels_, kitchen::kLockAnswer, started::konrositatodanahiraku) {}

void Kitchen::bind(gv::Binder& binder) {
    // The name lists bind one member per name. The lock's digits come from a pattern instead:
    // wheel 0 starts at 10 and wheel 3 at 40, which gives awasesuuji10 to awasesuuji49.
    KITCHEN_VIEWS(GV_BIND_NODE)
    KITCHEN_CLOSE_UPS(GV_BIND_NODE)
    KITCHEN_CONTAINERS(GV_BIND_NODE)
    for (size_t wheel = 0; wheel < lockWheels_.size(); ++wheel)
        bindNumberedRun(binder, lockWheels_[wheel], "awasesuuji", "", 10 * static_cast<int>(wheel + 1));
    KITCHEN_HANDLERS(GV_BIND_HANDLER)
    KITCHEN_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

using progress::baconFound;
using progress::eggFound;

// ---- Close-ups and their way back ----

void Kitchen::hukuroutap() {
    // Once the egg has been found, the owl has nothing more to give and its close-up no longer
    // opens.
    if (eggFound(state)) return;
    show(hukurouup);
}

void Kitchen::kabotyapaneruuratap() {
    if (baconFound(state)) return;
    show(kabotyapaneruuraup);
    // Seeing the panel's back is what makes the eye shapes count: eyeShapeCode() takes this flag
    // as its condition.
    state.kabotyapaneruuramita = true;
}

void Kitchen::reizoukotap() {
    // The pan is found after both fridge items, so the fridge is finished by then. This also
    // covers the time after cooking, when the doors' own tests would no longer see the egg or the
    // bacon.
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(reizoukoup);
}

// The doors test only the egg (or bacon) and the two joined, not the cooked dish.
void Kitchen::reizoukouetap() {
    if (!on(state.tamagoaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukouenyuryoku);
        return;
    }
    // Reached only with the item already taken, so the empty view is shown at once, without the
    // opening sequence.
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
    // With the pan already put down, the close-up starts from the pan, ready for flypantap().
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
    // Progress in both codes is dropped on leaving the fridge, but hukuroumemita and
    // kabotyapaneruuramita stay, so the clues need not be seen again.
    owlCode().clear();
    eyeShapeCode().clear();
}

void Kitchen::reizoukouenimodoru() { hide(reizoukouemojikakudai); }
void Kitchen::reizoukositanimodoru() { hide(reizoukositamojikakudai); }

void Kitchen::kitchensinkugawanimodoru() {
    hide(konrositatonyuryoku);
    // The digits are views of their own, so hiding the lock's panel alone would leave them on the
    // screen.
    lock_.hideAll();
    for (Node* n : {konrositatoopenitemnasi, konroup, konroniflypan}) hide(n);
}

// ---- The owl's eyes ----

void Kitchen::hukurouuptap() {
    holdOverlay(Action);
    startSequence(started::huuroumeugoku);
}

// Six changes of look, one second apart after a 1.5 s start, take 6.5 s. The first and last looks
// are the same view, so the close-up ends as it began.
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
    // Set after the last look, so the buttons do not count before the whole order has been shown.
    state.hukuroumemita = true;
    releaseOverlay(Action);
}

// The buttons, by where the eyes look: Right, Up, Down, Left; they count once the owl has been watched.
OrderedCode Kitchen::owlCode() {
    // Five looks but four flags: the fifth right tap opens the door and needs none. The code is
    // rebuilt on each tap, and the state's flags carry the progress from one tap to the next.
    return {kitchen::kOwlEyesOrder,
            {&state.hukuroume1kaime, &state.hukuroume2kaime, &state.hukuroume3kaime, &state.hukuroume4kaime},
            state.hukuroumemita};
}

void Kitchen::hukuroumemigitap() { codePanelTap(house, owlCode(), 'R', started::reizoukouehiraku); }
void Kitchen::hukuroumeuetap() { codePanelTap(house, owlCode(), 'U', started::reizoukouehiraku); }
void Kitchen::hukuroumesitatap() { codePanelTap(house, owlCode(), 'D', started::reizoukouehiraku); }
void Kitchen::hukuroumehidaritap() { codePanelTap(house, owlCode(), 'L', started::reizoukouehiraku); }

// ---- The eye shapes ----

// The shapes by their numbers, once the back of the pumpkin panel has been seen.
OrderedCode Kitchen::eyeShapeCode() {
    // Same pattern as the owl's: five taps, four flags. Shape 1 is used once, 2 and 3 twice each.
    return {kitchen::kEyeShapesOrder,
            {&state.menokatati1kaime, &state.menokatati2kaime, &state.menokatati3kaime, &state.menokatati4kaime},
            state.kabotyapaneruuramita};
}

void Kitchen::menokatati1tap() { codePanelTap(house, eyeShapeCode(), '1', started::reizoukositahiraku); }
void Kitchen::menokatati2tap() { codePanelTap(house, eyeShapeCode(), '2', started::reizoukositahiraku); }
void Kitchen::menokatati3tap() { codePanelTap(house, eyeShapeCode(), '3', started::reizoukositahiraku); }

// The fridge's doors open like every container, with the fridge's own sound.
Sequence Kitchen::reizoukouehiraku() {
    // Without a co_await this is a plain function that hands on the shared sequence. The braces
    // give, in order, the panel, the open view with the item, the empty one, and the item's
    // pop-up.
    return containerOpensInSteps(house, {reizoukouenyuryoku, reizoukoueopenitemari, reizoukoueopenitemnasi, state.tamagoget},
                                 sounds.reizoukoakeruoto);
}

Sequence Kitchen::reizoukositahiraku() {
    return containerOpensInSteps(house, {reizoukositanyuryoku, reizoukositaopenitemari, reizoukositaopenitemnasi, state.bekonget},
                                 sounds.reizoukoakeruoto);
}

// ---- The lock under the stove: 2, 9, 6, 8, while holding the egg and bacon as one ----

void Kitchen::awasesuuji1tap() { lock_.tap(house, 0, on(state.tamagotobekonaikon)); }
// Wheels are counted from 0 here and from 1 in the names: awasesuuji2 is wheel 1, whose answer in
// kLockAnswer is 9.
void Kitchen::awasesuuji2tap() { lock_.tap(house, 1, on(state.tamagotobekonaikon)); }
void Kitchen::awasesuuji3tap() { lock_.tap(house, 2, on(state.tamagotobekonaikon)); }
void Kitchen::awasesuuji4tap() { lock_.tap(house, 3, on(state.tamagotobekonaikon)); }

Sequence Kitchen::konrositatodanahiraku() {
    return containerOpensInSteps(house, {konrositatonyuryoku, konrositatoopenitemari, konrositatoopenitemnasi, state.flypanget},
                                 sounds.todanaakeruoto);
}

// ---- The stove ----

void Kitchen::konrouptap() {
    // The pan must be selected; holding it is not enough.
    if (!selected(state.flypanaikon, state.flypantoggle)) return;
    play(sounds.tiisaioto);
    use(state.flypanaikon, state.siyougoflypan);
    // The room view changes together with the close-up. Later entries choose the same view in
    // enterSinkSide(), from siyougoflypan.
    hide(kitchensinkgawa);
    show(kitchensinkgawaflypanari);
    hide(konroup);
    show(konroniflypan);
}

void Kitchen::flypantap() {
    // The egg and bacon must be joined and selected; either one alone does nothing on the pan.
    if (!selected(state.tamagotobekonaikon, state.tamagotobekontoggle)) return;
    play(sounds.tamagoyakuoto);
    holdOverlay(Action);
    hide(konroniflypan);
    show(konroniflypanbekonegg);
    startSequence(started::bekoneggtukuru);
}

Sequence Kitchen::bekoneggtukuru() {
    // Four seconds of frying; then the empty pan returns before the pop-up with the dish appears.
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
    // The dish is used up before the sequence starts, so a second tap finds no bekoneggaikon and
    // stops at the test above.
    use(state.bekoneggaikon, state.siyougobekonegg);
    startSequence(started::kitchendoorhiraku);
}

// From the tap to the ladder takes 5.7 s: 1.5 s to turn round, 1.4 s of eating, 1.3 s with the
// dirty mouth, and 1.5 s with the door open.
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
        // The fifth time the knife stays down for 0.5 s, a pause before the face turns.
        co_await wait(raise < 4 ? 0.1 : 0.5);
    }
    hide(kitchendoorupusiromuki);
    show(kitchendoorupkutiyogore);
    co_await wait(1.3);
    play(sounds.dooropen);
    // The view behind the close-up loses its ghost here; enterDoorSide() picks the same view on
    // later entries, from siyougobekonegg.
    hide(kitchendoorgawa);
    show(kitchendoorgawaobakenasi);
    hide(kitchendoorupkutiyogore);
    show(kitchendooropenitemari);
    co_await wait(1.5);
    itemTakenOut(house, kitchendooropenitemari, kitchendooropenitemnasi, state.hasigoget);
}

}  // namespace gloamvale
