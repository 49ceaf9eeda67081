// The game scene's interstitial and rewarded adverts: one of each kept loaded in advance.
#include "game/controller/gloamvalehomescript.h"
#include "platform/settings.h"

namespace gloamvale {

using G = gloamvalehomescript;

void G::requestAdverts() {
    Requestinterstitial();
    CreateAndLoadRewardedAd();
}

void G::Requestinterstitial() {
    interstitial = adverts().createInterstitial(settings().text("adverts.interstitial_unit"));
    interstitial->closed.connect([this] { HandleAdClosed(); });
    interstitial->load(gv::AdRequest{});
}

void G::HandleAdClosed() {
    interstitial->destroy();
    Requestinterstitial();
}

void G::CreateAndLoadRewardedAd() {
    rewardedAd = adverts().createRewarded(settings().text("adverts.rewarded_unit"));
    rewardedAd->earnedReward.connect([this](const gv::Reward&) { HandleUserEarnedReward(); });
    rewardedAd->closed.connect([this] { HandleRewardedAdClosed(); });
    rewardedAd->load(gv::AdRequest{});
}

void G::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

void G::HandleUserEarnedReward() { hinthyouji = true; }

}  // namespace gloamvale
