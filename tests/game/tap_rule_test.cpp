#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_definition.h"
#include "app/script_driver.h"
#include "game_fixture.h"

namespace gv {
namespace {

// A tap lands on what the player sees. At every moment of the whole game this looks at every shown
// picture and asks what a tap on it runs:
// - a picture covers everything drawn before it, so no tap on it reaches a button beneath it (a
//   picture lying on its own button, like an icon or a label, runs that button);
// - a picture marked as letting taps through is a layer over a base of the same screen: taps through
//   it reach that base's buttons and nothing from beneath the base;
// - on a close-up or panel, a tap on its empty area runs nothing;
// - no picture of a screen covers one of that screen's own buttons;
// - nothing of a place the player has left stays shown under the place they are in.
class TapRuleAudit {
public:
    explicit TapRuleAudit(Engine& engine) : engine_(engine) {}

    void check(const std::string& place) {
        const Scene* scene = engine_.scene();
        if (scene == nullptr) return;
        if (scene == lastScene_ && scene->revision() == lastRevision_) return;
        lastScene_ = scene;
        lastRevision_ = scene->revision();
        numberInDrawOrder(*scene);
        std::vector<Node*> pictures;
        std::vector<Node*> buttons;
        std::vector<Node*> drawn;
        scene->forEachShown([&](Node& n) {
            if (n.size().x <= 0 || n.size().y <= 0) return;
            if (n.kind() == NodeKind::Picture && drawsSomething(n)) pictures.push_back(&n);
            if (n.kind() != NodeKind::Text && drawsSomething(n)) drawn.push_back(&n);
            if (n.kind() == NodeKind::Button || n.kind() == NodeKind::Toggle) buttons.push_back(&n);
        });
        for (Node* picture : pictures) checkPicture(place, *picture, drawn);
        for (Node* node : drawn) checkNotLeftBehind(place, *node, pictures);
        for (Node* button : buttons) checkOwnScreenDoesNotCover(place, *button);
    }

    const std::vector<std::string>& faults() const { return faults_; }

private:
    static bool drawsSomething(const Node& n) { return !n.art().empty() || n.shape().kind != ShapeDef::Kind::None; }

    static bool isAncestor(const Node& ancestor, const Node& node) {
        for (const Node* n = node.parent(); n != nullptr; n = n->parent())
            if (n == &ancestor) return true;
        return false;
    }

    // The outermost picture a node belongs to: the view, close-up, panel or pop-up it is part of.
    static const Node* screenOf(const Node& node) {
        const Node* screen = nullptr;
        for (const Node* n = &node; n != nullptr; n = n->parent())
            if (n->kind() == NodeKind::Picture && !n->passthrough()) screen = n;
        return screen;
    }

    static bool contains(const Node& node, Vec2 p) {
        Affine inverse;
        if (!node.worldTransform().inverse(inverse)) return false;
        const Vec2 local = inverse.apply(p);
        return std::fabs(local.x) <= node.size().x / 2 && std::fabs(local.y) <= node.size().y / 2;
    }

    static bool liesWithin(const Node& inner, const Node& outer) {
        for (float fx : {-0.49f, 0.49f})
            for (float fy : {-0.49f, 0.49f})
                if (!contains(outer, inner.worldTransform().apply({fx * inner.size().x, fy * inner.size().y}))) return false;
        return true;
    }

    std::vector<Vec2> samplePoints(const Node& node) const {
        std::vector<Vec2> points;
        const Affine world = node.worldTransform();
        constexpr int kSteps = 6;
        for (int iy = 0; iy <= kSteps; ++iy)
            for (int ix = 0; ix <= kSteps; ++ix) {
                const float fx = -0.47f + 0.94f * static_cast<float>(ix) / kSteps;
                const float fy = -0.47f + 0.94f * static_cast<float>(iy) / kSteps;
                const Vec2 p = world.apply({fx * node.size().x, fy * node.size().y});
                if (engine_.stage().onCanvas(p)) points.push_back(p);
            }
        return points;
    }

    static std::string describe(Vec2 p) {
        char text[64];
        std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
        return text;
    }

    void numberInDrawOrder(const Scene& scene) {
        order_.clear();
        int next = 0;
        scene.forEach([&](Node& n) { order_[&n] = next++; });
    }

    // The picture whose buttons a tap through a see-through layer may reach: the topmost opaque
    // picture (or drawn button, such as the overlay) drawn before the layer that the whole layer
    // lies on.
    const Node* baseOf(const Node& layer, const std::vector<Node*>& drawn) const {
        const Node* base = nullptr;
        for (const Node* p : drawn)
            if (!p->passthrough() && order_.at(p) < order_.at(&layer) && liesWithin(layer, *p)) base = p;
        return base;
    }

