// The engine's rehearsal of a scene: what its sequences will show is learned without touching the
// scene the player plays, offered while a sequence runs or can be started, and a scene a sequence
// will load is built ahead during its wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine_fixture.h"
#include "platform/key_value_store.h"
#include "platform/node.h"
#include "platform/script.h"

namespace gv {
namespace {

using testing::HeadlessEngine;
using testing::TempAssets;

// A panel that opens a room, whose lamps light a while later; and a door that leaves the scene.
class Opener : public Script {
public:
    void bind(Binder& binder) override {
        GV_NODE(panel);
        GV_NODE(room);
        GV_NODE(lamp);
        GV_INT(opened);
        GV_INT(starts);
        GV_HANDLER(solvetap);
        GV_HANDLER(doortap);
        GV_SEQUENCE(opens);
        GV_SEQUENCE(lamps);
        GV_SEQUENCE(leaves);
        binder.startsSequence("opens");
        binder.startsSequence("lamps");
        binder.startsSequence("leaves");
    }
    void start() override {
        ++starts;
        panel->setActive(true);
    }
    void solvetap() { startSequence("opens"); }
    void doortap() { startSequence("leaves"); }
    Sequence opens() {
        co_await wait(0.5);
        panel->setActive(false);
        room->setActive(true);
        ++opened;
        store().setInt("opened", opened);
        startSequence("lamps");
    }
    Sequence lamps() {
        co_await wait(1.0);
        lamp->setActive(true);
    }
    Sequence leaves() {
        co_await wait(0.2);
        loadScene("other");
    }

    Node* panel = nullptr;
    Node* room = nullptr;
    Node* lamp = nullptr;
    int opened = 0;
    int starts = 0;
};

// The next scene: its start shows its hall.
class Arrival : public Script {
public:
    void bind(Binder& binder) override {
        GV_NODE(hall);
        GV_INT(starts);
    }
    void start() override {
        ++starts;
        hall->setActive(true);
    }
    Node* hall = nullptr;
    int starts = 0;
};

const char* kMain = R"(scene: main
controllers:
  - class: opener
nodes:
  - name: panel
    kind: button
    handler: solvetap
    active: false
    shape: {kind: rect, fill: "#202020"}
    size: [200, 200]
  - name: room
    kind: picture
    active: false
    shape: {kind: rect, fill: "#404040"}
    size: [720, 1280]
    children:
      - name: lamp
        kind: picture
        active: false
        shape: {kind: rect, fill: "#ffff00"}
        size: [20, 20]
  - name: door
    kind: button
    handler: doortap
    position: [300, 500]
    size: [50, 50]
)";

const char* kOther = R"(scene: other
controllers:
  - class: arrival
nodes:
  - name: hall
    kind: picture
    active: false
    shape: {kind: rect, fill: "#808080"}
    size: [720, 1280]
)";

class RehearsalFixture : public ::testing::Test {
protected:
    RehearsalFixture() {
        assets.write("scenes/main.yaml", kMain);
        assets.write("scenes/other.yaml", kOther);
    }
    // An engine that rehearses (or not) with the two scripts registered and the main scene loaded;
    // in steps, as without threads, every step of its rehearsal taken.
    std::unique_ptr<HeadlessEngine> loaded(bool rehearse, bool inSteps = false) {
        auto headless = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, inSteps, rehearse);
        headless->engine().registerScript("opener", [] { return std::make_unique<Opener>(); });
        headless->engine().registerScript("arrival", [] { return std::make_unique<Arrival>(); });
        headless->engine().loadScene("main");
        headless->engine().awaitRehearsals();
        takeEveryStep(headless->engine());
        return headless;
    }
    static void takeEveryStep(Engine& engine) {
        while (engine.continuePreparation() || engine.continueRehearsal()) {}
    }
    // The main scene loaded, "other" prepared (and rehearsed), then the door that leaves for it after a wait tapped.
    std::unique_ptr<HeadlessEngine> doorTappedWithTheNextScenePrepared() {
        auto game = loaded(true);
        game->engine().prepareScene("other");
        game->engine().awaitRehearsals();
        waitForThePreparation();
        game->tapCentre("door");
        return game;
    }
    // A scene this small is read on its thread in well under this.
    static void waitForThePreparation() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }
    static std::vector<std::string> names(const std::vector<const Node*>& nodes) {
        std::vector<std::string> out;
        for (const Node* node : nodes) out.push_back(node->name());
        return out;
    }

    TempAssets assets;
};

