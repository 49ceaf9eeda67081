#pragma once

#include "platform/script.h"

namespace gloamvale {

// Spins its picture counter-clockwise, 6 degrees a frame, for as long as it is shown.
class nejiscript : public gv::Script {
public:
    void update() override;
};

}  // namespace gloamvale
