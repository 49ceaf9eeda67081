// The variants of each view: exactly one is shown, chosen from the items and flags every time a
// move reaches the view, so views are never stored.
#include "game/house/views.h"

#include "game/house/shared_steps.h"

namespace gloamvale {

void Views::bind(gv::Binder& binder) {
    GV_NODE(genkan); GV_NODE(genkanhidaridoorobakenasi); GV_NODE(genkanhidaridooropen); GV_NODE(genkandooropen);
    GV_NODE(rouka1kai); GV_NODE(rouka1kaikyonsynasi); GV_NODE(rouka1kaieari); GV_NODE(rouka1kaihasigoari);
    GV_NODE(heya1doorgawa); GV_NODE(heya1doorgawakartenopen); GV_NODE(heya2doorgawa);
    GV_NODE(heya2doorgawakartenopen); GV_NODE(kitchensinkgawa); GV_NODE(kitchensinkgawaflypanari); GV_NODE(rouka2kai);
    GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa); GV_NODE(rouka2kaihasigogawaobakenasi);
    GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi); GV_NODE(heya3gyakugawa);
    GV_NODE(heya3gyakugawakaigaari); GV_NODE(heya4doorgawa); GV_NODE(heya4doorgawahappakirigo);
    GV_NODE(heya4gyakugawa); GV_NODE(heya4gyakugawahappanose); GV_NODE(heya4gyakugawatvon);
    GV_NODE(heya4gyakugawakagaminasi); GV_NODE(oni);
}

// Exactly one hall picture stays on: the ghost leaves the left door once the pen has drawn it a face.
void Views::showHallVariant() {
    const bool ghostGone = on(state.siyougogosyokupen);
    Node* chosen = ghostGone ? genkanhidaridoorobakenasi : genkan;
    for (Node* picture : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, genkandooropen})
        if (picture != chosen) hide(picture);
    show(chosen);
    if (ghostGone && on(state.siyougomame)) {
        hide(oni);
        return;
    }
    show(oni);
}

void Views::showCorridorVariant() {
    showFirst({{on(state.siyougohasigo), rouka1kaihasigoari}, {on(state.siyougogosyokupen), rouka1kaieari},
               {state.heya1dooraketa, rouka1kaikyonsynasi}},
              rouka1kai);
}

void Views::showHeya1DoorSide() { showFirst({{state.heya1kartenaketa, heya1doorgawakartenopen}}, heya1doorgawa); }

void Views::showHeya2DoorSide() { showFirst({{state.heya2kartenaketa, heya2doorgawakartenopen}}, heya2doorgawa); }

void Views::showKitchenSinkSide() { showFirst({{on(state.siyougoflypan), kitchensinkgawaflypanari}}, kitchensinkgawa); }

void Views::showRouka2Variant() { showFirst({{on(state.siyougokagami), rouka2kaikagamiari}}, rouka2kai); }

void Views::showRouka2LadderSide() {
    const bool paperTaken = on(state.marumetakamiaikon) || on(state.angoukamiaikon) || on(state.siyougoangoukami);
    showFirst({{paperTaken, rouka2kaihasigogawaobakenasi}}, rouka2kaihasigogawa);
}

void Views::showHeya3DoorSide() {
    showFirst({{on(state.kaigaaikon) || on(state.siyougokaiga), heya3doorgawakappatengunasi}}, heya3doorgawa);
}

void Views::showHeya3OppositeSide() { showFirst({{on(state.siyougokaiga), heya3gyakugawakaigaari}}, heya3gyakugawa); }

void Views::showHeya4DoorSide() { showFirst({{on(state.siyougohasami), heya4doorgawahappakirigo}}, heya4doorgawa); }

void Views::showHeya4OppositeSide() {
    showFirst({{on(state.kagamiaikon) || on(state.siyougokagami), heya4gyakugawakagaminasi},
               {on(state.siyougohappa) && on(state.siyougorimokon), heya4gyakugawatvon},
               {on(state.siyougohappa), heya4gyakugawahappanose}},
              heya4gyakugawa);
}

// Every hall picture goes with the demon, so nothing of the hall is left shown under the next place.
void Views::leaveHall() {
    for (Node* hall : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, oni}) hide(hall);
}

}  // namespace gloamvale
