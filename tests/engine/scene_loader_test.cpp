#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <memory>

#include "engine_fixture.h"
#include "platform/loaded_scene.h"
#include "platform/node.h"
#include "platform/script.h"

namespace gv {
namespace {

using testing::HeadlessEngine;
using testing::TempAssets;

// The smallest controller that binds one of everything.
class Probe : public Script {
public:
    void bind(Binder& binder) override {
        GV_NODE(door);
        GV_FLAG(lit);
        GV_FLOAT(speed);
        GV_CLIP(click);
        GV_SOUND_PLAYER(audioSource);
        GV_HANDLER(opentap);
    }
    void opentap() {}
    Node* door = nullptr;
    bool lit = false;
    float speed = 0;
    Clip click;
    SoundPlayer* audioSource = nullptr;
};

// A controller that binds one timed sequence and declares, by name, the one it starts.
class Starter : public Probe {
public:
    explicit Starter(std::string starts) : starts_(std::move(starts)) {}
    void bind(Binder& binder) override {
        Probe::bind(binder);
        GV_SEQUENCE(dooropens);
        binder.startsSequence(starts_);
    }
    Sequence dooropens() { co_return; }

private:
    std::string starts_;
};

// A valid, silent WAV file: the 44-byte header with no samples.
std::string silentWav() {
    const unsigned char header[44] = {'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
                                      ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x22, 0x56, 0,   0,   0x44, 0xac,
                                      0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
    return std::string(reinterpret_cast<const char*>(header), sizeof header);
}

const std::string kGood = R"(scene: s
sound_player: {name: audioSource}
controllers:
  - class: probe
    fields: {lit: true, speed: 1.5}
    clips: {click: click.wav}
nodes:
  - name: view
    size: [720, 1280]
    children:
      - name: door
        kind: button
        handler: opentap
        art: door.svg
        size: [100, 200]
)";

struct LoaderFixture : ::testing::Test {
    TempAssets assets;
    std::unique_ptr<HeadlessEngine> headless;

    void SetUp() override {
        assets.write("audio/click.wav", silentWav());
        assets.write("art/door.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"><rect width="10" height="20" fill="#fff"/></svg>)");
        assets.write("art/bad.svg", "this is not a picture");
        headless = std::make_unique<HeadlessEngine>(assets.path());
        headless->engine().registerScript("probe", [] { return std::make_unique<Probe>(); });
    }

