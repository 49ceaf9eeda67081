#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/node.h"
#include "platform/renderer.h"
#include "platform/script.h"

namespace gv {
namespace {

using testing::HeadlessEngine;
using testing::TempAssets;

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Records every engine call it gets, by scene.
class Recorder : public Script {
public:
    void bind(Binder& binder) override {
        GV_TEXT(tag);
        GV_HANDLER(hittap);
        GV_HANDLER(backtap);
        GV_HANDLER(leavetap);
        GV_HANDLER(laterleavetap);
        GV_SEQUENCE(leavesoon);
        GV_SEQUENCE(stepafter);
    }
    void awake() override { journal().push_back(tag + " awake"); }
    void start() override { journal().push_back(tag + " start"); }
    void end() override { journal().push_back(tag + " end"); }
    void hittap() { journal().push_back(tag + " hit"); }
    void backtap() { journal().push_back(tag + " back"); }
    void leavetap() {
        loadScene("other");
        journal().push_back(tag + " still in the handler");
    }
    void laterleavetap() {
        startSequence("leavesoon");
        startSequence("stepafter");
    }
    Sequence leavesoon() {
        co_await wait(0.1);
        loadScene("other");
    }
    Sequence stepafter() {
        co_await wait(0.1);
        journal().push_back(tag + " step after the load");
    }
    std::string tag;
};

const char* kScene = R"(scene: main
controllers:
  - class: recorder
    fields: {tag: main}
nodes:
  - name: back
    kind: button
    handler: backtap
    size: [720, 1280]
  - name: turned
    position: [100, 0]
    rotation: 90
    size: [10, 10]
    children:
      - name: hit
        kind: button
        handler: hittap
        position: [50, 0]
        size: [40, 20]
  - name: glass
    kind: picture
    shape: {kind: rect, fill: "#ffffff40"}
    position: [-200, 0]
    size: [200, 200]
  - name: veil
    kind: picture
    passthrough: true
    shape: {kind: rect, fill: "#00000040"}
    position: [-200, 300]
    size: [200, 200]
  - name: label
    kind: text
    text: "a label"
    position: [100, 300]
    size: [200, 100]
  - name: wall
    kind: picture
    blocks: true
    position: [200, -300]
    size: [200, 200]
  - name: leave
    kind: button
    handler: leavetap
    position: [-300, 500]
    size: [100, 100]
  - name: laterleave
    kind: button
    handler: laterleavetap
    position: [300, 500]
    size: [100, 100]
  - name: itemA
    kind: toggle
    group: items
    position: [-300, -500]
    size: [80, 80]
  - name: itemB
    kind: toggle
    group: items
    position: [-200, -500]
    size: [80, 80]
    on: true
  - name: lonely
    kind: toggle
    group: other
    position: [300, -500]
    size: [80, 80]
    on: true
)";

struct EngineFixture : ::testing::Test {
    TempAssets assets;
    std::unique_ptr<HeadlessEngine> headless;
    void SetUp() override {
        assets.write("scenes/main.yaml", kScene);
        assets.write("scenes/other.yaml", "scene: other\ncontrollers:\n  - class: recorder\n    fields: {tag: other}\n");
        headless = std::make_unique<HeadlessEngine>(assets.path());
        headless->engine().registerScript("recorder", [] { return std::make_unique<Recorder>(); });
        journal().clear();
        headless->engine().loadScene("main");
    }
    std::string handlerAt(float x, float y) {
        Node* n = headless->engine().handlerNodeAt({x, y});
        return n ? n->handler() : "";
    }
};

TEST_F(EngineFixture, TapsFindTheTopmostTappableThroughTurnedParents) {
    struct Case {
        Vec2 point;
        const char* handler;
    };
    // `hit` sits at (100, 50) after its parent's quarter turn, 20 wide and 40 tall on screen.
    for (const Case c : {Case{{100, 50}, "hittap"}, Case{{100, 68}, "hittap"}, Case{{100, 72}, "backtap"},
                         Case{{115, 50}, "backtap"},    // outside the turned rectangle
                         Case{{-200, 0}, ""},           // a picture covers what lies beneath it
                         Case{{-200, 300}, "backtap"},  // unless it is marked as letting taps through
                         Case{{100, 300}, "backtap"},   // text lies on what it labels
                         Case{{200, -300}, ""},         // a blocker without art swallows them too
                         Case{{0, 700}, ""}})           // off the canvas
        EXPECT_EQ(handlerAt(c.point.x, c.point.y), c.handler) << c.point.x << "," << c.point.y;
}

// A picture takes a tap only where it draws something; buttons and blockers keep their whole
// rectangle. The disc's art is a circle filling 60% of its width on a transparent square, with a
// faint shadow in its top-left corner that is too faint to catch a finger and a solid tab in its
// top-right one.
const char* kDrawnScene = R"(scene: drawn
controllers:
  - class: recorder
    fields: {tag: drawn}
nodes:
  - name: back
    kind: button
    handler: backtap
    size: [720, 1280]
  - name: disc
    kind: picture
    art: disc.svg
    size: [200, 200]
  - name: turneddisc
    kind: picture
    art: disc.svg
    position: [0, 400]
    rotation: 90
    size: [200, 100]
  - name: discbutton
    kind: button
    handler: hittap
    art: disc.svg
    position: [-250, -400]
    size: [100, 100]
  - name: rounded
    kind: picture
    shape: {kind: roundrect, fill: "#ffffff", radius: 50}
    position: [250, 0]
    size: [200, 200]
  - name: oval
    kind: picture
    shape: {kind: ellipse, fill: "#ffffff"}
    position: [250, -400]
    size: [200, 100]
)";

