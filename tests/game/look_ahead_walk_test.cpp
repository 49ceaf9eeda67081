// The whole game played through the game's own window at the walkthrough's pace, given time
// between frames for what runs beside them (the rehearsals, the look-ahead's rasters) to finish,
// as a machine with cores to spare would. What the game foresaw (what its running sequences will
// show, and the start of a scene it loads) must never be rasterised in the frame that shows it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/game_definition.h"
#include "app/script_driver.h"
#include "app/window_front_end.h"
#include "engine_fixture.h"
#include "game/register_game.h"
#include "platform/node.h"
#include "platform/renderer.h"

namespace gv {
namespace {

// The game's own starts (this test program holds the test bed's definition too).
GameDefinition theGame() {
    GameDefinition game = defineGame();
    for (const char* how : {"title", "game", "continue"}) game.starts[how] = [how](Engine& engine) { gloamvale::startScene(engine, how); };
    return game;
}

// The picture files a node and what it holds show once it is shown, as the look-ahead makes them.
void addPictures(const Node& node, std::set<std::string>& paths) {
    for (const std::string* path : {&node.art(), &node.artOn()})
        if (!path->empty()) paths.insert(*path);
    for (const Node* child : node.children())
        if (child->activeSelf()) addPictures(*child, paths);
}

std::string pathOf(const std::string& rasterised) { return rasterised.substr(0, rasterised.find(' ')); }

TEST(LookAheadOverTheWholeGame, NothingForeseenIsRasterisedInTheFrameThatShowsIt) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const GameDefinition game = theGame();
    testing::HeadlessEngine played(GLOAMVALE_SOURCE_ASSETS, createMemoryStore(), game.stage, false, /*rehearse=*/true);
    gloamvale::registerGameScripts(played.engine());
    Engine& engine = played.engine();

    std::string error;
    std::optional<Window> window = Window::open(WindowOptions{"look-ahead", game.stage, std::nullopt}, *engine.services().art, error);
    ASSERT_TRUE(window) << error;
    Renderer& renderer = window->renderer();
    window->awaitNextFrameBy([&] {
        engine.awaitRehearsals();
        renderer.waitForLookAhead();
    });

    DriverContext context;
    context.engine = &engine;
    context.game = &game;
    context.store = &played.store();
    context.adverts = &played.adverts();
    context.art = engine.services().art;
    context.sounds = &played.sounds;
    std::set<std::string> foreseen;  // by the running sequences, after the frame before
    std::string foreseenButRasterised;
    context.afterFrame = [&] {
        const size_t before = renderer.cacheStats().picturesRasterisedWhenShown;
        const bool going = window->presentDriven(engine, played.adverts());
        const std::vector<std::string>& named = renderer.rasterisedWhenShown();
        for (size_t i = before; i < renderer.cacheStats().picturesRasterisedWhenShown && i < named.size(); ++i)
            if (foreseen.contains(pathOf(named[i]))) foreseenButRasterised += "\n  " + named[i];
        foreseen.clear();
        for (const Node* node : engine.picturesRunningSequencesShow()) addPictures(*node, foreseen);
        return going;
    };
    // Until the first tap in the house (the first command of the walk's parts, before its frames):
    // the title, the load and the house's start fade.
    std::optional<size_t> beforeTheFirstTapInTheHouse;
    context.atCheckpoint = [&](const std::string& place) {
        if (!beforeTheFirstTapInTheHouse && place.find("/walkthrough/") != std::string::npos)
            beforeTheFirstTapInTheHouse = renderer.cacheStats().picturesRasterisedWhenShown;
    };
    ASSERT_EQ(runScript(std::string(GLOAMVALE_TEST_SCRIPTS) + "/whole_game.gv", context), 0);

    EXPECT_EQ(foreseenButRasterised, "") << "what a running sequence was foreseen to show, rasterised in the frame that showed it";
    EXPECT_GT(renderer.cacheStats().picturesAhead, 100u) << "the walk shows most of the house's pictures";
    std::string first;
    for (const std::string& picture : renderer.rasterisedWhenShown())
        if (picture.find("(frame 1)") == std::string::npos) {
            first = picture;
            break;
        }
    ASSERT_TRUE(beforeTheFirstTapInTheHouse.has_value());
    // The title's very first frame has nothing to look ahead from; the house's start does.
    const size_t titlesFirst =
        static_cast<size_t>(std::count_if(renderer.rasterisedWhenShown().begin(), renderer.rasterisedWhenShown().end(),
                                          [](const std::string& p) { return p.find("(frame 1)") != std::string::npos; }));
    EXPECT_GT(titlesFirst, 0u) << "what nothing made ahead is counted";
    EXPECT_EQ(*beforeTheFirstTapInTheHouse, titlesFirst) << "the house's start rasterised in its first frames, first: " << first;
}

}  // namespace
}  // namespace gv
