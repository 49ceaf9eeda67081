#pragma once

// The house's frame-by-frame motions, one section each, run in a fixed order every frame.
#include "game/house/house.h"

namespace gloamvale {

class Motions : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void recordMovingPictures();
    void heya4obake1Section();
    void heya4obake2Section();
    void heya4obake3Section();
    void hidarityoutinSection();
    void migityoutinSection();
    void rouka2kaiobakeSection();
    void marumetakamiSection();
    void ranpuSection();
    void nigeruoniSection();

private:
    // The scene objects this unit shows, hides and moves.
    Node *nigeruonimamenasi = nullptr, *toriaotobu = nullptr, *toriorenjitobu = nullptr, *torimidoritobu = nullptr,
        *rouka2kaiobakeidou = nullptr, *marumetakami = nullptr, *kappa = nullptr, *tengu = nullptr,
        *sekizou = nullptr, *heya4obake1 = nullptr, *heya4obake1a = nullptr, *heya4obake1asaki = nullptr,
        *heya4obake2 = nullptr, *heya4obake3 = nullptr, *heya4obake3a = nullptr, *heya4obake3asaki = nullptr,
        *heya4obake3b = nullptr, *hidarityoutinsita = nullptr, *migityoutinsita = nullptr, *ranpu1akari = nullptr,
        *ranpu2akari = nullptr;
};

}  // namespace gloamvale
