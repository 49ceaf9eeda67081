// Reading the progress tables against the scene: which picture carries a code, and which code
// the pictures shown now give.
#include "game/house/progress_table.h"

namespace gloamvale::progress {

// The code counts from 1, hence the - 1. For the egg and bacon item (firstForm 4, formCount 4),
// code 3 reads kBarItems[6], both raw together; code 5 is the used marker; 0 and 6 give null.
Node* formOf(const S& game, const SavedItem& item, int code) {
    if (code >= 1 && code <= item.formCount) return game.*kBarItems[static_cast<size_t>(item.firstForm + code - 1)].icon;
    if (code == item.formCount + 1) return game.*item.used;
    return nullptr;
}

int codeOf(const S& game, const SavedItem& item) {
    for (int code = 1; code <= item.formCount + 1; ++code)
        if (on(formOf(game, item, code))) return code;
    return 0;
}

// Bit 0 is never tested, as codes start at 1.
bool anyOn(const S& game, SavedItemId item, Codes set) {
    const SavedItem& saved = kSavedItems[item];
    for (int code = 1; code <= saved.formCount + 1; ++code)
        if ((set & (1u << code)) != 0 && on(formOf(game, saved, code))) return true;
    return false;
}

SlotValues slotValuesOf(const S& game) {
    SlotValues values{};
    size_t slot = 0;
    values[slot++] = 2;
    // This order, items then flags, must match the order in which the readers count slots up from
    // 1.
    for (const SavedItem& item : kSavedItems) values[slot++] = codeOf(game, item);
    for (const SavedFlag& flag : kSavedFlags) values[slot++] = game.*flag.flag ? 1 : 0;
    return values;
}

bool stageDone(const S& game, const HintStage& stage) {
    // The flag goes first because a flag stage carries kSavedItemCount as its item, one past the
    // end of kSavedItems.
    if (stage.flag != nullptr) return game.*stage.flag;
    return anyOn(game, stage.item, stage.codes);
}

}  // namespace gloamvale::progress
