#pragma once

// The house's frame-by-frame motions, one section each, run in a fixed order every frame.
#include "game/house/house.h"

namespace gloamvale {

class Motions : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void recordMovingPictures();
    void rouka2kaiobakeSection();
    void marumetakamiSection();

private:
    // The scene objects this unit shows, hides and moves.
    Node *toriaotobu = nullptr, *toriorenjitobu = nullptr, *torimidoritobu = nullptr,
        *rouka2kaiobakeidou = nullptr, *marumetakami = nullptr;
};

}  // namespace gloamvale
