// Moving through the house: each move hides every variant of what it leaves and shows the one
// variant of its target that the items and flags call for. Views are never stored.
#include "game/controller/gloamvalehomescript.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
void hideAll(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) hide(node);
}
// Shows the first variant whose condition holds, the last one otherwise.
void showFirst(std::initializer_list<std::pair<bool, Node*>> choices, Node* otherwise) {
    for (const auto& [holds, variant] : choices)
        if (holds) {
            show(variant);
            return;
        }
    show(otherwise);
}
}  // namespace

// ---- The variants of each view ----

// Exactly one hall picture stays on: the ghost leaves the left door once the pen has drawn it a face.
void G::showHallVariant() {
    const bool ghostGone = on(siyougogosyokupen);
    Node* chosen = ghostGone ? genkanhidaridoorobakenasi : genkan;
    for (Node* picture : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, genkandooropen})
        if (picture != chosen) hide(picture);
    show(chosen);
    if (ghostGone && on(siyougomame)) {
        hide(oni);
        return;
    }
    show(oni);
}

void G::showCorridorVariant() {
    showFirst({{on(siyougohasigo), rouka1kaihasigoari}, {on(siyougogosyokupen), rouka1kaieari},
               {heya1dooraketa, rouka1kaikyonsynasi}},
              rouka1kai);
}

void G::showHeya1DoorSide() { showFirst({{heya1kartenaketa, heya1doorgawakartenopen}}, heya1doorgawa); }

void G::showHeya2DoorSide() { showFirst({{heya2kartenaketa, heya2doorgawakartenopen}}, heya2doorgawa); }

void G::showKitchenSinkSide() { showFirst({{on(siyougoflypan), kitchensinkgawaflypanari}}, kitchensinkgawa); }

void G::showRouka2Variant() { showFirst({{on(siyougokagami), rouka2kaikagamiari}}, rouka2kai); }

void G::showRouka2LadderSide() {
    const bool paperTaken = on(marumetakamiaikon) || on(angoukamiaikon) || on(siyougoangoukami);
    showFirst({{paperTaken, rouka2kaihasigogawaobakenasi}}, rouka2kaihasigogawa);
}

void G::showHeya3DoorSide() {
    showFirst({{on(kaigaaikon) || on(siyougokaiga), heya3doorgawakappatengunasi}}, heya3doorgawa);
}

void G::showHeya3OppositeSide() { showFirst({{on(siyougokaiga), heya3gyakugawakaigaari}}, heya3gyakugawa); }

void G::showHeya4DoorSide() { showFirst({{on(siyougohasami), heya4doorgawahappakirigo}}, heya4doorgawa); }

void G::showHeya4OppositeSide() {
    showFirst({{on(kagamiaikon) || on(siyougokagami), heya4gyakugawakagaminasi},
               {on(siyougohappa) && on(siyougorimokon), heya4gyakugawatvon},
               {on(siyougohappa), heya4gyakugawahappanose}},
              heya4gyakugawa);
}

// ---- The moves ----

void G::genkanhe() {
    hideAll({rouka1kai, rouka1kaikyonsynasi, rouka1kaieari, rouka1kaihasigoari});
    showHallVariant();
}

void G::rouka1kaihe() {
    kyonsymita = true;
    leaveHall();
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    showCorridorVariant();
}

void G::heya1doorgawahe() {
    hideAll({heya1gyakugawa, nopperaboukaoari, nopperabounamida});
    showHeya1DoorSide();
}

void G::heya1gyakugawahe() {
    hideAll({heya1doorgawa, heya1doorgawakartenopen});
    show(heya1gyakugawa);
    obakenomemita = true;
    if (on(siyougokuropen)) {
        show(nopperaboukaoari);
        show(nopperabounamida);
    }
}

void G::heya2doorgawahe() {
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, heya2obake, kitchenheya2gawa});
    showHeya2DoorSide();
}

void G::heya2kitchengawahe() {
    hideAll({heya2doorgawa, heya2doorgawakartenopen});
    if (on(siyougobekonegg)) {
        show(heya2kitchengawadoorobakenasi);
        return;
    }
    if (!on(siyougokulacker)) show(heya2obake);
    showFirst({{on(siyougozoukin), heya2kitchengawayogorenasi}}, heya2kitchengawa);
}

