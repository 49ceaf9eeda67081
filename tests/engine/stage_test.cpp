// A game's canvas and clock: refused when they cannot be played, and followed by everything that
// lays out, hit-tests and counts time once they are given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/game_definition.h"
#include "app/program.h"
#include "engine_fixture.h"
#include "platform/script.h"
#include "platform/stage.h"

namespace gv {
namespace {

using testing::HeadlessEngine;
using testing::TempAssets;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Ties two refusals together: stageProblem returns the reason, or empty text for a playable stage,
// and the Engine constructor throws invalid_argument carrying exactly the same text.
TEST(Stage, OneThatCannotBePlayedIsRefusedWithWhatIsWrong) {
    struct Case {
        Stage stage;
        const char* says;  // empty: playable
    };
    // These are the fixed openings of the two messages; each case adds only the offending value,
    // such as "0 x 1280" or "1001".
    const std::string canvas = "the game's canvas must be wider and taller than 0 and at most 16384 layout units each way, not ";
    const std::string clock = "the game's clock must run 1 to 1000 frames a second, not ";
    const Case cases[] = {
        {{{720, 1280}, 30}, ""},
        {{{1, 1}, 1}, ""},
        {{{16384, 16384}, 1000}, ""},
        {{{0, 1280}, 30}, "0 x 1280"},
        {{{720, -1}, 30}, "720 x -1"},
        {{{kNaN, 1280}, 30}, "NaN x 1280"},
        {{{720, kInfinity}, 30}, "720 x inf"},
        {{{16385, 1280}, 30}, "16385 x 1280"},
        {{{720, 1280}, 0}, "0"},
        {{{720, 1280}, -30}, "-30"},
        {{{720, 1280}, 1001}, "1001"},
    };
    for (const Case& c : cases) {
        // Written as "not within range" because every comparison with NaN is false. A test for
        // "below 1 or above 16384" would let a NaN width pass as good, and the clock's message
        // would be expected for it.
        const bool canvasIsBad =
            !(c.stage.canvas.x >= 1 && c.stage.canvas.x <= 16384 && c.stage.canvas.y >= 1 && c.stage.canvas.y <= 16384);
        const std::string expected = *c.says == '\0' ? "" : (canvasIsBad ? canvas : clock) + c.says;
        SCOPED_TRACE(expected.empty() ? "playable" : expected);
        EXPECT_EQ(stageProblem(c.stage), expected);
        // The engine takes no stage that cannot be played: nothing would lay out or time right.
        if (expected.empty()) {
            EXPECT_NO_THROW(Engine(EngineServices{}, c.stage));
            continue;
        }
        try {
            Engine engine(EngineServices{}, c.stage);
            ADD_FAILURE() << "the engine took it";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
}

// The program says what is wrong with the game's own definition before it opens or reads
// anything, in one line that begins with the game's id (the name it was started by when the id is
// what is wrong), and exits 2.
TEST(Stage, AProgramWhoseDefinitionCannotBePlayedStopsAtOnceWithTheReason) {
    // The program field is the word the error line must begin with: the id when it is usable,
    // otherwise the last part of the path the program was started by, here "started-as".
    struct Case {
        Stage stage;
        const char* productId;
        const char* program;
        const char* says;
    };
    const Case cases[] = {
        {{{720, 1280}, 0}, "a-game", "a-game", "the game's clock must run 1 to 1000 frames a second, not 0"},
        {{{720, 0}, 30},
         "a-game",
         "a-game",
         "the game's canvas must be wider and taller than 0 and at most 16384 layout units each way, not 720 x 0"},
        {{{720, 1280}, 30}, "", "started-as", "the game's id must be a word of lower-case letters and digits"},
        {{{720, 1280}, 30}, "../saves", "started-as", "the game's id must be a word of lower-case letters and digits"},
    };
    for (const Case& c : cases) {
        GameDefinition game;
        game.stage = c.stage;
        game.productId = c.productId;
        // The assets folder does not exist, so a program that tried to read it before checking the
        // definition would complain about something else.
        const char* arguments[] = {"/usr/games/started-as", "--frames", "1", "--assets", "/no/such/folder"};
        ::testing::internal::CaptureStderr();
        const int status = runProgram(5, const_cast<char**>(arguments), game);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2) << c.says;
        EXPECT_TRUE(said.starts_with(std::string(c.program) + ": " + c.says)) << said;
        // Exactly one line break means that nothing else was reported before or after the reason.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// Waits half a second, then says so; asks for the clock its scene file names.
class HalfSecond : public Script {
public:
    // The names bound here are used as text elsewhere: the scene file in load gives askedFrameRate
    // and tapped, and the tests read done. Renaming a member means changing those too.
    void bind(Binder& binder) override {
        GV_INT(askedFrameRate);
        GV_FLAG(done);
        GV_HANDLER(tapped);
        GV_SEQUENCE(halfsecond);
        binder.startsSequence("halfsecond");
    }
    void awake() override {
        // Zero means the scene asks for no particular clock. Any other rate must equal the
        // engine's, or loading the scene fails with a logic_error.
        if (askedFrameRate != 0) setTargetFrameRate(askedFrameRate);
    }
    void start() override { startSequence("halfsecond"); }
    void tapped() {}
    Sequence halfsecond() {
        co_await wait(0.5);
        done = true;
    }
    int askedFrameRate = 0;
    bool done = false;
};

struct OnAStage : ::testing::Test {
    // Declared before the engine so that it is destroyed after it: members go in reverse order.
    TempAssets assets;
    std::unique_ptr<HeadlessEngine> headless;

    void load(const Stage& stage, int askedFrameRate = 0) {
        // The button is far larger than either canvas used here, so a tap that misses it does so
        // because of the canvas's edge and not the button's.
        assets.write("scenes/s.yaml",
                     "scene: s\ncontrollers:\n  - class: halfsecond\n    fields: {askedFrameRate: " + std::to_string(askedFrameRate) +
                         "}\nnodes:\n  - name: all\n    kind: button\n    handler: tapped\n    size: [4000, 4000]\n");
        headless = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), stage);
        // The class must be registered before loadScene, which creates the controller that the
        // scene file names.
        headless->engine().registerScript("halfsecond", [] { return std::make_unique<HalfSecond>(); });
        headless->engine().loadScene("s");
    }
};

TEST_F(OnAStage, WaitsCountTheDefinitionsClockToTheFrame) {
    for (const int framesPerSecond : {30, 60, 24}) {
        SCOPED_TRACE(std::to_string(framesPerSecond) + " frames a second");
        load({{720, 1280}, framesPerSecond});
        // The rates are all even, so the halves are exact: 15, 30 and 12 frames. Checking one
        // frame early and then on the frame itself catches a wait that is off by one either way.
        const int halfSecond = framesPerSecond / 2;
        headless->frames(halfSecond - 1);
        EXPECT_FALSE(headless->field<bool>("done"));
        headless->frames(1);
        EXPECT_TRUE(headless->field<bool>("done"));
    }
}

TEST_F(OnAStage, AScriptThatCountsOnAnotherClockIsStoppedWhenItsSceneLoads) {
    // Asking for the rate the clock already has is allowed; only a different one is refused.
    EXPECT_NO_THROW(load({{720, 1280}, 30}, 30));
    try {
        load({{720, 1280}, 30}, 60);
        ADD_FAILURE() << "the scene loaded";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "a script asked for 60 frames a second, but the game's clock runs at 30");
    }
}

TEST_F(OnAStage, TheSceneFillsTheCanvasAndTapsOffItReachNothing) {
    load({{400, 600}, 30});
    const Node& root = headless->engine().scene()->root();
    EXPECT_EQ(root.size().x, 400);
    EXPECT_EQ(root.size().y, 600);
    // Points are measured from the middle of the canvas, so 400 by 600 reaches from -200 to 200
    // across and -300 to 300 down, edges included. The points 201 and 301 in the next loop lie one
    // unit beyond.
    for (const Vec2 p : {Vec2{0, 0}, Vec2{200, 300}, Vec2{-200, -300}}) {
        EXPECT_NE(headless->engine().handlerNodeAt(p), nullptr) << p.x << ", " << p.y;
    }
    for (const Vec2 p : {Vec2{201, 0}, Vec2{0, 301}, Vec2{-300, -500}}) {
        EXPECT_EQ(headless->engine().handlerNodeAt(p), nullptr) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace gv
