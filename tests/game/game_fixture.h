#pragma once

// The real game scene on the headless engine, on the game's own stage, started the way the
// title's buttons start it.
#include "app/game_definition.h"
#include "engine_fixture.h"
#include "game/register_game.h"

namespace gv::testing {

class GameScene : public HeadlessEngine {
public:
    explicit GameScene(std::unique_ptr<KeyValueStore> store = createMemoryStore(), bool prepareInSteps = false)
        : HeadlessEngine(GLOAMVALE_SOURCE_ASSETS, std::move(store), defineGame().stage, prepareInSteps) {
        gloamvale::registerGameScripts(engine());
    }

    void startNewGame() { gloamvale::startScene(engine(), "game"); }
    void startTitle() { gloamvale::startScene(engine(), "title"); }
    // The saved game, with the start fade over.
    void continueSavedGame() {
        gloamvale::startScene(engine(), "continue");
        frames(41);
    }
    // A new game with the start fade over, so every tap reaches the house.
    void startPlaying() {
        startNewGame();
        frames(41);
    }
    // Taps the handler through the real hit-test; false when no shown button reaches it.
    bool tap(const std::string& handler) {
        auto point = engine().pointReachingHandler(handler);
        if (!point) return false;
        engine().tap(*point);
        return true;
    }
    bool shown(const std::string& name) { return node(name).shownInScene(); }
    // Selects an item (<item>aikon in the bar) through the bar, on whichever page shows it; false
    // when no page does or the tap leaves it unselected.
    bool selectItem(const std::string& item) {
        for (const char* page : {"itempage1he", "itempage2he", "itempage3he"}) {
            if (!tap(page)) return false;
            if (tap(item + "aikondtap")) return node(item + "toggle").toggleOn();
        }
        return false;
    }
    // Switches a picture on with every parent it has, as if the player stood in front of it.
    void showWithParents(const std::string& name) {
        for (Node* n = &node(name); n != nullptr; n = n->parent()) n->setActive(true);
    }
    // The buttons a tap can reach now whose upright rectangles overlap `area`'s (a notice's card).
    std::vector<std::string> reachableButtonsUnder(const Node& area) {
        std::vector<std::string> under;
        const Vec2 at = area.worldTransform().apply({0, 0});
        for (const ReachedButton& reached : engine().reachableButtons()) {
            const Node& b = *reached.button;
            if (b.size().x * b.size().y >= 720.0f * 1280.0f * 0.9f) continue;  // a curtain is no button
            const Vec2 c = b.worldTransform().apply({0, 0});
            const bool apartInX = std::fabs(c.x - at.x) >= (b.size().x + area.size().x) / 2;
            const bool apartInY = std::fabs(c.y - at.y) >= (b.size().y + area.size().y) / 2;
            if (!apartInX && !apartInY) under.push_back(b.name());
        }
        return under;
    }
};

}  // namespace gv::testing
