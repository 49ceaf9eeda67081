#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "game_fixture.h"

namespace gv {
namespace {

// The first step of the route not done yet picks the hint; it is worked out afresh each time.
struct StageCase {
    const char* what;
    std::vector<std::string> flags;
    std::vector<std::string> shown;  // icons and used markers on
    int stage;
};

void PrintTo(const StageCase& c, std::ostream* out) { *out << c.what; }

// The hints that can be turned over to their answer.
const std::set<int> kHintsWithAnswer = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 19, 20, 21, 23, 24, 25, 26};

class HintStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(HintStage, TheFirstStepNotDoneYetPicksTheHint) {
    const StageCase& c = GetParam();
    testing::GameScene game;
    game.startPlaying();
    for (int n = 1; n <= 27; ++n) game.field<bool>("hint" + std::to_string(n) + "mita") = true;
    for (const auto& flag : c.flags) game.field<bool>(flag) = true;
    for (const auto& name : c.shown) game.node(name).setActive(true);
    ASSERT_TRUE(game.tap("hintbotantap"));
    for (int n = 1; n <= 27; ++n) {
        const std::string card = "hint" + std::to_string(n);
        EXPECT_EQ(game.shown(card), n == c.stage) << card;
    }
    EXPECT_EQ(game.shown("hintkotaekirikaebotan"), kHintsWithAnswer.count(c.stage) == 1);
}

const std::vector<std::string> kGroundFloor = {"heya1dooraketa", "heya1kartenaketa", "heya2dooraketa", "heya2kartenaketa"};
const std::vector<std::string> kItemsToLadder = {"siyougokuropen",  "siyougogosyokupen", "siyougozoukin",
                                                 "siyougokulacker", "siyougobekonegg",   "siyougoflypan"};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Progress, HintStage,
    ::testing::Values(StageCase{"a new game", {}, {}, 1}, StageCase{"room 1 open", {"heya1dooraketa"}, {}, 2},
                      StageCase{"the black pen held", {"heya1dooraketa", "heya1kartenaketa"}, {"kuropenaikon"}, 4},
                      StageCase{"the egg alone is not the bacon",
                                kGroundFloor,
                                {"siyougokuropen", "siyougogosyokupen", "siyougozoukin", "siyougokulacker", "tamagoaikon"},
                                11},
                      StageCase{"the ladder held, not used", kGroundFloor, plus(kItemsToLadder, {"hasigoaikon"}), 14},
                      StageCase{"the ladder used, the painting not found", kGroundFloor, plus(kItemsToLadder, {"siyougohasigo"}), 15},
                      StageCase{"the crumpled paper held", plus(kGroundFloor, {"sekizouugokimita"}),
                                plus(kItemsToLadder, {"siyougohasigo", "siyougokaiga", "siyougohasami", "siyougorimokon", "siyougodriver",
                                                      "marumetakamiaikon"}),
                                22},
                      StageCase{"the coded paper held", plus(kGroundFloor, {"sekizouugokimita"}),
                                plus(kItemsToLadder, {"siyougohasigo", "siyougokaiga", "siyougohasami", "siyougorimokon", "siyougodriver",
                                                      "angoukamiaikon"}),
                                23},
                      StageCase{"everything done", plus(kGroundFloor, {"sekizouugokimita", "dorakyurakanokeaketa"}),
                                plus(kItemsToLadder, {"siyougohasigo", "siyougokaiga", "siyougohasami", "siyougorimokon", "siyougodriver",
                                                      "siyougoangoukami", "siyougomatti", "kagiaikon"}),
                                27}),
    [](const ::testing::TestParamInfo<StageCase>& test) {
        std::string name = test.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The whole route, one step at a time, written out by hand: after the steps before it are done,
// each stage's hint is the one offered, with its answer exactly when it has one. What a step
// does is what the player's progress leaves behind: a flag set or a picture in the bar.
struct RouteStep {
    std::string flag;
    std::string shown;
};
const RouteStep kRoute[] = {
    {"heya1dooraketa", ""},    {"heya1kartenaketa", ""}, {"", "kuropenaikon"},     {"", "gosyokupenaikon"}, {"heya2dooraketa", ""},
    {"heya2kartenaketa", ""},  {"", "zoukinaikon"},      {"", "kulackeraikon"},    {"", "siyougokulacker"}, {"", "tamagoaikon"},
    {"", "bekonaikon"},        {"", "flypanaikon"},      {"", "hasigoaikon"},      {"", "siyougohasigo"},   {"", "kaigaaikon"},
    {"sekizouugokimita", ""},  {"", "hasamiaikon"},      {"", "siyougohasami"},    {"", "rimokonaikon"},    {"", "driveraikon"},
    {"", "marumetakamiaikon"}, {"", "angoukamiaikon"},   {"", "siyougoangoukami"}, {"", "mattiaikon"},      {"dorakyurakanokeaketa", ""},
    {"", "kagiaikon"},
};

// Plays `atStage(stage)` at each of the 27 stages in turn, doing the route's step after each.
template <class AtStage>
void walkTheRoute(testing::GameScene& game, AtStage atStage) {
    const int stages = static_cast<int>(std::size(kRoute)) + 1;
    ASSERT_EQ(stages, 27);
    for (int stage = 1; stage <= stages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        atStage(stage);
        if (::testing::Test::HasFatalFailure() || stage == stages) return;
        const RouteStep& step = kRoute[stage - 1];
        if (!step.flag.empty()) game.field<bool>(step.flag) = true;
        if (!step.shown.empty()) game.node(step.shown).setActive(true);
    }
}

void setSeenFlags(testing::GameScene& game, const std::function<bool(int hint)>& seen) {
    for (int n = 1; n <= 27; ++n) game.field<bool>("hint" + std::to_string(n) + "mita") = seen(n);
}

TEST(HintRoute, EachStepDoneMovesTheHintOnToTheNextStage) {
    testing::GameScene game;
    game.startPlaying();
    setSeenFlags(game, [](int) { return true; });
    walkTheRoute(game, [&](int stage) {
        ASSERT_TRUE(game.tap("hintbotantap"));
        for (int n = 1; n <= 27; ++n) EXPECT_EQ(game.shown("hint" + std::to_string(n)), n == stage) << n;
        EXPECT_EQ(game.shown("hintkotaekirikaebotan"), kHintsWithAnswer.count(stage) == 1);
        ASSERT_TRUE(game.tap("hintkesu"));
    });
}

// Each hint is unlocked by a flag of its own (hintNmita): at its stage, with only that flag set
// the button opens the hint at once; with every flag set but that one it opens nothing (no video
// is ready here, so it says so).
TEST(HintRoute, EachHintIsUnlockedByItsOwnFlag) {
    testing::GameScene game;
    game.startPlaying();
    walkTheRoute(game, [&](int stage) {
        const std::string card = "hint" + std::to_string(stage);
        setSeenFlags(game, [&](int n) { return n == stage; });
        ASSERT_TRUE(game.tap("hintbotantap"));
        EXPECT_TRUE(game.shown(card)) << "its own flag unlocks it";
        ASSERT_TRUE(game.tap("hintkesu"));
        setSeenFlags(game, [&](int n) { return n != stage; });
        ASSERT_TRUE(game.tap("hintbotantap"));
        EXPECT_FALSE(game.shown(card)) << "another hint's flag unlocks it";
        EXPECT_TRUE(game.shown("hintmadatext"));
    });
}

}  // namespace
}  // namespace gv
