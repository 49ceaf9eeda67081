#pragma once

#include "platform/script.h"

namespace gloamvale {

// Bobs its picture up and down between two absolute heights, keeping its x.
class kumougokiscript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    bool orikaesi = false;  // on the way down
    float x = 0, y = 0;
    float jyougen = 0, kagen = 0;  // top and bottom
    float speed = 0;
};

}  // namespace gloamvale
