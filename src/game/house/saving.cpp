// Saving: forty-one integers under "saved0" to "saved40", written as one transaction so a save
// cut short leaves the whole previous save or the whole new one, never a mix of two games.
// Continuing: the items back into the bar and the flags set again (the controller then shows the
// hall); every view works out its look from these when the player reaches it.
#include "game/house/saving.h"

#include "game/house/progress_table.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace gloamvale {

void Saving::bind(gv::Binder& binder) {
    SAVING_PICTURES(GV_BIND_NODE)
    SAVING_HANDLERS(GV_BIND_HANDLER)
}

// Slots 1 to 17 are the items, 18 to 40 the flags, in key order.
static_assert(std::size(progress::kSavedItems) + std::size(progress::kSavedFlags) == GameState::kSaveSlots);

void Saving::readSaveSlots() {
    int slot = 1;
    for (const progress::SavedItem& item : progress::kSavedItems) state.*item.mirror = house.store().getInt(state.saveKey(slot++), 0);
    for (const progress::SavedFlag& flag : progress::kSavedFlags) state.*flag.mirror = house.store().getInt(state.saveKey(slot++), 0);
}

void Saving::saved0() {
    state.velmarsave1 = 2;
    house.store().setInt(state.velmarsavedatearuka, 2);
}

// The save button: the click, the overlay, then every slot in key order in one transaction.
// Only a save that really landed says so; a failed one says that instead and leaves the
// previous save whole. A store that cannot keep anything beyond this run (the save file could
// not be used) is not written at all: the game then holds exactly what the disk holds.
void Saving::save() {
    play(sounds.ketteikuriaon);
    holdOverlay(Action);
    if (!house.store().persists()) {
        gv::debugLog("save failed, saves cannot be kept this run: " + house.store().lastError());
        show(savesippaitext);
        return;
    }
    const progress::SlotValues values = progress::slotValuesOf(state);
    const bool saved = house.store().transaction([&](gv::KeyValueStore& slots) {
        saved0();
        // The mirror field keeps the value written, as the slot's reader would have read it.
        auto write = [&](int slot, int& mirror) {
            mirror = values[static_cast<size_t>(slot)];
            slots.setInt(state.saveKey(slot), mirror);
        };
        int slot = 1;
        for (const progress::SavedItem& item : progress::kSavedItems) write(slot++, state.*item.mirror);
        for (const progress::SavedFlag& flag : progress::kSavedFlags) write(slot++, state.*flag.mirror);
    });
    if (saved) {
        // Folded from the log into the file itself, where even a run that can only read it
        // (a full disk after a crash) finds it.
        house.store().flush();
        show(saveendtext);
    } else {
        gv::debugLog("save failed, the previous save is kept: " + house.store().lastError());
        show(savesippaitext);
    }
}

void Saving::dismissNotices() {
    for (Node* notice : {saveendtext, savesippaitext}) {
        if (!notice->shownInScene()) continue;
        releaseOverlay(Action);
        hide(notice);
    }
}

void Saving::restoreSavedGame() {
    // A code outside an item's range shows nothing; a flag is set by a 1 only.
    for (const progress::SavedItem& item : progress::kSavedItems)
        if (Node* form = progress::formOf(state, item, state.*item.mirror)) show(form);
    for (const progress::SavedFlag& flag : progress::kSavedFlags)
        if (state.*flag.mirror == 1) state.*flag.flag = true;
}

}  // namespace gloamvale
