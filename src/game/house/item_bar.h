#pragma once

// The item bar: its three pages, the enlarged views of the items, and the crumpled paper.
#include "game/house/house.h"

namespace gloamvale {

class ItemBar : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void kuropenaikondtap();
    void gosyokupenaikondtap();
    void zoukinaikondtap();
    void kulackeraikondtap();
    void tamagoaikondtap();
    void bekonaikondtap();
    void tamagotobekonaikondtap();
    void bekoneggaikondtap();
    void flypanaikondtap();
    void hasigoaikondtap();
    void kaigaaikondtap();
    void hasamiaikondtap();
    void happaaikondtap();
    void rimokonaikondtap();
    void driveraikondtap();
    void kagamiaikondtap();
    void marumetakamiaikondtap();
    void angoukamiaikondtap();
    void mattiaikondtap();
    void kagiaikondtap();
    void mameaikondtap();
    void itemkakudaimodoru();
    void itempage1he();
    void itempage2he();
    void itempage3he();
    void kamihiraku();
    Sequence kamihirakumatu();

    void openEnlargedView(int item);
    void hideEnlargedViewsExcept(int item);
    void switchAllTogglesOff();

    // The scene objects this unit shows, hides and moves.
    Node *mapuwagaki = nullptr;
};

}  // namespace gloamvale
