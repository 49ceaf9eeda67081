#include "platform/advert_cards.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/debug_log.h"

namespace gv {
namespace {

// The house palette: night violet with a candle-lit lilac.
constexpr Colour kBackdrop{0.02f, 0.01f, 0.04f, 0.88f};
constexpr Colour kCard{0.10f, 0.08f, 0.16f, 1.0f};
constexpr Colour kAccent{0.66f, 0.56f, 0.90f, 1.0f};
constexpr Colour kInk{0.07f, 0.05f, 0.11f, 1.0f};
constexpr Colour kPale{0.95f, 0.92f, 1.0f, 1.0f};
constexpr Colour kMuted{0.74f, 0.70f, 0.84f, 1.0f};
constexpr Colour kQuietButton{0.20f, 0.16f, 0.28f, 1.0f};

constexpr float kBannerBaseHeight = 100.0f;  // the strip's shapes are built this tall and scaled

constexpr const char* kNightArt = "adverts/house_night.svg";
constexpr const char* kEmblemArt = "adverts/house_emblem.svg";

NodeDef group(std::string name) {
    NodeDef d;
    d.name = std::move(name);
    d.size = {kCanvasWidth, kCanvasHeight};
    return d;
}

NodeDef shape(std::string name, Vec2 size, Vec2 at, ShapeDef::Kind kind, Colour fill, float radius = 0) {
    NodeDef d;
    d.name = std::move(name);
    d.kind = NodeKind::Picture;
    d.size = size;
    d.position = at;
    d.shape.kind = kind;
    d.shape.fill = fill;
    d.shape.radius = radius;
    return d;
}

NodeDef text(std::string name, std::string words, Vec2 at, float size, Colour colour, float wrap = 0) {
    NodeDef d;
    d.name = std::move(name);
    d.kind = NodeKind::Text;
    d.position = at;
    d.size = {wrap > 0 ? wrap : 0.0f, size * 1.4f};
    d.text = std::move(words);
    d.textStyle.font = "gothic";  // the one family here with both Japanese and Latin letters
    d.textStyle.size = size;
    d.textStyle.colour = colour;
    d.textStyle.wrapWidth = wrap;
    d.textStyle.align = TextStyle::Align::Centre;
    return d;
}

class Builder {
public:
    Builder(Scene& scene, std::string artDir) : scene_(scene), artDir_(std::move(artDir)) {}

    Node& add(const NodeDef& def, Node* parent) { return scene_.add(def, parent); }

    // A picture of our own art, drawn as a rounded placeholder when the file is missing.
    Node& art(std::string name, const char* path, Vec2 size, Vec2 at, Node* parent) {
        NodeDef d = shape(std::move(name), size, at, ShapeDef::Kind::RoundRect, kQuietButton, 24);
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(artDir_) / path, ec)) {
            d.art = path;
            d.shape.kind = ShapeDef::Kind::None;
        } else if (!warned_) {
            warned_ = true;
            debugLog("house adverts: art '" + std::string(path) + "' not found in '" + artDir_ +
                     "'; drawing plain shapes instead");
        }
        return add(d, parent);
    }

    // A button with its label; at least 64 units each way so a thumb finds it.
    Node& button(std::string name, std::string label, Vec2 size, Vec2 at, bool loud, Node* parent) {
        NodeDef d = shape(name, {std::max(size.x, 64.0f), std::max(size.y, 64.0f)}, at,
                          ShapeDef::Kind::RoundRect, loud ? kAccent : kQuietButton, size.y / 2);
        d.kind = NodeKind::Button;
        d.handler = name;  // never run by the engine: the service takes the tap first
        if (!loud) {
            d.shape.stroke = kAccent;
            d.shape.strokeWidth = 3;
        }
        Node& b = add(d, parent);
        add(text(name + "_label", std::move(label), {0, 0}, 26, loud ? kInk : kPale), &b);
        return b;
    }