    // Loads scene "s" from `text`; returns the loader's message, or "" when it loaded.
    std::string load(const std::string& text) {
        assets.write("scenes/s.yaml", text);
        try {
            headless->engine().loadScene("s");
        } catch (const SceneError& e) {
            return e.what();
        }
        return "";
    }
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text lacks " + from);
    return text.replace(at, from.size(), to);
}

TEST_F(LoaderFixture, AGoodSceneBindsEveryField) {
    ASSERT_EQ(load(kGood), "");
    EXPECT_EQ(headless->field<bool>("lit"), true);
    EXPECT_FLOAT_EQ(headless->field<float>("speed"), 1.5f);
    EXPECT_TRUE(headless->engine().hasHandler("opentap"));
}

// A scene of `count` nodes under the view of the good one.
std::string sceneOfNodes(size_t count) {
    std::string nodes;
    for (size_t i = 0; i < count; ++i) nodes += "      - {name: n" + std::to_string(i) + "}\n";
    return kGood + nodes;
}

TEST_F(LoaderFixture, BadScenesAreRefusedWithFileLineAndName) {
    // Each file includes the next ten times, and the last holds nothing: 1,111 includes, which
    // would be 10^9 with six more files.
    for (int level = 0; level < 3; ++level) {
        std::string text;
        for (int i = 0; i < 10; ++i) text += "- include: bomb/" + std::to_string(level + 1) + ".yaml\n";
        assets.write("scenes/bomb/" + std::to_string(level) + ".yaml", text);
    }
    assets.write("scenes/bomb/3.yaml", "[]\n");
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"malformed YAML", "scene: s\nnodes: [\n  - {name: a\n", {"s.yaml:", "malformed YAML"}},
        {"duplicate name",
         replaced(kGood, "  - name: view\n", "  - name: door\n  - name: view\n"),
         {"s.yaml:12:", "duplicate name 'door'", "first at"}},
        {"unknown kind", replaced(kGood, "kind: button", "kind: buton"), {"s.yaml:12:", "unknown kind 'buton'", "'door'"}},
        {"missing art", replaced(kGood, "door.svg", "nothere.svg"), {"s.yaml:14:", "'nothere.svg'", "'door'"}},
        {"unreadable SVG", replaced(kGood, "door.svg", "bad.svg"), {"s.yaml:14:", "'bad.svg'"}},
        {"art outside the art folder", replaced(kGood, "door.svg", "../audio/click.wav"), {"s.yaml:14:", "../audio/click.wav"}},
        {"unregistered handler", replaced(kGood, "handler: opentap", "handler: nosuchtap"), {"s.yaml:11:", "'nosuchtap'", "'door'"}},
        {"unregistered clip",
         replaced(kGood, "clips: {click: click.wav}", "clips: {click: click.wav, boom: click.wav}"),
         {"s.yaml:6:", "'boom' is not a clip of probe"}},
        {"clip not set", replaced(kGood, "clips: {click: click.wav}", "clips: {}"), {"s.yaml:4:", "clip 'click'"}},
        {"missing clip file", replaced(kGood, "click: click.wav", "click: gone.wav"), {"s.yaml:6:", "'click'", "gone.wav"}},
        {"bound node missing", replaced(kGood, "name: door", "name: gate"), {"s.yaml:4:", "'door'", "lacks"}},
        {"sound player missing", replaced(kGood, "sound_player: {name: audioSource}\n", ""), {"s.yaml:3:", "'audioSource'"}},
        {"unknown field", replaced(kGood, "lit: true", "lit: true, lamp: 1"), {"s.yaml:5:", "'lamp' is not a field of probe"}},
        {"bad field value", replaced(kGood, "lit: true", "lit: maybe"), {"s.yaml:5:", "lit", "'maybe'"}},
        {"bad number", replaced(kGood, "size: [100, 200]", "size: [100, tall]"), {"s.yaml:15:", "'tall'"}},
        {"not a number", replaced(kGood, "size: [100, 200]", "size: [.nan, 200]"), {"s.yaml:15:", "'.nan'"}},
        {"infinite number", replaced(kGood, "size: [100, 200]", "size: [100, .inf]"), {"s.yaml:15:", "'.inf'"}},
        {"a button marked as letting taps through",
         replaced(kGood, "handler: opentap", "handler: opentap\n        passthrough: true"),
         {"s.yaml:", "'door'", "only a picture"}},
        {"misspelt key", replaced(kGood, "size: [100, 200]", "sise: [100, 200]"), {"s.yaml:15:", "unknown key 'sise'"}},
        {"a toggle with no group", replaced(kGood, "kind: button", "kind: toggle"), {"s.yaml:11:", "toggle 'door'", "group"}},
        {"a group on a button",
         replaced(kGood, "handler: opentap", "handler: opentap\n        group: items"),
         {"s.yaml:", "'door'", "only toggles"}},
        {"unknown class", replaced(kGood, "class: probe", "class: nobody"), {"s.yaml:4:", "'nobody'"}},
        {"wrong scene name", replaced(kGood, "scene: s", "scene: t"), {"s.yaml:1:", "scene: s"}},
        {"nameless node", replaced(kGood, "  - name: view\n", "  - size: [1, 1]\n  - name: view\n"), {"s.yaml:8:", "name"}},
        {"missing include",
         replaced(kGood, "  - name: view\n", "  - include: areas/none.yaml\n  - name: view\n"),
         {"s.yaml:8:", "'areas/none.yaml'"}},
        {"a folder included", replaced(kGood, "  - name: view\n", "  - include: .\n  - name: view\n"), {"s.yaml:8:", "'.' is not a file"}},
        // YAML lets a key be a list or a map; a scene never means that.
        {"list as a node key",
         replaced(kGood, "        size: [100, 200]\n", "        ? [a, b]\n        : 1\n"),
         {"s.yaml:15:", "plain word"}},
        {"map as a top key", replaced(kGood, "scene: s\n", "scene: s\n? {a: 1}\n: 1\n"), {"s.yaml:2:", "plain word"}},
        {"list as a field name", replaced(kGood, "lit: true", "lit: true, [a]: 1"), {"s.yaml:5:", "plain word"}},
        {"list as an include key",
         replaced(kGood, "  - name: view\n", "  - {include: a.yaml, [b]: 1}\n  - name: view\n"),
         {"s.yaml:8:", "plain word"}},
        // Whatever its files, a scene costs a bounded amount to read.
        {"more nodes than a scene may have", sceneOfNodes(kLargestSceneNodes - 1), {"s.yaml:", "more than 20000 nodes"}},
        {"an include bomb",
         replaced(kGood, "  - name: view\n", "  - include: bomb/0.yaml\n  - name: view\n"),
         {"bomb/", ".yaml:", "more than 500 includes"}},
        {"an alias bomb",
         kGood + "a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
                 "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
                 "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\nf: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]\n",
         {"s.yaml:20:", "aliases stand for more than 100000 nodes"}},
    };
    for (const Case& c : cases) {
        const std::string message = load(c.text);
        ASSERT_FALSE(message.empty()) << c.what << ": loaded";
        for (const std::string& mention : c.mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << c.what << ": '" << message << "' lacks '" << mention << "'";
        EXPECT_EQ(message.find('\n'), std::string::npos) << c.what << ": one line, found '" << message << "'";
    }
}

// Plain decimals are read apart from yaml-cpp's own conversion; every way of writing a number must
// still read, or be refused, exactly as that conversion has it.
TEST_F(LoaderFixture, AsManyNodesAsTheCapAllowsStillLoad) {
    EXPECT_EQ(load(sceneOfNodes(kLargestSceneNodes - 2)), "");  // with the view and the door
}

TEST_F(LoaderFixture, NumbersReadAsYamlReadsThem) {
    const char* texts[] = {"100",  "-0.25", "0.1",   ".5",   "5.", "007", "-0",    "16777217", "3.14159265358979323846",
                           "+2",   "2e3",   "1e-50", "1e39", "-",  ".",   "1.2.3", "0x10",     "12abc",
                           "1.5.", "--1"};
    for (const char* text : texts) {
        const std::string message = load(replaced(kGood, "size: [100, 200]", std::string("size: [") + text + ", 200]"));
        float expected = 0;
        bool readable = false;
        try {
            expected = YAML::Node(text).as<float>();
            readable = std::isfinite(expected);
        } catch (const YAML::Exception&) {}
        if (!readable) {
            EXPECT_NE(message.find("size must be a number, found '" + std::string(text) + "'"), std::string::npos)
                << text << ": " << message;
            continue;
        }
        ASSERT_EQ(message, "") << text;
        EXPECT_EQ(headless->node("door").size().x, expected) << text;
    }
}

// A sequence started under a name no sequence answers to is found when the scene loads, in the
// file and at the line of the controller that starts it, not when a player first reaches it.
TEST_F(LoaderFixture, ASequenceStartedByANameItDoesNotBindIsRefusedAtLoad) {
    for (const char* starts : {"dooropens", "dooropnes"}) {
        SCOPED_TRACE(starts);
        headless->engine().registerScript("starter", [starts] { return std::make_unique<Starter>(starts); });
        const std::string message = load(replaced(kGood, "class: probe", "class: starter"));
        if (std::string(starts) == "dooropens") {
            EXPECT_EQ(message, "");
            continue;
        }
        for (const char* mention : {"s.yaml:4:", "starter", "'dooropnes'"})
            EXPECT_NE(message.find(mention), std::string::npos) << "'" << message << "' lacks '" << mention << "'";
    }
}

TEST_F(LoaderFixture, IncludedFilesReportTheirOwnNameAndLine) {
    assets.write("scenes/areas/hall.yaml", "- name: hallpic\n  kind: picture\n  art: missing.svg\n");
    const std::string message = load(replaced(kGood, "  - name: view\n", "  - include: areas/hall.yaml\n  - name: view\n"));
    EXPECT_NE(message.find("areas/hall.yaml:3:"), std::string::npos) << message;
    assets.write("scenes/areas/hall.yaml", "- name: hallpic\n  kind: picture\n  art: door.svg\n");
    EXPECT_EQ(load(replaced(kGood, "  - name: view\n", "  - include: areas/hall.yaml\n  - name: view\n")), "");
    EXPECT_NE(headless->scene().find("hallpic"), nullptr);
}

TEST_F(LoaderFixture, ABadSceneLeavesTheRunningSceneWhole) {
    ASSERT_EQ(load(kGood), "");
    Node* door = headless->scene().find("door");
    ASSERT_NE(load(replaced(kGood, "handler: opentap", "handler: nosuchtap")), "");
    EXPECT_EQ(headless->engine().sceneName(), "s");
    EXPECT_EQ(headless->scene().find("door"), door);
    EXPECT_TRUE(headless->engine().hasHandler("opentap"));
}

TEST_F(LoaderFixture, PictureWithoutASizeTakesItsArtsNaturalSize) {
    ASSERT_EQ(load(replaced(kGood, "        size: [100, 200]\n", "")), "");
    EXPECT_FLOAT_EQ(headless->node("door").size().x, 10);
    EXPECT_FLOAT_EQ(headless->node("door").size().y, 20);
}

// A scene prepared ahead is still loaded from its files as they are at the load: an edit made in
// between (of the same length, within the same clock tick) is seen, and an edit that breaks the
// scene is refused with the same file and line as without preparation.
TEST_F(LoaderFixture, APreparedSceneIsLoadedFromItsFilesAsTheyAreAtTheLoad) {
    const std::string withHall = replaced(kGood, "  - name: view\n", "  - include: areas/hall.yaml\n  - name: view\n");
    const std::string goodHall = "- name: hallpic\n  kind: picture\n  art: door.svg\n";
    struct Case {
        const char* what;
        std::string sceneAtLoad;
        std::string hallAtLoad;
        std::string refusal;  // empty: loads
        float speed;
    };
    const Case cases[] = {
        {"unchanged", withHall, goodHall, "", 1.5f},
        {"a value edited", replaced(withHall, "speed: 1.5", "speed: 2.5"), goodHall, "", 2.5f},
        {"an include broken", withHall, replaced(goodHall, "door.svg", "gone.svg"), "areas/hall.yaml:3:", 0},
        {"the scene broken", replaced(withHall, "handler: opentap", "handler: nosuchtap"), goodHall, "s.yaml:12:", 0},
        {"the scene unreadable YAML", "scene: [s\n", goodHall, "s.yaml:2: malformed YAML", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("scenes/areas/hall.yaml", goodHall);
        assets.write("scenes/s.yaml", withHall);
        headless->engine().prepareScene("s");
        assets.write("scenes/areas/hall.yaml", c.hallAtLoad);
        const std::string message = load(c.sceneAtLoad);
        if (c.refusal.empty()) {
            ASSERT_EQ(message, "");
            EXPECT_FLOAT_EQ(headless->field<float>("speed"), c.speed);
            EXPECT_NE(headless->scene().find("hallpic"), nullptr);
        } else {
            EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
        }
    }
}

// Preparing is only a head start: a scene that is missing or broken is not reported by it, and
// its load says what is wrong exactly as it would have.
TEST_F(LoaderFixture, PreparingABadSceneReportsNothingAndItsLoadStillRefusesIt) {
    headless->engine().prepareScene("nothere");
    assets.write("scenes/broken.yaml", "scene: broken\nnodes: {not: a list}\n");
    headless->engine().prepareScene("broken");
    try {
        headless->engine().loadScene("nothere");
        FAIL() << "a missing scene loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("nothere.yaml:0: no scene"), std::string::npos) << e.what();
    }
    try {
        headless->engine().loadScene("broken");
        FAIL() << "a broken scene loaded";
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.yaml:2: nodes must be a list"), std::string::npos) << e.what();
    }
}

// What a load's waiting step saw of the engine.
struct LoadStep {
    std::string scene;
    std::int64_t frame;
    bool ready;
    bool whole;  // the old scene's nodes are all there
    std::string coming;
};

void recordLoadSteps(HeadlessEngine& headless, std::vector<LoadStep>& steps) {
    headless.engine().whileLoadWaits([&headless, &steps](const Scene* coming, const std::function<bool()>& ready) {
        steps.push_back({headless.engine().sceneName(), headless.engine().frame(), ready(),
                         headless.engine().scene()->find("door") != nullptr, coming != nullptr ? coming->name() : ""});
    });
}

// A front end that draws is asked to show the old scene again while a load waits for its
// preparation and once more between building the new scene and switching to it: at every such
// step the old scene is whole and current and no game frame has run. A refused scene keeps the
// old one, with the steps taken the same way.
TEST_F(LoaderFixture, ALoadShowsTheOldSceneBetweenItsStepsAndRunsNoFrameMeanwhile) {
    ASSERT_EQ(load(kGood), "");
    headless->frames(3);
    // Enough nodes that the preparation is still parsing when the load comes.
    std::string big = "scene: t\nnodes:\n";
    for (int i = 0; i < 5000; ++i) big += "  - name: n" + std::to_string(i) + "\n    size: [1, 1]\n";
    assets.write("scenes/t.yaml", big);
    assets.write("scenes/broken.yaml", "scene: broken\nnodes: {not: a list}\n");
    std::vector<LoadStep> steps;
    recordLoadSteps(*headless, steps);
    headless->engine().prepareScene("t");
    headless->engine().loadScene("t");
    EXPECT_EQ(headless->engine().sceneName(), "t");
    ASSERT_GE(steps.size(), 2u);
    EXPECT_FALSE(steps.front().ready) << "the load did not wait for its preparation frame by frame";
    EXPECT_TRUE(steps.back().ready);
    EXPECT_EQ(steps.back().coming, "t") << "the last step is given the new scene, built";
    for (const LoadStep& step : steps) {
        EXPECT_EQ(step.scene, "s");
        EXPECT_TRUE(step.whole);
        EXPECT_EQ(step.frame, 3);
        if (&step != &steps.back()) {
            EXPECT_EQ(step.coming, "") << "no scene is coming while the preparation runs";
        }
    }

    ASSERT_EQ(load(kGood), "");
    steps.clear();
    headless->engine().prepareScene("broken");
    EXPECT_THROW(headless->engine().loadScene("broken"), SceneError);
    EXPECT_EQ(headless->engine().sceneName(), "s");
    for (const LoadStep& step : steps) EXPECT_TRUE(step.scene == "s" && step.whole && step.coming.empty());
}

// Without threads the load takes the preparation's steps itself, showing the old scene between
// batches of them: every step but the last that waits finds it unfinished, and the last finds it
// done, so building the new scene starts a frame of its own. A refused scene keeps the old one.
TEST_F(LoaderFixture, WithoutThreadsALoadTakesThePreparationsStepsBetweenShowingsOfTheOldScene) {
    headless = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, true);
    headless->engine().registerScript("probe", [] { return std::make_unique<Probe>(); });
    ASSERT_EQ(load(kGood), "");
    headless->frames(3);
    // Several large files, so the steps are likely to outlast a batch.
    std::string t = "scene: t\nnodes:\n";
    for (int part = 0; part < 6; ++part) {
        const std::string name = "part" + std::to_string(part);
        t += "  - include: " + name + ".yaml\n";
        std::string nodes;
        for (int i = 0; i < 2000; ++i) nodes += "- name: " + name + "n" + std::to_string(i) + "\n  size: [1, 1]\n  art: door.svg\n";
        assets.write("scenes/" + name + ".yaml", nodes);
    }
    assets.write("scenes/t.yaml", t);
    assets.write("scenes/broken.yaml", "scene: broken\nnodes: {not: a list}\n");
    std::vector<LoadStep> steps;
    recordLoadSteps(*headless, steps);
    auto expectOldSceneAtEveryStep = [&] {
        for (const LoadStep& step : steps) {
            EXPECT_EQ(step.scene, "s");
            EXPECT_TRUE(step.whole);
            EXPECT_EQ(step.frame, 3) << "a game frame ran between the steps";
        }
    };

    headless->engine().prepareScene("t");
    headless->engine().loadScene("t");
    EXPECT_EQ(headless->engine().sceneName(), "t");
    ASSERT_GE(steps.size(), 2u) << "the load did not show the old scene while it took the preparation's steps";
    EXPECT_EQ(steps.back().coming, "t");
    const LoadStep& lastWait = steps[steps.size() - 2];
    EXPECT_EQ(lastWait.coming, "");
    EXPECT_TRUE(lastWait.ready) << "the scene was built in the same frame as the preparation's last steps";
    for (size_t i = 0; i + 2 < steps.size(); ++i) {
        EXPECT_FALSE(steps[i].ready) << "a step waited for a preparation already done";
        EXPECT_EQ(steps[i].coming, "");
    }
    expectOldSceneAtEveryStep();
    EXPECT_FALSE(headless->engine().continuePreparation()) << "the load left its preparation waiting";

    ASSERT_EQ(load(kGood), "");
    steps.clear();
    headless->engine().prepareScene("broken");
    EXPECT_THROW(headless->engine().loadScene("broken"), SceneError);
    EXPECT_EQ(headless->engine().sceneName(), "s");
    ASSERT_FALSE(steps.empty());
    for (const LoadStep& step : steps) EXPECT_EQ(step.coming, "");
    expectOldSceneAtEveryStep();
}

// Without threads, once a preparation's files are read, each script the engine knows is made and
// bound once, to nothing, a step each, so that the load's own binding is not the first to run its
// code; never twice, and a script that fails to be made only leaves the load to find out.
TEST_F(LoaderFixture, WithoutThreadsAPreparationMakesEachScriptOnceAheadOfTheLoad) {
    headless = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, true);
    int made = 0, bound = 0;
    class Counted : public Probe {
    public:
        explicit Counted(int& bound) : bound_(bound) {}
        void bind(Binder& binder) override {
            ++bound_;
            Probe::bind(binder);
        }

