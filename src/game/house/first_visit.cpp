#include "game/house/first_visit.h"

#include "game/house/hints.h"
#include "game/house/progress_table.h"
#include "game/own_settings.h"
#include "platform/key_value_store.h"

namespace gloamvale {

void FirstVisit::bind(gv::Binder& binder) {
    FIRST_VISIT_PICTURES(GV_BIND_NODE)
    note_.attach(hajimetetebiki);
}

// Told once per install: the key is written as the note is shown, so a game quit at once does
// not tell it again.
void FirstVisit::greetNewGame() {
    gv::KeyValueStore& store = house.store();
    if (store.getInt(own_settings::kFirstVisitTold, 0) != 0) return;
    store.setInt(own_settings::kFirstVisitTold, 1);
    store.flush();
    // Under the curtain for now; placed again once the house can be tapped.
    note_.show(House::noticeSpots(kNoteSize), {}, house.framesPerSecond(), false);
    placeAgain_ = true;
}

void FirstVisit::beforeTap() {
    if (!note_.shown()) return;
    note_.startClock(house.framesPerSecond());
    placeAgain_ = true;
}

void FirstVisit::firstVisitSection() {
    if (!note_.shown()) return;
    // It goes with the first item, and steps aside for a newer word.
    if (anItemIsInTheBar() || hints_.sayingNotReady()) {
        note_.hide();
        return;
    }
    if (placeAgain_ && !overlayHeld()) {
        note_.place(House::noticeSpots(kNoteSize), house.reachableButtons());
        placeAgain_ = false;
    }
    note_.frame();
}

bool FirstVisit::anItemIsInTheBar() const {
    for (const progress::BarItem& item : progress::kBarItems)
        if (on(state.*item.icon)) return true;
    return false;
}

}  // namespace gloamvale
