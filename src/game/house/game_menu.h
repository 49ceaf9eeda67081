#pragma once

// The game menu: the music switch, the way back to the title, and showing what a tap can reach.
#include "game/house/house.h"

namespace gloamvale {

class GameMenu : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void bgmbotantap();
    void gototitletap();
    void titleheyes();
    void titleheno();
    void tapmiserutap();
    Sequence ikoumatu();

    static constexpr double kOutlineSeconds = 1.5;

    // The scene objects this unit shows, hides and moves.
    Node *bgmon = nullptr, *bgmoff = nullptr, *taitlehekakunin = nullptr, *taitlehekakuninfuta = nullptr;
};

}  // namespace gloamvale
