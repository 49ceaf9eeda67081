// Room 1: counting eyes opens the curtain; the wisps at the window open the upper drawer (the
// black pen); the face drawn on the faceless ghost opens the lower drawer (the five-colour pen).
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// ---- Close-ups and their way back ----

void HouseRest::heya1madohukintap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(state.heya1kartenaketa ? heya1madohukinupkartenopen : heya1madohukinup);
}

void HouseRest::heya1madopanerutap() {
    if (state.heya1kartenaketa) return;
    show(heya1madonyuryoku);
}

void HouseRest::heya1hikidasitap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasiup);
}

void HouseRest::heya1hikidasiuetap() {
    if (found(state.kuropenaikon, state.siyougokuropen)) return;
    show(heya1hikidasiuenyuryoku);
}

void HouseRest::heya1hikidasisitatap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasisitanyuryoku);
}

void HouseRest::heya1doorgawanimodoru() {
    hide(heya1madohukinup);
    hide(heya1madohukinupkartenopen);
}

// Every panel forgets its input when it is left: on return no picture of it is shown.
void HouseRest::heya1madohukinnimodoru() {
    hide(heya1madonyuryoku);
    for (Node* digit : eyeCountDigits()) hide(digit);
    hide(heya1madonosoto);
    hide(heya1hikidasiup);
}

void HouseRest::heya1hikidasiupnimodoru() {
    hide(heya1hikidasiuenyuryoku);
    for (Node* wisp : {hitodamaugoki1tate, hitodamaugoki1migi45, hitodamaugoki1yoko, hitodamaugoki1hidari45,
                       hitodamaugoki2tate, hitodamaugoki2migi45, hitodamaugoki2yoko, hitodamaugoki2hidari45,
                       hitodamaugoki3tate, hitodamaugoki3migi45, hitodamaugoki3yoko, hitodamaugoki3hidari45,
                       hitodamaugoki4tate, hitodamaugoki4migi45, hitodamaugoki4yoko, hitodamaugoki4hidari45})
        hide(wisp);
    hide(heya1hikidasiueopenitemnasi);
    hide(heya1hikidasisitanyuryoku);
    for (Node* part : {me1maru, me1batu, me1sankaku, me1sikaku, me2maru, me2batu, me2sankaku, me2sikaku, hanamaru,
                       hanabatu, hanasankaku, hanasikaku, kutimaru, kutibatu, kutisankaku, kutisikaku})
        hide(part);
    hide(heya1hikidasisitaopenitemnasi);
}

void HouseRest::heya1gyakugawanimodoru() { hide(nopperaboukaoup); }

// ---- The eye count: 1, 0, 3, 2, once the ghosts' eyes have been seen ----

std::array<Node*, 40> HouseRest::eyeCountDigits() const {
    return {menokazu10, menokazu11, menokazu12, menokazu13, menokazu14, menokazu15, menokazu16, menokazu17,
            menokazu18, menokazu19, menokazu20, menokazu21, menokazu22, menokazu23, menokazu24, menokazu25,
            menokazu26, menokazu27, menokazu28, menokazu29, menokazu30, menokazu31, menokazu32, menokazu33,
            menokazu34, menokazu35, menokazu36, menokazu37, menokazu38, menokazu39, menokazu40, menokazu41,
            menokazu42, menokazu43, menokazu44, menokazu45, menokazu46, menokazu47, menokazu48, menokazu49};
}

void HouseRest::eyeCounterTap(int counter, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = eyeCountDigits();
    house.ringPanelTap(std::span<Node* const>(digits).subspan(static_cast<size_t>(counter) * 10, 10), answer, otherAnswers,
                 state.obakenomemita, started::heya1kartenhiraku);
}

void HouseRest::menokazu1tap() { eyeCounterTap(0, 1, {menokazu20, menokazu33, menokazu42}); }
void HouseRest::menokazu2tap() { eyeCounterTap(1, 0, {menokazu11, menokazu33, menokazu42}); }
void HouseRest::menokazu3tap() { eyeCounterTap(2, 3, {menokazu11, menokazu20, menokazu42}); }
void HouseRest::menokazu4tap() { eyeCounterTap(3, 2, {menokazu11, menokazu20, menokazu33}); }

