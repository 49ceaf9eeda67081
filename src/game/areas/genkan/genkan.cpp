// The entrance hall: the demon, the front door, the right door's bar panel, the ghost at the left
// door and its circle panel.
#include "game/areas/genkan/genkan.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void EntranceHall::bind(gv::Binder& binder) {
    GV_NODE(genkan); GV_NODE(genkanhidaridoorobakenasi); GV_NODE(genkanhidaridooropen); GV_NODE(genkandooropen);
    GV_NODE(rouka1kaikyonsynasi); GV_NODE(rouka1kaieari); GV_NODE(heya1doorgawa); GV_NODE(heya1doorgawakartenopen);
    GV_NODE(heya2doorgawa); GV_NODE(heya2doorgawakartenopen); GV_NODE(genkanhidaridoorup);
    GV_NODE(genkanhidaridoorupobakeidou); GV_NODE(genkanmigidoornyuryoku); GV_NODE(genkanhidaridoornyuryoku);
    GV_NODE(oni); GV_NODE(okottaoni); GV_NODE(nigeruoni); GV_NODE(nigeruonimamenasi); GV_NODE(bar1takasa1);
    GV_NODE(bar1takasa2); GV_NODE(bar1takasa3); GV_NODE(bar2takasa1); GV_NODE(bar2takasa2); GV_NODE(bar2takasa3);
    GV_NODE(bar3takasa1); GV_NODE(bar3takasa2); GV_NODE(bar3takasa3); GV_NODE(bar4takasa1); GV_NODE(bar4takasa2);
    GV_NODE(bar4takasa3); GV_NODE(rouka1kaiobake); GV_NODE(rouka1kai); GV_NODE(rouka1kaihasigoari);
    GV_HANDLER(onitap); GV_SEQUENCE(onisakebu); GV_SEQUENCE(oninigeru); GV_HANDLER(genkandoortap);
    GV_HANDLER(genkanmigidoortap); GV_HANDLER(bar1tap); GV_HANDLER(bar2tap); GV_HANDLER(bar3tap); GV_HANDLER(bar4tap);
    GV_SEQUENCE(heya1doorhiraku); GV_HANDLER(genkanhidaridoortap); GV_HANDLER(genkanhidaridoorobaketap);
    GV_SEQUENCE(genkanhidaridoorobakeidousuru); GV_HANDLER(marujyun1tap); GV_HANDLER(marujyun2tap);
    GV_HANDLER(marujyun3tap); GV_HANDLER(marujyun4tap); GV_HANDLER(marujyun5tap); GV_SEQUENCE(heya2doorhiraku);
    GV_HANDLER(genkanhe); GV_HANDLER(genkannimodoru);
}

// A new game starts in the hall, the demon at its door.
void EntranceHall::showNewGameHall() {
    show(genkan);
    show(oni);
}

// ---- The demon ----

void EntranceHall::onitap() {
    holdOverlay(Action);
    if (selected(state.mameaikon, state.mametoggle)) {
        play(sounds.mamemakuoto);
        use(state.mameaikon, state.siyougomame);
        startSequence(started::oninigeru);
        return;
    }
    play(sounds.onisakebigoe);
    startSequence(started::onisakebu);
    hide(oni);
    show(okottaoni);
}

Sequence EntranceHall::onisakebu() {
    co_await wait(1.5);
    hide(okottaoni);
    show(oni);
    releaseOverlay(Action);
}

// Hit by the beans, the demon runs out through the left door, which slams behind it.
Sequence EntranceHall::oninigeru() {
    co_await wait(1.0);
    play(sounds.onisakebigoe);
    hide(oni);
    show(nigeruoni);
    co_await wait(0.5);
    hide(nigeruoni);
    show(nigeruonimamenasi);
    co_await wait(1.0);
    play(sounds.dooropen);
    hide(genkanhidaridoorobakenasi);
    show(genkanhidaridooropen);
    co_await wait(1.5);
    play(sounds.doorclose);
    hide(genkanhidaridooropen);
    show(genkanhidaridoorobakenasi);
    releaseOverlay(Action);
}

// ---- The front door: the way out, once the demon is gone ----

// The door opens once, over the hall that is shown: every hall picture and the demon go first,
// so nothing of the hall is left under the open door and no second ending can start.
void EntranceHall::genkandoortap() {
    if (!on(state.siyougomame) || house.endingBegun()) return;
    sounds.audioSource->stop();
    play(sounds.dooropen);
    house.views.leaveHall();
    show(genkandooropen);
    holdOverlay(Curtain);  // the ending fade lets go of it
    startSequence(started::endhinguhe);
}

// ---- The right door and its bars ----

void EntranceHall::genkanmigidoortap() {
    if (state.heya1dooraketa) {
        play(sounds.dooropen);
        house.views.leaveHall();
        show(state.heya1kartenaketa ? heya1doorgawakartenopen : heya1doorgawa);
        return;
    }
    show(genkanmigidoornyuryoku);
}

