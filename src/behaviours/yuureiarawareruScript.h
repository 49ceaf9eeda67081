#pragma once

#include "platform/script.h"

namespace gloamvale {

// Fades its picture in, as white with a rising alpha, until the alpha reaches 1.
class yuureiarawareruScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    float alfa = 0;
    float speed = 0;  // alpha gained per frame
};

}  // namespace gloamvale
