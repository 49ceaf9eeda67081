// The game scene's interstitial and rewarded adverts: one of each kept loaded in advance.
// A failed load is tried again after a wait that grows, never two loads of a kind at once.
#include "game/house/controller_adverts.h"

#include <algorithm>

#include "platform/settings.h"

namespace gloamvale {

namespace {
constexpr int kFirstRetrySeconds = 5;
constexpr int kLongestRetrySeconds = 60;

// Listens to a failed load and asks again later; a load that succeeds resets the wait.
void watchForFailure(gv::Advert& advert, SceneAdverts::AdvertRetry& retry, int framesPerSecond) {
    advert.failedToLoad.connect([&retry, framesPerSecond](const std::string&) {
        retry.framesLeft = retry.nextWaitSeconds * framesPerSecond;
        retry.nextWaitSeconds = std::min(retry.nextWaitSeconds * 2, kLongestRetrySeconds);
    });
    advert.loaded.connect([&retry] {
        retry.framesLeft = 0;
        retry.nextWaitSeconds = kFirstRetrySeconds;
    });
}
}  // namespace

void SceneAdverts::requestAdverts() {
    Requestinterstitial();
    CreateAndLoadRewardedAd();
}

// Replacing the handle releases the previous advert object, so repeated games do not pile
// advert objects up; it is not destroyed, so a notification still on its way is not lost.
void SceneAdverts::Requestinterstitial() {
    house.interstitial = house.adverts().createInterstitial(house.settings().text("adverts.interstitial_unit"));
    interstitialRetry = {};
    house.interstitial->closed.connect([this] { HandleAdClosed(); });
    watchForFailure(*house.interstitial, interstitialRetry, house.framesPerSecond());
    house.interstitial->load(gv::AdRequest{});
}

void SceneAdverts::HandleAdClosed() {
    house.interstitial->destroy();
    Requestinterstitial();
}

void SceneAdverts::CreateAndLoadRewardedAd() {
    house.rewardedAd = house.adverts().createRewarded(house.settings().text("adverts.rewarded_unit"), gv::Reward{"hint", 1});
    rewardedRetry = {};
    house.rewardedAd->earnedReward.connect([this](const gv::Reward&) { HandleUserEarnedReward(); });
    house.rewardedAd->closed.connect([this] { HandleRewardedAdClosed(); });
    watchForFailure(*house.rewardedAd, rewardedRetry, house.framesPerSecond());
    house.rewardedAd->load(gv::AdRequest{});
}

void SceneAdverts::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

void SceneAdverts::HandleUserEarnedReward() { state.hinthyouji = true; }

// Once per frame: a load that failed is asked for again when its wait is over.
void SceneAdverts::retryFailedAdverts() {
    for (auto [advert, retry] : {std::pair{&house.interstitial, &interstitialRetry}, std::pair{&house.rewardedAd, &rewardedRetry}}) {
        if (retry->framesLeft <= 0 || --retry->framesLeft > 0) continue;
        if (*advert && !(*advert)->isLoaded()) (*advert)->load(gv::AdRequest{});
    }
}

// No notification reaches the controller after its scene has ended; the adverts themselves
// are let go with it (one still on screen is kept by the advert service until it is closed).
void SceneAdverts::disconnectAdverts() {
    for (auto* advert : {&house.interstitial, &house.rewardedAd}) {
        if (!*advert) continue;
        (*advert)->loaded.disconnectAll();
        (*advert)->failedToLoad.disconnectAll();
        (*advert)->closed.disconnectAll();
        (*advert)->earnedReward.disconnectAll();
    }
}

}  // namespace gloamvale
