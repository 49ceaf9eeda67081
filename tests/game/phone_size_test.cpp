// What a thumb and an eye need on a phone, held for every node of every scene file, shown or not
// (assets/art/STYLE.md, "Phone-size minimums"). On a 390-point-wide phone one layout unit is
// about 0.54 points, so a 24-unit text is about 13 pt and an 88-unit target about 48 pt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include <optional>

#include "game_fixture.h"
#include "platform/advert_cards.h"
#include "platform/art_library_impl.h"
#include "platform/settings.h"

namespace gv {
namespace {

constexpr float kSmallestText = 24.0f;
constexpr float kSmallestTarget = 88.0f;
constexpr double kTextOnCard = 4.5;
constexpr double kHowToGoOn = 6.0;  // the quiet "Tap to continue" lines under the main words

// How much larger than its own units a node is drawn: its world map's two axis lengths.
Vec2 drawnScale(const Node& node) {
    const Affine w = node.worldTransform();
    return {std::hypot(w.a, w.b), std::hypot(w.c, w.d)};
}

std::string where(const Node& node) {
    std::ostringstream out;
    out << node.sourceFile() << ":" << node.sourceLine() << " " << node.name();
    return out.str();
}

double luminance(Colour c) {
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text's words are written on: going up from the text, the node itself (a button's own
// words), then each earlier sibling with what it holds and each ancestor, latest drawn first,
// until one is opaque under the middle of the words. Translucent shades are looked through. Art is rasterised and read
// at that point.
class Backgrounds {
public:
    explicit Backgrounds(const std::string& artFolder) : art_(artFolder) {}

    std::optional<Colour> behind(const Node& text) {
        const Vec2 point = text.worldTransform().apply({0, 0});
        if (text.kind() != NodeKind::Text)
            if (auto own = opaqueAt(text, point)) return own;
        for (const Node* n = &text; n->parent() != nullptr; n = n->parent()) {
            const std::vector<Node*>& siblings = n->parent()->children();
            auto self = std::find(siblings.begin(), siblings.end(), n);
            for (auto it = std::make_reverse_iterator(self); it != siblings.rend(); ++it)
                if (auto c = opaqueInTree(**it, point)) return c;
            if (auto c = opaqueAt(*n->parent(), point)) return c;
        }
        return std::nullopt;
    }

private:
    // A node drawn earlier and everything drawn with it, the last drawn first.
    std::optional<Colour> opaqueInTree(const Node& node, Vec2 point) {
        const std::vector<Node*>& children = node.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto c = opaqueInTree(**it, point)) return c;
        return opaqueAt(node, point);
    }

    std::optional<Colour> opaqueAt(const Node& node, Vec2 point) {
        if (node.kind() == NodeKind::Text || node.size().x <= 0 || node.size().y <= 0) return std::nullopt;
        Affine inverse;
        if (!node.worldTransform().inverse(inverse)) return std::nullopt;
        const Vec2 local = inverse.apply(point);
        const Vec2 half{node.size().x / 2, node.size().y / 2};
        if (std::fabs(local.x) > half.x || std::fabs(local.y) > half.y) return std::nullopt;
        if (!node.art().empty()) return artPixel(node, {local.x + half.x, half.y - local.y});
        if (node.shape().kind != ShapeDef::Kind::None && node.shape().fill.a >= 0.99f) return node.shape().fill;
        return std::nullopt;
    }

    // The art's pixel at a point of its rectangle (x right, y down), drawn at its own size.
    std::optional<Colour> artPixel(const Node& node, Vec2 at) {
        const int w = std::max(1, static_cast<int>(node.size().x)), h = std::max(1, static_cast<int>(node.size().y));
        std::string error;
        SurfaceHandle drawn = art_.decode(node.art(), w, h, 4096, error);
        if (drawn == nullptr) return std::nullopt;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba == nullptr) return std::nullopt;
        const int x = std::clamp(static_cast<int>(at.x * rgba->w / w), 0, rgba->w - 1);
        const int y = std::clamp(static_cast<int>(at.y * rgba->h / h), 0, rgba->h - 1);
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + 4 * x;
        const Colour c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        SDL_FreeSurface(rgba);
        if (c.a < 0.98f) return std::nullopt;
        return c;
    }

