#include "game/house/adaptivebaner.h"

#include "platform/debug_log.h"
#include "platform/number_text.h"
#include "platform/settings.h"

namespace gloamvale {

void adaptivebaner::awake() {
    adverts().initialise([] {});
    RequestBanner();
}

void adaptivebaner::RequestBanner() {
    if (bannerView) bannerView->destroy();
    const gv::AdSize size = adverts().adaptiveBannerSizeFullWidth();
    bannerView = adverts().createBanner(settings().text("adverts.banner_unit"), size, gv::AdPosition::Bottom);
    bannerView->loaded.connect([this] { HandleAdLoaded(); });
    bannerView->load(gv::AdRequest{});
}

void adaptivebaner::HandleAdLoaded() {
    gv::debugLog("HandleAdLoaded event received");
    gv::debugLog("Ad Height: " + gv::shortestText(bannerView->heightInPixels()) +
                 ", width: " + gv::shortestText(bannerView->widthInPixels()));
}

// The banner goes with its scene, so banners do not pile up across scene changes and no
// notification reaches a behaviour that has ended.
void adaptivebaner::end() {
    if (!bannerView) return;
    bannerView->loaded.disconnectAll();
    bannerView->destroy();
    bannerView.reset();
}

}  // namespace gloamvale