    private:
        int& bound_;
    };
    headless->engine().registerScript("probe", [&] {
        ++made;
        return std::make_unique<Counted>(bound);
    });
    headless->engine().registerScript("broken", []() -> std::unique_ptr<Script> { throw std::runtime_error("cannot be made"); });
    assets.write("scenes/s.yaml", kGood);
    headless->engine().prepareScene("s");
    int steps = 0;
    while (headless->engine().continuePreparation()) ++steps;
    EXPECT_EQ(made, 1);
    EXPECT_EQ(bound, 1);
    EXPECT_GE(steps, 3) << "the file, the picture, and a step for each script";

    headless->engine().prepareScene("s");
    while (headless->engine().continuePreparation()) {}
    EXPECT_EQ(made, 1) << "made once only";
    headless->engine().loadScene("s");
    EXPECT_EQ(made, 2) << "the load makes its own";
    EXPECT_EQ(headless->engine().sceneName(), "s");
}

// A controller whose button asks for another scene, and which writes down what it was given (in
// a log it shares, which outlives the engine that ends it).
class Mover : public Script {
public:
    Mover(std::shared_ptr<std::vector<std::string>> log, std::string scene) : log_(std::move(log)), scene_(std::move(scene)) {}
    void bind(Binder& binder) override {
        binder.handler("gotap", [this] {
            log_->push_back(scene_ + ": tap");
            loadScene(next);
        });
    }
    void start() override {
        log_->push_back(scene_ + ": start");
        if (!onStart.empty()) loadScene(onStart);
    }
    void update() override { log_->push_back(scene_ + ": frame"); }
    void end() override { log_->push_back(scene_ + ": end"); }
    std::string next = "t";
    std::string onStart;

private:
    std::shared_ptr<std::vector<std::string>> log_;
    std::string scene_;
};

