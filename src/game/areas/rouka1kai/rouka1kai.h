#pragma once

// The ground-floor corridor: its handlers and the scene objects they use.
#include "game/house/house.h"

namespace gloamvale {

class LowerCorridor : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void roukaetap();
    void roukanimodoru();
    void hasigooku();
    void rouka1kaihe();

    // The scene objects this unit shows, hides and moves.
    Node *rouka1kaieari = nullptr, *rouka1kaihasigoari = nullptr, *roukaeup = nullptr, *rouka2kaihasigogawa = nullptr,
        *rouka2kaihasigogawaobakenasi = nullptr;
};

}  // namespace gloamvale
