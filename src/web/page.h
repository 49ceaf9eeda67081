#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game_definition.h"
#include "app/window_front_end.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/key_value_store_browser.h"
#include "platform/product_names.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "web/frame_times.h"

namespace gv {

// What the page holds for as long as it is open: the browser's main loop calls back into it after
// main has returned.
struct Page {
    GameDefinition game = defineGame();
    // The names of the game's save in the browser's storage, and of its overrides, from its id.
    ProductNames names = productNames(game.productId);
    Settings settings;
    std::unique_ptr<ArtLibrary> art;
    std::optional<Window> window;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    bool firstFrameTold = false;
    std::string sceneShown;     // the scene the canvas shows, as last told
    double tapFrameBegan = -1;  // when the last frame that took a tap began
    FrameTimes liveFrames;
};

inline constexpr const char* kPageAssets = "/assets";

// The page's one Page, made by startPage.
Page& thePage();

// Starts the media libraries and reads the settings; on failure returns the exit status after
// telling the page why (0 when all is well).
int startPage();

// Says why the game cannot go on, on the console and on the page; returns the exit status.
int failOnPage(const std::string& message);

// The game itself, saved in the browser's localStorage, played by the browser's main loop.
int playGame(Page& page);

// The services the engine is given, with the page's store, art and settings.
EngineServices pageServices(Page& page, AudioBackend* audio, AdvertService* adverts);

// The page's memory as one line: "MEMORY peak_heap=B in_use=B wasm=B", the most the heap ever took
// from the wasm memory, what of it is allocated now, and the wasm memory's size (which starts at
// the build's initial size and only grows).
std::string memorySummary();

// Work ahead of need, in small steps, while this frame (begun at `frameBegan`) has time left: the
// next scene's preparation, a step of a rehearsal (when `rehearse`), the pictures coming next.
void workAhead(Engine& engine, Renderer& renderer, double frameBegan, bool rehearse = true);

// While a load makes the new scene's pictures, each frame starts another only this early in it:
// a frame of a load draws nothing (the old scene stays as it was), but one picture can take a
// third of a frame to rasterise on the page's one thread.
inline constexpr double kMakingAheadShareOfFrame = 0.4;

}  // namespace gv
