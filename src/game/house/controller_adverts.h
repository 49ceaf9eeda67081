#pragma once

// The game scene's interstitial and rewarded adverts: one of each kept loaded, a failed load
// asked for again after a wait that grows. The handles live in the house, for the menu and hints.
#include "game/house/house.h"

namespace gloamvale {

class SceneAdverts : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void requestAdverts();
    void retryFailedAdverts();
    void disconnectAdverts();

    // The wait before a failed advert load is asked for again.
    struct AdvertRetry {
        int framesLeft = 0;
        int nextWaitSeconds = 5;
    };

private:
    void Requestinterstitial();
    void HandleAdClosed();
    void CreateAndLoadRewardedAd();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

    AdvertRetry interstitialRetry;
    AdvertRetry rewardedRetry;
};

}  // namespace gloamvale
