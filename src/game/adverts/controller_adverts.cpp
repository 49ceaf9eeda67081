// The game scene's interstitial and rewarded adverts: one of each kept loaded in advance.
// A failed load is tried again after a wait that grows, never two loads of a kind at once.
#include <algorithm>

#include "game/controller/gloamvalehomescript.h"
#include "platform/settings.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
constexpr int kFirstRetrySeconds = 5;
constexpr int kLongestRetrySeconds = 60;

// Listens to a failed load and asks again later; a load that succeeds resets the wait.
void watchForFailure(gv::Advert& advert, G::AdvertRetry& retry, int framesPerSecond) {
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

void G::requestAdverts() {
    Requestinterstitial();
    CreateAndLoadRewardedAd();
}

// Replacing the handle releases the previous advert object, so repeated games do not pile
// advert objects up; it is not destroyed, so a notification still on its way is not lost.
void G::Requestinterstitial() {
    interstitial = adverts().createInterstitial(settings().text("adverts.interstitial_unit"));
    interstitialRetry = {};
    interstitial->closed.connect([this] { HandleAdClosed(); });
    watchForFailure(*interstitial, interstitialRetry, framesPerSecond());
    interstitial->load(gv::AdRequest{});
}

void G::HandleAdClosed() {
    interstitial->destroy();
    Requestinterstitial();
}

void G::CreateAndLoadRewardedAd() {
    rewardedAd = adverts().createRewarded(settings().text("adverts.rewarded_unit"), gv::Reward{"hint", 1});
    rewardedRetry = {};
    rewardedAd->earnedReward.connect([this](const gv::Reward&) { HandleUserEarnedReward(); });
    rewardedAd->closed.connect([this] { HandleRewardedAdClosed(); });
    watchForFailure(*rewardedAd, rewardedRetry, framesPerSecond());
    rewardedAd->load(gv::AdRequest{});
}

void G::HandleRewardedAdClosed() { CreateAndLoadRewardedAd(); }

void G::HandleUserEarnedReward() { hinthyouji = true; }

// Once per frame: a load that failed is asked for again when its wait is over.
void G::retryFailedAdverts() {
    for (auto [advert, retry] : {std::pair{&interstitial, &interstitialRetry}, std::pair{&rewardedAd, &rewardedRetry}}) {
        if (retry->framesLeft <= 0 || --retry->framesLeft > 0) continue;
        if (*advert && !(*advert)->isLoaded()) (*advert)->load(gv::AdRequest{});
    }
}

// No notification reaches the controller after its scene has ended; the adverts themselves
// are let go with it (one still on screen is kept by the advert service until it is closed).
void G::disconnectAdverts() {
    for (auto* advert : {&interstitial, &rewardedAd}) {
        if (!*advert) continue;
        (*advert)->loaded.disconnectAll();
        (*advert)->failedToLoad.disconnectAll();
        (*advert)->closed.disconnectAll();
        (*advert)->earnedReward.disconnectAll();
    }
}

}  // namespace gloamvale