std::string moverScene(const std::string& name, const std::string& className) {
    return "scene: " + name + "\ncontrollers:\n  - class: " + className +
           "\nnodes:\n  - name: go\n    kind: button\n    handler: gotap\n    size: [720, 1280]\n";
}

// Where a frame cannot show anything until it returns, a load the game asks for goes a step a
// frame: the build in a frame of its own, the pictures for as many frames as they take, then the
// switch, then what the start showed; the old scene stays current until the switch, and nothing
// takes a tap or runs a frame meanwhile. A scene asked for by the new one's start follows the
// same way (what the first start showed is never made), and a refused one leaves the old scene
// playing. A load asked for directly makes what its start showed before it returns.
TEST_F(LoaderFixture, ALoadAcrossFramesTakesAStepAFrameAndRunsNothingOfTheOldSceneMeanwhile) {
    headless = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, true);
    const auto shared = std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& log = *shared;
    Mover* first = nullptr;
    headless->engine().registerScript("s", [&] {
        auto m = std::make_unique<Mover>(shared, "s");
        first = m.get();
        return m;
    });
    headless->engine().registerScript("t", [&] {
        auto m = std::make_unique<Mover>(shared, "t");
        m->onStart = "u";
        return m;
    });
    headless->engine().registerScript("u", [&] { return std::make_unique<Mover>(shared, "u"); });
    assets.write("scenes/s.yaml", moverScene("s", "s"));
    assets.write("scenes/t.yaml", moverScene("t", "t"));
    assets.write("scenes/u.yaml", moverScene("u", "u"));
    assets.write("scenes/broken.yaml", "scene: broken\nnodes: {not: a list}\n");
    std::vector<std::string> offered;
    int pictureFrames = 0;
    headless->engine().loadAcrossFrames([&](const Scene& coming) {
        offered.push_back(coming.name());
        return ++pictureFrames % 3 == 0;  // three frames of pictures each
    });
    std::vector<std::string> started;
    headless->engine().beforeFirstFrame([&started, shared](const Scene& scene) {
        started.push_back(scene.name());
        shared->push_back(scene.name() + ": pictures");
        return started.size() % 2 == 0;  // two calls each
    });

    headless->engine().loadScene("s");
    EXPECT_EQ(headless->engine().sceneName(), "s") << "a load asked for directly is made at once";
    EXPECT_EQ(started, (std::vector<std::string>{"s", "s"}));
    headless->engine().prepareScene("t");
    headless->frames(1);
    log.clear();
    headless->tapCentre("go");
    EXPECT_TRUE(headless->engine().loading());
    int frames = 0;
    while (headless->engine().sceneName() == "s" && frames < 1000) {
        headless->tapCentre("go");
        headless->frames(1);
        ++frames;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"s: tap", "s: end", "t: start"})) << "the old scene took a tap or ran a frame while loading";
    EXPECT_GE(frames, 5) << "preparation, build, three of pictures, switch";
    EXPECT_EQ(offered, (std::vector<std::string>{"t", "t", "t"}));
    EXPECT_TRUE(headless->engine().loading()) << "the new scene's start asked for u";
    log.clear();
    while (headless->engine().loading()) {
        headless->tapCentre("go");
        headless->frames(1);
    }
    EXPECT_EQ(headless->engine().sceneName(), "u");
    EXPECT_EQ(offered.size(), 6u);
    EXPECT_EQ(started, (std::vector<std::string>{"s", "s", "u", "u"}));
    headless->frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"t: end", "u: start", "u: pictures", "u: pictures", "u: frame"}));

    headless->engine().loadScene("s");
    first->next = "broken";
    log.clear();
    headless->tapCentre("go");
    EXPECT_THROW(
        {
            for (int i = 0; i < 1000; ++i) headless->frames(1);
        },
        SceneError);
    EXPECT_FALSE(headless->engine().loading());
    EXPECT_EQ(headless->engine().sceneName(), "s");
    headless->frames(1);
    headless->tapCentre("go");
    EXPECT_EQ(log, (std::vector<std::string>{"s: tap", "s: frame", "s: tap"})) << "the old scene plays on after a refused load";
}

}  // namespace
}  // namespace gv
