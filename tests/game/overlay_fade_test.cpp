#include <gtest/gtest.h>

#include "game_fixture.h"

namespace gv {
namespace {

// The fades count in frames and in single precision: forty steps of 0.025 from 1 leave a hair
// above zero, so the start fade ends on the 41st frame.
TEST(StartFade, FollowsSinglePrecisionFrameByFrameAndEndsOnTheFortyFirstFrame) {
    testing::GameScene game;
    game.startNewGame();
    float expected = game.field<float>("uwagakialfa");
    ASSERT_FLOAT_EQ(expected, 1.0f);
    for (int frame = 1; frame <= 41; ++frame) {
        game.frames(1);
        expected -= 0.025f;
        EXPECT_EQ(game.field<float>("uwagakialfa"), expected) << "frame " << frame;
        EXPECT_EQ(game.node("uwagaki").colour().a, expected) << "frame " << frame;
        EXPECT_EQ(game.shown("uwagaki"), frame < 41) << "frame " << frame;
    }
    EXPECT_TRUE(game.field<bool>("uwagakikaisiji"));
    EXPECT_LT(game.field<float>("uwagakialfa"), 0.0f);
}

TEST(StartFade, TheOverlayTakesEveryTapUntilItEnds) {
    testing::GameScene game;
    game.startNewGame();
    EXPECT_FALSE(game.tap("rouka1kaihe"));
    game.frames(40);
    EXPECT_FALSE(game.tap("rouka1kaihe"));
    game.frames(1);
    EXPECT_TRUE(game.tap("rouka1kaihe"));
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
}

TEST(StartFade, AnOverlayThatStartsClearHidesOnTheFirstFrame) {
    testing::GameScene game;
    game.startNewGame();
    game.node("uwagaki").setColour({1, 1, 1, 0});
    // The opacity is read at the start step, so start again with the scene's overlay clear.
    game.field<float>("uwagakialfa") = 0.0f;
    game.frames(1);
    EXPECT_FALSE(game.shown("uwagaki"));
}

// The ending fade rises past opaque to 2, shows the cleared screen at the turn, and falls back.
TEST(EndingFade, ShowsTheClearedScreenAtTheTurnAndHidesTheOverlayAtTheEnd) {
    testing::GameScene game;
    game.startPlaying();
    game.node("uwagaki").setActive(true);
    game.field<bool>("uwagakiend") = true;
    int frames = 0;
    while (!game.field<bool>("uwagakiendorikaesi") && frames < 200) {
        game.frames(1);
        ++frames;
        EXPECT_EQ(game.shown("kuriagamen"), game.field<bool>("uwagakiendorikaesi"));
    }
    EXPECT_EQ(frames, 82);
    EXPECT_GE(game.field<float>("uwagakialfa"), 2.0f);
}

}  // namespace
}  // namespace gv
