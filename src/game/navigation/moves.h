/*
 * Carries the player between the views of the house. A button calls a handler by name; the handler
 * hides the place being left and shows the target, either through house.views or by testing the
 * flags itself where several layers combine. As the current view is not recorded, a handler has to
 * hide the variants of the views that lead to it. A new way into a view therefore means extending
 * the hide list of its handler.
 */
#pragma once

// Moving through the house: the moves between views, and the doors back into the hall.
#include "game/controller/house.h"

namespace gloamvale {

// Keeps no progress of its own: the flags and the statue's position live in state, and the members
// are pointers to scene objects.
class Navigation : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    // Has to run before a handler is called, since the pointers below start as null.
    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void genkanhe();
    void rouka1kaihe();
    void heya1doorgawahe();
    void heya1gyakugawahe();
    void heya2doorgawahe();
    void heya2kitchengawahe();
    // The one move here that can refuse: it changes nothing while siyougokulacker is off.
    void kitchendoorgawahe();
    void kitchensinkgawahe();
    void kitchenheya2gawahe();
    void rouka2kaihe();
    void rouka2kaihasigogawahe();
    void heya3doorgawahe();
    void heya3gyakugawahe();
    void heya4doorgawahe();
    void heya4gyakugawahe();
    void heya5doorgawahe();
    void heya5kanokegawahe();
    // Unlike genkanhe it chooses no hall variant; it only takes away what lay over the hall.
    void genkannimodoru();
    void heya1doortap();
    void heya2doortap();

    // Calling it twice in a row does no harm to the angle, because the turn back is made only
    // while sekizousyokikakudo is off.
    void resetStatue();

    // The scene objects this unit shows, hides and moves.
    Node *rouka1kai = nullptr, *rouka1kaikyonsynasi = nullptr, *rouka1kaieari = nullptr,
        *rouka1kaihasigoari = nullptr, *heya1doorgawa = nullptr, *heya1doorgawakartenopen = nullptr,
        *heya1gyakugawa = nullptr, *heya2doorgawa = nullptr, *heya2doorgawakartenopen = nullptr,
        *heya2kitchengawa = nullptr, *heya2kitchengawayogorenasi = nullptr, *heya2kitchengawadoorobakenasi = nullptr,
        *kitchendoorgawa = nullptr, *kitchendoorgawaobakenasi = nullptr, *kitchensinkgawa = nullptr,
        *kitchensinkgawaflypanari = nullptr, *kitchenheya2gawa = nullptr, *rouka2kai = nullptr,
        *rouka2kaikagamiari = nullptr, *rouka2kaihasigogawa = nullptr, *rouka2kaihasigogawaobakenasi = nullptr,
        *heya3doorgawa = nullptr, *heya3doorgawakappatengunasi = nullptr, *heya3gyakugawa = nullptr,
        *heya3gyakugawakaigaari = nullptr, *heya4doorgawadai = nullptr, *heya4doorgawa = nullptr,
        *heya4doorgawahappakirigo = nullptr, *heya4gyakugawa = nullptr, *heya4gyakugawahappanose = nullptr,
        *heya4gyakugawatvon = nullptr, *heya4gyakugawakagaminasi = nullptr, *heya5doorgawadai = nullptr,
        *heya5doorgawa = nullptr, *heya5doorgawaasiato6 = nullptr, *heya5doorgawakoumoritenmetu = nullptr,
        *heya5doorgawaobakekakusi = nullptr, *heya5kanokeegawadai = nullptr, *heya5kanokegawa = nullptr,
        *heya5kanokegawasinigamiari = nullptr, *heya5kanokegawadorakyuraari = nullptr,
        *heya5kanokegawatakarabakoopen = nullptr, *genkanhidaridoorup = nullptr, *genkanmigidoornyuryoku = nullptr,
        *genkanhidaridoornyuryoku = nullptr, *bar1takasa1 = nullptr, *bar1takasa2 = nullptr, *bar1takasa3 = nullptr,
        *bar2takasa1 = nullptr, *bar2takasa2 = nullptr, *bar2takasa3 = nullptr, *bar3takasa1 = nullptr,
        *bar3takasa2 = nullptr, *bar3takasa3 = nullptr, *bar4takasa1 = nullptr, *bar4takasa2 = nullptr,
        *bar4takasa3 = nullptr, *nopperaboukaoari = nullptr, *nopperabounamida = nullptr, *heya2obake = nullptr,
        *sekizou = nullptr, *heya4obake1 = nullptr, *heya4obake2 = nullptr, *heya4obake3 = nullptr,
        *heya5obake = nullptr, *heya5obakeranpu1 = nullptr, *heya5obakeranpu2 = nullptr, *tenmetukoumori = nullptr,
        *sinigami = nullptr;
};

}  // namespace gloamvale
