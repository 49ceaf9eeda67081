#pragma once

#include "platform/script.h"

namespace gloamvale {

// Pulses the green of its picture between 0.4 and 0.6, leaving red, blue and alpha full.
class irohenkaScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    float green = 0;
    bool hanten = false;  // falling
};

}  // namespace gloamvale
