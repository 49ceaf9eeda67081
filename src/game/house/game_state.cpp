/*
 * Ties the fields of GameState to the names the scene binds them by. The list in game_state.inc is
 * expanded here into a table of names and member pointers, and bind walks it, the type of each
 * pointer choosing the binder call. The save keys stay outside the table, in an array the
 * constructor fills and bind names by number.
 */
#include "game/house/game_state.h"

#include <string>
#include <variant>

namespace gloamvale {

namespace {
// Every field of the game state by its name, in the order of game_state.inc. Binding walks this
// table rather than making one call per field, which keeps this file quick to compile under the
// sanitizers.
struct Toggle {
    // Wrapped because a toggle is a Node* too: bare, it would be bound as a plain node.
    Node* GameState::*member;
};
using Member = std::variant<std::string GameState::*, std::string*, int GameState::*, bool GameState::*, float GameState::*,
                            Node * GameState::*, Toggle>;
struct Field {
    std::string_view name;
    Member member;
};

#define GV_TEXT_FIELD(name, value) {#name, &GameState::name},
// These members are static, so the address is an ordinary std::string*, not a member pointer.
#define GV_SHARED_TEXT_FIELD(name, value) {#name, &GameState::name},
#define GV_INT_FIELD(name, value) {#name, &GameState::name},
#define GV_FLAG_FIELD(name, value) {#name, &GameState::name},
#define GV_FLOAT_FIELD(name, value) {#name, &GameState::name},
#define GV_NODE_FIELD(name) {#name, &GameState::name},
#define GV_TOGGLE_FIELD(name) {#name, Toggle{&GameState::name}},
constexpr Field kFields[] = {
#include "game/house/game_state.inc"
};
#include "game/house/field_macros_end.inc"

// Merges the lambdas into one visitor; std::visit won't compile if an alternative of Member has
// none.
template <typename... Binds>
struct Overloaded : Binds... {
    using Binds::operator()...;
};
// Spelled out for compilers without deduction from aggregate initialisers (clang 14).
template <typename... Binds>
Overloaded(Binds...) -> Overloaded<Binds...>;
}  // namespace

// Slot 7 starts as "saved7", kept at index 6.
GameState::GameState() {
    for (int slot = 1; slot <= kSaveSlots; ++slot) saveKey(slot) = "saved" + std::to_string(slot);
}
GameState::~GameState() = default;

void GameState::bind(gv::Binder& binder) {
    for (int slot = 1; slot <= kSaveSlots; ++slot) binder.text("velmar" + std::to_string(slot), saveKey(slot));
    for (const Field& field : kFields) {
        const std::string_view name = field.name;
        std::visit(Overloaded{
                       [&](std::string GameState::*text) { binder.text(name, this->*text); },
                       [&](std::string* shared) { binder.text(name, *shared); },
                       [&](int GameState::*integer) { binder.integer(name, this->*integer); },
                       [&](bool GameState::*flag) { binder.flag(name, this->*flag); },
                       [&](float GameState::*number) { binder.number(name, this->*number); },
                       [&](Node* GameState::*node) { binder.node(name, this->*node); },
                       [&](Toggle toggle) { binder.toggle(name, this->*toggle.member); },
                   },
                   field.member);
    }
}

// The other pages go first, so two never show together; `page` must not be null.
void GameState::showItemPage(Node* page) {
    for (Node* each : {item1page, item2page, item3page})
        if (each != page) hide(each);
    show(page);
}

}  // namespace gloamvale