// The bars step through heights 1, 2, 3 and round again; the answer is 3, 2, 1, 3, once the
// talismans on the corridor wall have been seen.
void EntranceHall::bar1tap() {
    ringPanelTap(house, std::array{bar1takasa1, bar1takasa2, bar1takasa3}, 2, {bar2takasa2, bar3takasa1, bar4takasa3},
                 state.kyonsymita, started::heya1doorhiraku);
}
void EntranceHall::bar2tap() {
    ringPanelTap(house, std::array{bar2takasa1, bar2takasa2, bar2takasa3}, 1, {bar1takasa3, bar3takasa1, bar4takasa3},
                 state.kyonsymita, started::heya1doorhiraku);
}
void EntranceHall::bar3tap() {
    ringPanelTap(house, std::array{bar3takasa1, bar3takasa2, bar3takasa3}, 0, {bar1takasa3, bar2takasa2, bar4takasa3},
                 state.kyonsymita, started::heya1doorhiraku);
}
void EntranceHall::bar4tap() {
    ringPanelTap(house, std::array{bar4takasa1, bar4takasa2, bar4takasa3}, 2, {bar1takasa3, bar2takasa2, bar3takasa1},
                 state.kyonsymita, started::heya1doorhiraku);
}

void EntranceHall::walkThrough(Node* panel, Node* room) {
    play(sounds.dooropen);
    hide(panel);
    house.views.leaveHall();
    show(room);
    releaseOverlay(Action);
}

Sequence EntranceHall::doorOpens(bool& opened, Node* panel, Node* room) {
    co_await wait(0.5);
    lockGivesWay(house, opened);
    co_await wait(1.3);
    walkThrough(panel, room);
}

Sequence EntranceHall::heya1doorhiraku() { return doorOpens(state.heya1dooraketa, genkanmigidoornyuryoku, heya1doorgawa); }

// ---- The left door: the ghost, then the circles ----

void EntranceHall::genkanhidaridoortap() {
    if (state.heya2dooraketa) {
        if (on(state.siyougomame)) return;  // the demon fled through it; it stays shut
        play(sounds.dooropen);
        house.views.leaveHall();
        show(state.heya2kartenaketa ? heya2doorgawakartenopen : heya2doorgawa);
        return;
    }
    show(on(state.siyougogosyokupen) ? genkanhidaridoornyuryoku : genkanhidaridoorup);
}

void EntranceHall::genkanhidaridoorobaketap() {
    if (!selected(state.gosyokupenaikon, state.gosyokupentoggle)) return;
    holdOverlay(Action);
    use(state.gosyokupenaikon, state.siyougogosyokupen);
    startSequence(started::genkanhidaridoorobakeidousuru);
}

// Given a pen, the ghost leaves the door and draws the circles' order on the corridor wall.
Sequence EntranceHall::genkanhidaridoorobakeidousuru() {
    co_await wait(0.8);
    hide(genkanhidaridoorup);
    show(genkanhidaridoorupobakeidou);
    co_await wait(5.0);
    hide(genkanhidaridoorupobakeidou);
    house.views.leaveHall();  // the ghost leads the player out into the corridor
    show(rouka1kaikyonsynasi);
    show(rouka1kaiobake);
    co_await wait(0.8);
    play(sounds.pendekakuoto);
    co_await wait(3.0);
    hide(rouka1kaikyonsynasi);
    show(rouka1kaieari);
    co_await wait(3.0);
    releaseOverlay(Action);
}

// The circles are tapped by their numbers, once the drawing has been seen; circle 3 always
// starts the code afresh.
OrderedCode EntranceHall::circleCode() {
    return {"32514", {&state.marujyun1kaime, &state.marujyun2kaime, &state.marujyun3kaime, &state.marujyun4kaime}, state.marujyunmita};
}

void EntranceHall::marujyun1tap() { codePanelTap(house, circleCode(), '1', started::heya2doorhiraku); }
void EntranceHall::marujyun2tap() { codePanelTap(house, circleCode(), '2', started::heya2doorhiraku); }
void EntranceHall::marujyun3tap() { codePanelTap(house, circleCode(), '3', started::heya2doorhiraku); }
void EntranceHall::marujyun4tap() { codePanelTap(house, circleCode(), '4', started::heya2doorhiraku); }
void EntranceHall::marujyun5tap() { codePanelTap(house, circleCode(), '5', started::heya2doorhiraku); }

Sequence EntranceHall::heya2doorhiraku() { return doorOpens(state.heya2dooraketa, genkanhidaridoornyuryoku, heya2doorgawa); }

// ---- Moves into and within its views ----

void EntranceHall::genkanhe() {
    hideAll({rouka1kai, rouka1kaikyonsynasi, rouka1kaieari, rouka1kaihasigoari});
    house.views.showHallVariant();
}

// Back from the hall's close-ups and panels; the hall stays shown underneath.
void EntranceHall::genkannimodoru() {
    hideAll({genkanmigidoornyuryoku, bar1takasa1, bar1takasa2, bar1takasa3, bar2takasa1, bar2takasa2, bar2takasa3,
             bar3takasa1, bar3takasa2, bar3takasa3, bar4takasa1, bar4takasa2, bar4takasa3, genkanhidaridoorup,
             genkanhidaridoornyuryoku});
    state.marujyun1kaime = state.marujyun2kaime = state.marujyun3kaime = state.marujyun4kaime = false;
}

}  // namespace gloamvale
