/*
 * Copies the progress into the resume keys and back. startHere takes the starting values as the
 * baseline; each keep compares the present values with the last ones and writes every slot if they
 * differ. drop zeroes slot 0 and ends keeping for this object's lifetime.
 */
#include "game/house/resume_point.h"

#include "game/house/house.h"
#include "game/house/progress_table.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace gloamvale {

static_assert(std::tuple_size_v<progress::SlotValues> == saved_game::kSlotCount);

ResumePoint::Values ResumePoint::valuesNow() const { return progress::slotValuesOf(house_.state); }

void ResumePoint::startHere() {
    kept_ = valuesNow();
    started_ = true;
}

void ResumePoint::keep() {
    // Until startHere runs, kept_ is all zeros while slot 0 of the present values is 2, so without
    // started_ the first call would overwrite an older resume point.
    if (!started_ || dropped_) return;
    if (house_.endingBegun()) {
        drop();
        return;
    }
    // A store that cannot keep anything this run is not written at all.
    gv::KeyValueStore& store = house_.store();
    if (!store.persists()) return;
    const Values now = valuesNow();
    if (now == kept_) return;
    // Tried once per change, kept or not: a failing disk is not asked again every frame.
    kept_ = now;
    const bool kept = store.transaction([&](gv::KeyValueStore& slots) {
        for (int slot = 0; slot < saved_game::kSlotCount; ++slot) slots.setInt(saved_game::resumeKey(slot), now[static_cast<size_t>(slot)]);
    });
    if (!kept) gv::debugLog("resume point not kept: " + store.lastError());
}

void ResumePoint::drop() {
    if (dropped_) return;
    // Set before the store is tried, so a failed write is not repeated.
    dropped_ = true;
    gv::KeyValueStore& store = house_.store();
    if (!store.persists()) return;
    if (!store.transaction([](gv::KeyValueStore& slots) { slots.setInt(saved_game::resumeKey(0), 0); }))
        gv::debugLog("resume point not dropped: " + store.lastError());
}

void ResumePoint::readIntoMirrors() {
    GameState& state = house_.state;
    gv::KeyValueStore& store = house_.store();
    // Slot 0 has no mirror here, so the count starts at 1.
    int slot = 1;
    for (const progress::SavedItem& item : progress::kSavedItems) state.*item.mirror = store.getInt(saved_game::resumeKey(slot++), 0);
    for (const progress::SavedFlag& flag : progress::kSavedFlags) state.*flag.mirror = store.getInt(saved_game::resumeKey(slot++), 0);
}

}  // namespace gloamvale
