// Out of sight means paused: a window minimised, hidden or sent to the background runs no game
// frame and no sound, has kept the resume point, and goes on from the same frame once back.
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

void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_WINDOWEVENT) event.window.event = windowEvent;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

struct SightCase {
    const char* name;
    Uint32 goneType;
    Uint8 gone;
    Uint32 backType;
    Uint8 back;
};

class WindowOutOfSight : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = Window::open(WindowOptions{"out of sight", defineGame().stage, std::nullopt}, art_, error);
        ASSERT_TRUE(window_) << error;
    }
    bool oneFrame() { return window_->runOneFrame(game_.engine(), game_.adverts()); }

    GameScene game_;
    ArtLibrary art_{std::string(GLOAMVALE_SOURCE_ASSETS) + "/art"};
    std::optional<Window> window_;
};

TEST_F(WindowOutOfSight, RunsNoFrameUntilBackAndKeepsTheProgressFirst) {
    const SightCase cases[] = {
        {"Minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED},
        {"Hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN},
        {"InTheBackground", SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0},
    };
    game_.startPlaying();
    ASSERT_TRUE(oneFrame());
    AudioBackend& audio = *game_.engine().services().audio;
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (first) {
            // Progress by a tap, and no frame after it: going out of sight keeps it at once.
            ASSERT_TRUE(game_.tap("rouka1kaihe"));
            ASSERT_EQ(game_.store().getInt("resume0"), 0);
        }
        const std::int64_t frame = game_.engine().frame();
        push(c.goneType, c.gone);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(oneFrame());
        EXPECT_FALSE(game_.engine().inSight());
        EXPECT_EQ(game_.engine().frame(), frame) << "no frame ran out of sight";
        EXPECT_TRUE(audio.paused());
        if (first) {
            EXPECT_EQ(game_.store().getInt("resume0"), 2) << "kept before the game went out of sight";
            EXPECT_EQ(game_.store().getInt("resume18"), 1);
        }
        game_.tap("genkanhe");
        EXPECT_FALSE(game_.shown("genkan")) << "no tap lands out of sight";
        push(c.backType, c.back);
        ASSERT_TRUE(oneFrame());
        EXPECT_TRUE(game_.engine().inSight());
        EXPECT_EQ(game_.engine().frame(), frame + 1) << "on from the same frame";
        EXPECT_FALSE(audio.paused());
        first = false;
    }
}

TEST_F(WindowOutOfSight, ClosingKeepsTheProgressBeforeTheWindowGoes) {
    game_.startPlaying();
    ASSERT_TRUE(game_.tap("rouka1kaihe"));
    push(SDL_QUIT);
    EXPECT_FALSE(oneFrame());
    EXPECT_EQ(game_.store().getInt("resume18"), 1);
}

// Whatever front end calls it: a frame asked for out of sight runs nothing.
TEST(EngineOutOfSight, RunsNoFrameWhoeverAsksUntilBack) {
    GameScene game;
    game.startPlaying();
    const std::int64_t frame = game.engine().frame();
    game.engine().setInSight(false);
    game.frames(10);
    EXPECT_EQ(game.engine().frame(), frame);
    game.engine().setInSight(true);
    game.frames(1);
    EXPECT_EQ(game.engine().frame(), frame + 1);
}

}  // namespace
}  // namespace gv
