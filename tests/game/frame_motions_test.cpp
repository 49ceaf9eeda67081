#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// The motions the game moves itself, followed frame by frame from where the scene puts their
// pictures: how far each goes in a frame, where it stops, what it shows and hides on the way, and
// when it lets the player go again.

// A new game standing in `views` (their parents opened), the hall left behind.
void standIn(GameScene& game, std::initializer_list<const char*> views) {
    game.startPlaying();
    game.node("genkan").setActive(false);
    game.node("oni").setActive(false);
    for (const char* view : views) game.showWithParents(view);
}

int soundsOf(GameScene& game, const std::string& clip) {
    int n = 0;
    for (const SoundEvent& sound : game.sounds) n += sound.clip == clip ? 1 : 0;
    return n;
}

// Frames a motion of `step` a frame takes to go from `from` past `bound` (strictly beyond it
// while it moves: it stops on the first value at or beyond the bound).
int framesToPass(float from, float bound, float step) { return static_cast<int>(std::ceil((std::fabs(bound - from)) / step)); }

// ---- Room 4: three ghosts fly through the door side ----

TEST(Room4Ghosts, SinkSpinAndRiseFrameByFrameAndLetThePlayerGoOnlyWhenTheLastHasRisen) {
    GameScene game;
    standIn(game, {"rouka2kai"});
    game.field<bool>("heya4dooraketa") = true;
    auto at = [&](const char* name) { return game.node(name).position(); };
    auto turned = [&](const char* name) { return game.node(name).rotation(); };
    const Vec2 start1 = at("heya4obake1"), start2 = at("heya4obake2"), start3 = at("heya4obake3"), start3b = at("heya4obake3b");
    const float spin1 = turned("heya4obake1a"), spin1b = turned("heya4obake1asaki"), spin3 = turned("heya4obake3a"),
                spin3b = turned("heya4obake3asaki");
    ASSERT_GT(start1.y, 0.0f);
    ASSERT_GT(start3.y, 0.0f);
    ASSERT_GT(start2.y, -30.0f);
    ASSERT_LT(start2.x, -5.0f);
    ASSERT_LT(start3b.y, start3.y);

    ASSERT_TRUE(game.tap("rouka2kaihidaridoortap"));
    ASSERT_TRUE(game.shown("heya4obake1"));
    ASSERT_TRUE(game.shown("uwagaki"));

    // The first and third ghosts sink 2 a frame until at or below 0, are replaced by their
    // spinning pictures on the next frame, spin half a turn in 90 frames (the first clockwise,
    // the third the other way, each companion against it) and vanish on the 91st with the turn
    // undone; then the third comes back as its reflection, rising 2 a frame to where it started.
    const int sink1 = framesToPass(start1.y, 0, 2), sink3 = framesToPass(start3.y, 0, 2);
    const int down2 = framesToPass(start2.y, -30, 2), right2 = framesToPass(start2.x, -5, 2);
    const int rise3 = framesToPass(start3b.y, start3.y, 2);
    const int end3 = sink3 + 1 + 91 + rise3 + 1;
    for (int f = 1; f <= end3 + 2; ++f) {
        game.frames(1);
        SCOPED_TRACE("frame " + std::to_string(f));
        // First ghost.
        if (f <= sink1) {
            ASSERT_TRUE(game.shown("heya4obake1"));
            EXPECT_FLOAT_EQ(at("heya4obake1").y, start1.y - 2.0f * f);
            EXPECT_FLOAT_EQ(at("heya4obake1").x, start1.x);
        } else {
            ASSERT_FALSE(game.shown("heya4obake1"));
            EXPECT_FLOAT_EQ(at("heya4obake1").y, start1.y) << "put back for the next visit";
        }
        const int spun1 = f - (sink1 + 1);  // frames of spinning done
        EXPECT_EQ(game.shown("heya4obake1a"), spun1 >= 0 && spun1 <= 90);
        if (spun1 >= 0 && spun1 <= 90) {
            EXPECT_NEAR(turned("heya4obake1a"), spin1 - 2.0f * spun1, 1e-3);
            EXPECT_NEAR(turned("heya4obake1asaki"), spin1b + 2.0f * spun1, 1e-3);
        } else if (spun1 > 90) {
            EXPECT_NEAR(turned("heya4obake1a"), spin1, 1e-3);
            EXPECT_NEAR(turned("heya4obake1asaki"), spin1b, 1e-3);
        }
        // Second ghost: down to -30, then right to -5, then gone and put back.
        const bool shown2 = f <= down2 + right2;
        ASSERT_EQ(game.shown("heya4obake2"), shown2);
        if (f <= down2) {
            EXPECT_FLOAT_EQ(at("heya4obake2").y, start2.y - 2.0f * f);
            EXPECT_FLOAT_EQ(at("heya4obake2").x, start2.x);
        } else if (shown2) {
            EXPECT_FLOAT_EQ(at("heya4obake2").y, start2.y - 2.0f * down2);
            EXPECT_FLOAT_EQ(at("heya4obake2").x, start2.x + 2.0f * (f - down2));
        } else {
            EXPECT_FLOAT_EQ(at("heya4obake2").x, start2.x);
            EXPECT_FLOAT_EQ(at("heya4obake2").y, start2.y);
        }
        // Third ghost.
        if (f <= sink3) {
            ASSERT_TRUE(game.shown("heya4obake3"));
            EXPECT_FLOAT_EQ(at("heya4obake3").y, start3.y - 2.0f * f);
        } else {
            ASSERT_FALSE(game.shown("heya4obake3"));
            EXPECT_FLOAT_EQ(at("heya4obake3").y, start3.y);
        }
        const int spun3 = f - (sink3 + 1);
        EXPECT_EQ(game.shown("heya4obake3a"), spun3 >= 0 && spun3 <= 90);
        if (spun3 >= 0 && spun3 <= 90) {
            EXPECT_NEAR(turned("heya4obake3a"), spin3 + 2.0f * spun3, 1e-3);
            EXPECT_NEAR(turned("heya4obake3asaki"), spin3b - 2.0f * spun3, 1e-3);
        } else if (spun3 > 90) {
            EXPECT_NEAR(turned("heya4obake3a"), spin3, 1e-3);
            EXPECT_NEAR(turned("heya4obake3asaki"), spin3b, 1e-3);
        }
        const int risen = f - (sink3 + 1 + 91);  // frames since the reflection appeared
        const bool reflection = risen >= 0 && risen <= rise3;
        ASSERT_EQ(game.shown("heya4obake3b"), reflection);
        if (reflection) {
            EXPECT_FLOAT_EQ(at("heya4obake3b").y, start3b.y + 2.0f * risen);
            EXPECT_FLOAT_EQ(at("heya4obake3b").x, start3b.x);
        } else {
            EXPECT_FLOAT_EQ(at("heya4obake3b").y, start3b.y);
        }
        // Only the reflection's going lets the player go.
        ASSERT_EQ(game.shown("uwagaki"), f < end3) << "the overlay";
    }
    EXPECT_LE(start3b.y + 2.0f * rise3 - start3.y, 2.0f) << "rises to where the third ghost started, no further";
    EXPECT_GE(start3b.y + 2.0f * rise3, start3.y);
}

