#pragma once

// The variants of each view of the house, and which of them the items and flags call for now.
// Each area's moves hide every variant of what they leave and show, through these, the one
// variant of their target that the items and flags call for: views are never stored.
#include "game/house/game_state.h"

namespace gloamvale {

class Views {
public:
    explicit Views(GameState& progress) : state(progress) {}

    void bind(gv::Binder& binder);

    void showHeya2DoorSide();
    void showRouka2Variant();
    void showRouka2LadderSide();

private:
    GameState& state;
    Node *heya2doorgawa = nullptr, *heya2doorgawakartenopen = nullptr, *rouka2kai = nullptr, *rouka2kaikagamiari = nullptr,
        *rouka2kaihasigogawa = nullptr, *rouka2kaihasigogawaobakenasi = nullptr;
};

}  // namespace gloamvale
