// One place and one look for what recurs: every close-up's way back sits in the same corner,
// every dialog dims the house behind it by the same amount, and leaving the ending for the title
// lays nothing over its picture. Judged on the drawn frame, as the player sees it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/renderer.h"

namespace gv {
namespace {

// The corner every close-up's back button sits in (layout units from the view's centre).
constexpr Vec2 kBackCorner{-300, 390};

TEST(OneLook, EveryCloseUpsWayBackSitsInTheSameCorner) {
    testing::GameScene game;
    game.startNewGame();
    std::vector<std::string> elsewhere;
    int backs = 0;
    game.scene().forEach([&](Node& node) {
        if (node.art() != "game/ui/closeup_back.svg") return;
        ++backs;
        if (node.position().x != kBackCorner.x || node.position().y != kBackCorner.y)
            elsewhere.push_back(node.sourceFile() + ":" + std::to_string(node.sourceLine()) + " " + node.name());
    });
    EXPECT_GT(backs, 0) << "the back buttons' art is no longer found by its name";
    std::string all;
    for (const std::string& n : elsewhere) all += "\n  " + n;
    EXPECT_TRUE(elsewhere.empty()) << "back buttons not in the corner:" << all;
}

// Draws the current frame off-screen and reads pixels back at canvas points.
class Frame {
public:
    Frame() : art_(std::string(GLOAMVALE_SOURCE_ASSETS) + "/art"), target_(720, 1280), renderer_(target_.renderer(), art_) {}

    void draw(const Scene& scene) {
        renderer_.beginFrame();
        renderer_.drawScene(scene);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(target_.renderer(), &w, &h);
        width_ = w;
        pixels_.assign(static_cast<size_t>(w * h * 4), 0);
        SDL_RenderReadPixels(target_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), w * 4);
    }
    // The summed channels under a canvas point.
    int brightness(Vec2 canvas) const {
        const Vec2 p = renderer_.letterbox().toPixels(canvas);
        const size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(width_) + static_cast<size_t>(p.x)) * 4;
        return pixels_[i] + pixels_[i + 1] + pixels_[i + 2];
    }

private:
    ArtLibrary art_;
    OffscreenTarget target_;
    Renderer renderer_;
    std::vector<unsigned char> pixels_;
    int width_ = 0;
};

// Points of the house that no dialog's card covers: the view's left edge and the bars.
const std::vector<Vec2> kBesideTheCards = {{-350, 150}, {-350, 400}, {-300, 590}, {-300, -500}};

struct Dialog {
    const char* name;
    std::function<void(testing::GameScene&)> open;
};

TEST(OneLook, EveryDialogDimsTheHouseBehindItAlike) {
    const std::vector<Dialog> dialogs = {
        {"back to the title", [](testing::GameScene& g) { ASSERT_TRUE(g.tap("gototitletap")); }},
        {"saved", [](testing::GameScene& g) { ASSERT_TRUE(g.tap("save")); }},
        {"watch an advert for the hint",
         [](testing::GameScene& g) {
             std::string error;
             ASSERT_TRUE(g.adverts().answer(AdvertKind::Rewarded, "loaded", error)) << error;
             g.frames(1);
             ASSERT_TRUE(g.tap("hintbotantap"));
             ASSERT_TRUE(g.shown("hintkakunin"));
         }},
    };
    std::vector<double> shares;
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        testing::GameScene game;
        game.startPlaying();
        Frame before, after;
        before.draw(game.scene());
        dialog.open(game);
        game.frames(1);
        after.draw(game.scene());
        for (Vec2 p : kBesideTheCards) {
            const int lit = before.brightness(p);
            ASSERT_GT(lit, 30) << "the house is too dark at (" << p.x << ", " << p.y << ") to see a dim";
            shares.push_back(static_cast<double>(after.brightness(p)) / lit);
        }
    }
    for (size_t i = 0; i < shares.size(); ++i) {
        SCOPED_TRACE(dialogs[i / kBesideTheCards.size()].name);
        EXPECT_LT(shares[i], 0.6) << "the house is not dimmed behind the dialog at point " << i % kBesideTheCards.size();
        EXPECT_NEAR(shares[i], shares[i % kBesideTheCards.size()], 0.05) << "dimmed unlike the first dialog";
    }
}

// The ending's "To the title" starts the way out; its picture and fireworks stay as they were
// until the title comes, with nothing laid over them.
TEST(OneLook, LeavingTheEndingLaysNothingOverItsPicture) {
    testing::GameScene game;
    game.startPlaying();
    for (const char* name : {"genkan", "oni"}) game.node(name).setActive(false);
    for (const char* name : {"genkanhidaridoorobakenasi", "siyougogosyokupen", "siyougomame"}) game.node(name).setActive(true);
    ASSERT_TRUE(game.tap("genkandoortap"));
    for (int i = 0; i < 30 * 12 && !game.shown("kuriakaratitlehebotan"); ++i) game.frames(1);
    ASSERT_TRUE(game.shown("kuriakaratitlehebotan"));
    const std::set<std::string> ownParts = {
        "kuriagamen", "kuriagamenmoji", "kuriakaratitlehebotan", "hanabi1", "hanabi2", "hanabi3", "hanabi4", "hanabi5", "hanabi6"};
    auto laidOver = [&] {
        std::vector<std::string> over;
        bool after = false;
        game.scene().forEachShown([&](Node& n) {
            if (n.name() == "kuriagamen") after = true;
            const bool draws = !n.art().empty() || n.shape().kind != ShapeDef::Kind::None;
            if (after && draws && ownParts.count(n.name()) == 0 && n.colour().a > 0.0f) over.push_back(n.name());
        });
        return over;
    };
    const std::vector<std::string> atTheEnd = laidOver();
    ASSERT_TRUE(game.tap("titleheyes"));
    game.frames(1);
    ASSERT_EQ(game.scene().name(), "gamegamen") << "the title came at once; nothing left to look at";
    EXPECT_EQ(laidOver(), atTheEnd);
}

}  // namespace
}  // namespace gv