// ---- Room 4: the lanterns' tongues ----

struct Lantern {
    const char* tap;
    const char* tongue;
    const char* seenFlag;
};
void PrintTo(const Lantern& lantern, std::ostream* out) { *out << lantern.tongue; }
class LanternTongue : public ::testing::TestWithParam<Lantern> {};

// Down 2 a frame to -10, a frame's pause, back up 2 a frame to where it started, then gone with
// the overlay on the next frame; a second tap plays it all again from the start.
TEST_P(LanternTongue, GoesDownPausesComesBackAndReplays) {
    const Lantern& lantern = GetParam();
    GameScene game;
    standIn(game, {"heya4gyakugawa"});
    const Vec2 start = game.node(lantern.tongue).position();
    ASSERT_GT(start.y, -10.0f);
    const int down = framesToPass(start.y, -10, 2), up = down;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("tap " + std::to_string(round));
        ASSERT_TRUE(game.tap(lantern.tap));
        EXPECT_TRUE(game.field<bool>(lantern.seenFlag));
        ASSERT_TRUE(game.shown("uwagaki"));
        for (int f = 1; f <= down + 1 + up + 1; ++f) {
            game.frames(1);
            SCOPED_TRACE("frame " + std::to_string(f));
            const float y = game.node(lantern.tongue).position().y;
            EXPECT_FLOAT_EQ(game.node(lantern.tongue).position().x, start.x);
            if (f <= down) {
                EXPECT_FLOAT_EQ(y, start.y - 2.0f * f);
            } else if (f == down + 1) {
                EXPECT_FLOAT_EQ(y, start.y - 2.0f * down) << "pauses a frame at the bottom";
            } else if (f <= down + 1 + up) {
                EXPECT_FLOAT_EQ(y, start.y - 2.0f * down + 2.0f * (f - down - 1));
            } else {
                EXPECT_FLOAT_EQ(y, start.y) << "put back at its start";
            }
            const bool going = f <= down + 1 + up;
            ASSERT_EQ(game.shown(lantern.tongue), going);
            ASSERT_EQ(game.shown("uwagaki"), going) << "the overlay goes with the tongue";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanterns, LanternTongue,
                         ::testing::Values(Lantern{"hidarityoutintap", "hidarityoutinsita", "hikidasiobakehidariberomita"},
                                           Lantern{"migityoutintap", "migityoutinsita", "hikidasiobakemigiberomita"}),
                         [](const auto& test) { return std::string(test.param.tongue); });

// ---- The hall: the demon hops out ----

// Every fifth frame a hop of 15 to the left, tilting one way then the other; gone on the first
// frame it stands at or beyond -150.
TEST(FleeingDemon, HopsFifteenEveryFifthFrameTiltingInTurnAndIsGoneAtItsBound) {
    GameScene game;
    game.startPlaying();
    for (const char* done : {"siyougogosyokupen", "genkanhidaridoorobakenasi"}) game.node(done).setActive(true);
    game.node("genkan").setActive(false);
    game.node("mameaikon").setActive(true);
    ASSERT_TRUE(game.selectItem("mame"));
    ASSERT_TRUE(game.tap("onitap"));
    const Vec2 start = game.node("nigeruonimamenasi").position();
    const float upright = game.node("nigeruonimamenasi").rotation();
    const int hops = framesToPass(start.x, -150, 15);
    int shownAt = 0, lastHop = 0, hopsDone = 0;
    for (int f = 1; f <= 200; ++f) {
        const float x = game.node("nigeruonimamenasi").position().x;
        game.frames(1);
        SCOPED_TRACE("frame " + std::to_string(f));
        if (shownAt == 0) {
            if (game.shown("nigeruonimamenasi")) shownAt = lastHop = f;
            continue;
        }
        const Vec2 now = game.node("nigeruonimamenasi").position();
        if (hopsDone == hops) {
            EXPECT_FALSE(game.shown("nigeruonimamenasi")) << "still there after its last hop";
            EXPECT_FLOAT_EQ(now.x, x);
            break;
        }
        ASSERT_TRUE(game.shown("nigeruonimamenasi"));
        EXPECT_FLOAT_EQ(now.y, start.y);
        if (now.x == x) continue;
        ++hopsDone;
        EXPECT_FLOAT_EQ(now.x, start.x - 15.0f * hopsDone);
        EXPECT_EQ(f - lastHop, hopsDone == 1 ? f - shownAt : 5) << "hop " << hopsDone;
        if (hopsDone == 1) {
            EXPECT_GE(f - shownAt, 4);
            EXPECT_LE(f - shownAt, 5);
        }
        EXPECT_NEAR(game.node("nigeruonimamenasi").rotation(), upright + (hopsDone % 2 == 1 ? 10.0f : 0.0f), 1e-3)
            << "tilts one way, then back";
        lastHop = f;
    }
    EXPECT_EQ(hopsDone, hops);
    EXPECT_FALSE(game.shown("nigeruonimamenasi"));
}

// ---- Room 2: the birds scared off by the cracker ----

// Each flight starts where the scene puts the flying birds: once the scare is over they are back
// there, for the next time the player scares them.
TEST(ScaredBirds, AreBackWhereTheirFlightStartsOnceTheScareIsOver) {
    GameScene game;
    standIn(game, {"heya2madonosoto", "toriao", "toriorenji"});
    const std::vector<std::string> flying = {"toriaotobu", "toriorenjitobu", "torimidoritobu"};
    std::vector<Vec2> starts;
    for (const std::string& bird : flying) starts.push_back(game.node(bird).position());
    game.node("kulackeraikon").setActive(true);
    ASSERT_TRUE(game.selectItem("kulacker"));
    ASSERT_TRUE(game.tap("torinikulacker"));
    for (int f = 0; f < 300 && game.engine().sequenceRunning("toritobitatu"); ++f) game.frames(1);
    ASSERT_FALSE(game.engine().sequenceRunning("toritobitatu"));
    for (size_t i = 0; i < flying.size(); ++i) {
        EXPECT_FLOAT_EQ(game.node(flying[i]).position().x, starts[i].x) << flying[i];
        EXPECT_FLOAT_EQ(game.node(flying[i]).position().y, starts[i].y) << flying[i];
    }
    EXPECT_TRUE(game.field<bool>("toritobuhoukoumita"));
}

// ---- The upper corridor: the rising ghost drops the crumpled paper ----

TEST(FallingPaper, AppearsWhenTheGhostPasses200FallsTenAFrameAndLandsOnce) {
    GameScene game;
    standIn(game, {"rouka2kaihasigogawa", "rouka2kaiobake", "rouka2kaiobakenyuryoku"});
    game.field<bool>("roukakagamimita") = true;
    const Vec2 paperStart = game.node("marumetakami").position();
    for (const auto& [handler, taps] :
         {std::pair{"yajirusi1tap", 4}, {"yajirusi2tap", 1}, {"yajirusi3tap", 3}, {"yajirusi4tap", 2}, {"yajirusi5tap", 3}})
        for (int i = 0; i < taps; ++i) ASSERT_TRUE(game.tap(handler));
    ASSERT_TRUE(game.engine().sequenceRunning("rouka2kaiobakekieru"));

    // The paper falls from where the scene puts it to the first height at or below -200.
    const int fall = framesToPass(paperStart.y, -200, 10);
    const float restingY = paperStart.y - 10.0f * fall;
    int ghostAbove = 0, paperShown = 0;  // the first frames the ghost is above 200 and the paper shows
    int falling = 0;                     // frames the paper has been shown
    game.sounds.clear();
    for (int f = 1; f <= 400 && !game.shown("marumetakamiget"); ++f) {
        game.frames(1);
        SCOPED_TRACE("frame " + std::to_string(f));
        if (ghostAbove == 0 && game.node("rouka2kaiobakeidou").position().y > 200.0f) ghostAbove = f;
        if (paperShown == 0 && game.shown("marumetakami")) paperShown = f;
        if (paperShown == 0) continue;
        ++falling;
        const Vec2 paper = game.node("marumetakami").position();
        EXPECT_FLOAT_EQ(paper.x, paperStart.x);
        EXPECT_FLOAT_EQ(paper.y, paperStart.y - 10.0f * std::min(falling, fall)) << "falls 10 a frame, then rests";
        EXPECT_EQ(soundsOf(game, "kamiotiruoto"), falling > fall ? 1 : 0) << "lands once, the frame after it reaches the floor";
        const bool pickedUp = game.engine().sequenceRunning("otitakamihirou") || game.shown("marumetakamiget");
        EXPECT_EQ(pickedUp, falling > fall) << "the pick-up starts as it lands";
    }
    // The ghost rises by its own motion; the frame that sees it above 200 lets the paper go.
    ASSERT_GT(ghostAbove, 0) << "the ghost never rose above 200";
    ASSERT_GT(paperShown, 0) << "the paper never appeared";
    EXPECT_GE(paperShown, ghostAbove) << "the paper appeared before the ghost was above 200";
    EXPECT_LE(paperShown, ghostAbove + 1) << "the paper appeared late";
    ASSERT_GT(falling, fall) << "the paper never landed";
    EXPECT_FLOAT_EQ(game.node("marumetakami").position().y, restingY);
    EXPECT_TRUE(game.shown("marumetakamiget"));
    EXPECT_FALSE(game.shown("marumetakami"));
    game.frames(60);
    EXPECT_EQ(soundsOf(game, "kamiotiruoto"), 1);
}

// ---- Room 5: the two lamps' colours ----

struct Rgb {
    float r, g, b;
};
constexpr Rgb kLightBlue{0, 0.6f, 1}, kYellow{1, 1, 0}, kRed{1, 0, 0};

// Frame of the cycle on which the colours change, and to what.
struct LampChange {
    int frame;
    Rgb first, second;
};
const LampChange kLampCycle[] = {
    {40, kLightBlue, kYellow}, {80, kRed, kLightBlue}, {120, kLightBlue, kRed}, {160, kYellow, kYellow}, {200, kRed, kRed}};

class Lamps {
public:
    explicit Lamps(GameScene& game) : game_(game) {
        first_ = colourOf("ranpu1akari");
        second_ = colourOf("ranpu2akari");
        alpha1_ = game.node("ranpu1akari").colour().a;
        alpha2_ = game.node("ranpu2akari").colour().a;
    }
    // Runs one frame of a lit cycle, `cycleFrame` being its place in the 200-frame cycle.
    void litFrame(int cycleFrame) {
        game_.frames(1);
        for (const LampChange& change : kLampCycle)
            if (change.frame == cycleFrame) {
                first_ = change.first;
                second_ = change.second;
            }
        expectColours("cycle frame " + std::to_string(cycleFrame));
    }
    void darkFrames(int n) {
        for (int i = 0; i < n; ++i) {
            game_.frames(1);
            expectColours("with a lamp not shown");
        }
    }

private:
    Rgb colourOf(const char* name) {
        const Colour c = game_.node(name).colour();
        return {c.r, c.g, c.b};
    }
    void expectColours(const std::string& when) {
        SCOPED_TRACE(when);
        for (const auto& [name, rgb, alpha] : {std::tuple{"ranpu1akari", first_, alpha1_}, {"ranpu2akari", second_, alpha2_}}) {
            const Colour c = game_.node(name).colour();
            EXPECT_NEAR(c.r, rgb.r, 1e-4) << name;
            EXPECT_NEAR(c.g, rgb.g, 1e-4) << name;
            EXPECT_NEAR(c.b, rgb.b, 1e-4) << name;
            EXPECT_NEAR(c.a, alpha, 1e-4) << name << ": keeps its own alpha";
        }
    }
    GameScene& game_;
    Rgb first_{}, second_{};
    float alpha1_ = 0, alpha2_ = 0;
};

TEST(Room5Lamps, CycleTheirColoursOnlyWhileBothShowAndResumeWhereTheyStopped) {
    GameScene game;
    standIn(game, {"rouka2kaihasigogawaobakenasi"});
    for (const char* done : {"siyougoangoukami", "siyougomatti"}) game.node(done).setActive(true);
    game.field<bool>("asiatodeta") = true;
    ASSERT_TRUE(game.tap("rouka2kaiokudoortap"));
    ASSERT_TRUE(game.shown("ranpu1akari"));
    ASSERT_TRUE(game.shown("ranpu2akari"));
    Lamps lamps(game);

    for (int f = 1; f <= 60; ++f) lamps.litFrame(f);
    game.node("heya5obakeranpu2").setActive(false);  // one lamp out of sight stops the cycle
    lamps.darkFrames(100);
    game.node("heya5obakeranpu2").setActive(true);
    for (int f = 61; f <= 130; ++f) lamps.litFrame(f);
    ASSERT_TRUE(game.tap("heya5doortap"));  // leaving the room stops it too
    lamps.darkFrames(50);
    ASSERT_TRUE(game.tap("rouka2kaiokudoortap"));
    for (int f = 131; f <= 200; ++f) lamps.litFrame(f);
    for (int f = 1; f <= 200; ++f) lamps.litFrame(f);  // and the next cycle, from its start
}

// ---- The ending: the fireworks ----

// When each firework shows (with its bang) and hides, in frames of the 13.8 s cycle.
struct Firework {
    const char* name;
    int shows, hides;
};
const Firework kFireworks[] = {{"hanabi1", 3, 48},    {"hanabi2", 39, 84},   {"hanabi3", 75, 120},
                               {"hanabi4", 165, 210}, {"hanabi5", 201, 246}, {"hanabi6", 237, 282}};
constexpr int kCycleFrames = 414;

TEST(Fireworks, EachShowsWithItsBangAndHidesOnTimeCycleAfterCycle) {
    GameScene game;
    standIn(game, {"genkanhidaridoorobakenasi"});
    for (const char* done : {"siyougogosyokupen", "siyougomame"}) game.node(done).setActive(true);
    ASSERT_TRUE(game.tap("genkandoortap"));
    for (int f = 0; f < 1000 && !game.engine().sequenceRunning("hanabirenpatu"); ++f) game.frames(1);
    ASSERT_TRUE(game.engine().sequenceRunning("hanabirenpatu"));

    for (int f = 1; f <= 2 * kCycleFrames + 60; ++f) {
        game.sounds.clear();
        game.frames(1);
        const int inCycle = f % kCycleFrames;
        SCOPED_TRACE("frame " + std::to_string(inCycle) + " of cycle " + std::to_string(f / kCycleFrames + 1));
        int bangs = 0;
        for (const Firework& firework : kFireworks) {
            EXPECT_EQ(game.shown(firework.name), inCycle >= firework.shows && inCycle < firework.hides) << firework.name;
            bangs += inCycle == firework.shows ? 1 : 0;
        }
        EXPECT_EQ(soundsOf(game, "hanabioto"), bangs);
        EXPECT_TRUE(game.shown("kuriakaratitlehebotan"));
    }
}

}  // namespace
}  // namespace gv
