// The entrance hall's handlers and sequences: the demon, the front door, the right door's bars,
// the ghost at the left door and its circles.
#include "game/areas/genkan/genkan.h"

#include <string>

#include "game/areas/rouka1kai/rouka1kai.h"
#include "game/house/containers.h"
#include "game/house/ending.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

EntranceHall::EntranceHall(House& home, LowerCorridor& corridor, Room1& room1, Room2& room2)
    : HouseUnit(home), corridor_(corridor), room1_(room1), room2_(room2), barPanel_(bars_, genkan::kBarsAnswer, started::heya1doorhiraku) {}

void EntranceHall::bind(gv::Binder& binder) {
    GENKAN_VIEWS(GV_BIND_NODE)
    GENKAN_DEMON(GV_BIND_NODE)
    GENKAN_CLOSE_UPS(GV_BIND_NODE)
    for (size_t bar = 0; bar < bars_.size(); ++bar) bindNumberedRun(binder, bars_[bar], "bar" + std::to_string(bar + 1) + "takasa");
    GENKAN_HANDLERS(GV_BIND_HANDLER)
    GENKAN_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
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
    leave();
    show(genkandooropen);
    house.beginEnding();
    holdOverlay(Curtain);  // the ending fade lets go of it
    startSequence(started::endhinguhe);
}

// ---- The right door and its bars: 3, 2, 1, 3 once the talismans have been seen ----

void EntranceHall::genkanmigidoortap() {
    if (state.heya1dooraketa) {
        walkIntoRoom1();
        return;
    }
    show(genkanmigidoornyuryoku);
}

void EntranceHall::bar1tap() { barPanel_.tap(house, 0, state.kyonsymita); }
void EntranceHall::bar2tap() { barPanel_.tap(house, 1, state.kyonsymita); }
void EntranceHall::bar3tap() { barPanel_.tap(house, 2, state.kyonsymita); }
void EntranceHall::bar4tap() { barPanel_.tap(house, 3, state.kyonsymita); }

Sequence EntranceHall::doorOpens(bool& opened, Node* panel, std::function<void()> walkIn) {
    co_await wait(0.5);
    lockGivesWay(house, opened);
    co_await wait(1.3);
    hide(panel);
    walkIn();
    releaseOverlay(Action);
}

Sequence EntranceHall::heya1doorhiraku() {
    return doorOpens(state.heya1dooraketa, genkanmigidoornyuryoku, [this] { walkIntoRoom1(); });
}

// ---- The left door: the ghost, then the circles ----

void EntranceHall::genkanhidaridoortap() {
    if (state.heya2dooraketa) {
        if (on(state.siyougomame)) return;  // the demon fled through it; it stays shut
        walkIntoRoom2();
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

// Given a pen, the ghost leaves the door and leads the player out into the corridor, where it draws
// the circles' order on the wall.
Sequence EntranceHall::genkanhidaridoorobakeidousuru() {
    co_await wait(0.8);
    hide(genkanhidaridoorup);
    show(genkanhidaridoorupobakeidou);
    co_await wait(5.0);
    hide(genkanhidaridoorupobakeidou);
    leave();
    corridor_.enterAsTheGhostDraws();
    co_await wait(0.8);
    play(sounds.pendekakuoto);
    co_await wait(3.0);
    corridor_.ghostHasDrawn();
    co_await wait(3.0);
    releaseOverlay(Action);
}

OrderedCode EntranceHall::circleCode() {
    return {genkan::kCirclesOrder,
            {&state.marujyun1kaime, &state.marujyun2kaime, &state.marujyun3kaime, &state.marujyun4kaime},
            state.marujyunmita};
}

void EntranceHall::marujyun1tap() { codePanelTap(house, circleCode(), '1', started::heya2doorhiraku); }
void EntranceHall::marujyun2tap() { codePanelTap(house, circleCode(), '2', started::heya2doorhiraku); }
void EntranceHall::marujyun3tap() { codePanelTap(house, circleCode(), '3', started::heya2doorhiraku); }
void EntranceHall::marujyun4tap() { codePanelTap(house, circleCode(), '4', started::heya2doorhiraku); }
void EntranceHall::marujyun5tap() { codePanelTap(house, circleCode(), '5', started::heya2doorhiraku); }

Sequence EntranceHall::heya2doorhiraku() {
    return doorOpens(state.heya2dooraketa, genkanhidaridoornyuryoku, [this] { walkIntoRoom2(); });
}

// ---- Back from the hall's close-ups and panels; the hall stays shown underneath ----

void EntranceHall::genkannimodoru() {
    hide(genkanmigidoornyuryoku);
    barPanel_.hideAll();
    hideAll({genkanhidaridoorup, genkanhidaridoornyuryoku});
    circleCode().clear();
}

}  // namespace gloamvale