    // Each fault once, at the first moment and point it shows.
    void fault(const std::string& place, const std::string& what, Vec2 p) {
        if (seen_.insert(what).second) faults_.push_back(place + ": " + what + " at " + describe(p));
    }

    // Where a picture draws nothing (a sprite's transparent corners) it is a see-through layer
    // like a marked one: a tap there may reach its base's buttons, and nothing from beneath it.
    void checkPicture(const std::string& place, const Node& picture, const std::vector<Node*>& drawn) {
        const Node* base = baseOf(picture, drawn);
        if (picture.passthrough() && base == nullptr) {
            fault(place, picture.name() + " lets taps through but lies over no picture of its screen",
                  picture.worldTransform().apply({0, 0}));
            return;
        }
        for (Vec2 p : samplePoints(picture)) {
            const bool seeThrough = picture.passthrough() || !engine_.takesTapAt(picture, p);
            const Node* level = seeThrough && base != nullptr ? base : &picture;
            const Node* handler = engine_.handlerNodeAt(p);
            if (handler == nullptr || order_.at(handler) >= order_.at(level)) continue;
            if (isAncestor(*handler, picture) && liesWithin(picture, *handler)) continue;
            const Node* top = engine_.tappableAt(p);
            if (top == &picture)
                fault(place, "a tap on the empty area of " + picture.name() + " runs " + handler->handler() + " (" + handler->name() + ")",
                      p);
            else
                fault(
                    place,
                    "a tap on " + picture.name() + " reaches " + handler->name() + " (" + handler->handler() + ") beneath " + level->name(),
                    p);
        }
    }

    // The part of the house a node is drawn in: the area group at the top of its tree.
    static const Node* areaOf(const Node& node) {
        const Node* top = &node;
        while (top->parent() != nullptr && top->parent()->parent() != nullptr) top = top->parent();
        return top->name().ends_with("area") ? top : nullptr;
    }

    // A place the player has left is hidden with everything in it: nothing of one area stays shown
    // whole under a view of another, where a later change could bring it back into reach.
    void checkNotLeftBehind(const std::string& place, const Node& node, const std::vector<Node*>& pictures) {
        const Node* area = areaOf(node);
        if (area == nullptr) return;
        for (const Node* cover : pictures) {
            const Node* coverArea = areaOf(*cover);
            if (cover->passthrough() || coverArea == nullptr || coverArea == area) continue;
            if (order_.at(cover) > order_.at(&node) && liesWithin(node, *cover)) {
                fault(place, node.name() + " of " + area->name() + " is left shown under " + cover->name() + " of " + coverArea->name(),
                      node.worldTransform().apply({0, 0}));
                return;
            }
        }
    }

    void checkOwnScreenDoesNotCover(const std::string& place, const Node& button) {
        const Node* screen = screenOf(button);
        if (screen == nullptr) return;
        for (Vec2 p : samplePoints(button)) {
            const Node* top = engine_.tappableAt(p);
            if (top == nullptr || top == &button || isAncestor(button, *top)) continue;
            if (top->kind() != NodeKind::Picture || screenOf(*top) != screen) continue;
            fault(place, top->name() + " covers " + button.name() + " (" + button.handler() + ") of its own screen " + screen->name(), p);
        }
    }