Sequence HouseRest::heya1kartenhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(heya1madonyuryoku);
    co_await wait(0.8);
    play(sounds.kartenakeruoto);
    hide(heya1doorgawa);
    show(heya1doorgawakartenopen);
    hide(heya1madohukinup);
    show(heya1madohukinupkartenopen);
    state.heya1kartenaketa = true;
    releaseOverlay(Action);
}

// ---- The window: the first look shows a ghost for a moment ----

void HouseRest::heya1madotap() {
    if (found(state.kuropenaikon, state.siyougokuropen) || !state.heya1kartenaketa) return;
    if (!state.hitodamaugokimita) {
        play(sounds.yuureinooto);
        holdOverlay(Action);
        startSequence(started::yuureiarawarerunomatu);
    }
    show(heya1madonosoto);
    state.hitodamaugokimita = true;
}

Sequence HouseRest::yuureiarawarerunomatu() {
    co_await wait(5.0);
    releaseOverlay(Action);
}

// ---- The upper drawer: the wisps flat, leaning right, upright, leaning left ----

void HouseRest::hitodamaugoki1tap() {
    house.ringPanelTap(std::array{hitodamaugoki1tate, hitodamaugoki1migi45, hitodamaugoki1yoko, hitodamaugoki1hidari45}, 2,
                 {hitodamaugoki2migi45, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void HouseRest::hitodamaugoki2tap() {
    house.ringPanelTap(std::array{hitodamaugoki2tate, hitodamaugoki2migi45, hitodamaugoki2yoko, hitodamaugoki2hidari45}, 1,
                 {hitodamaugoki1yoko, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void HouseRest::hitodamaugoki3tap() {
    house.ringPanelTap(std::array{hitodamaugoki3tate, hitodamaugoki3migi45, hitodamaugoki3yoko, hitodamaugoki3hidari45}, 0,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void HouseRest::hitodamaugoki4tap() {
    house.ringPanelTap(std::array{hitodamaugoki4tate, hitodamaugoki4migi45, hitodamaugoki4yoko, hitodamaugoki4hidari45}, 3,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki3tate}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}

Sequence HouseRest::heya1hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    house.containerOpens(heya1hikidasiuenyuryoku, heya1hikidasiueopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya1hikidasiueopenitemari, heya1hikidasiueopenitemnasi, state.kuropenget);
}

// ---- The faceless ghost and the lower drawer: X eyes, a square nose, a triangle mouth ----

void HouseRest::nopperaboutap() {
    if (on(state.siyougokuropen)) {
        if (!found(state.gosyokupenaikon, state.siyougogosyokupen)) show(nopperaboukaoup);
        return;
    }
    if (!selected(state.kuropenaikon, state.kuropentoggle)) return;
    holdOverlay(Action);
    play(sounds.pendekakuoto);
    startSequence(started::nopperaboukaokaku);
}

Sequence HouseRest::nopperaboukaokaku() {
    co_await wait(1.5);
    use(state.kuropenaikon, state.siyougokuropen);
    show(nopperaboukaoari);
    co_await wait(1.5);
    show(nopperabounamida);
    co_await wait(0.5);
    releaseOverlay(Action);
}

void HouseRest::faceTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    house.ringPanelTap(ring, answer, otherAnswers, on(state.siyougokuropen), started::heya1hikidasisitahiraku);
}

void HouseRest::me1tap() { faceTap(std::array{me1maru, me1batu, me1sankaku, me1sikaku}, 1, {me2batu, hanasikaku, kutisankaku}); }
void HouseRest::me2tap() { faceTap(std::array{me2maru, me2batu, me2sankaku, me2sikaku}, 1, {me1batu, hanasikaku, kutisankaku}); }
void HouseRest::hanatap() {
    faceTap(std::array{hanamaru, hanabatu, hanasankaku, hanasikaku}, 3, {me1batu, me2batu, kutisankaku});
}
void HouseRest::kutitap() {
    faceTap(std::array{kutimaru, kutibatu, kutisankaku, kutisikaku}, 2, {me1batu, me2batu, hanasikaku});
}

Sequence HouseRest::heya1hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    house.containerOpens(heya1hikidasisitanyuryoku, heya1hikidasisitaopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya1hikidasisitaopenitemari, heya1hikidasisitaopenitemnasi, state.gosyokupenget);
}

}  // namespace gloamvale
