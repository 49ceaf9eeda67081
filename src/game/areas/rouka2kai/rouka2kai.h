#pragma once

// The upper corridor: the handlers and timed sequences its buttons call by name, and the scene
// objects they use (the puzzles are told in rouka2kai.cpp).
#include <array>
#include <initializer_list>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class LowerCorridor;
class Room3;
class Room4;
class Room5;

class UpperCorridor : public HouseUnit {
public:
    // Room 3 lies behind its right door, room 4 behind its left, room 5 behind its back door, the
    // ground-floor corridor down its ladder.
    UpperCorridor(House& home, Room3& room3, Room4& room4, Room5& room5, LowerCorridor& downstairs)
        : HouseUnit(home), room3_(room3), room4_(room4), room5_(room5), downstairs_(downstairs) {}

    void bind(gv::Binder& binder);
    // Down the ladder, out of its ladder side.
    void leaveLadderSide();

    // Back from room 5: its door opens only with the ghost's coded paper, so the ghost has gone.
    void enterFromBackDoor();

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void roukakagamitap();
    void roukakagamiuptap();
    void roukakagamiupnimodoru();
    void rouka2kaimigidoortap();
    void rouka2kaimigidooretap();
    void rouka2kaimigidoorupnimodru();
    void rouka2kaimigidooruptap();
    void rouka2kaihidaridoortap();
    void hakasankakutap();
    void hakajyujitap();
    void hakakagianatap();
    Sequence heya4doorhiraku();
    void rouka2kainimodoru();
    void rouka2kaiobaketap();
    void yajirusi1tap();
    void yajirusi2tap();
    void yajirusi3tap();
    void yajirusi4tap();
    void yajirusi5tap();
    Sequence rouka2kaiobakekieru();
    Sequence otitakamihirou();
    void rouka2kaiokudoortap();
    void itemiti1tap();
    void itemiti2tap();
    void itemiti3tap();
    void itemiti4tap();
    void itemiti5tap();
    void itemiti6tap();
    Sequence heya5doorhiraku();
    void rouka2kaihasigogawanimodoru();
    void rouka2kaihe();
    void rouka2kaihasigogawahe();

    OrderedCode graveCode();
    std::array<Node*, 20> arrowPictures() const;
    void arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers);
    void clearItemPositions();

    Room3& room3_;
    Room4& room4_;
    Room5& room5_;
    LowerCorridor& downstairs_;

    // The scene objects this unit shows, hides and moves.
    Node *rouka2kai = nullptr, *rouka2kaikagamiari = nullptr, *rouka2kaihasigogawa = nullptr,
        *rouka2kaihasigogawaobakenasi = nullptr, *roukakagamiup = nullptr,
        *roukakagamiupup = nullptr, *rouka2kaimigidoorup = nullptr, *utiwanadoeup = nullptr,
        *rouka2kaihidaridoornyuryoku = nullptr, *rouka2kaiobakenyuryoku = nullptr,
        *rouka2kaiokudoornyuryoku = nullptr, *rouka2kaiobake = nullptr, *yajirusi1ue = nullptr,
        *yajirusi1sita = nullptr, *yajirusi1hidari = nullptr, *yajirusi1migi = nullptr, *yajirusi2ue = nullptr,
        *yajirusi2sita = nullptr, *yajirusi2hidari = nullptr, *yajirusi2migi = nullptr, *yajirusi3ue = nullptr,
        *yajirusi3sita = nullptr, *yajirusi3hidari = nullptr, *yajirusi3migi = nullptr, *yajirusi4ue = nullptr,
        *yajirusi4sita = nullptr, *yajirusi4hidari = nullptr, *yajirusi4migi = nullptr, *yajirusi5ue = nullptr,
        *yajirusi5sita = nullptr, *yajirusi5hidari = nullptr, *yajirusi5migi = nullptr, *rouka2kaiobakeidou = nullptr,
        *marumetakami = nullptr;
};

}  // namespace gloamvale