    // Backdrop, card, "house advert" label, artwork and the game's name: what both cards share.
    Node& cardFrame(const std::string& prefix, const std::string& label, const std::string& body) {
        Node& root = add(group(prefix), nullptr);
        NodeDef backdrop = shape(prefix + "_backdrop", {kCanvasWidth, kCanvasHeight}, {0, 0},
                                 ShapeDef::Kind::Rect, kBackdrop);
        backdrop.blocks = true;
        add(backdrop, &root);
        NodeDef card = shape(prefix + "_card", {620, 960}, {0, 0}, ShapeDef::Kind::RoundRect, kCard, 36);
        card.shape.stroke = kAccent;
        card.shape.strokeWidth = 4;
        add(card, &root);
        add(shape(prefix + "_label_pill", {460, 52}, {0, 420}, ShapeDef::Kind::RoundRect, kAccent, 26), &root);
        add(text(prefix + "_label", label, {0, 420}, 24, kInk), &root);
        art(prefix + "_art", kNightArt, {540, 405}, {0, 170}, &root);
        add(text(prefix + "_title", "Gloamvale Home", {0, -90}, 54, kPale), &root);
        add(text(prefix + "_body", body, {0, -165}, 26, kMuted, 540), &root);
        return root;
    }

private:
    Scene& scene_;
    std::string artDir_;
    bool warned_ = false;
};

int secondsLeft(int frames) { return (frames + kFramesPerSecond - 1) / kFramesPerSecond; }

}  // namespace

bool nodeContains(const Node& node, Vec2 canvasPoint) {
    if (!node.shownInScene()) return false;
    Affine toLocal;
    if (!node.worldTransform().inverse(toLocal)) return false;
    const Vec2 p = toLocal.apply(canvasPoint);
    return std::fabs(p.x) <= node.size().x / 2 && std::fabs(p.y) <= node.size().y / 2;
}

HouseCards::HouseCards(const std::string& artDir) {
    Builder b(scene_, artDir);

    // The banner first: a card drawn later covers it like everything else.
    Node& banner = b.add(group("house_banner"), nullptr);
    NodeDef strip = shape(kBannerStrip, {kCanvasWidth, kBannerBaseHeight}, {0, 0}, ShapeDef::Kind::Rect, kCard);
    strip.blocks = true;  // a tap on the strip goes nowhere rather than to the room under it
    b.add(strip, &banner);
    b.add(shape("house_banner_edge", {kCanvasWidth, 3}, {0, 0}, ShapeDef::Kind::Rect, kAccent), &banner);
    b.art("house_banner_emblem", kEmblemArt, {kBannerBaseHeight, kBannerBaseHeight}, {0, 0}, &banner);
    b.add(text("house_banner_title", "Gloamvale Home", {0, 0}, 34, kPale), &banner);
    b.add(text("house_banner_tagline", "広告 \u00b7 新しい部屋 準備中 / advert \u00b7 new rooms soon", {0, 0}, 20, kMuted), &banner);

    Node& inter = b.cardFrame("house_interstitial", "広告 / HOUSE ADVERT", "新しい部屋を準備中です\nNew rooms are being haunted");
    b.add(text(kInterstitialCountdown, "", {0, -340}, 24, kMuted), &inter);
    b.button(kInterstitialClose, "閉じる\nClose", {300, 96}, {0, -340}, true, &inter);

    Node& rewarded = b.cardFrame("house_rewarded", "広告 \u00b7 ヒント / ADVERT \u00b7 HINT",
                                 "少し待つと、家がヒントをささやきます。\nStay a moment, and the house will whisper you a hint.");
    b.add(text(kRewardedCountdown, "", {0, -260}, 40, kPale), &rewarded);
    b.button(kRewardedSkip, "閉じる (ヒントなし)\nClose, no hint", {440, 96}, {0, -370}, false, &rewarded);
    b.button(kRewardedClose, "閉じる (ヒントへ)\nClose, take the hint", {440, 96}, {0, -370}, true, &rewarded);

    for (const char* name : {"house_interstitial", "house_rewarded", "house_banner"}) scene_.find(name)->setActive(false);
}

