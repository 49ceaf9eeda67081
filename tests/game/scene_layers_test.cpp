#include <gtest/gtest.h>

#include "game_fixture.h"

namespace gv {
namespace {

// Whatever moves or stands in a view is drawn over every variant of that view, so a variant shown
// later in the game (a painting hung, a stain wiped) never hides it.
TEST(SceneLayers, ActorsAreDrawnOverEveryVariantOfTheirView) {
    struct Case {
        const char* actor;
        std::vector<const char*> variants;
        const char* base = nullptr;  // the picture the variants are drawn over, if any
    };
    const Case cases[] = {
        {"oni", {"genkan", "genkanhidaridoorobakenasi"}},
        {"sekizou", {"heya3gyakugawa", "heya3gyakugawakaigaari"}},
        {"heya2obake", {"heya2kitchengawa", "heya2kitchengawayogorenasi"}},
        {"hidarityoutinsita", {"heya4gyakugawa", "heya4gyakugawahappanose", "heya4gyakugawatvon", "heya4gyakugawakagaminasi"}},
        {"migityoutinsita", {"heya4gyakugawa", "heya4gyakugawahappanose", "heya4gyakugawatvon", "heya4gyakugawakagaminasi"}},
        {"heya4obake1", {"heya4doorgawa", "heya4doorgawahappakirigo"}, "heya4doorgawadai"},
        {"heya5obake", {"heya5doorgawa", "heya5doorgawaasiato6"}, "heya5doorgawadai"},
    };
    testing::GameScene game;
    game.startPlaying();
    for (const char* hall : {"genkan", "oni"}) game.node(hall).setActive(false);
    for (const Case& c : cases) {
        for (const char* variant : c.variants) {
            Node& actor = game.node(c.actor);
            Node& view = game.node(variant);
            view.setActive(true);
            if (c.base != nullptr) game.node(c.base).setActive(true);
            actor.setActive(true);
            const Vec2 centre = actor.worldTransform().apply({0, 0});
            const Node* top = game.engine().drawnAt(centre);
            bool actorOnTop = false;
            for (const Node* n = top; n != nullptr; n = n->parent()) actorOnTop = actorOnTop || n == &actor;
            EXPECT_TRUE(actorOnTop) << c.actor << " is covered by " << (top ? top->name() : "nothing") << " over " << variant;
            actor.setActive(false);
            view.setActive(false);
            if (c.base != nullptr) game.node(c.base).setActive(false);
        }
    }
}

}  // namespace
}  // namespace gv
