// Room 1's handlers and sequences: the window and its curtain, the eye counters, the chest's two
// drawers with their panels, the faceless ghost.
#include "game/areas/heya1/heya1.h"

#include <string>

#include "game/house/containers.h"
#include "game/house/curtains.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

Room1::Room1(House& home, EntranceHall& hall)
    : HouseUnit(home),
      hall_(hall),
      eyeCounters_(eyeCounts_, heya1::kEyeCountAnswer, started::heya1kartenhiraku),
      wispDials_(wisps_, heya1::kWispsAnswer, started::heya1hikidasiuehiraku),
      faceDials_(face_, heya1::kFaceAnswer, started::heya1hikidasisitahiraku) {}

void Room1::bind(gv::Binder& binder) {
    HEYA1_VIEWS(GV_BIND_NODE)
    HEYA1_CLOSE_UPS(GV_BIND_NODE)
    HEYA1_DRAWERS(GV_BIND_NODE)
    for (size_t counter = 0; counter < eyeCounts_.size(); ++counter)
        bindNumberedRun(binder, eyeCounts_[counter], "menokazu" + std::to_string(counter + 1), "", 0);
    for (size_t wisp = 0; wisp < wisps_.size(); ++wisp)
        bindNodeRun(binder, wisps_[wisp], "hitodamaugoki" + std::to_string(wisp + 1), heya1::kWispTurns);
    for (size_t part = 0; part < face_.size(); ++part) bindNodeRun(binder, face_[part], heya1::kFaceParts[part], heya1::kFaceShapes);
    HEYA1_HANDLERS(GV_BIND_HANDLER)
    HEYA1_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

// ---- Close-ups and their way back ----

void Room1::heya1madohukintap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(state.heya1kartenaketa ? heya1madohukinupkartenopen : heya1madohukinup);
}

void Room1::heya1madopanerutap() {
    if (state.heya1kartenaketa) return;
    show(heya1madonyuryoku);
}

void Room1::heya1hikidasitap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasiup);
}

void Room1::heya1hikidasiuetap() {
    if (found(state.kuropenaikon, state.siyougokuropen)) return;
    show(heya1hikidasiuenyuryoku);
}

void Room1::heya1hikidasisitatap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasisitanyuryoku);
}

void Room1::heya1doorgawanimodoru() {
    hide(heya1madohukinup);
    hide(heya1madohukinupkartenopen);
}

// Every panel forgets its input when it is left: on return no picture of it is shown.
void Room1::heya1madohukinnimodoru() {
    hide(heya1madonyuryoku);
    eyeCounters_.hideAll();
    hide(heya1madonosoto);
    hide(heya1hikidasiup);
}

void Room1::heya1hikidasiupnimodoru() {
    hide(heya1hikidasiuenyuryoku);
    wispDials_.hideAll();
    hide(heya1hikidasiueopenitemnasi);
    hide(heya1hikidasisitanyuryoku);
    faceDials_.hideAll();
    hide(heya1hikidasisitaopenitemnasi);
}

void Room1::heya1gyakugawanimodoru() { hide(nopperaboukaoup); }

// ---- The eye count, once the ghosts' eyes have been seen ----

void Room1::menokazu1tap() { eyeCounters_.tap(house, 0, state.obakenomemita); }
void Room1::menokazu2tap() { eyeCounters_.tap(house, 1, state.obakenomemita); }
void Room1::menokazu3tap() { eyeCounters_.tap(house, 2, state.obakenomemita); }
void Room1::menokazu4tap() { eyeCounters_.tap(house, 3, state.obakenomemita); }

// The curtain opens on the door side and in the window's close-up, where the panel was.
Sequence Room1::heya1kartenhiraku() {
    return curtainOpens(house, heya1madonyuryoku, state.heya1kartenaketa,
                        {{heya1doorgawa, heya1doorgawakartenopen}, {heya1madohukinup, heya1madohukinupkartenopen}});
}

// ---- The window: the first look shows a ghost for a moment ----

void Room1::heya1madotap() {
    if (found(state.kuropenaikon, state.siyougokuropen) || !state.heya1kartenaketa) return;
    if (!state.hitodamaugokimita) {
        play(sounds.yuureinooto);
        holdOverlay(Action);
        startSequence(started::yuureiarawarerunomatu);
    }
    show(heya1madonosoto);
    state.hitodamaugokimita = true;
}

Sequence Room1::yuureiarawarerunomatu() {
    co_await wait(5.0);
    releaseOverlay(Action);
}

// ---- The upper drawer: the wisps, once they have been seen moving outside the window ----

void Room1::hitodamaugoki1tap() { wispDials_.tap(house, 0, state.hitodamaugokimita); }
void Room1::hitodamaugoki2tap() { wispDials_.tap(house, 1, state.hitodamaugokimita); }
void Room1::hitodamaugoki3tap() { wispDials_.tap(house, 2, state.hitodamaugokimita); }
void Room1::hitodamaugoki4tap() { wispDials_.tap(house, 3, state.hitodamaugokimita); }

Sequence Room1::heya1hikidasiuehiraku() {
    return containerOpensInSteps(house,
                                 {heya1hikidasiuenyuryoku, heya1hikidasiueopenitemari, heya1hikidasiueopenitemnasi, state.kuropenget});
}

// ---- The faceless ghost and the lower drawer ----

void Room1::nopperaboutap() {
    if (on(state.siyougokuropen)) {
        if (!found(state.gosyokupenaikon, state.siyougogosyokupen)) show(nopperaboukaoup);
        return;
    }
    if (!selected(state.kuropenaikon, state.kuropentoggle)) return;
    holdOverlay(Action);
    play(sounds.pendekakuoto);
    startSequence(started::nopperaboukaokaku);
}

Sequence Room1::nopperaboukaokaku() {
    co_await wait(1.5);
    use(state.kuropenaikon, state.siyougokuropen);
    show(nopperaboukaoari);
    co_await wait(1.5);
    show(nopperabounamida);
    co_await wait(0.5);
    releaseOverlay(Action);
}

// The face counts once the black pen has drawn it on the ghost.
void Room1::me1tap() { faceDials_.tap(house, 0, on(state.siyougokuropen)); }
void Room1::me2tap() { faceDials_.tap(house, 1, on(state.siyougokuropen)); }
void Room1::hanatap() { faceDials_.tap(house, 2, on(state.siyougokuropen)); }
void Room1::kutitap() { faceDials_.tap(house, 3, on(state.siyougokuropen)); }

Sequence Room1::heya1hikidasisitahiraku() {
    return containerOpensInSteps(
        house, {heya1hikidasisitanyuryoku, heya1hikidasisitaopenitemari, heya1hikidasisitaopenitemnasi, state.gosyokupenget});
}

}  // namespace gloamvale
