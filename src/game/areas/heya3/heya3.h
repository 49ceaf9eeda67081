#pragma once

// Room 3 and its statue: the handlers and timed sequences its buttons call by name, and the scene
// objects they use (the puzzles are told in heya3.cpp).
#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class Room3 : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void heya3doortap();
    void sofatap();
    void kappatap();
    void tengutap();
    Sequence kappaugoku();
    Sequence tenguugoku();
    Sequence kappatengutobu();
    void heya3doorgawanimodoru();
    void kabekaigaititap();
    void kaiga1tap();
    void kaiga2tap();
    void kaiga3tap();
    void heya3gyakugawanimodoru();
    Sequence sekizouugoki();
    void heya3doorgawahe();
    void heya3gyakugawahe();

    OrderedCode figureCode();
    void showPaintingCloseUp(Node* closeUp);
    void statueHalfStep(int direction, bool leaning);
    void statueFace(int direction);
    void resetStatue();

    // The scene objects this unit shows, hides and moves.
    Node *heya3doorgawa = nullptr, *heya3doorgawakappatengunasi = nullptr, *heya3gyakugawa = nullptr,
        *heya3gyakugawakaigaari = nullptr, *kappatenguitiup = nullptr, *kappatenguitiupkaiganasi = nullptr,
        *kaiga1up = nullptr, *kaiga2up = nullptr, *kaiga3up = nullptr, *kappa = nullptr, *tengu = nullptr,
        *kappaidou = nullptr, *tenguidou = nullptr, *sekizou = nullptr;
};

}  // namespace gloamvale
