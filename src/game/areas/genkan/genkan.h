#pragma once

// The entrance hall: the handlers and timed sequences its buttons call by name, and the scene
// objects they use (the puzzles are told in genkan.cpp).
#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class EntranceHall : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void showNewGameHall();

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void onitap();
    Sequence onisakebu();
    Sequence oninigeru();
    void genkandoortap();
    void genkanmigidoortap();
    void bar1tap();
    void bar2tap();
    void bar3tap();
    void bar4tap();
    Sequence heya1doorhiraku();
    void genkanhidaridoortap();
    void genkanhidaridoorobaketap();
    Sequence genkanhidaridoorobakeidousuru();
    void marujyun1tap();
    void marujyun2tap();
    void marujyun3tap();
    void marujyun4tap();
    void marujyun5tap();
    Sequence heya2doorhiraku();
    void genkanhe();
    void genkannimodoru();

    void walkThrough(Node* panel, Node* room);
    // A hall door's lock giving way, then the walk through it into the room behind.
    Sequence doorOpens(bool& opened, Node* panel, Node* room);
    OrderedCode circleCode();

    // The scene objects this unit shows, hides and moves.
    Node *genkan = nullptr, *genkanhidaridoorobakenasi = nullptr, *genkanhidaridooropen = nullptr,
        *genkandooropen = nullptr, *rouka1kaikyonsynasi = nullptr, *rouka1kaieari = nullptr, *heya1doorgawa = nullptr,
        *heya1doorgawakartenopen = nullptr, *heya2doorgawa = nullptr, *heya2doorgawakartenopen = nullptr,
        *genkanhidaridoorup = nullptr, *genkanhidaridoorupobakeidou = nullptr, *genkanmigidoornyuryoku = nullptr,
        *genkanhidaridoornyuryoku = nullptr, *oni = nullptr, *okottaoni = nullptr, *nigeruoni = nullptr,
        *nigeruonimamenasi = nullptr, *bar1takasa1 = nullptr, *bar1takasa2 = nullptr, *bar1takasa3 = nullptr,
        *bar2takasa1 = nullptr, *bar2takasa2 = nullptr, *bar2takasa3 = nullptr, *bar3takasa1 = nullptr,
        *bar3takasa2 = nullptr, *bar3takasa3 = nullptr, *bar4takasa1 = nullptr, *bar4takasa2 = nullptr,
        *bar4takasa3 = nullptr, *rouka1kaiobake = nullptr, *rouka1kai = nullptr, *rouka1kaihasigoari = nullptr;
};

}  // namespace gloamvale
