/*
 * Runs picture behaviours in a headless engine one frame at a time and compares positions,
 * colours, scales, rotations and flags with hand-worked tables. A Pic value describes the picture
 * and its behaviour, sceneText turns it into YAML, and the fixture's load writes that file and
 * loads it as the scene. After each frame the tests read the node and the behaviour's own fields.
 * The behaviours must be registered before the first load, because the scene refers to them by
 * class name. A test may load many times, and every load begins a new run of the behaviour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "behaviours/register_behaviours.h"
#include "engine_fixture.h"
#include "platform/node.h"

namespace gv {
namespace {

using testing::HeadlessEngine;
using testing::TempAssets;

// A valid, silent WAV file: the 44-byte header with no samples.
std::string silentWavFile() {
    const unsigned char header[44] = {'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                      ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x22, 0x56, 0,   0,   0x44, 0xac,
                                      0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
    // The length is passed explicitly because the header contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

// One picture "pic" inside a group "room", carrying one behaviour.
struct Pic {
    std::string behaviour;
    // Pasted unchecked between braces in the scene file, so it must be valid inside a YAML flow
    // map; an empty string gives an empty map.
    std::string fields;  // YAML flow map body, e.g. "speed: 1, jyougen: 2"
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Colour colour;
    bool roomShown = true;
    std::string clips;

    Pic at(float x, float y) const {
        return with([&](Pic& p) { p.position = {x, y}; });
    }
    Pic scaled(float x, float y) const {
        return with([&](Pic& p) { p.scale = {x, y}; });
    }
    Pic turned(float degrees) const {
        return with([&](Pic& p) { p.rotation = degrees; });
    }
    Pic tinted(Colour c) const {
        return with([&](Pic& p) { p.colour = c; });
    }
    Pic inHiddenRoom() const {
        return with([](Pic& p) { p.roomShown = false; });
    }

private:
    // All the modifiers go through here: they change a copy and return it, so calls can be chained
    // on a temporary, as in behaviour(...).at(1, 1).tinted(...), and the Pic they start from stays
    // as it was.
    template <typename Change>
    Pic with(Change change) const {
        Pic copy = *this;
        change(copy);
        return copy;
    }
};

Pic behaviour(std::string className, std::string fields) {
    Pic pic;
    pic.behaviour = std::move(className);
    pic.fields = std::move(fields);
    // The jump needs its clip whether or not it plays it.
    if (pic.behaviour == "jumpScript") pic.clips = "jumpnooto: jump.wav";
    return pic;
}

// Builds the whole scene around one Pic. The indentation is part of the format: "fields" and
// "clips" must line up under "class" to belong to the same behaviour entry. Numbers go out with
// the stream's default six significant digits, enough for the short decimals used in the tables.
std::string sceneText(const Pic& pic) {
    std::ostringstream out;
    out << "scene: s\n"
        << "sound_player: {name: audioSource}\n"
        << "nodes:\n"
        << "  - name: room\n"
        << "    active: " << (pic.roomShown ? "true" : "false") << "\n"
        << "    children:\n"
        << "      - name: pic\n"
        << "        kind: picture\n"
        << "        size: [10, 10]\n"
        << "        position: [" << pic.position.x << ", " << pic.position.y << "]\n"
        << "        scale: [" << pic.scale.x << ", " << pic.scale.y << "]\n"
        << "        rotation: " << pic.rotation << "\n"
        << "        colour: [" << pic.colour.r << ", " << pic.colour.g << ", " << pic.colour.b << ", " << pic.colour.a << "]\n"
        << "        behaviours:\n"
        << "          - class: " << pic.behaviour << "\n"
        << "            fields: {" << pic.fields << "}\n";
    // Has to stay the last thing written, since it continues the behaviour entry that the text
    // above leaves open.
    if (!pic.clips.empty()) out << "            clips: {" << pic.clips << "}\n";
    return out.str();
}

struct BehaviourFixture : ::testing::Test {
    TempAssets assets;
    // Declared after the assets so that the engine is destroyed before the folder object it was
    // given the path of.
    std::unique_ptr<HeadlessEngine> headless;

    void SetUp() override {
        assets.write("audio/jump.wav", silentWavFile());
        headless = std::make_unique<HeadlessEngine>(assets.path());
        gloamvale::registerBehaviours(headless->engine());
    }

    // Every case reuses the same scene name and overwrites its file, so a test can walk through a
    // table of pictures without a new engine. The sound log is not cleared here.
    void load(const Pic& pic) {
        assets.write("scenes/s.yaml", sceneText(pic));
        headless->engine().loadScene("s");
    }

    // Looks the node up on every call rather than keeping a reference, so it still finds the right
    // picture after another load.
    Node& pic() { return headless->node("pic"); }
    Node& room() { return headless->node("room"); }
    void frame() { headless->frames(1); }
    float number(const std::string& field) { return headless->field<float>("pic." + field); }
    bool flag(const std::string& field) { return headless->field<bool>("pic." + field); }
    // Counts over the whole log since it was last cleared, not just the latest frame. The clip is
    // matched by its name in the scene, "jumpnooto", not by its file name.
    int jumpSounds() const {
        int n = 0;
        for (const SoundEvent& e : headless->sounds)
            if (e.kind == SoundEvent::Kind::OneShot && e.clip == "jumpnooto") ++n;
        return n;
    }
};

// Expected position and turning flag after each frame.
struct PathRow {
    // State after a frame has run; the starting position is not a row of its own.
    float x, y;
    bool flag;
};

struct PathCase {
    const char* what;
    Pic pic;
    const char* flag;  // the behaviour's turning flag
    std::vector<PathRow> rows;
};

// Loads the case once and then runs one frame per row, so each row depends on the ones before it.
// Leaving out a row shifts all the later ones.
void expectPath(BehaviourFixture& f, const PathCase& c) {
    f.load(c.pic);
    for (size_t i = 0; i < c.rows.size(); ++i) {
        f.frame();
        const PathRow& row = c.rows[i];
        SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(f.pic().position().x, row.x);
        EXPECT_FLOAT_EQ(f.pic().position().y, row.y);
        EXPECT_EQ(f.flag(c.flag), row.flag);
    }
}

TEST(BehaviourRegistration, EveryClassIsKnownByItsSceneName) {
    TempAssets assets;
    HeadlessEngine headless(assets.path());
    gloamvale::registerBehaviours(headless.engine());
    for (const char* name : {"idougokierukurikaesiScript", "irohenkaScript", "jumpScript", "jyougesayuuugokiScript",
                             "kakudaisyukusyouScript", "kumougokiscript", "nejiscript", "tateidoukieruScript", "usukunattekieruScript",
                             "yokoyurenagaraidouScript", "yuureiarawareruScript"})
        EXPECT_TRUE(headless.engine().knowsScript(name)) << name;
}

// Swings between bounds: each leg moves while strictly inside its bound; the turning frame holds still.
TEST_F(BehaviourFixture, SwingsFollowTheirPathsFrameByFrame) {
    // In the first case y goes 0, 1, 2 and then meets the bound 2, so frame 3 only sets the flag;
    // frames 4 to 6 go down to -1, and frame 7 only clears it. For jyougesayuu the bounds lie
    // xhaba or yhaba either side of the start: from x = 0 with xhaba 2 it swings between 2 and -2.
    // The flag is false on the first leg whichever way that goes. In the up and down swings the
    // sideways drift reverses with each leg and also pauses on the turning frame.
    const std::vector<PathCase> cases = {
        {"kumougoki bobs between absolute bounds",
         behaviour("kumougokiscript", "jyougen: 2, kagen: -1, speed: 1").at(5, 0),
         "orikaesi",
         {{5, 1, false}, {5, 2, false}, {5, 2, true}, {5, 1, true}, {5, 0, true}, {5, -1, true}, {5, -1, false}, {5, 0, false}}},
        {"jyougesayuu sideways, right first",
         behaviour("jyougesayuuugokiScript", "sayuunomi: true, migigasaki: true, xhaba: 2, xspeed: 1, yhaba: 9, yspeed: 9").at(0, 5),
         "orikaesi",
         {{1, 5, false},
          {2, 5, false},
          {2, 5, true},
          {1, 5, true},
          {0, 5, true},
          {-1, 5, true},
          {-2, 5, true},
          {-2, 5, false},
          {-1, 5, false}}},
        {"jyougesayuu sideways, left first",
         behaviour("jyougesayuuugokiScript", "sayuunomi: true, xhaba: 1, xspeed: 0.5").at(10, 0),
         "orikaesi",
         {{9.5f, 0, false}, {9, 0, false}, {9, 0, true}, {9.5f, 0, true}}},
        // The x bounds (xhaba 0) play no part when swinging up and down.
        {"jyougesayuu up first, drifting left",
         behaviour("jyougesayuuugokiScript", "uegasaki: true, yhaba: 2, yspeed: 1, xspeed: 0.5"),
         "orikaesi",
         {{-0.5f, 1, false},
          {-1, 2, false},
          {-1, 2, true},
          {-0.5f, 1, true},
          {0, 0, true},
          {0.5f, -1, true},
          {1, -2, true},
          {1, -2, false},
          {0.5f, -1, false}}},
        {"jyougesayuu down first, drifting right",
         behaviour("jyougesayuuugokiScript", "migigasaki: true, yhaba: 1, yspeed: 1, xspeed: 2").at(0, 100),
         "orikaesi",
         {{2, 99, false}, {2, 99, true}, {0, 100, true}, {-2, 101, true}, {-2, 101, false}}},
        {"jump rises by haba, falls back to where it stood",
         behaviour("jumpScript", "haba: 4, speed: 2").at(3, 10),
         "orikaesi",
         {{3, 12, false}, {3, 14, false}, {3, 14, true}, {3, 12, true}, {3, 10, true}, {3, 10, false}, {3, 12, false}}},
    };
    // The pictures run one after another in the same engine, each from its own load.
    for (const PathCase& c : cases) expectPath(*this, c);
}

// Travel until a bound lies behind, then switch the own flag off where it stands.
TEST_F(BehaviourFixture, DriftsVanishAtTheirBoundWithoutMovingFurther) {
    struct Case {
        const char* what;
        Pic pic;
        // The last entry lies on or past the bound. The picture is still shown there, because the
        // bound is tested at the beginning of the following frame.
        std::vector<Vec2> path;  // positions after each frame while it travels
        Vec2 endsAt;
    };
    // The sign of the speed matters differently here. idougokieru and tateidou add the speed as
    // given, so going left or down takes a negative one, while yokoyure takes a positive xspeed
    // and lets migiidou choose the direction. Bounds of 99 or -99 are far away so that only the
    // one on the side of travel can end the case. For yokoyure to the right: frame 1 reaches (1,
    // 1), frame 2 turns at the sway height 1, frames 3 and 4 reach (3, -1), and frame 5 ends it.
    const std::vector<Case> cases = {
        {"idougokieru to the right",
         behaviour("idougokierukurikaesiScript", "xjyougen: 2, xkagen: -99, xspeed: 1, yspeed: 0.5"),
         {{1, 0.5f}, {2, 1}},
         {2, 1}},
        {"idougokieru to the left",
         behaviour("idougokierukurikaesiScript", "hidariniiku: true, xjyougen: 99, xkagen: -1, xspeed: -0.5").at(0, 3),
         {{-0.5f, 3}, {-1, 3}},
         {-1, 3}},
        {"tateidou up",
         behaviour("tateidoukieruScript", "ueniiku: true, yjyougen: 3, ykagen: -99, xspeed: 0.5, yspeed: 1").at(1, 0),
         {{1.5f, 1}, {2, 2}, {2.5f, 3}},
         {2.5f, 3}},
        {"tateidou down", behaviour("tateidoukieruScript", "yjyougen: 99, ykagen: -2, yspeed: -1"), {{0, -1}, {0, -2}}, {0, -2}},
        // The path advances only on frames that sway; the turning frame (2) holds still.
        {"yokoyure right, swaying up first",
         behaviour("yokoyurenagaraidouScript", "migiidou: true, uegasaki: true, xjyougen: 3, xkagen: -99, xspeed: 1, yspeed: 1, yhaba: 1"),
         {{1, 1}, {1, 1}, {2, 0}, {3, -1}},
         {3, -1}},
        {"yokoyure left, swaying down first",
         behaviour("yokoyurenagaraidouScript", "xjyougen: 99, xkagen: -2, xspeed: 1, yspeed: 1, yhaba: 1"),
         {{-1, -1}, {-1, -1}, {-2, 0}},
         {-2, 0}},
    };
    for (const Case& c : cases) {
        load(c.pic);
        for (size_t i = 0; i < c.path.size(); ++i) {
            frame();
            SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(i + 1));
            ASSERT_TRUE(pic().activeSelf());
            EXPECT_FLOAT_EQ(pic().position().x, c.path[i].x);
            EXPECT_FLOAT_EQ(pic().position().y, c.path[i].y);
        }
        // One frame beyond the path: it must switch the picture off and leave the position at the
        // last entry.
        frame();
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(pic().activeSelf());
        EXPECT_TRUE(room().activeSelf()) << "only the picture's own flag goes off";
        EXPECT_FLOAT_EQ(pic().position().x, c.endsAt.x);
        EXPECT_FLOAT_EQ(pic().position().y, c.endsAt.y);
    }
}

// The vanishing frame is the first frame when the start already lies on or past the bound.
TEST_F(BehaviourFixture, ValuesStartingOnABoundTurnOrEndOnTheFirstFrameWithoutMoving) {
    struct Case {
        const char* what;
        Pic pic;
        const char* flag;  // the flag that turns; null: the picture vanishes
    };
    // A swing with haba, xhaba or yhaba 0 has its bound exactly where it starts, so it turns
    // before taking any step. The picture at y = 7 with a top of 2 shows that a value past a bound
    // is left there and not pulled back to it.
    const std::vector<Case> cases = {
        {"kumougoki at its top", behaviour("kumougokiscript", "jyougen: 2, kagen: 0, speed: 1").at(0, 2), "orikaesi"},
        {"kumougoki past its top", behaviour("kumougokiscript", "jyougen: 2, kagen: 0, speed: 1").at(0, 7), "orikaesi"},
        {"jump of no height", behaviour("jumpScript", "haba: 0, speed: 1").at(0, 4), "orikaesi"},
        {"jyougesayuu of no height", behaviour("jyougesayuuugokiScript", "uegasaki: true, yhaba: 0, yspeed: 1, xspeed: 1").at(1, 1),
         "orikaesi"},
        {"jyougesayuu of no width", behaviour("jyougesayuuugokiScript", "sayuunomi: true, migigasaki: true, xhaba: 0, xspeed: 1").at(1, 1),
         "orikaesi"},
        {"yokoyure of no height",
         behaviour("yokoyurenagaraidouScript", "uegasaki: true, migiidou: true, xjyougen: 9, yhaba: 0, xspeed: 1, yspeed: 1").at(1, 1),
         "orikaesi"},
        {"irohenka at 0.6", behaviour("irohenkaScript", "").at(1, 1).tinted({1, 0.6f, 1, 1}), "hanten"},
        {"idougokieru on its right bound", behaviour("idougokierukurikaesiScript", "xjyougen: 1, xspeed: 1").at(1, 1), nullptr},
        {"tateidou on its top bound", behaviour("tateidoukieruScript", "ueniiku: true, yjyougen: 1, yspeed: 1").at(1, 1), nullptr},
        {"yokoyure at the end of its path",
         behaviour("yokoyurenagaraidouScript", "migiidou: true, xjyougen: 1, yhaba: 1, xspeed: 1, yspeed: 1").at(1, 1), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.pic);
        const Colour before = pic().colour();
        frame();
        if (c.flag != nullptr) {
            EXPECT_TRUE(flag(c.flag));
        }
        // The two outcomes exclude each other: a picture that turns stays shown, and one without a
        // flag to check must be gone.
        EXPECT_EQ(pic().activeSelf(), c.flag != nullptr);
        EXPECT_FLOAT_EQ(pic().position().x, c.pic.position.x);
        EXPECT_FLOAT_EQ(pic().position().y, c.pic.position.y);
        // Green is the channel that irohenka tests against its bounds, so it is the one that has
        // to hold still.
        EXPECT_FLOAT_EQ(pic().colour().g, before.g);
    }
}

TEST_F(BehaviourFixture, JumpSoundsAtStartAndEveryLandingNeverAtTheTop) {
    load(behaviour("jumpScript", "jumpon: true, haba: 2, speed: 1"));
    // Frames: up, up, top turn, down, down, landing, ... six frames per jump.
    const std::vector<int> soundsAfterFrame = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3};
    for (size_t i = 0; i < soundsAfterFrame.size(); ++i) {
        frame();
        EXPECT_EQ(jumpSounds(), soundsAfterFrame[i]) << "frame " << i + 1;
    }
    // The jump works out both bounds itself at its start: kagen is the height where it stood, and
    // jyougen is that plus haba, here 0 + 2.
    EXPECT_FLOAT_EQ(number("kagen"), 0);
    EXPECT_FLOAT_EQ(number("jyougen"), 2);

    load(behaviour("jumpScript", "haba: 2, speed: 1"));
    // Drops the sounds of the first scene, so the count below belongs to the silent jump alone.
    // Twenty frames take in the landings at frames 6, 12 and 18.
    headless->sounds.clear();
    headless->frames(20);
    EXPECT_EQ(jumpSounds(), 0) << "jumpon off: silent";
}

// The start step runs at the first showing, not at load: a picture hidden at load starts from
// where it stands when it is first shown.
TEST_F(BehaviourFixture, StartWaitsForTheFirstShowing) {
    load(behaviour("jumpScript", "jumpon: true, haba: 2, speed: 1").inHiddenRoom());
    headless->frames(5);
    EXPECT_EQ(jumpSounds(), 0);
    // Moved before the first showing, so the bounds must come from y = 30 and not from the
    // position in the scene file. The start and the first step share one frame: the sound plays,
    // the bounds become 30 and 32, and y is already 31.
    pic().setPosition({7, 30});
    room().setActive(true);
    frame();
    EXPECT_EQ(jumpSounds(), 1);
    EXPECT_FLOAT_EQ(number("kagen"), 30);
    EXPECT_FLOAT_EQ(number("jyougen"), 32);
    EXPECT_FLOAT_EQ(pic().position().x, 7);
    EXPECT_FLOAT_EQ(pic().position().y, 31);
}

// Only green swings. The first step that really changes the colour also sets red, blue and alpha
// to 1, whatever tint the picture had, and that is why the start uses 0.5, 0.2 and 0.8 for them.
TEST_F(BehaviourFixture, IrohenkaFromFullGreenTurnsAtOnceThenSwingsBetweenPointFourAndPointSix) {
    load(behaviour("irohenkaScript", "").tinted({0.5f, 1, 0.2f, 0.8f}));
    frame();
    EXPECT_TRUE(flag("hanten"));
    EXPECT_FLOAT_EQ(pic().colour().r, 0.5f) << "the turning frame leaves the colour alone";
    EXPECT_FLOAT_EQ(pic().colour().a, 0.8f);
    frame();
    EXPECT_FLOAT_EQ(pic().colour().r, 1);
    EXPECT_FLOAT_EQ(pic().colour().g, 0.995f);
    EXPECT_FLOAT_EQ(pic().colour().b, 1);
    EXPECT_FLOAT_EQ(pic().colour().a, 1);
    frame();
    EXPECT_FLOAT_EQ(pic().colour().g, 0.99f);

    // From here on: steps of 0.005, turning (without a change) once at or past 0.4 or 0.6.
    std::vector<int> turnFrames;
    float last = pic().colour().g;
    // Begins at 4 because three frames were checked above. With turns near frames 122, 163, 204
    // and so on, 400 frames cover several turns at both ends.
    for (int i = 4; i <= 400; ++i) {
        // Read before the frame, since the frame may flip it: it tells which way the green was
        // going and so which bound a turn belongs to.
        const bool wasFalling = flag("hanten");
        frame();
        const float g = pic().colour().g;
        SCOPED_TRACE("frame " + std::to_string(i));
        if (flag("hanten") != wasFalling) {
            turnFrames.push_back(i);
            // Compared exactly, with no tolerance, because a turning frame must not touch the
            // colour at all.
            EXPECT_EQ(g, last);
            if (wasFalling) {
                // The lower limit allows one step of 0.005 beyond 0.4 and a little rounding;
                // anything lower would mean that the turn came too late.
                EXPECT_TRUE(g <= 0.4f && g > 0.394f) << g;
            } else {
                EXPECT_TRUE(g >= 0.6f && g < 0.606f) << g;
            }
        } else {
            // The steps are sums in single precision, so they are only close to 0.005.
            EXPECT_NEAR(g - last, wasFalling ? -0.005f : 0.005f, 1e-5f);
        }
        last = g;
    }
    // 1 down to 0.4 is 120 steps, then 40 steps a leg, plus one turning frame each; single
    // precision may add a step where the sum lands a hair inside a bound.
    ASSERT_GE(turnFrames.size(), 2u);
    EXPECT_NEAR(turnFrames[0], 1 + 120 + 1, 1);
    for (size_t i = 1; i < turnFrames.size(); ++i) EXPECT_NEAR(turnFrames[i] - turnFrames[i - 1], 41, 1);
}

TEST_F(BehaviourFixture, KakudaisyukusyouChangesOnEveryFrameTurningOnesIncluded) {
    struct Case {
        const char* what;
        Vec2 startScale;
        std::vector<std::pair<Vec2, bool>> rows;  // scale and hanten after each frame
    };
    // Unlike the swings in position, a turning frame here already takes a step the other way. From
    // x = 1 the scale reaches 1.5 in frame 2, and frame 3 sets hanten and goes straight to 1.25.
    // At 0.5 in frame 6 the same happens upwards, so frame 7 gives 0.75 with hanten cleared. The
    // bounds are absolute scales, not distances from the start.
    const std::vector<Case> cases = {
        {"from inside",
         {1, 2},
         {{{1.25f, 2.5f}, false},
          {{1.5f, 3}, false},
          {{1.25f, 2.5f}, true},
          {{1, 2}, true},
          {{0.75f, 1.5f}, true},
          {{0.5f, 1}, true},
          {{0.75f, 1.5f}, false}}},
        {"on the top bound", {1.5f, 1}, {{{1.25f, 0.5f}, true}, {{1, 0}, true}}},
        // Only x meets the bounds; y goes wherever x's swing takes it.
        {"y far outside", {0.5f, 10}, {{{0.75f, 10.5f}, false}}},
    };
    for (const Case& c : cases) {
        load(behaviour("kakudaisyukusyouScript", "jyougen: 1.5, kagen: 0.5, speedx: 0.25, speedy: 0.5")
                 .scaled(c.startScale.x, c.startScale.y));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            frame();
            SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(pic().scale().x, c.rows[i].first.x);
            EXPECT_FLOAT_EQ(pic().scale().y, c.rows[i].first.y);
            EXPECT_EQ(flag("hanten"), c.rows[i].second);
        }
    }
}

TEST_F(BehaviourFixture, YuureiarawareruFadesInToOneAndStops) {
    struct Case {
        const char* what;
        Colour start;
        std::vector<float> alphas;  // after each frame
        bool becomesWhite;
    };
    // A step is taken while alpha is below 1 and the result is not clamped: 0.25 and 0.75 each
    // gain 0.5, and 1.25 then stays. White is written along with the alpha, from the first step
    // on, so a picture that starts at 1 or above keeps its 0.3 tint.
    const std::vector<Case> cases = {
        {"from a quarter, overshooting 1 once", {0.3f, 0.3f, 0.3f, 0.25f}, {0.75f, 1.25f, 1.25f, 1.25f}, true},
        {"landing on 1 exactly", {0.3f, 0.3f, 0.3f, 0}, {0.5f, 1, 1}, true},
        {"already at 1", {0.3f, 0.3f, 0.3f, 1}, {1, 1, 1}, false},
        {"above 1", {0.3f, 0.3f, 0.3f, 1.5f}, {1.5f, 1.5f}, false},
    };
    for (const Case& c : cases) {
        load(behaviour("yuureiarawareruScript", "speed: 0.5").tinted(c.start));
        for (size_t i = 0; i < c.alphas.size(); ++i) {
            frame();
            SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(pic().colour().a, c.alphas[i]);
            // The behaviour keeps its own copy of the alpha, which must agree with the colour on
            // the node even when no step is taken.
            EXPECT_FLOAT_EQ(number("alfa"), c.alphas[i]);
            EXPECT_FLOAT_EQ(pic().colour().r, c.becomesWhite ? 1.0f : 0.3f);
        }
    }
}

TEST_F(BehaviourFixture, UsukunattekieruWaitsItsDelayThenFadesAndVanishes) {
    // 0.1 s is 3 frames: started in frame 1, the flag is set after frame 4's step, the fade runs
    // from frame 5, and the picture goes once nothing is left.
    load(behaviour("usukunattekieruScript", "kiehajimerujikan: 0.1, usukunaruspeed: 0.25").tinted({0.2f, 0.4f, 0.6f, 0.5f}));
    struct Row {
        bool kiehajimeru;
        float alpha;
        bool white;
        bool shown;
    };
    // The flag and the fade are one frame apart: row 4 has the flag set but the colour untouched.
    // Then 0.5 drops by 0.25 a frame to 0 in row 6, where the picture is still shown though fully
    // transparent, and row 7 switches it off.
    const std::vector<Row> rows = {{false, 0.5f, false, true}, {false, 0.5f, false, true}, {false, 0.5f, false, true},
                                   {true, 0.5f, false, true},  {true, 0.25f, true, true},  {true, 0, true, true},
                                   {true, 0, true, false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        frame();
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(flag("kiehajimeru"), rows[i].kiehajimeru);
        EXPECT_FLOAT_EQ(pic().colour().a, rows[i].alpha);
        EXPECT_FLOAT_EQ(pic().colour().r, rows[i].white ? 1.0f : 0.2f);
        EXPECT_EQ(pic().activeSelf(), rows[i].shown);
    }
    // The fade happens once: shown again, the picture goes at the next frame.
    pic().setActive(true);
    // Full alpha on the node does not revive the picture, because the fade goes by its own alfa,
    // which is still 0.
    pic().setColour({1, 1, 1, 1});
    frame();
    EXPECT_FALSE(pic().activeSelf());
    EXPECT_FLOAT_EQ(number("alfa"), 0);
}

TEST_F(BehaviourFixture, UsukunattekieruDelayStartsAtFirstShowingAndRunsOnWhileHidden) {
    load(behaviour("usukunattekieruScript", "kiehajimerujikan: 0.1, usukunaruspeed: 0.5").tinted({1, 1, 1, 1}).inHiddenRoom());
    // Ten frames are well over the three that the delay takes, so a delay counted from the load
    // would have set the flag by now.
    headless->frames(10);
    EXPECT_FALSE(flag("kiehajimeru")) << "no delay before the first showing";
    room().setActive(true);
    frame();  // start: the delay begins
    room().setActive(false);
    // The delay runs out while the room is hidden, but the fade needs a shown picture. That is why
    // alpha is still 1 afterwards and drops by a single 0.5 step in the first frame after the room
    // returns.
    headless->frames(10);
    EXPECT_TRUE(flag("kiehajimeru"));
    EXPECT_FLOAT_EQ(pic().colour().a, 1) << "no fading while hidden";
    room().setActive(true);
    frame();
    EXPECT_FLOAT_EQ(pic().colour().a, 0.5f);
}

// Each showing (a frame hidden, then shown) reads the position afresh.
TEST_F(BehaviourFixture, IdougokieruSetsOffFromWhereverItIsShownEachTime) {
    load(behaviour("idougokierukurikaesiScript", "xjyougen: 2, xspeed: 1"));
    headless->frames(4);  // 1, 2, gone, a frame hidden
    ASSERT_FALSE(pic().activeSelf());
    // Shown again where it vanished: the position is not put back, so it goes again at once.
    pic().setActive(true);
    frame();
    EXPECT_FALSE(pic().activeSelf());
    EXPECT_FLOAT_EQ(pic().position().x, 2);
    // Runs a frame with the picture hidden, so that switching it on below counts as a new showing.
    frame();
    // Put back and shown: it drifts from the new place.
    pic().setPosition({-3, 8});
    pic().setActive(true);
    frame();
    // The drift starts from the -3 just set and adds its speed of 1; with no yspeed given, y stays
    // at 8.
    EXPECT_FLOAT_EQ(pic().position().x, -2);
    EXPECT_FLOAT_EQ(pic().position().y, 8);
    // A showing through the parent counts too.
    room().setActive(false);
    frame();
    // Set while the room is hidden and read when it is shown again: -10 + 1 gives the -9 below,
    // although the picture's own flag never changed.
    pic().setPosition({-10, 1});
    room().setActive(true);
    frame();
    EXPECT_FLOAT_EQ(pic().position().x, -9);
    EXPECT_FLOAT_EQ(pic().position().y, 1);
}

// While hidden, nothing moves and nothing is forgotten; shown again, the motion picks up where it
// left off, from its own state (it owns the position, so a move made meanwhile is overwritten).
TEST_F(BehaviourFixture, AHiddenPictureKeepsItsStateAndResumes) {
    load(behaviour("nejiscript", "").turned(30));
    headless->frames(2);
    // Six degrees a frame: 30 + 2 * 6. The five hidden frames must add nothing, and the first one
    // shown again adds six at once.
    EXPECT_FLOAT_EQ(pic().rotation(), 42);
    room().setActive(false);
    headless->frames(5);
    EXPECT_FLOAT_EQ(pic().rotation(), 42);
    room().setActive(true);
    frame();
    EXPECT_FLOAT_EQ(pic().rotation(), 48);
    headless->frames(60);
    // The angle keeps growing past 360 and is not wrapped, so the expected value is 408.
    EXPECT_FLOAT_EQ(pic().rotation(), 48 + 360) << "a full turn in 60 frames";

    load(behaviour("kumougokiscript", "jyougen: 3, kagen: 0, speed: 1"));
    headless->frames(4);  // 1, 2, 3, turn
    EXPECT_TRUE(flag("orikaesi"));
    pic().setActive(false);
    headless->frames(3);
    // This behaviour works from the position it remembers, unlike idougokieru, which reads it
    // again at each showing. The next frame goes on down from its own y = 3 to 2 and writes x = 0
    // back as well, so nothing of the 50 remains.
    pic().setPosition({50, 50});
    pic().setActive(true);
    frame();
    EXPECT_FLOAT_EQ(pic().position().x, 0);
    EXPECT_FLOAT_EQ(pic().position().y, 2);
    EXPECT_TRUE(flag("orikaesi"));
}

}  // namespace
}  // namespace gv
