#pragma once

#include "platform/script.h"

namespace gloamvale {

// Drifts its picture until it passes a side bound, then switches the picture off. Each time the
// picture is shown again it sets off from wherever it stands then.
class idougokierukurikaesiScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void onShown() override;
    void update() override;

private:
    float x = 0, y = 0;
    float xspeed = 0, yspeed = 0;
    float xjyougen = 0, xkagen = 0;  // right and left bound
    bool hidariniiku = false;        // moving left
};

}  // namespace gloamvale
