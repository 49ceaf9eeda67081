#pragma once

#include <memory>

#include "platform/adverts.h"
#include "platform/script.h"

namespace gloamvale {

// The bottom banner of a scene: one adaptive banner, gone with its scene.
class adaptivebaner : public gv::Script {
public:
    void awake() override;
    void end() override;

    void RequestBanner();
    void HandleAdLoaded();

private:
    std::shared_ptr<gv::Advert> bannerView;
};

}  // namespace gloamvale