// Serves the way in from room 2 and the turn inside the kitchen; the ghost bars it until the cracker.
void G::kitchendoorgawahe() {
    if (!on(siyougokulacker)) return;
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, kitchensinkgawa,
             kitchensinkgawaflypanari, kitchenheya2gawa});
    showFirst({{on(siyougobekonegg), kitchendoorgawaobakenasi}}, kitchendoorgawa);
}

void G::kitchensinkgawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchenheya2gawa});
    showKitchenSinkSide();
}

void G::kitchenheya2gawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari});
    show(kitchenheya2gawa);
}

void G::rouka2kaihe() {
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    showRouka2Variant();
}

// Serves the climb up the ladder and the turn inside the upper corridor.
void G::rouka2kaihasigogawahe() {
    hideAll({rouka1kaihasigoari, rouka2kai, rouka2kaikagamiari});
    showRouka2LadderSide();
}

void G::heya3doorgawahe() {
    hideAll({heya3gyakugawa, heya3gyakugawakaigaari, sekizou});
    stopSequence(started::sekizouugoki);
    resetStatue();
    showHeya3DoorSide();
}

// The statue goes back to its start: in place, facing right, upright.
void G::resetStatue() {
    sekizoux = sekizousyokitix;
    sekizouy = sekizousyokitiy;
    sekizou->setPosition({sekizoux, sekizouy});
    sekizou->setScale({1, 1});
    if (!sekizousyokikakudo) {
        sekizou->rotate(sekizouhanten ? -10.0f : 10.0f);
        sekizousyokikakudo = true;
    }
    sekizouhanten = false;
}

void G::heya3gyakugawahe() {
    hideAll({heya3doorgawa, heya3doorgawakappatengunasi});
    show(sekizou);
    startSequence(started::sekizouugoki);
    showHeya3OppositeSide();
}

// While the scissors are still to be found, three ghosts drift through the room under the overlay.
void G::heya4doorgawahe() {
    hideAll({heya4gyakugawa, heya4gyakugawahappanose, heya4gyakugawatvon, heya4gyakugawakagaminasi});
    if (!on(hasamiaikon) && !on(siyougohasami)) {
        holdOverlay(Action);
        show(heya4obake1);
        show(heya4obake2);
        show(heya4obake3);
    }
    show(heya4doorgawadai);
    showHeya4DoorSide();
}

void G::heya4gyakugawahe() {
    hideAll({heya4doorgawadai, heya4doorgawa, heya4doorgawahappakirigo, heya4obake1, heya4obake2, heya4obake3});
    showHeya4OppositeSide();
}

void G::heya5doorgawahe() {
    hideAll({heya5kanokeegawadai, heya5kanokegawa, heya5kanokegawasinigamiari, heya5kanokegawadorakyuraari,
             heya5kanokegawatakarabakoopen, sinigami});
    show(heya5doorgawadai);
    if (dorakyurakanokeaketa) {
        for (Node* layer : {heya5doorgawakoumoritenmetu, tenmetukoumori, heya5obakeranpu1, heya5obakeranpu2,
                            heya5doorgawaobakekakusi})
            show(layer);
    } else if (on(siyougomatti)) {
        for (Node* layer : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi})
            show(layer);
    } else {
        show(heya5obake);
        if (asiatodeta) {
            show(heya5doorgawaasiato6);
            show(heya5doorgawaobakekakusi);
        } else {
            show(heya5doorgawa);
            holdOverlay(Action);
            startSequence(started::asiatosyutugen);
        }
    }
}

void G::heya5kanokegawahe() {
    hideAll({heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
             heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2});
    show(heya5kanokeegawadai);
    if (dorakyurakanokeaketa) {
        show(sinigami);
        showFirst({{on(siyougokagi), heya5kanokegawatakarabakoopen}}, heya5kanokegawadorakyuraari);
    } else if (on(mattiaikon) || on(siyougomatti)) {
        show(heya5kanokegawasinigamiari);
        show(sinigami);
    } else {
        show(heya5kanokegawa);
    }
}

// Back from the hall's close-ups and panels; the hall stays shown underneath.
void G::genkannimodoru() {
    hideAll({genkanmigidoornyuryoku, bar1takasa1, bar1takasa2, bar1takasa3, bar2takasa1, bar2takasa2, bar2takasa3,
             bar3takasa1, bar3takasa2, bar3takasa3, bar4takasa1, bar4takasa2, bar4takasa3, genkanhidaridoorup,
             genkanhidaridoornyuryoku});
    marujyun1kaime = marujyun2kaime = marujyun3kaime = marujyun4kaime = false;
}

}  // namespace gloamvale
