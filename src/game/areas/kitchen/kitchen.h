#pragma once

// The kitchen: the handlers and timed sequences its buttons call by name, and the scene objects
// they use (the puzzles are told in kitchen.cpp).
#include <array>
#include <initializer_list>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class Kitchen : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void hukuroutap();
    void hukurouuptap();
    Sequence huuroumeugoku();
    void kabotyapaneruuratap();
    void kitchenheya2gawamodoru();
    void reizoukotap();
    void reizoukouetap();
    void reizoukositatap();
    void hukuroumeuetap();
    void hukuroumesitatap();
    void hukuroumehidaritap();
    void hukuroumemigitap();
    Sequence reizoukouehiraku();
    void reizoukouemojitap();
    void reizoukouenimodoru();
    void menokatati1tap();
    void menokatati2tap();
    void menokatati3tap();
    Sequence reizoukositahiraku();
    void reizoukositamojitap();
    void reizoukositanimodoru();
    void reizoukoupnimodoru();
    void kitchendoortap();
    void kitchendoorobaketap();
    Sequence kitchendoorhiraku();
    void kitchendoorgawahemodoru();
    void konrositatodanatap();
    void awasesuuji1tap();
    void awasesuuji2tap();
    void awasesuuji3tap();
    void awasesuuji4tap();
    Sequence konrositatodanahiraku();
    void konrotap();
    void konrouptap();
    void flypantap();
    Sequence bekoneggtukuru();
    void kitchensinkugawanimodoru();
    void kitchendoorgawahe();
    void kitchensinkgawahe();
    void kitchenheya2gawahe();

    OrderedCode owlCode();
    OrderedCode eyeShapeCode();
    void fridgeDoorOpens(Node* panel, Node* openWithItem);
    std::array<Node*, 40> lockDigits() const;
    void lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // The scene objects this unit shows, hides and moves.
    Node *kitchendoorgawa = nullptr, *kitchendoorgawaobakenasi = nullptr, *kitchensinkgawa = nullptr,
        *kitchensinkgawaflypanari = nullptr, *hukurouup = nullptr, *hukurouupue = nullptr, *hukurouupsita = nullptr,
        *hukurouuphidari = nullptr, *hukurouupmigi = nullptr, *kabotyapaneruuraup = nullptr, *reizoukoup = nullptr,
        *kitchendoorup = nullptr, *kitchendoorupnaihumoti = nullptr, *kitchendoorupusiromuki = nullptr,
        *kitchendoorupyayaue = nullptr, *kitchendoorupkutiyogore = nullptr, *konroup = nullptr,
        *reizoukouenyuryoku = nullptr, *reizoukositanyuryoku = nullptr, *konrositatonyuryoku = nullptr,
        *reizoukoueopenitemari = nullptr, *reizoukoueopenitemnasi = nullptr, *reizoukositaopenitemari = nullptr,
        *reizoukositaopenitemnasi = nullptr, *kitchendooropenitemari = nullptr, *kitchendooropenitemnasi = nullptr,
        *konrositatoopenitemari = nullptr, *konrositatoopenitemnasi = nullptr, *awasesuuji10 = nullptr,
        *awasesuuji11 = nullptr, *awasesuuji12 = nullptr, *awasesuuji13 = nullptr, *awasesuuji14 = nullptr,
        *awasesuuji15 = nullptr, *awasesuuji16 = nullptr, *awasesuuji17 = nullptr, *awasesuuji18 = nullptr,
        *awasesuuji19 = nullptr, *awasesuuji20 = nullptr, *awasesuuji21 = nullptr, *awasesuuji22 = nullptr,
        *awasesuuji23 = nullptr, *awasesuuji24 = nullptr, *awasesuuji25 = nullptr, *awasesuuji26 = nullptr,
        *awasesuuji27 = nullptr, *awasesuuji28 = nullptr, *awasesuuji29 = nullptr, *awasesuuji30 = nullptr,
        *awasesuuji31 = nullptr, *awasesuuji32 = nullptr, *awasesuuji33 = nullptr, *awasesuuji34 = nullptr,
        *awasesuuji35 = nullptr, *awasesuuji36 = nullptr, *awasesuuji37 = nullptr, *awasesuuji38 = nullptr,
        *awasesuuji39 = nullptr, *awasesuuji40 = nullptr, *awasesuuji41 = nullptr, *awasesuuji42 = nullptr,
        *awasesuuji43 = nullptr, *awasesuuji44 = nullptr, *awasesuuji45 = nullptr, *awasesuuji46 = nullptr,
        *awasesuuji47 = nullptr, *awasesuuji48 = nullptr, *awasesuuji49 = nullptr, *reizoukouemojikakudai = nullptr,
        *reizoukositamojikakudai = nullptr, *konroniflypan = nullptr, *konroniflypanbekonegg = nullptr,
        *heya2kitchengawa = nullptr, *heya2kitchengawayogorenasi = nullptr, *heya2kitchengawadoorobakenasi = nullptr,
        *kitchenheya2gawa = nullptr;
};

}  // namespace gloamvale
