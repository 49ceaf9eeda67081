#pragma once

#include <memory>
#include <string>

#include "platform/advert_card_layout.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/stage.h"

namespace gv {

class Settings;

// The game's words, colours and pictures for the house cards, from its settings under
// "adverts.house.cards". Countdowns put the seconds left where they say {seconds}.
struct HouseCardLook {
    struct Palette {
        Colour backdrop, card, accent, ink, pale, muted, quietButton;
    } palette;
    std::string font;
    std::string cardArt, emblemArt;  // below the art folder
    std::string title;
    std::string bannerTagline;
    std::string interstitialLabel, interstitialBody, interstitialClose, interstitialCountdown;
    std::string rewardedLabel, rewardedBody, rewardedSkip, rewardedClose, rewardedCountdown, rewardedEarned;

    // A missing word is left empty and a missing colour white, and the log names every one.
    static HouseCardLook fromSettings(const Settings& settings);
};

// The house adverts' own scene: a full-screen interstitial card, a rewarded card and the banner
// strip, built once; showing and hiding only switches groups on and off.
class HouseCards {
public:
    enum class Card { None, Interstitial, Rewarded };

    // Node names, for the driver and tests to find what a player would tap.
    static constexpr const char* kInterstitialClose = "house_interstitial_close";
    static constexpr const char* kInterstitialCountdown = "house_interstitial_countdown";
    static constexpr const char* kRewardedSkip = "house_rewarded_skip";
    static constexpr const char* kRewardedClose = "house_rewarded_close";
    static constexpr const char* kRewardedCountdown = "house_rewarded_countdown";
    static constexpr const char* kBannerStrip = "house_banner_strip";

    // Art paths are below `artDir`; a missing picture is drawn as a plain shape (and logged).
    // The cards are laid out as `layout` says over the stage's canvas, and their countdowns count
    // seconds of its clock.
    HouseCards(const std::string& artDir, HouseCardLook look, const HouseCardLayout& layout, const Stage& stage);

    const Scene& scene() const { return scene_; }
    Scene& scene() { return scene_; }
    bool anythingShown() const { return card_ != Card::None || bannerShown_; }

    Card card() const { return card_; }
    // The close button appears after `closeAfterFrames` frames (at once when 0).
    void showInterstitial(int closeAfterFrames);
    // The reward is earned after `rewardFrames` frames; a skip button is there from the start.
    void showRewarded(int rewardFrames);
    void hideCard();
    // One frame of the shown card's countdown. True on the frame a rewarded card's reward is earned.
    bool tick();
    // Whether a tap at this canvas point lands on a close or skip button that is shown.
    bool closeAt(Vec2 canvasPoint) const;

    // The strip along the bottom of the canvas, `heightUnits` tall.
    void showBanner(float heightUnits);
    void hideBanner();
    bool bannerContains(Vec2 canvasPoint) const;

private:
    void updateCountdownText();

    HouseCardLook look_;
    Stage stage_;
    Scene scene_;
    Card card_ = Card::None;
    int remaining_ = 0;
    bool rewardReported_ = false;
    bool bannerShown_ = false;
};

// Whether a canvas point falls inside a shown node's rectangle.
bool nodeContains(const Node& node, Vec2 canvasPoint);

}  // namespace gv
