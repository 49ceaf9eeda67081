#pragma once

// The title scene's names, the one place in code they are written (../house/names.h turns each
// list into members and bind() lines).
#include "game/house/names.h"
#include "game/saved_game.h"

// Name lists keep their hand layout.
// clang-format off
// What the title reads of the saves: under which key a saved game is marked, and what it read there.
#define TITLE_SAVE_TEXTS(X) X(velmarsavedatearuka, std::string(saved_game::kKey))
#define TITLE_SAVE_INTEGERS(X) X(velmarsave1, 0)

// The buttons that show only sometimes, the notices, and the card of how to play.
#define TITLE_PICTURES(X)                                                                                  \
    X(uwagaki) X(loadbotan) X(resumebotan) X(asobikatakaado) X(savekowaretatuuti) X(savekowaretafairumei) \
    X(savedekinaituuti) X(savedekinaiippai) X(savedekinaihokanokopi) X(savedekinaikakikomenai)            \
    X(savedekinaisonota)

#define TITLE_HANDLERS(X)                                                                              \
    X(newgametap) X(loadgametap) X(resumetap) X(savekowaretatojiru) X(asobikatatap) X(asobikatatojiru) \
    X(savedekinaitojiru)

// Both started by the title itself: the way into the game, and the title's own start.
#define TITLE_SEQUENCES(X) X(gameniikou) X(gamewoyomu)

namespace gloamvale::started {
TITLE_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
