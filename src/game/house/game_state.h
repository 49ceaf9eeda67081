#pragma once

// The player's progress in one object: every item of the bar (its icon, toggle, enlarged view,
// pop-up, page and used marker) and every value the scene and the driver read and set by name:
// the save keys and their mirrors, the progress and input-step flags, the counters, and the
// positions of the moving pictures. The areas of the house read and write it by these names.
#include <array>
#include <string>

#include "game/saved_game.h"
#include "platform/node.h"
#include "platform/script.h"

namespace gloamvale {

using gv::Node;
using gv::Sequence;

struct GameState {
    // Out of line: building the hundreds of members is game_state.cpp's work, not every includer's.
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

#define GV_TEXT_FIELD(name, value) std::string name = value;
#define GV_SHARED_TEXT_FIELD(name, value) static inline std::string name = value;
#define GV_INT_FIELD(name, value) int name = value;
#define GV_FLAG_FIELD(name, value) bool name = value;
#define GV_FLOAT_FIELD(name, value) float name = value;
#define GV_NODE_FIELD(name) Node* name = nullptr;
#define GV_TOGGLE_FIELD(name) Node* name = nullptr;
#include "game/house/game_state.inc"
// The fields are declared: the macros go.
#include "game/house/field_macros_end.inc"

    void bind(gv::Binder& binder);

    // The keys of the save's slots 1 to 40: velmar<n> names slot n, "saved<n>" unless the scene
    // gives it another.
    static constexpr int kSaveSlots = 40;
    std::string& saveKey(int slot) { return saveKeys_[static_cast<size_t>(slot - 1)]; }
    const std::string& saveKey(int slot) const { return saveKeys_[static_cast<size_t>(slot - 1)]; }

    // Pages are set in order, the chosen one shown; a page change leaves no item selected.
    void showItemPage(Node* page);

private:
    std::array<std::string, kSaveSlots> saveKeys_;
};

// Whether an item is in the bar, used, found: always the own active flag.
inline bool on(const Node* node) { return node->activeSelf(); }
inline void show(Node* node) { node->setActive(true); }
inline void hide(Node* node) { node->setActive(false); }

}  // namespace gloamvale
