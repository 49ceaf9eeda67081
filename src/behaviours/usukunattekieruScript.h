#pragma once

#include "platform/script.h"

namespace gloamvale {

// Waits, then fades its picture out and switches it off. The fade happens once: shown again
// later, the picture goes at the next frame.
class usukunattekieruScript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;

private:
    gv::Sequence kiehajimekaisi();

    bool kiehajimeru = false;  // the fade has begun
    float alfa = 0;
    float kiehajimerujikan = 0;  // delay before the fade, seconds
    float usukunaruspeed = 0;    // alpha lost per frame
};

}  // namespace gloamvale