TEST(TapsOnWhatIsDrawn, APictureTakesTapsOnlyWhereItDraws) {
    TempAssets assets;
    assets.write("scenes/drawn.yaml", kDrawnScene);
    assets.write("art/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                                 R"(<rect x="0" y="0" width="20" height="20" fill="#000000" fill-opacity="0.05"/>)"
                                 R"(<rect x="80" y="0" width="20" height="20" fill="#4040c0"/>)"
                                 R"(<circle cx="50" cy="50" r="30" fill="#c04040"/></svg>)");
    HeadlessEngine headless(assets.path());
    headless.engine().registerScript("recorder", [] { return std::make_unique<Recorder>(); });
    headless.engine().loadScene("drawn");
    struct Case {
        Vec2 point;
        const char* handler;
        const char* why;
    };
    for (const Case c : {
             Case{{0, 0}, "", "the middle of the disc is drawn"},
             Case{{55, 0}, "", "just inside the circle's edge (60 units out)"},
             Case{{70, 0}, "backtap", "just outside it, in the picture's transparent rectangle"},
             Case{{0, -75}, "backtap", "below the circle"},
             Case{{-90, 90}, "backtap", "the shadow in the corner is too faint"},
             Case{{90, 90}, "", "the tab at the top right"},
             Case{{90, -90}, "backtap", "the bottom right, where nothing is drawn"},
             // Turned a quarter: the stretched circle stands 30 units wide and 60 tall on screen.
             Case{{0, 450}, "", "inside the turned disc"},
             Case{{40, 400}, "backtap", "beside it, inside its turned rectangle"},
             // A button keeps its whole rectangle, whatever its art draws.
             Case{{-295, -355}, "hittap", "a button's transparent corner"},
             Case{{250, 0}, "", "a round rectangle's middle"},
             Case{{345, 0}, "", "its straight edge"},
             Case{{343, 93}, "backtap", "its rounded corner"},
             Case{{250, -355}, "", "an ellipse, at its top"},
             Case{{340, -360}, "backtap", "outside the ellipse, inside its rectangle"},
         }) {
        Node* n = headless.engine().handlerNodeAt(c.point);
        EXPECT_EQ(n != nullptr ? n->handler() : "", c.handler) << c.why << " at " << c.point.x << "," << c.point.y;
    }
    // Drawn in a window, the same taps land the same way: a picture the renderer found opaque
    // takes taps everywhere without a mask, and one with transparent corners still lets them by.
    {
        OffscreenTarget target(720, 1280);
        Renderer renderer(target.renderer(), *headless.engine().services().art);
        renderer.beginFrame();
        renderer.drawScene(headless.scene());
        for (const Case c : {Case{{0, 0}, "", "the disc, drawn"}, Case{{70, 0}, "backtap", "beside the drawn disc"},
                             Case{{-90, 90}, "backtap", "its faint shadow, drawn"}}) {
            Node* n = headless.engine().handlerNodeAt(c.point);
            EXPECT_EQ(n != nullptr ? n->handler() : "", c.handler) << c.why;
        }
    }
    // The driver's search for a point to tap sees the same: the back button is found beside the disc.
    headless.node("rounded").setActive(false);
    headless.node("oval").setActive(false);
    const auto point = headless.engine().pointReachingHandler("backtap");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(headless.engine().handlerNodeAt(*point)->handler(), "backtap");
}

// Every tap that runs a button shows it pressed for a few frames, without touching the node the
// game reads; a curtain the size of the canvas and a tap on nothing show no press.
TEST_F(EngineFixture, ATappedButtonIsShownPressedForAFewFramesOnly) {
    Engine& engine = headless->engine();
    Node& hit = headless->node("hit");
    const std::uint64_t before = headless->scene().revision();
    engine.tap({100, 50});
    EXPECT_EQ(headless->scene().pressed(), &hit);
    EXPECT_GT(headless->scene().revision(), before) << "a press is a visible change";
    EXPECT_EQ(hit.colour().r, 1.0f);
    EXPECT_EQ(hit.scale().x, 1.0f);
    headless->frames(4);
    EXPECT_EQ(headless->scene().pressed(), &hit);
    headless->frames(1);
    EXPECT_EQ(headless->scene().pressed(), nullptr);

    for (const Vec2 p : {Vec2{-300, 200}, Vec2{200, -300}}) {  // the canvas-sized button; a blocker
        engine.tap(p);
        EXPECT_EQ(headless->scene().pressed(), nullptr) << p.x << "," << p.y;
    }
}

TEST_F(EngineFixture, APointToTapIsFoundOnlyWhereTheButtonIsTopmost) {
    auto point = headless->engine().pointReachingHandler("hittap");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(handlerAt(point->x, point->y), "hittap");
    EXPECT_TRUE(headless->engine().pointReachingHandler("backtap").has_value());
    headless->node("turned").setActive(false);
    EXPECT_FALSE(headless->engine().pointReachingHandler("hittap").has_value());
}

TEST_F(EngineFixture, ToggleGroupKeepsAtMostOneOnAndASecondTapLeavesItOn) {
    Node& a = headless->node("itemA");
    Node& b = headless->node("itemB");
    Node& lonely = headless->node("lonely");
    headless->tapCentre("itemA");
    EXPECT_TRUE(a.toggleOn());
    EXPECT_FALSE(b.toggleOn());
    EXPECT_TRUE(lonely.toggleOn()) << "another group is left alone";
    headless->tapCentre("itemA");
    EXPECT_TRUE(a.toggleOn());
    headless->tapCentre("itemB");
    EXPECT_FALSE(a.toggleOn());
    EXPECT_TRUE(b.toggleOn());
}

TEST_F(EngineFixture, ShownDependsOnAncestorsAndHiddenNodesKeepTheirPlace) {
    Node& turned = headless->node("turned");
    Node& hit = headless->node("hit");
    hit.setPosition({12, 34});
    hit.setScale({2, 3});
    hit.setRotation(45);
    hit.setColour({0.5f, 0.25f, 1, 0.75f});
    turned.setActive(false);
    EXPECT_TRUE(hit.activeSelf());
    EXPECT_FALSE(hit.shownInScene());
    turned.setActive(true);
    EXPECT_TRUE(hit.shownInScene());
    EXPECT_FLOAT_EQ(hit.position().x, 12);
    EXPECT_FLOAT_EQ(hit.scale().y, 3);
    EXPECT_FLOAT_EQ(hit.rotation(), 45);
    EXPECT_FLOAT_EQ(hit.colour().a, 0.75f);
}

TEST_F(EngineFixture, ASceneLoadFromAHandlerHappensAfterTheHandlerAndEndsTheOldSceneFirst) {
    journal().clear();
    headless->tapCentre("leave");
    EXPECT_EQ(journal(), (std::vector<std::string>{"main still in the handler", "main end", "other awake", "other start"}));
    EXPECT_EQ(headless->engine().sceneName(), "other");
}

TEST_F(EngineFixture, NoStepRunsOnceASequenceHasAskedForAnotherScene) {
    headless->tapCentre("laterleave");
    journal().clear();
    headless->frames(3);
    EXPECT_EQ(headless->engine().sceneName(), "other");
    EXPECT_EQ(journal(), (std::vector<std::string>{"main end", "other awake", "other start"}));
}

}  // namespace
}  // namespace gv
