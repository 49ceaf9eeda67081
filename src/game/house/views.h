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

    void showHallVariant();
    void showCorridorVariant();
    void showHeya1DoorSide();
    void showHeya2DoorSide();
    void showKitchenSinkSide();
    void showRouka2Variant();
    void showRouka2LadderSide();
    void showHeya3DoorSide();
    void showHeya3OppositeSide();
    void showHeya4DoorSide();
    void showHeya4OppositeSide();
    // Every hall picture goes, so nothing of the hall is left shown under the next place.
    void leaveHall();

private:
    GameState& state;
    Node *genkan = nullptr, *genkanhidaridoorobakenasi = nullptr, *genkanhidaridooropen = nullptr,
        *genkandooropen = nullptr, *rouka1kai = nullptr, *rouka1kaikyonsynasi = nullptr, *rouka1kaieari = nullptr,
        *rouka1kaihasigoari = nullptr, *heya1doorgawa = nullptr, *heya1doorgawakartenopen = nullptr,
        *heya2doorgawa = nullptr, *heya2doorgawakartenopen = nullptr, *kitchensinkgawa = nullptr,
        *kitchensinkgawaflypanari = nullptr, *rouka2kai = nullptr, *rouka2kaikagamiari = nullptr,
        *rouka2kaihasigogawa = nullptr, *rouka2kaihasigogawaobakenasi = nullptr, *heya3doorgawa = nullptr,
        *heya3doorgawakappatengunasi = nullptr, *heya3gyakugawa = nullptr, *heya3gyakugawakaigaari = nullptr,
        *heya4doorgawa = nullptr, *heya4doorgawahappakirigo = nullptr, *heya4gyakugawa = nullptr,
        *heya4gyakugawahappanose = nullptr, *heya4gyakugawatvon = nullptr, *heya4gyakugawakagaminasi = nullptr,
        *oni = nullptr;
};

}  // namespace gloamvale
