#pragma once

// The upper corridor: the handlers and timed sequences its buttons call by name, and the scene
// objects they use (the puzzles are told in rouka2kai.cpp).
#include <array>
#include <initializer_list>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class UpperCorridor : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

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

    // The scene objects this unit shows, hides and moves.
    Node *rouka2kai = nullptr, *rouka2kaikagamiari = nullptr, *rouka2kaihasigogawa = nullptr,
        *rouka2kaihasigogawaobakenasi = nullptr, *heya3doorgawa = nullptr, *heya3doorgawakappatengunasi = nullptr,
        *heya4doorgawadai = nullptr, *heya4doorgawa = nullptr, *heya4doorgawahappakirigo = nullptr,
        *heya5doorgawadai = nullptr, *heya5doorgawa = nullptr, *heya5doorgawaasiato6 = nullptr,
        *heya5doorgawakoumoritenmetu = nullptr, *heya5doorgawaobakekakusi = nullptr, *roukakagamiup = nullptr,
        *roukakagamiupup = nullptr, *rouka2kaimigidoorup = nullptr, *utiwanadoeup = nullptr,
        *rouka2kaihidaridoornyuryoku = nullptr, *rouka2kaiobakenyuryoku = nullptr,
        *rouka2kaiokudoornyuryoku = nullptr, *rouka2kaiobake = nullptr, *yajirusi1ue = nullptr,
        *yajirusi1sita = nullptr, *yajirusi1hidari = nullptr, *yajirusi1migi = nullptr, *yajirusi2ue = nullptr,
        *yajirusi2sita = nullptr, *yajirusi2hidari = nullptr, *yajirusi2migi = nullptr, *yajirusi3ue = nullptr,
        *yajirusi3sita = nullptr, *yajirusi3hidari = nullptr, *yajirusi3migi = nullptr, *yajirusi4ue = nullptr,
        *yajirusi4sita = nullptr, *yajirusi4hidari = nullptr, *yajirusi4migi = nullptr, *yajirusi5ue = nullptr,
        *yajirusi5sita = nullptr, *yajirusi5hidari = nullptr, *yajirusi5migi = nullptr, *rouka2kaiobakeidou = nullptr,
        *marumetakami = nullptr, *heya4obake1 = nullptr, *heya4obake2 = nullptr, *heya4obake3 = nullptr,
        *heya5obake = nullptr, *heya5obakeranpu1 = nullptr, *heya5obakeranpu2 = nullptr, *tenmetukoumori = nullptr,
        *rouka1kaihasigoari = nullptr;
};

}  // namespace gloamvale
