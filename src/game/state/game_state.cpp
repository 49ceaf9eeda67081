/*
 * Binds the fields listed in game_state.inc by name, and switches the item bar between its three
 * pages.
 */
#include "game/state/game_state.h"

namespace gloamvale {

void GameState::bind(gv::Binder& binder) {
// Each macro turns one entry of the list into a binder call; the entry's value is not used here.
#define GV_TEXT_FIELD(name, value) GV_TEXT(name);
#define GV_SHARED_TEXT_FIELD(name, value) GV_TEXT(name);
#define GV_INT_FIELD(name, value) GV_INT(name);
#define GV_FLAG_FIELD(name, value) GV_FLAG(name);
#define GV_FLOAT_FIELD(name, value) GV_FLOAT(name);
#define GV_NODE_FIELD(name) GV_NODE(name);
#define GV_TOGGLE_FIELD(name) GV_TOGGLE(name);
#include "game/state/game_state.inc"
#include "game/state/field_macros_end.inc"
}

void GameState::showItemPage(Node* page) {
    // Hides the other pages first, so one page at most is left showing.
    for (Node* each : {item1page, item2page, item3page})
        if (each != page) hide(each);
    show(page);
}

}  // namespace gloamvale
