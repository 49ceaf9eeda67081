/*
 * Builds and runs the house adverts' own scene of two full-screen cards and a banner strip.
 * HouseCards makes its nodes once, through Builder, and leaves the three groups switched off;
 * later calls look nodes up by name and switch, move, scale or reword them. A show call sets card_
 * and remaining_, tick() counts down by a frame, and updateCountdownText() turns the count into
 * words and buttons. The words and colours come from LookReader, which gathers the gaps in the
 * settings and logs them together.
 */
#include "platform/advert_cards.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/debug_log.h"
#include "platform/settings.h"

namespace gv {
namespace {

// showBanner() divides the wanted height by this to get its scale, so a strip 50 units tall is
// drawn at 0.5.
constexpr float kBannerBaseHeight = 100.0f;  // the strip's shapes are built this tall and scaled

// A canvas-sized parent with nothing to draw set on it: switching it on or off does the same for
// the whole card or banner below it.
NodeDef group(std::string name, Vec2 canvas) {
    NodeDef d;
    d.name = std::move(name);
    d.size = canvas;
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

// The box is one line tall, 1.4 times the text size (34 gives 47.6), even when the words wrap onto
// more lines. A wrap of zero leaves the width zero.
NodeDef text(std::string name, std::string words, const std::string& font, Vec2 at, float size, Colour colour, float wrap = 0) {
    NodeDef d;
    d.name = std::move(name);
    d.kind = NodeKind::Text;
    d.position = at;
    d.size = {wrap > 0 ? wrap : 0.0f, size * 1.4f};
    d.text = std::move(words);
    d.textStyle.font = font;
    d.textStyle.size = size;
    d.textStyle.colour = colour;
    d.textStyle.wrapWidth = wrap;
    d.textStyle.align = TextStyle::Align::Centre;
    return d;
}

class Builder {
public:
    // Keeps references to the scene and the look, so both must outlive the builder. The canvas
    // size is taken from the scene's root, which has to be sized already.
    Builder(Scene& scene, std::string artDir, const HouseCardLook& look)
        : scene_(scene), canvas_(scene.root().size()), artDir_(std::move(artDir)), look_(look) {}

    Node& add(const NodeDef& def, Node* parent) { return scene_.add(def, parent); }

    // A picture of our own art, drawn as a rounded placeholder when the file is missing.
    Node& art(std::string name, const std::string& path, Vec2 size, Vec2 at, Node* parent) {
        // Starts as the placeholder and drops the shape once the file is found. The error_code
        // form of exists() does not throw; a path that cannot be checked counts as missing.
        NodeDef d = shape(std::move(name), size, at, ShapeDef::Kind::RoundRect, look_.palette.quietButton, 24);
        std::error_code ec;
        if (!path.empty() && std::filesystem::exists(std::filesystem::path(artDir_) / path, ec)) {
            d.art = path;
            d.shape.kind = ShapeDef::Kind::None;
        } else if (!path.empty() && !warned_) {  // no path at all is reported with the look's other gaps
            // One line per builder is enough: both cards ask for the same picture, and the log
            // would repeat itself.
            warned_ = true;
            debugLog("house adverts: art '" + path + "' not found in '" + artDir_ + "'; drawing plain shapes instead");
        }
        return add(d, parent);
    }

    // Words at a part's place and size; a part with a width wraps them at it.
    Node& words(std::string name, std::string words, const CardPart& part, Colour colour, Node* parent) {
        return add(text(std::move(name), std::move(words), look_.font, part.at, part.textSize, colour, part.size.x), parent);
    }

    // A button with its label; at least 64 units each way so a thumb finds it.
    Node& button(const std::string& name, std::string label, const CardPart& part, bool loud, Node* parent) {
        // Each side is raised to 64 on its own, so a part of 200 by 40 becomes 200 by 64.
        // nodeContains() tests the node's size, so the added room takes taps too.
        const Vec2 size = part.size;
        NodeDef d = shape(name, {std::max(size.x, 64.0f), std::max(size.y, 64.0f)}, part.at, ShapeDef::Kind::RoundRect,
                          loud ? look_.palette.accent : look_.palette.quietButton, size.y / 2);
        d.kind = NodeKind::Button;
        d.handler = name;  // never run by the engine: the service takes the tap first
        if (!loud) {
            d.shape.stroke = look_.palette.accent;
            d.shape.strokeWidth = 3;
        }
        Node& b = add(d, parent);
        // The label is a child at the button's centre, so it moves, shows and hides with the
        // button.
        add(text(name + "_label", std::move(label), look_.font, {0, 0}, part.textSize, loud ? look_.palette.ink : look_.palette.pale), &b);
        return b;
    }

    // Backdrop, card, "house advert" label, artwork and the game's name: what both cards share.
    Node& cardFrame(const std::string& prefix, const HouseCardLayout& layout, const std::string& label, const std::string& body) {
        // Later siblings are drawn over earlier ones, so the backdrop and the card have to be
        // added before the words and the picture. The prefix keeps the two cards' node names
        // apart, which the lookups by name depend on.
        const HouseCardLook::Palette& colours = look_.palette;
        Node& root = add(group(prefix, canvas_), nullptr);
        NodeDef backdrop = shape(prefix + "_backdrop", canvas_, {0, 0}, ShapeDef::Kind::Rect, colours.backdrop);
        backdrop.blocks = true;
        add(backdrop, &root);
        NodeDef card = shape(prefix + "_card", layout.card.size, layout.card.at, ShapeDef::Kind::RoundRect, colours.card, 36);
        card.shape.stroke = colours.accent;
        card.shape.strokeWidth = 4;
        add(card, &root);
        const CardPart& pill = layout.label;
        add(shape(prefix + "_label_pill", pill.size, pill.at, ShapeDef::Kind::RoundRect, colours.accent, pill.size.y / 2), &root);
        add(text(prefix + "_label", label, look_.font, pill.at, pill.textSize, colours.ink), &root);
        art(prefix + "_art", look_.cardArt, layout.picture.size, layout.picture.at, &root);
        words(prefix + "_title", look_.title, layout.title, colours.pale, &root);
        words(prefix + "_body", body, layout.body, colours.muted, &root);
        return root;
    }

private:
    Scene& scene_;
    Vec2 canvas_;
    std::string artDir_;
    const HouseCardLook& look_;
    bool warned_ = false;
};

// Rounds up, so the count reaches 0 only when no frame is left. At 30 frames a second, 61 frames
// give 3, 60 give 2 and 1 gives 1. The frame rate must be above zero.
int secondsLeft(int frames, int framesPerSecond) { return (frames + framesPerSecond - 1) / framesPerSecond; }

// The words with the seconds left in place of each {seconds}.
std::string withSeconds(std::string words, int frames, int framesPerSecond) {
    static constexpr std::string_view kMark = "{seconds}";
    const std::string seconds = std::to_string(secondsLeft(frames, framesPerSecond));
    // The search goes on after the digits just put in, so several marks are handled in one pass.
    // Words without the mark come back unchanged.
    for (size_t at = words.find(kMark); at != std::string::npos; at = words.find(kMark, at + seconds.size()))
        words.replace(at, kMark.size(), seconds);
    return words;
}

// Reads the look's settings and remembers the full key of each gap. The log line is written by the
// destructor, so a reader should live just as long as one round of reading.
class LookReader {
public:
    explicit LookReader(const Settings& settings) : settings_(settings) {}

    std::string words(const std::string& key) {
        // An empty value is treated as missing, so a word left blank in the settings is logged
        // too.
        std::string value = settings_.text(kPrefix + key);
        if (value.empty()) missing_.push_back(kPrefix + key);
        return value;
    }
    Colour colour(const std::string& name) {
        const std::string key = "palette." + name;
        Colour c;
        float* parts[] = {&c.r, &c.g, &c.b, &c.a};
        const char* partNames[] = {"r", "g", "b", "a"};
        for (int i = 0; i < 4; ++i) {
            const std::string part = kPrefix + key + "." + partNames[i];
            // The fallback of -1 lies outside 0 to 1, so a missing channel fails the same test as
            // a bad one. That channel keeps Colour's own default while the others still take their
            // values; a red of 1.5 for "accent" is noted as "palette.accent.r" after the prefix.
            const double value = settings_.number(part, -1);
            if (value < 0 || value > 1) {
                missing_.push_back(part);
                continue;
            }
            *parts[i] = static_cast<float>(value);
        }
        return c;
    }
    ~LookReader() {
        if (missing_.empty()) return;
        std::string list;
        for (const std::string& key : missing_) list += (list.empty() ? "" : ", ") + key;
        debugLog("house adverts: the settings lack (or give out of range) " + list + "; those words are left empty and colours white");
    }

private:
    static inline const std::string kPrefix = "adverts.house.cards.";
    const Settings& settings_;
    std::vector<std::string> missing_;
};

}  // namespace

// Takes the point into the node's own space, where the rectangle is centred on zero, so the scale
// and place of the node and its parents are accounted for. A strip built 100 tall and scaled by
// 0.5 reaches 25 canvas units above and below its centre. The edges count as inside; a transform
// without an inverse, such as a zero scale, contains nothing.
bool nodeContains(const Node& node, Vec2 canvasPoint) {
    if (!node.shownInScene()) return false;
    Affine toLocal;
    if (!node.worldTransform().inverse(toLocal)) return false;
    const Vec2 p = toLocal.apply(canvasPoint);
    return std::fabs(p.x) <= node.size().x / 2 && std::fabs(p.y) <= node.size().y / 2;
}

HouseCardLook HouseCardLook::fromSettings(const Settings& settings) {
    // Goes out of scope when this function returns, after the last read, and logs the gaps then.
    LookReader read(settings);
    HouseCardLook look;
    Palette& p = look.palette;
    p.backdrop = read.colour("backdrop");
    p.card = read.colour("card");
    p.accent = read.colour("accent");
    p.ink = read.colour("ink");
    p.pale = read.colour("pale");
    p.muted = read.colour("muted");
    p.quietButton = read.colour("quiet_button");
    look.font = read.words("font");
    look.cardArt = read.words("card_art");
    look.emblemArt = read.words("banner_art");
    look.title = read.words("title");
    look.bannerTagline = read.words("banner_tagline");
    look.interstitialLabel = read.words("interstitial.label");
    look.interstitialBody = read.words("interstitial.body");
    look.interstitialClose = read.words("interstitial.close");
    look.interstitialCountdown = read.words("interstitial.countdown");
    look.rewardedLabel = read.words("rewarded.label");
    look.rewardedBody = read.words("rewarded.body");
    look.rewardedSkip = read.words("rewarded.skip");
    look.rewardedClose = read.words("rewarded.close");
    look.rewardedCountdown = read.words("rewarded.countdown");
    look.rewardedEarned = read.words("rewarded.earned");
    return look;
}

HouseCards::HouseCards(const std::string& artDir, HouseCardLook look, const HouseCardLayout& layout, const Stage& stage)
    : look_(std::move(look)), stage_(stage), scene_("house-adverts", stage.canvas) {
    // Must be given the member look_: the parameter has been moved from by now, and the builder
    // keeps a reference.
    Builder b(scene_, artDir, look_);
    const HouseCardLook::Palette& colours = look_.palette;
    const float width = stage_.canvas.x;

    // The banner first: a card drawn later covers it like everything else.
    Node& banner = b.add(group("house_banner", stage_.canvas), nullptr);
    // The banner's parts are all built at the centre; showBanner() puts them in place for the
    // height it is given.
    NodeDef strip = shape(kBannerStrip, {width, kBannerBaseHeight}, {0, 0}, ShapeDef::Kind::Rect, colours.card);
    strip.blocks = true;  // a tap on the strip goes nowhere rather than to the room under it
    b.add(strip, &banner);
    b.add(shape("house_banner_edge", {width, 3}, {0, 0}, ShapeDef::Kind::Rect, colours.accent), &banner);
    b.art("house_banner_emblem", look_.emblemArt, {kBannerBaseHeight, kBannerBaseHeight}, {0, 0}, &banner);
    b.add(text("house_banner_title", look_.title, look_.font, {0, 0}, 34, colours.pale), &banner);
    b.add(text("house_banner_tagline", look_.bannerTagline, look_.font, {0, 0}, 24, colours.muted), &banner);

    Node& inter = b.cardFrame("house_interstitial", layout, look_.interstitialLabel, look_.interstitialBody);
    // Left empty here; updateCountdownText() fills it in when the card is shown.
    b.words(kInterstitialCountdown, "", layout.interstitialCountdown, colours.muted, &inter);
    b.button(kInterstitialClose, look_.interstitialClose, layout.interstitialClose, true, &inter);

    Node& rewarded = b.cardFrame("house_rewarded", layout, look_.rewardedLabel, look_.rewardedBody);
    b.words(kRewardedCountdown, "", layout.rewardedCountdown, colours.pale, &rewarded);
    b.button(kRewardedSkip, look_.rewardedSkip, layout.rewardedSkip, false, &rewarded);
    b.button(kRewardedClose, look_.rewardedClose, layout.rewardedClose, true, &rewarded);

    for (const char* name : {"house_interstitial", "house_rewarded", "house_banner"}) scene_.find(name)->setActive(false);
}

// Hides whichever card is up before setting the new state, since hideCard() clears card_ and
// remaining_. Both must be set before updateCountdownText(), which reads them. A negative wait
// counts as 0 and shows the close button at once.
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
    // Cleared for each showing, so that every rewarded card can earn its reward once.
    rewardReported_ = false;
    scene_.find("house_rewarded")->setActive(true);
    updateCountdownText();
}

// Leaves the banner alone and does no harm when no card is up. The show calls use it too, so it
// tells nobody that a card has closed.
void HouseCards::hideCard() {
    scene_.find("house_interstitial")->setActive(false);
    scene_.find("house_rewarded")->setActive(false);
    card_ = Card::None;
    remaining_ = 0;
}

// Counts down and then tests in the same call, so a wait of 300 frames pays out on the 300th tick.
// An interstitial counts down too but returns false throughout.
bool HouseCards::tick() {
    if (card_ == Card::None) return false;
    if (remaining_ > 0) {
        --remaining_;
        updateCountdownText();
    }
    if (card_ != Card::Rewarded || remaining_ > 0 || rewardReported_) return false;
    rewardReported_ = true;  // a card with no wait at all still earns its reward, on its first frame
    return true;
}

// Must run after each change of remaining_, because the buttons follow it. The interstitial swaps
// its countdown for the close button at zero; the rewarded card swaps skip for close and keeps the
// countdown node for the "earned" words.
void HouseCards::updateCountdownText() {
    const bool done = remaining_ == 0;
    if (card_ == Card::Interstitial) {
        Node* countdown = scene_.find(kInterstitialCountdown);
        countdown->setText(withSeconds(look_.interstitialCountdown, remaining_, stage_.framesPerSecond));
        countdown->setActive(!done);
        scene_.find(kInterstitialClose)->setActive(done);
    } else if (card_ == Card::Rewarded) {
        scene_.find(kRewardedCountdown)
            ->setText(done ? look_.rewardedEarned : withSeconds(look_.rewardedCountdown, remaining_, stage_.framesPerSecond));
        scene_.find(kRewardedSkip)->setActive(!done);
        scene_.find(kRewardedClose)->setActive(done);
    }
}

// Needs no look at the countdown: nodeContains() refuses a hidden node, so of skip and close just
// the one on screen can answer, and an interstitial still counting down cannot be closed.
bool HouseCards::closeAt(Vec2 canvasPoint) const {
    switch (card_) {
        case Card::None: return false;
        case Card::Interstitial: return nodeContains(*scene_.find(kInterstitialClose), canvasPoint);
        case Card::Rewarded:
            return nodeContains(*scene_.find(kRewardedSkip), canvasPoint) || nodeContains(*scene_.find(kRewardedClose), canvasPoint);
    }
    return false;
}

void HouseCards::showBanner(float heightUnits) {
    const Vec2 canvas = stage_.canvas;
    // Between 1 unit and a quarter of the canvas height. On a canvas of 1280 by 720 the limit is
    // 180; the canvas must be at least 4 units tall for the range to hold.
    const float h = std::clamp(heightUnits, 1.0f, canvas.y / 4);
    const float s = h / kBannerBaseHeight;
    const float left = -canvas.x / 2;
    // The origin is the middle of the canvas with y up. With a height of 150 on a 720 tall canvas
    // the centre lands at -360 + 75 = -285, so the strip's lower edge meets the canvas's. The
    // positions below are relative to this centre.
    scene_.find("house_banner")->setPosition({0, -canvas.y / 2 + h / 2});
    // Only the height is scaled; the strip was built as wide as the canvas.
    scene_.find(kBannerStrip)->setScale({1, s});
    // Lowered by half its 3 units, so its top is flush with the strip's.
    scene_.find("house_banner_edge")->setPosition({0, h / 2 - 1.5f});
    Node* emblem = scene_.find("house_banner_emblem");
    emblem->setScale({s * 0.84f, s * 0.84f});
    emblem->setPosition({left + h / 2 + 8, 0});
    // The words sit in the room right of the emblem, and grow and shrink with the strip.
    // Past a little larger than usual the tagline would run off the strip, so the words stop growing.
    const float textX = (left + h + 16 + canvas.x / 2) / 2;
    // Only the size of the words is capped; their heights below use s, so the two lines still
    // spread with a taller strip. At 150 units s is 1.5 and t is 1.15, with the title at 19.5 and
    // the tagline at -33.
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

// The strip alone is tested, since it spans the banner's full width and height.
bool HouseCards::bannerContains(Vec2 canvasPoint) const { return bannerShown_ && nodeContains(*scene_.find(kBannerStrip), canvasPoint); }

}  // namespace gv