    Engine& engine_;
    const Scene* lastScene_ = nullptr;
    std::uint64_t lastRevision_ = 0;
    std::map<const Node*, int> order_;
    std::set<std::string> seen_;
    std::vector<std::string> faults_;
};

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* n = node.parent(); n != nullptr; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

// The whole game, and the scripts that reach what it does not: the saved-and-continued game, the
// title, the game menu, the hint panels and the late rewards.
class TapRuleOverAScript : public ::testing::TestWithParam<const char*> {};

TEST_P(TapRuleOverAScript, EveryTapLandsOnlyOnWhatThePlayerSees) {
    testing::GameScene game;
    GameDefinition definition;
    for (const char* how : {"title", "game", "continue"})
        definition.starts[how] = [how](Engine& engine) { gloamvale::startScene(engine, how); };
    TapRuleAudit audit(game.engine());
    DriverContext context;
    context.engine = &game.engine();
    context.game = &definition;
    context.store = &game.store();
    context.adverts = &game.adverts();
    context.sounds = &game.sounds;
    context.atCheckpoint = [&](const std::string& place) { audit.check(place); };

    const int status = runScript(std::string(GLOAMVALE_TEST_SCRIPTS "/") + GetParam() + ".gv", context);

    EXPECT_EQ(status, 0) << GetParam() << " no longer plays through";
    std::ostringstream report;
    for (const std::string& fault : audit.faults()) report << fault << "\n";
    EXPECT_TRUE(audit.faults().empty()) << audit.faults().size() << " taps reach what the player cannot see:\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(TapRule, TapRuleOverAScript,
                         ::testing::Values("whole_game", "saved_and_continued_game", "title", "game_menu", "hints", "late_hint_reward",
                                           "adverts", "ending"),
                         [](const ::testing::TestParamInfo<const char*>& script) { return std::string(script.param); });

// Every screen of the house on its own, as it first opens: each of its shown buttons can be tapped
// somewhere, so no picture of the screen lies over the whole of one of its own buttons.
TEST(TapRule, NoScreenHidesOneOfItsOwnButtonsUnderItsPictures) {
    testing::GameScene game;
    game.startPlaying();
    std::vector<Node*> screens;
    for (Node* area : game.scene().root().children()) {
        if (!area->name().ends_with("area")) continue;
        for (Node* child : area->children())
            if (child->kind() == NodeKind::Picture && !child->passthrough()) screens.push_back(child);
    }
    ASSERT_FALSE(screens.empty());
    for (Node* area : game.scene().root().children())
        if (area->name().ends_with("area"))
            for (Node* child : area->children()) child->setActive(false);
    game.node("uwagaki").setActive(false);
    std::vector<std::string> faults;
    for (Node* screen : screens) {
        screen->setActive(true);
        game.scene().forEachShown([&](Node& n) {
            if (n.kind() != NodeKind::Button || !isInside(n, *screen)) return;
            bool reached = false;
            for (float fx : {0.0f, -0.3f, 0.3f})
                for (float fy : {0.0f, -0.3f, 0.3f})
                    reached = reached || game.engine().handlerNodeAt(n.worldTransform().apply({fx * n.size().x, fy * n.size().y})) == &n;
            if (!reached) {
                const Node* top = game.engine().tappableAt(n.worldTransform().apply({0, 0}));
                faults.push_back(screen->name() + ": " + n.name() + " (" + n.handler() + ") lies under " + (top ? top->name() : "nothing"));
            }
        });
        screen->setActive(false);
    }
    std::ostringstream report;
    for (const std::string& fault : faults) report << fault << "\n";
    EXPECT_TRUE(faults.empty()) << report.str();
}

// A picture takes taps only where it draws: the reaper, standing by the open coffin, once laid
// its whole rectangle over the left strip of the treasure box's button (10 x 75 units where the
// reaper draws nothing), and a tap there ran nothing.
TEST(TapRule, TheReapersEmptyCornersLeaveTheTreasureBoxInReach) {
    testing::GameScene game;
    game.startPlaying();
    for (Node* child : game.node("heya5area").children()) child->setActive(false);
    for (Node* area : game.scene().root().children())
        if (area->name().ends_with("area")) area->setActive(area->name() == "heya5area");
    for (const char* name : {"heya5kanokeegawadai", "heya5kanokegawasinigamiari", "sinigami"}) game.node(name).setActive(true);
    ASSERT_FALSE(game.shown("uwagaki"));

    const Node& reaper = game.node("sinigami");
    const Node& box = game.node("takarabakobotan");
    const Affine reaperWorld = reaper.worldTransform();
    const Affine boxWorld = box.worldTransform();
    int inStrip = 0;
    for (float fx = -0.5f; fx <= 0.5f; fx += 0.02f)
        for (float fy = -0.5f; fy <= 0.5f; fy += 0.05f) {
            const Vec2 p = boxWorld.apply({fx * box.size().x, fy * box.size().y});
            Affine inverse;
            ASSERT_TRUE(reaperWorld.inverse(inverse));
            const Vec2 onReaper = inverse.apply(p);
            if (std::fabs(onReaper.x) > reaper.size().x / 2 || std::fabs(onReaper.y) > reaper.size().y / 2) continue;
            ++inStrip;
            const Node* bound = game.engine().handlerNodeAt(p);
            EXPECT_TRUE(bound != nullptr && bound->handler() == "takarabakotap")
                << "a tap on the treasure box at " << p.x << "," << p.y << " runs " << (bound ? bound->handler() : "nothing");
        }
    EXPECT_GT(inStrip, 0) << "the reaper's rectangle no longer overlaps the box: the test shows nothing";
    const Node* onBody = game.engine().handlerNodeAt(reaperWorld.apply({0, 0}));
    EXPECT_TRUE(onBody == nullptr || onBody->handler() != "migikanoketap")
        << "where the reaper draws, he still covers the coffin behind him";
}

}  // namespace
}  // namespace gv
