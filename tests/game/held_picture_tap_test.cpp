// Taps land only on what the player sees. Where pictures are made in steps (a browser page), a
// changed view is held while they are made and the window keeps showing the picture before: a
// quick second tap there is aimed at that picture, so it must not reach the new view's buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/game_definition.h"
#include "app/window_front_end.h"
#include "game_fixture.h"
#include "platform/renderer.h"

namespace gv {
namespace {

using testing::GameScene;

enum class TapBy { Mouse, Finger };

class WindowHoldingAPicture : public ::testing::TestWithParam<TapBy> {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        Stage stage = defineGame().stage;
        // The held frames' share of a frame is a band of rows at most: a new view is held.
        stage.framesPerSecond = kFastestFrameRate;
        std::string error;
        window_ = Window::open(WindowOptions{"held picture", stage, std::nullopt}, art_, error);
        ASSERT_TRUE(window_) << error;
        // As in a browser page, which has no threads: pictures are made in steps.
        window_->renderer().lookAhead(false);
        window_->renderer().lookAhead(true, true);
    }
    bool oneFrame() { return window_->runOneFrame(game_.engine(), game_.adverts()); }

    // A player's tap on the button bound to `handler` as the game is now, through the window.
    void tapThroughTheWindow(const std::string& handler) {
        const std::optional<Vec2> point = game_.engine().pointReachingHandler(handler);
        ASSERT_TRUE(point) << "no shown button reaches " << handler;
        const Letterbox& box = window_->renderer().letterbox();
        const Vec2 pixel = box.toPixels(*point);
        SDL_Event event{};
        if (GetParam() == TapBy::Mouse) {
            event.type = SDL_MOUSEBUTTONDOWN;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.which = 0;
            event.button.x = static_cast<Sint32>(pixel.x);
            event.button.y = static_cast<Sint32>(pixel.y);
        } else {
            // A finger is told as a share of the window, the letterbox centred in it.
            const Vec2 window{box.canvas.x * box.scale + 2 * box.offsetX, box.canvas.y * box.scale + 2 * box.offsetY};
            event.type = SDL_FINGERDOWN;
            event.tfinger.x = pixel.x / window.x;
            event.tfinger.y = pixel.y / window.y;
        }
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    GameScene game_;
    ArtLibrary art_{std::string(GLOAMVALE_SOURCE_ASSETS) + "/art"};
    std::optional<Window> window_;
};

TEST_P(WindowHoldingAPicture, ATapOnTheHeldPictureIsNotPassedOnAndOneAfterItIs) {
    game_.startPlaying();
    ASSERT_TRUE(oneFrame());
    tapThroughTheWindow("rouka1kaihe");
    ASSERT_TRUE(oneFrame());  // the tap lands; the changed view is held, not drawn
    // Aimed at the picture still shown: the held view's door must not open.
    tapThroughTheWindow("genkanhe");
    ASSERT_TRUE(oneFrame());
    EXPECT_FALSE(game_.shown("genkan")) << "a tap reached a button the player has not seen";
    // The hold gives up after its most frames and draws the view: taps land again.
    for (int i = 0; i < DrawingHold::kMostFramesHeld; ++i) ASSERT_TRUE(oneFrame());
    tapThroughTheWindow("genkanhe");
    ASSERT_TRUE(oneFrame());
    EXPECT_TRUE(game_.shown("genkan")) << "a tap on the drawn view was dropped";
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndFinger, WindowHoldingAPicture, ::testing::Values(TapBy::Mouse, TapBy::Finger),
                         [](const ::testing::TestParamInfo<TapBy>& tapBy) { return tapBy.param == TapBy::Mouse ? "Mouse" : "Finger"; });

}  // namespace
}  // namespace gv
