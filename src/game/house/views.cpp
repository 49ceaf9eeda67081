// The variants of each view: exactly one is shown, chosen from the items and flags every time a
// move reaches the view, so views are never stored.
#include "game/house/views.h"

#include "game/house/shared_steps.h"

namespace gloamvale {

void Views::bind(gv::Binder& binder) {
    GV_NODE(heya2doorgawa); GV_NODE(heya2doorgawakartenopen); GV_NODE(rouka2kai);
    GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa); GV_NODE(rouka2kaihasigogawaobakenasi);
}

void Views::showHeya2DoorSide() { showFirst({{state.heya2kartenaketa, heya2doorgawakartenopen}}, heya2doorgawa); }

void Views::showRouka2Variant() { showFirst({{on(state.siyougokagami), rouka2kaikagamiari}}, rouka2kai); }

void Views::showRouka2LadderSide() {
    const bool paperTaken = on(state.marumetakamiaikon) || on(state.angoukamiaikon) || on(state.siyougoangoukami);
    showFirst({{paperTaken, rouka2kaihasigogawaobakenasi}}, rouka2kaihasigogawa);
}

}  // namespace gloamvale
