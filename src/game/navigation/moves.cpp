// Moving through the house: each move hides every variant of what it leaves and shows the one
// variant of its target that the items and flags call for. Views are never stored.
#include "game/controller/house_rest.h"

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// ---- The moves ----

void HouseRest::genkanhe() {
    hideAll({rouka1kai, rouka1kaikyonsynasi, rouka1kaieari, rouka1kaihasigoari});
    house.views.showHallVariant();
}

void HouseRest::rouka1kaihe() {
    state.kyonsymita = true;
    house.views.leaveHall();
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    house.views.showCorridorVariant();
}

void HouseRest::heya1doorgawahe() {
    hideAll({heya1gyakugawa, nopperaboukaoari, nopperabounamida});
    house.views.showHeya1DoorSide();
}

void HouseRest::heya1gyakugawahe() {
    hideAll({heya1doorgawa, heya1doorgawakartenopen});
    show(heya1gyakugawa);
    state.obakenomemita = true;
    if (on(state.siyougokuropen)) {
        show(nopperaboukaoari);
        show(nopperabounamida);
    }
}

void HouseRest::heya2doorgawahe() {
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, heya2obake, kitchenheya2gawa});
    house.views.showHeya2DoorSide();
}

void HouseRest::heya2kitchengawahe() {
    hideAll({heya2doorgawa, heya2doorgawakartenopen});
    if (on(state.siyougobekonegg)) {
        show(heya2kitchengawadoorobakenasi);
        return;
    }
    if (!on(state.siyougokulacker)) show(heya2obake);
    showFirst({{on(state.siyougozoukin), heya2kitchengawayogorenasi}}, heya2kitchengawa);
}

// Serves the way in from room 2 and the turn inside the kitchen; the ghost bars it until the cracker.
void HouseRest::kitchendoorgawahe() {
    if (!on(state.siyougokulacker)) return;
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, kitchensinkgawa,
             kitchensinkgawaflypanari, kitchenheya2gawa});
    showFirst({{on(state.siyougobekonegg), kitchendoorgawaobakenasi}}, kitchendoorgawa);
}

void HouseRest::kitchensinkgawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchenheya2gawa});
    house.views.showKitchenSinkSide();
}

void HouseRest::kitchenheya2gawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari});
    show(kitchenheya2gawa);
}

void HouseRest::rouka2kaihe() {
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    house.views.showRouka2Variant();
}

// Serves the climb up the ladder and the turn inside the upper corridor.
void HouseRest::rouka2kaihasigogawahe() {
    hideAll({rouka1kaihasigoari, rouka2kai, rouka2kaikagamiari});
    house.views.showRouka2LadderSide();
}

void HouseRest::heya3doorgawahe() {
    hideAll({heya3gyakugawa, heya3gyakugawakaigaari, sekizou});
    stopSequence(started::sekizouugoki);
    resetStatue();
    house.views.showHeya3DoorSide();
}

// The statue goes back to its start: in place, facing right, upright.
void HouseRest::resetStatue() {
    state.sekizoux = state.sekizousyokitix;
    state.sekizouy = state.sekizousyokitiy;
    sekizou->setPosition({state.sekizoux, state.sekizouy});
    sekizou->setScale({1, 1});
    if (!state.sekizousyokikakudo) {
        sekizou->rotate(state.sekizouhanten ? -10.0f : 10.0f);
        state.sekizousyokikakudo = true;
    }
    state.sekizouhanten = false;
}

void HouseRest::heya3gyakugawahe() {
    hideAll({heya3doorgawa, heya3doorgawakappatengunasi});
    show(sekizou);
    startSequence(started::sekizouugoki);
    house.views.showHeya3OppositeSide();
}

// While the scissors are still to be found, three ghosts drift through the room under the overlay.
void HouseRest::heya4doorgawahe() {
    hideAll({heya4gyakugawa, heya4gyakugawahappanose, heya4gyakugawatvon, heya4gyakugawakagaminasi});
    if (!on(state.hasamiaikon) && !on(state.siyougohasami)) {
        holdOverlay(Action);
        show(heya4obake1);
        show(heya4obake2);
        show(heya4obake3);
    }
    show(heya4doorgawadai);
    house.views.showHeya4DoorSide();
}

void HouseRest::heya4gyakugawahe() {
    hideAll({heya4doorgawadai, heya4doorgawa, heya4doorgawahappakirigo, heya4obake1, heya4obake2, heya4obake3});
    house.views.showHeya4OppositeSide();
}

void HouseRest::heya5doorgawahe() {
    hideAll({heya5kanokeegawadai, heya5kanokegawa, heya5kanokegawasinigamiari, heya5kanokegawadorakyuraari,
             heya5kanokegawatakarabakoopen, sinigami});
    show(heya5doorgawadai);
    if (state.dorakyurakanokeaketa) {
        for (Node* layer : {heya5doorgawakoumoritenmetu, tenmetukoumori, heya5obakeranpu1, heya5obakeranpu2,
                            heya5doorgawaobakekakusi})
            show(layer);
    } else if (on(state.siyougomatti)) {
        for (Node* layer : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi})
            show(layer);
    } else {
        show(heya5obake);
        if (state.asiatodeta) {
            show(heya5doorgawaasiato6);
            show(heya5doorgawaobakekakusi);
        } else {
            show(heya5doorgawa);
            holdOverlay(Action);
            startSequence(started::asiatosyutugen);
        }
    }
}

void HouseRest::heya5kanokegawahe() {
    hideAll({heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
             heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2});
    show(heya5kanokeegawadai);
    if (state.dorakyurakanokeaketa) {
        show(sinigami);
        showFirst({{on(state.siyougokagi), heya5kanokegawatakarabakoopen}}, heya5kanokegawadorakyuraari);
    } else if (on(state.mattiaikon) || on(state.siyougomatti)) {
        show(heya5kanokegawasinigamiari);
        show(sinigami);
    } else {
        show(heya5kanokegawa);
    }
}

// Back from the hall's close-ups and panels; the hall stays shown underneath.
void HouseRest::genkannimodoru() {
    hideAll({genkanmigidoornyuryoku, bar1takasa1, bar1takasa2, bar1takasa3, bar2takasa1, bar2takasa2, bar2takasa3,
             bar3takasa1, bar3takasa2, bar3takasa3, bar4takasa1, bar4takasa2, bar4takasa3, genkanhidaridoorup,
             genkanhidaridoornyuryoku});
    state.marujyun1kaime = state.marujyun2kaime = state.marujyun3kaime = state.marujyun4kaime = false;
}

}  // namespace gloamvale