void HouseCards::showInterstitial(int closeAfterFrames) {
    hideCard();
    card_ = Card::Interstitial;
    remaining_ = std::max(0, closeAfterFrames);
    scene_.find("house_interstitial")->setActive(true);
    updateCountdownText();
}

void HouseCards::showRewarded(int rewardFrames) {
    hideCard();
    card_ = Card::Rewarded;
    remaining_ = std::max(0, rewardFrames);
    rewardReported_ = false;
    scene_.find("house_rewarded")->setActive(true);
    updateCountdownText();
}

void HouseCards::hideCard() {
    scene_.find("house_interstitial")->setActive(false);
    scene_.find("house_rewarded")->setActive(false);
    card_ = Card::None;
    remaining_ = 0;
}

bool HouseCards::tick() {
    if (card_ == Card::None) return false;
    if (remaining_ > 0) {
        --remaining_;
        updateCountdownText();
    }
    if (card_ != Card::Rewarded || remaining_ > 0 || rewardReported_) return false;
    rewardReported_ = true;  // a card with no wait at all still earns its hint, on its first frame
    return true;
}

void HouseCards::updateCountdownText() {
    const bool done = remaining_ == 0;
    if (card_ == Card::Interstitial) {
        Node* countdown = scene_.find(kInterstitialCountdown);
        const std::string seconds = std::to_string(secondsLeft(remaining_));
        countdown->setText("あと " + seconds + " 秒で閉じられます / You can close this in " + seconds);
        countdown->setActive(!done);
        scene_.find(kInterstitialClose)->setActive(done);
    } else if (card_ == Card::Rewarded) {
        scene_.find(kRewardedCountdown)
            ->setText(done ? "ヒント獲得 / Hint earned" : "ヒントまで " + std::to_string(secondsLeft(remaining_)) + " 秒 / Hint in " + std::to_string(secondsLeft(remaining_)) + " s");
        scene_.find(kRewardedSkip)->setActive(!done);
        scene_.find(kRewardedClose)->setActive(done);
    }
}

bool HouseCards::closeAt(Vec2 canvasPoint) const {
    switch (card_) {
        case Card::None: return false;
        case Card::Interstitial: return nodeContains(*scene_.find(kInterstitialClose), canvasPoint);
        case Card::Rewarded:
            return nodeContains(*scene_.find(kRewardedSkip), canvasPoint) ||
                   nodeContains(*scene_.find(kRewardedClose), canvasPoint);
    }
    return false;
}

void HouseCards::showBanner(float heightUnits) {
    const float h = std::clamp(heightUnits, 1.0f, kCanvasHeight / 4);
    const float s = h / kBannerBaseHeight;
    const float left = -kCanvasWidth / 2;
    scene_.find("house_banner")->setPosition({0, -kCanvasHeight / 2 + h / 2});
    scene_.find(kBannerStrip)->setScale({1, s});
    scene_.find("house_banner_edge")->setPosition({0, h / 2 - 1.5f});
    Node* emblem = scene_.find("house_banner_emblem");
    emblem->setScale({s * 0.84f, s * 0.84f});
    emblem->setPosition({left + h / 2 + 8, 0});
    // The words sit in the room right of the emblem, and grow and shrink with the strip.
    // Past a little larger than usual the tagline would run off the strip, so the words stop growing.
    const float textX = (left + h + 16 + kCanvasWidth / 2) / 2;
    const float t = std::min(s, 1.15f);
    Node* title = scene_.find("house_banner_title");
    title->setScale({t, t});
    title->setPosition({textX, 13 * s});
    Node* tagline = scene_.find("house_banner_tagline");
    tagline->setScale({t, t});
    tagline->setPosition({textX, -22 * s});
    scene_.find("house_banner")->setActive(true);
    bannerShown_ = true;
}

void HouseCards::hideBanner() {
    scene_.find("house_banner")->setActive(false);
    bannerShown_ = false;
}

bool HouseCards::bannerContains(Vec2 canvasPoint) const {
    return bannerShown_ && nodeContains(*scene_.find(kBannerStrip), canvasPoint);
}

}  // namespace gv