TEST_F(RehearsalFixture, WhatASequenceWillShowIsLearnedWithoutTouchingThePlayersScene) {
    auto game = loaded(true);
    // The panel is shown, so the sequence that hides it can be started from it: the room it
    // opens and the lamp a sequence it starts lights are what comes.
    EXPECT_EQ(names(game->engine().picturesComing()), (std::vector<std::string>{"room", "lamp"}));
    // The rehearsal played on a scene of its own: nothing here moved, was counted or stored.
    EXPECT_FALSE(game->node("room").activeSelf());
    EXPECT_FALSE(game->node("lamp").activeSelf());
    EXPECT_TRUE(game->node("panel").activeSelf());
    EXPECT_EQ(game->field<int>("opened"), 0);
    EXPECT_EQ(game->field<int>("starts"), 1);
    EXPECT_EQ(game->store().getInt("opened", -1), -1);
    EXPECT_TRUE(game->sounds.empty());
    EXPECT_FALSE(game->engine().sequenceRunning("lamps"));
}

TEST_F(RehearsalFixture, ComingPicturesFollowWhatRunsAndWhatCanBeStarted) {
    auto game = loaded(true);
    game->tapCentre("panel");
    // Running: the room and the lamp are still to come, though the panel is still shown.
    EXPECT_EQ(names(game->engine().picturesComing()), (std::vector<std::string>{"room", "lamp"}));
    game->frames(16);  // the room opens, and the lamps' sequence waits
    EXPECT_TRUE(game->node("room").activeSelf());
    EXPECT_EQ(names(game->engine().picturesComing()), (std::vector<std::string>{"lamp"}));
    game->frames(31);  // the lamp is lit: nothing more is coming, and the panel is gone
    EXPECT_TRUE(game->node("lamp").activeSelf());
    EXPECT_TRUE(game->engine().picturesComing().empty());
}

TEST_F(RehearsalFixture, AScenePreparedAndLoadedAfterAWaitIsBuiltDuringTheWait) {
    auto game = doorTappedWithTheNextScenePrepared();
    Engine& engine = game->engine();
    ASSERT_NE(engine.sceneBuiltAhead(), nullptr);
    EXPECT_EQ(engine.sceneBuiltAhead()->name(), "other");
    // Built, not started: what its start will show is known from its rehearsal.
    EXPECT_FALSE(engine.sceneBuiltAhead()->find("hall")->activeSelf());
    // After what the panel, still shown, may start.
    EXPECT_EQ(names(engine.picturesComing()), (std::vector<std::string>{"room", "lamp", "hall"}));
    EXPECT_EQ(engine.sceneName(), "main");
    const Scene* built = engine.sceneBuiltAhead();
    game->frames(6);
    // The load took the scene built ahead and started it once, when the wait was over.
    EXPECT_EQ(engine.scene(), built);
    EXPECT_EQ(engine.sceneName(), "other");
    EXPECT_EQ(game->field<int>("starts"), 1);
    EXPECT_TRUE(game->node("hall").activeSelf());
    EXPECT_EQ(engine.sceneBuiltAhead(), nullptr);
}

// Without threads the scene is built during the wait a step at a time (the frames' spare time
// takes them), after whatever of its preparation is left; a wait that ends first leaves the load
// to finish the same build, not start another.
TEST_F(RehearsalFixture, InStepsTheSceneIsBuiltDuringTheWaitAStepAtATime) {
    enum class Case { InTime, WaitEndsFirst, TappedWhilePreparing };
    for (const Case c : {Case::InTime, Case::WaitEndsFirst, Case::TappedWhilePreparing}) {
        SCOPED_TRACE(c == Case::InTime          ? "every step taken during the wait"
                     : c == Case::WaitEndsFirst ? "one step taken, then the wait ends"
                                                : "tapped before the preparation's steps");
        auto game = loaded(true, true);
        Engine& engine = game->engine();
        engine.prepareScene("other");
        if (c != Case::TappedWhilePreparing) takeEveryStep(engine);
        game->tapCentre("door");
        if (c == Case::TappedWhilePreparing) {
            while (engine.continuePreparation() || engine.continueRehearsal()) {
                if (engine.sceneBuiltAhead() != nullptr) break;
            }
            takeEveryStep(engine);
            ASSERT_NE(engine.sceneBuiltAhead(), nullptr) << "not built ahead once the preparation's steps were taken";
        }
        if (c != Case::TappedWhilePreparing) {
            EXPECT_EQ(engine.sceneBuiltAhead(), nullptr) << "built whole in the frame of the tap";
            ASSERT_TRUE(engine.continuePreparation()) << "no build under way";
        }
        if (c == Case::InTime) {
            int steps = 1;
            while (engine.continuePreparation()) ++steps;
            EXPECT_GE(steps, 4) << "the file, its node, its script and the checks";
            ASSERT_NE(engine.sceneBuiltAhead(), nullptr);
            EXPECT_EQ(names(engine.picturesComing()), (std::vector<std::string>{"room", "lamp", "hall"}));
        }
        EXPECT_EQ(engine.sceneName(), "main");
        const Scene* built = engine.sceneBuiltAhead();
        game->frames(6);
        EXPECT_EQ(engine.sceneName(), "other");
        if (built != nullptr) EXPECT_EQ(engine.scene(), built);
        EXPECT_EQ(game->field<int>("starts"), 1);
        EXPECT_TRUE(game->node("hall").activeSelf());
        EXPECT_FALSE(engine.continuePreparation()) << "a build left waiting after its load";
    }
}

