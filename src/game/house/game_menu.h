#pragma once

// The game menu: the music switch, the way back to the title, and showing what a tap can reach.
#include "game/house/house.h"
#include "game/house/names.h"

// The music switch's two looks, and the dialog on the way back to the title with its cover.
#define GAME_MENU_PICTURES(X) X(bgmon) X(bgmoff) X(taitlehekakunin) X(taitlehekakuninfuta)
#define GAME_MENU_HANDLERS(X) X(bgmbotantap) X(gototitletap) X(titleheyes) X(titleheno) X(tapmiserutap)
#define GAME_MENU_STARTED_SEQUENCES(X) X(ikoumatu)

namespace gloamvale {

namespace started {
GAME_MENU_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace started

class GameMenu : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    GAME_MENU_HANDLERS(GV_HANDLER_MEMBER)
    GAME_MENU_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    static constexpr double kOutlineSeconds = 1.5;

    GAME_MENU_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
