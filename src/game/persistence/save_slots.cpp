// Saving: forty-one integers under "saved0" to "saved40", written as one transaction so a save
// cut short leaves the whole previous save or the whole new one, never a mix of two games.
#include "game/state/progress_table.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace gloamvale {

using G = gloamvalehomescript;

// Slots 1 to 17 are the items, 18 to 40 the flags, in key order.
static_assert(std::size(progress::kSavedItems) + std::size(progress::kSavedFlags) == 40);

void G::readSaveSlots() {
    for (const progress::SavedItem& item : progress::kSavedItems) this->*item.mirror = store().getInt(this->*item.key, 0);
    for (const progress::SavedFlag& flag : progress::kSavedFlags) this->*flag.mirror = store().getInt(this->*flag.key, 0);
}

namespace {
// The mirror field keeps the value written, as the slot's reader would have read it.
void writeSlot(gv::KeyValueStore& slots, const std::string& key, int& mirror, int value) {
    mirror = value;
    slots.setInt(key, value);
}
}  // namespace

void G::saved0() {
    velmarsave1 = 2;
    store().setInt(velmarsavedatearuka, 2);
}

// The save button: the click, the overlay, then every slot in key order in one transaction.
// Only a save that really landed says so; a failed one says that instead and leaves the
// previous save whole. A store that cannot keep anything beyond this run (the save file could
// not be used) is not written at all: the game then holds exactly what the disk holds.
void G::save() {
    audioSource->playOneShot(ketteikuriaon);
    holdOverlay(Action);
    if (!store().persists()) {
        gv::debugLog("save failed, saves cannot be kept this run: " + store().lastError());
        show(savesippaitext);
        return;
    }
    const bool saved = store().transaction([this](gv::KeyValueStore& slots) {
        saved0();
        for (const progress::SavedItem& item : progress::kSavedItems)
            writeSlot(slots, this->*item.key, this->*item.mirror, progress::codeOf(*this, item));
        for (const progress::SavedFlag& flag : progress::kSavedFlags)
            writeSlot(slots, this->*flag.key, this->*flag.mirror, this->*flag.flag ? 1 : 0);
    });
    if (saved) {
        show(saveendtext);
    } else {
        gv::debugLog("save failed, the previous save is kept: " + store().lastError());
        show(savesippaitext);
    }
}

}  // namespace gloamvale