    ArtLibrary::Impl art_;
};

bool saysHowToGoOn(const Node& text) { return text.text().find("Tap to") != std::string::npos; }

std::vector<std::string> faultsOf(const Scene& scene) {
    Backgrounds backgrounds(std::string(GLOAMVALE_SOURCE_ASSETS) + "/art");
    std::vector<std::string> faults;
    scene.forEach([&](Node& node) {
        const Vec2 scale = drawnScale(node);
        if (node.kind() == NodeKind::Text || !node.text().empty()) {
            const float drawn = node.textStyle().size * std::min(scale.x, scale.y);
            if (drawn + 1e-3f < kSmallestText) faults.push_back(where(node) + ": text " + std::to_string(drawn) + " units high");
            if (auto behind = backgrounds.behind(node)) {
                const double need = saysHowToGoOn(node) ? kHowToGoOn : kTextOnCard;
                const double got = contrast(node.textStyle().colour, *behind);
                if (got + 1e-6 < need) faults.push_back(where(node) + ": contrast " + std::to_string(got) + ":1");
            }
        }
        if (node.kind() == NodeKind::Button || node.kind() == NodeKind::Toggle) {
            const float w = node.size().x * scale.x, h = node.size().y * scale.y;
            if (w + 1e-3f < kSmallestTarget || h + 1e-3f < kSmallestTarget)
                faults.push_back(where(node) + ": target " + std::to_string(w) + " x " + std::to_string(h));
        }
    });
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

TEST(PhoneSize, EveryTextAndTargetOfEverySceneIsLargeAndClearEnough) {
    testing::GameScene game;
    game.startTitle();
    const std::vector<std::string> title = faultsOf(game.scene());
    EXPECT_TRUE(title.empty()) << "the title:" << joined(title);
    game.startNewGame();
    const std::vector<std::string> house = faultsOf(game.scene());
    EXPECT_TRUE(house.empty()) << "the game:" << joined(house);
}

// The house adverts are drawn by the engine from the game's settings, words and buttons alike,
// with the banner at the height it has on a phone.
TEST(PhoneSize, TheHouseAdvertCardsAreLargeAndClearEnough) {
    const Settings settings = Settings::load(std::string(GLOAMVALE_SOURCE_ASSETS) + "/settings.yaml");
    const Stage stage = defineGame().stage;
    HouseCards cards(std::string(GLOAMVALE_SOURCE_ASSETS) + "/art", HouseCardLook::fromSettings(settings),
                     HouseCardLayout::fromSettings(settings, stage.canvas), stage);
    cards.showBanner(100);
    const std::vector<std::string> faults = faultsOf(cards.scene());
    EXPECT_TRUE(faults.empty()) << "the house adverts:" << joined(faults);
}

// The rules catch what they are for: each of these nodes is one fault.
TEST(PhoneSize, ASmallTextATightTargetAndAFaintPromptAreEachNamed) {
    Scene scene("fixture", {720, 1280});
    auto add = [&](NodeDef def, Node* parent) -> Node& { return scene.add(def, parent); };
    NodeDef card;
    card.name = "card";
    card.kind = NodeKind::Picture;
    card.size = {560, 400};
    card.shape.kind = ShapeDef::Kind::RoundRect;
    card.shape.fill = {0.937f, 0.902f, 0.816f, 1};  // paper
    Node& paper = add(card, nullptr);

    NodeDef words;
    words.kind = NodeKind::Text;
    words.size = {500, 40};
    words.textStyle.colour = {0.169f, 0.137f, 0.188f, 1};  // ink on paper
    words.name = "fine";
    words.text = "You found a pen";
    words.textStyle.size = 32;
    add(words, &paper);
    words.name = "small";
    words.textStyle.size = 20;
    add(words, &paper);
    words.name = "faintprompt";  // 4.9:1 passes for words, not for the prompt
    words.text = "Tap to continue";
    words.textStyle.size = 24;
    words.textStyle.colour = {0.42f, 0.373f, 0.439f, 1};
    add(words, &paper);

    NodeDef button;
    button.kind = NodeKind::Button;
    button.handler = "go";
    button.name = "wide";
    button.size = {200, 88};
    add(button, nullptr);
    button.name = "shrunk";  // drawn at half its size
    button.size = {120, 120};
    button.scale = {0.5f, 0.5f};
    add(button, nullptr);

    const std::vector<std::string> faults = faultsOf(scene);
    ASSERT_EQ(faults.size(), 3u) << joined(faults);
    EXPECT_NE(faults[0].find("small: text 20"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("faintprompt: contrast"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("shrunk: target 60"), std::string::npos) << faults[2];
}

}  // namespace
}  // namespace gv
