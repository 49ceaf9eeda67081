#include <gtest/gtest.h>

#include "game_fixture.h"

namespace gv {
namespace {

// The interstitial the game leaves on screen closes after the game scene has ended: its close
// reaches nothing of the ended game, which would otherwise ask for a new advert from a dead scene.
TEST(AdvertLifetime, ACloseAfterTheGameHasEndedReachesNothing) {
    testing::GameScene game;
    game.startPlaying();
    std::string error;
    ASSERT_TRUE(game.adverts().answer(AdvertKind::Rewarded, "loaded", error)) << error;
    ASSERT_TRUE(game.adverts().answer(AdvertKind::Interstitial, "loaded", error)) << error;
    game.engine().deliverAdvertNotifications();
    ASSERT_TRUE(game.tap("gototitletap"));
    ASSERT_TRUE(game.tap("titleheyes"));
    game.frames(6);  // the interstitial goes on screen
    EXPECT_EQ(game.adverts().shows(AdvertKind::Interstitial), 1);
    game.frames(3);
    ASSERT_EQ(game.engine().sceneName(), "taitlegamen");
    ASSERT_TRUE(game.adverts().answer(AdvertKind::Interstitial, "closed", error)) << error;
    game.engine().deliverAdvertNotifications();
    EXPECT_EQ(game.adverts().loadRequests(AdvertKind::Interstitial), 0);
    EXPECT_EQ(game.adverts().loadRequests(AdvertKind::Rewarded), 0);
    EXPECT_EQ(game.engine().sceneName(), "taitlegamen");
}

}  // namespace
}  // namespace gv
