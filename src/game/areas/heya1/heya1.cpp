// Room 1: counting eyes opens the curtain; the wisps at the window open the upper drawer (the
// black pen); the face drawn on the faceless ghost opens the lower drawer (the five-colour pen).
#include "game/areas/heya1/heya1.h"

#include <array>

#include "game/house/containers.h"
#include "game/house/panels.h"
#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Room1::bind(gv::Binder& binder) {
    GV_NODE(heya1doorgawa); GV_NODE(heya1doorgawakartenopen); GV_NODE(nopperaboukaoup); GV_NODE(heya1madohukinup);
    GV_NODE(heya1madohukinupkartenopen); GV_NODE(heya1hikidasiup); GV_NODE(heya1madonyuryoku);
    GV_NODE(heya1hikidasiuenyuryoku); GV_NODE(heya1hikidasisitanyuryoku); GV_NODE(heya1hikidasiueopenitemari);
    GV_NODE(heya1hikidasiueopenitemnasi); GV_NODE(heya1hikidasisitaopenitemari);
    GV_NODE(heya1hikidasisitaopenitemnasi); GV_NODE(menokazu10); GV_NODE(menokazu11); GV_NODE(menokazu12);
    GV_NODE(menokazu13); GV_NODE(menokazu14); GV_NODE(menokazu15); GV_NODE(menokazu16); GV_NODE(menokazu17);
    GV_NODE(menokazu18); GV_NODE(menokazu19); GV_NODE(menokazu20); GV_NODE(menokazu21); GV_NODE(menokazu22);
    GV_NODE(menokazu23); GV_NODE(menokazu24); GV_NODE(menokazu25); GV_NODE(menokazu26); GV_NODE(menokazu27);
    GV_NODE(menokazu28); GV_NODE(menokazu29); GV_NODE(menokazu30); GV_NODE(menokazu31); GV_NODE(menokazu32);
    GV_NODE(menokazu33); GV_NODE(menokazu34); GV_NODE(menokazu35); GV_NODE(menokazu36); GV_NODE(menokazu37);
    GV_NODE(menokazu38); GV_NODE(menokazu39); GV_NODE(menokazu40); GV_NODE(menokazu41); GV_NODE(menokazu42);
    GV_NODE(menokazu43); GV_NODE(menokazu44); GV_NODE(menokazu45); GV_NODE(menokazu46); GV_NODE(menokazu47);
    GV_NODE(menokazu48); GV_NODE(menokazu49); GV_NODE(nopperaboukaoari); GV_NODE(nopperabounamida);
    GV_NODE(heya1madonosoto); GV_NODE(hitodamaugoki1tate); GV_NODE(hitodamaugoki1migi45); GV_NODE(hitodamaugoki1yoko);
    GV_NODE(hitodamaugoki1hidari45); GV_NODE(hitodamaugoki2tate); GV_NODE(hitodamaugoki2migi45);
    GV_NODE(hitodamaugoki2yoko); GV_NODE(hitodamaugoki2hidari45); GV_NODE(hitodamaugoki3tate);
    GV_NODE(hitodamaugoki3migi45); GV_NODE(hitodamaugoki3yoko); GV_NODE(hitodamaugoki3hidari45);
    GV_NODE(hitodamaugoki4tate); GV_NODE(hitodamaugoki4migi45); GV_NODE(hitodamaugoki4yoko);
    GV_NODE(hitodamaugoki4hidari45); GV_NODE(me1maru); GV_NODE(me1batu); GV_NODE(me1sankaku); GV_NODE(me1sikaku);
    GV_NODE(me2maru); GV_NODE(me2batu); GV_NODE(me2sankaku); GV_NODE(me2sikaku); GV_NODE(hanamaru); GV_NODE(hanabatu);
    GV_NODE(hanasankaku); GV_NODE(hanasikaku); GV_NODE(kutimaru); GV_NODE(kutibatu); GV_NODE(kutisankaku);
    GV_NODE(kutisikaku); GV_NODE(heya1gyakugawa);
    GV_HANDLER(heya1madohukintap); GV_HANDLER(heya1doorgawanimodoru); GV_HANDLER(heya1madopanerutap);
    GV_HANDLER(menokazu1tap); GV_HANDLER(menokazu2tap); GV_HANDLER(menokazu3tap); GV_HANDLER(menokazu4tap);
    GV_SEQUENCE(heya1kartenhiraku); GV_HANDLER(heya1madotap); GV_SEQUENCE(yuureiarawarerunomatu);
    GV_HANDLER(heya1hikidasitap); GV_HANDLER(heya1madohukinnimodoru); GV_HANDLER(heya1hikidasiuetap);
    GV_HANDLER(heya1hikidasisitatap); GV_HANDLER(hitodamaugoki1tap); GV_HANDLER(hitodamaugoki2tap);
    GV_HANDLER(hitodamaugoki3tap); GV_HANDLER(hitodamaugoki4tap); GV_SEQUENCE(heya1hikidasiuehiraku);
    GV_HANDLER(me1tap); GV_HANDLER(me2tap); GV_HANDLER(hanatap); GV_HANDLER(kutitap);
    GV_SEQUENCE(heya1hikidasisitahiraku); GV_HANDLER(heya1hikidasiupnimodoru); GV_HANDLER(nopperaboutap);
    GV_SEQUENCE(nopperaboukaokaku); GV_HANDLER(heya1gyakugawanimodoru); GV_HANDLER(heya1doorgawahe);
    GV_HANDLER(heya1gyakugawahe); GV_HANDLER(heya1doortap);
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
    for (Node* digit : eyeCountDigits()) hide(digit);
    hide(heya1madonosoto);
    hide(heya1hikidasiup);
}

