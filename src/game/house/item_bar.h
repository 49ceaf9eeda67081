#pragma once

// The item bar: its three pages, the enlarged views of the items, and the crumpled paper.
#include "game/house/house.h"
#include "game/house/names.h"

#define ITEM_BAR_STARTED_SEQUENCES(X) X(kamihirakumatu)

namespace gloamvale {

namespace started {
ITEM_BAR_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace started

class ItemBar : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void itemkakudaimodoru();
    void itempage1he();
    void itempage2he();
    void itempage3he();
    void kamihiraku();
    ITEM_BAR_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    void openEnlargedView(int item);
    void hideEnlargedViewsExcept(int item);
    void switchAllTogglesOff();

    // The scene objects this unit shows, hides and moves.
    Node *mapuwagaki = nullptr;
};

}  // namespace gloamvale