// Without threads the rehearsal of a scene prepared in steps waits for that preparation's parse
// and builds from it; a preparation given up halfway by the load still lets it go on.
TEST_F(RehearsalFixture, InStepsTheRehearsalOfAPreparedSceneWaitsForItsParse) {
    for (const bool preparedWhole : {true, false}) {
        SCOPED_TRACE(preparedWhole ? "prepared whole, then loaded" : "loaded after one step of its preparation");
        auto game = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, true, true);
        Engine& engine = game->engine();
        engine.registerScript("opener", [] { return std::make_unique<Opener>(); });
        // The main scene's nodes in a file of their own, so that its preparation takes steps.
        const std::string mainNodes = kMain;
        assets.write("scenes/split_nodes.yaml", mainNodes.substr(mainNodes.find("nodes:\n") + 7));
        assets.write("scenes/split.yaml", "scene: split\ncontrollers:\n  - class: opener\nnodes:\n  - include: split_nodes.yaml\n");
        engine.prepareScene("split");
        EXPECT_FALSE(engine.continueRehearsal()) << "the rehearsal read the scene beside its preparation";
        if (preparedWhole) {
            while (engine.continuePreparation()) {}
        } else {
            ASSERT_TRUE(engine.continuePreparation());
        }
        engine.loadScene("split");
        takeEveryStep(engine);
        // The panel is shown, and the sequence it starts shows the room and its lamp.
        EXPECT_EQ(names(engine.picturesComing()), (std::vector<std::string>{"room", "lamp"}));
    }
}

// A rehearsal waiting for its preparation's parse holds up no other: the scene shown now is
// rehearsed while the next one is still being read.
TEST_F(RehearsalFixture, InStepsARehearsalWaitingForItsParseHoldsUpNoOther) {
    auto game = std::make_unique<HeadlessEngine>(assets.path(), createMemoryStore(), testbed::kStage, true, true);
    Engine& engine = game->engine();
    engine.registerScript("opener", [] { return std::make_unique<Opener>(); });
    engine.registerScript("arrival", [] { return std::make_unique<Arrival>(); });
    engine.loadScene("main");
    engine.prepareScene("other");
    engine.awaitRehearsals();  // starts the main scene's, after the other's
    while (engine.continueRehearsal()) {}
    EXPECT_EQ(names(engine.picturesComing()), (std::vector<std::string>{"room", "lamp"}));
    EXPECT_TRUE(engine.continuePreparation()) << "the other scene's preparation was taken meanwhile";
}

TEST_F(RehearsalFixture, ASceneBuiltAheadIsLetGoWhenAnotherLoadComesFirst) {
    auto game = doorTappedWithTheNextScenePrepared();
    Engine& engine = game->engine();
    ASSERT_NE(engine.sceneBuiltAhead(), nullptr);
    engine.loadScene("main");
    EXPECT_EQ(engine.sceneName(), "main");
    EXPECT_EQ(engine.sceneBuiltAhead(), nullptr);
    game->frames(10);  // the door's sequence ended with its scene
    EXPECT_EQ(engine.sceneName(), "main");
}

TEST_F(RehearsalFixture, WithoutRehearsalNothingIsForeseenAndNothingBuiltAhead) {
    auto game = loaded(false);
    Engine& engine = game->engine();
    EXPECT_TRUE(engine.picturesComing().empty());
    engine.prepareScene("other");
    engine.runFrame();
    game->tapCentre("door");
    EXPECT_EQ(engine.sceneBuiltAhead(), nullptr);
    game->frames(6);
    EXPECT_EQ(engine.sceneName(), "other");
}

}  // namespace
}  // namespace gv