void Room1::heya1hikidasiupnimodoru() {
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

void Room1::heya1gyakugawanimodoru() { hide(nopperaboukaoup); }

// ---- The eye count: 1, 0, 3, 2, once the ghosts' eyes have been seen ----

std::array<Node*, 40> Room1::eyeCountDigits() const {
    return {menokazu10, menokazu11, menokazu12, menokazu13, menokazu14, menokazu15, menokazu16, menokazu17,
            menokazu18, menokazu19, menokazu20, menokazu21, menokazu22, menokazu23, menokazu24, menokazu25,
            menokazu26, menokazu27, menokazu28, menokazu29, menokazu30, menokazu31, menokazu32, menokazu33,
            menokazu34, menokazu35, menokazu36, menokazu37, menokazu38, menokazu39, menokazu40, menokazu41,
            menokazu42, menokazu43, menokazu44, menokazu45, menokazu46, menokazu47, menokazu48, menokazu49};
}

void Room1::eyeCounterTap(int counter, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = eyeCountDigits();
    ringPanelTap(house, std::span<Node* const>(digits).subspan(static_cast<size_t>(counter) * 10, 10), answer, otherAnswers,
                 state.obakenomemita, started::heya1kartenhiraku);
}

void Room1::menokazu1tap() { eyeCounterTap(0, 1, {menokazu20, menokazu33, menokazu42}); }
void Room1::menokazu2tap() { eyeCounterTap(1, 0, {menokazu11, menokazu33, menokazu42}); }
void Room1::menokazu3tap() { eyeCounterTap(2, 3, {menokazu11, menokazu20, menokazu42}); }
void Room1::menokazu4tap() { eyeCounterTap(3, 2, {menokazu11, menokazu20, menokazu33}); }

Sequence Room1::heya1kartenhiraku() {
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

// ---- The upper drawer: the wisps flat, leaning right, upright, leaning left ----

void Room1::hitodamaugoki1tap() {
    ringPanelTap(house, std::array{hitodamaugoki1tate, hitodamaugoki1migi45, hitodamaugoki1yoko, hitodamaugoki1hidari45}, 2,
                 {hitodamaugoki2migi45, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void Room1::hitodamaugoki2tap() {
    ringPanelTap(house, std::array{hitodamaugoki2tate, hitodamaugoki2migi45, hitodamaugoki2yoko, hitodamaugoki2hidari45}, 1,
                 {hitodamaugoki1yoko, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void Room1::hitodamaugoki3tap() {
    ringPanelTap(house, std::array{hitodamaugoki3tate, hitodamaugoki3migi45, hitodamaugoki3yoko, hitodamaugoki3hidari45}, 0,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
void Room1::hitodamaugoki4tap() {
    ringPanelTap(house, std::array{hitodamaugoki4tate, hitodamaugoki4migi45, hitodamaugoki4yoko, hitodamaugoki4hidari45}, 3,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki3tate}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}

Sequence Room1::heya1hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    containerOpens(house, heya1hikidasiuenyuryoku, heya1hikidasiueopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, heya1hikidasiueopenitemari, heya1hikidasiueopenitemnasi, state.kuropenget);
}

// ---- The faceless ghost and the lower drawer: X eyes, a square nose, a triangle mouth ----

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

void Room1::faceTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    ringPanelTap(house, ring, answer, otherAnswers, on(state.siyougokuropen), started::heya1hikidasisitahiraku);
}

void Room1::me1tap() { faceTap(std::array{me1maru, me1batu, me1sankaku, me1sikaku}, 1, {me2batu, hanasikaku, kutisankaku}); }
void Room1::me2tap() { faceTap(std::array{me2maru, me2batu, me2sankaku, me2sikaku}, 1, {me1batu, hanasikaku, kutisankaku}); }
void Room1::hanatap() {
    faceTap(std::array{hanamaru, hanabatu, hanasankaku, hanasikaku}, 3, {me1batu, me2batu, kutisankaku});
}
void Room1::kutitap() {
    faceTap(std::array{kutimaru, kutibatu, kutisankaku, kutisikaku}, 2, {me1batu, me2batu, hanasikaku});
}

Sequence Room1::heya1hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    containerOpens(house, heya1hikidasisitanyuryoku, heya1hikidasisitaopenitemari);
    co_await wait(1.5);
    itemTakenOut(house, heya1hikidasisitaopenitemari, heya1hikidasisitaopenitemnasi, state.gosyokupenget);
}

// ---- Moves into and within its views ----

void Room1::heya1doorgawahe() {
    hideAll({heya1gyakugawa, nopperaboukaoari, nopperabounamida});
    house.views.showHeya1DoorSide();
}

void Room1::heya1gyakugawahe() {
    hideAll({heya1doorgawa, heya1doorgawakartenopen});
    show(heya1gyakugawa);
    state.obakenomemita = true;
    if (on(state.siyougokuropen)) {
        show(nopperaboukaoari);
        show(nopperabounamida);
    }
}

void Room1::heya1doortap() {
    play(sounds.dooropen);
    hide(heya1doorgawa);
    hide(heya1doorgawakartenopen);
    house.views.showHallVariant();
}

}  // namespace gloamvale
