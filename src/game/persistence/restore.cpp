// Continuing a saved game: the items back into the bar, the flags set again, the hall shown.
// Every other view works out its look from these when the player reaches it.
#include "game/persistence/saving.h"

#include "game/state/progress_table.h"

namespace gloamvale {

void Saving::restoreSavedGame() {
    // A code outside an item's range shows nothing; a flag is set by a 1 only.
    for (const progress::SavedItem& item : progress::kSavedItems)
        if (Node* form = progress::formOf(state, item, state.*item.mirror)) show(form);
    for (const progress::SavedFlag& flag : progress::kSavedFlags)
        if (state.*flag.mirror == 1) state.*flag.flag = true;

    // The hall as it really is: chosen by the pen, as every move into the hall chooses it, so a
    // ghost that has left the left door is not brought back; the demon only while the beans are
    // still to be thrown.
    house.views.showHallVariant();
    if (on(state.siyougomame)) hide(oni);
}

}  // namespace gloamvale
