// The game in a browser page. The page's address picks what runs:
//   index.html                      the game, saved in the browser's localStorage
//   index.html?script=NAME.gv       a driver script from /scripts played through the same driver
//                                   as the desktop's --headless --script, drawing every frame;
//                                   add &store=browser to play it against the real save
// Everything here lives as long as the page: the browser's main loop calls back into it after
// main has returned.
#include <SDL.h>
#include <SDL_image.h>
#include <GLES2/gl2.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_definition.h"
#include "app/script_driver.h"
#include "app/window_front_end.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/key_value_store_browser.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "web/frame_times.h"
#include "web/page_address.h"

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kScripts = "/scripts";
constexpr const char* kSaveKey = "gloamvale.save";

struct Page {
    gv::GameDefinition game = gv::defineGame();
    gv::Settings settings;
    std::unique_ptr<gv::ArtLibrary> art;
    std::optional<gv::Window> window;
    std::unique_ptr<gv::AudioBackend> audio;
    std::unique_ptr<gv::AdvertService> adverts;
    std::unique_ptr<gv::KeyValueStore> store;
    std::unique_ptr<gv::Engine> engine;
    bool firstFrameTold = false;
    gv::FrameTimes liveFrames;
};

Page* page = nullptr;

// A frame has 33 ms; preparing the next scene only starts in the first half of one, so a step
// that runs long still leaves the frame its time.
constexpr double kAheadWorkEndsMs = 16.0;
// Then the pictures a tap may show next are rasterised a band at a time: a band of a full view
// takes a few milliseconds (up to about 8), so one may still start this late in the frame.
constexpr double kLookAheadEndsMs = 22.0;

// While a load makes the new scene's pictures, each frame starts another only this early in it:
// a frame of a load draws nothing (the old scene stays as it was), but one picture can take a
// third of a frame to rasterise on the page's one thread.
constexpr double kMakingAheadShareOfFrame = 0.4;

// Work ahead of need, in small steps, while this frame (begun at `frameBegan`) has time left.
void workAhead(gv::Engine& engine, gv::Renderer& renderer, double frameBegan) {
    while (emscripten_get_now() - frameBegan < kAheadWorkEndsMs && engine.continuePreparation()) {
    }
    const double leftMs = kLookAheadEndsMs - (emscripten_get_now() - frameBegan);
    if (leftMs > 0) renderer.lookAheadFor(leftMs / 1000.0);
}

int fail(const std::string& message) {
    std::printf("gloamvale: %s\n", message.c_str());
    std::fflush(stdout);
    return 2;
}

void tellFirstFrame() {
    if (page->firstFrameTold) return;
    page->firstFrameTold = true;
    EM_ASM({ console.log('FIRST_FRAME ' + performance.now().toFixed(1) + ' ms after navigation'); });
}

// A page is closed by the browser, never by the game: the window's ways to quit (Escape, a quit
// event as the page goes away) would only freeze the picture, so they never reach it.
int keepThePageRunning(void*, SDL_Event* event) {
    if (event->type == SDL_QUIT) return 0;
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE) return 0;
    return 1;
}

void playOneFrame() {
    try {
        const double began = emscripten_get_now();
        // The page's first frame, the title's first drawing, is timed from navigation instead
        // (FIRST_FRAME): the frames of play are the ones after it.
        const bool playing = page->firstFrameTold;
        if (playing) page->liveFrames.frameStarted();
        const bool goOn = page->window->runOneFrame(*page->engine, *page->adverts);
        workAhead(*page->engine, page->window->renderer(), began);
        if (playing) page->liveFrames.frameEnded();
        if (!goOn) emscripten_cancel_main_loop();
        tellFirstFrame();
    } catch (const std::exception& e) {
        fail(std::string("the game stopped with an error: ") + e.what());
        emscripten_cancel_main_loop();
    }
}

gv::EngineServices servicesOf(Page& p, gv::AudioBackend* audio, gv::AdvertService* adverts) {
    gv::EngineServices services;
    services.store = p.store.get();
    services.audio = audio;
    services.adverts = adverts;
    services.settings = &p.settings;
    services.art = p.art.get();
    services.useAssetFolder(std::string(kAssets));
    return services;
}

// Returns once the GPU has drawn everything asked of it so far. A browser's glFinish is only a
// flush, so it waits for nothing; reading back a pixel cannot be answered before the drawing is
// done.
void waitForTheDrawing() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// The walkthrough and other driver scripts: recorded sound and scripted adverts as on the
// desktop, each frame drawn on the canvas and timed. The page is busy until the script ends.
int playScript(Page& p, const std::string& name, const std::string& storeKind) {
    if (name.empty() || name.find("..") != std::string::npos) return fail("no script named '" + name + "'");
    std::vector<gv::SoundEvent> sounds;
    auto audio = gv::createRecordingAudio(&sounds);
    auto adverts = gv::createScriptedAdvertService();
    p.store = storeKind == "browser" ? gv::openBrowserStore(kSaveKey) : gv::createMemoryStore();
    p.engine = std::make_unique<gv::Engine>(servicesOf(p, audio.get(), adverts.get()), p.game.stage);
    if (p.game.registerScripts) p.game.registerScripts(*p.engine);

    SDL_Window* window = SDL_CreateWindow(p.game.windowTitle.c_str(), 0, 0, static_cast<int>(p.game.stage.canvas.x),
                                          static_cast<int>(p.game.stage.canvas.y), 0);
    SDL_Renderer* sdl = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) return fail(std::string("cannot draw on the page (") + SDL_GetError() + ")");
    gv::Renderer renderer(sdl, *p.art);
    // As in a window: the pictures a tap may show next are made in the time frames leave over.
    renderer.lookAhead(true);
    gv::FrameTimes times;
    gv::DriverContext context;
    context.engine = p.engine.get();
    context.game = &p.game;
    context.store = p.store.get();
    context.adverts = adverts.get();
    context.art = p.art.get();
    context.sounds = &sounds;
    double frameBegan = emscripten_get_now();
    bool drawnYet = false;
    auto draw = [&] {
        drawnYet = true;
        renderer.beginFrame();
        if (const gv::Scene* scene = p.engine->scene()) renderer.drawScene(*scene);
        if (const gv::Scene* overlay = adverts->overlay()) renderer.drawScene(*overlay);
        renderer.present();
        // The script runs frames as fast as they come, far ahead of the browser's drawing, which
        // would then stall some later frame for all of them: each frame waits for its own.
        waitForTheDrawing();
    };
    auto endFrame = [&] {
        times.frameEnded();
        frameBegan = emscripten_get_now();
    };
    context.afterFrame = [&] {
        draw();
        workAhead(*p.engine, renderer, frameBegan);
        endFrame();
        return true;
    };
    // A load goes a frame at a time, as the desktop's window does: while the engine takes its
    // preparation's steps, once for the build, while the new scene's pictures are made (a few in
    // each frame), and while what its start showed is made. No game frame runs meanwhile, so the
    // script sees the same frames, and the old scene cannot change: the canvas keeps showing its
    // last picture, and those frames draw nothing.
    const double makingAheadSeconds = kMakingAheadShareOfFrame / p.game.stage.framesPerSecond;
    const auto aFrameOfPictures = [&](const gv::Scene& scene) {
        const bool made = renderer.makeAhead(scene, makingAheadSeconds);
        endFrame();
        return made;
    };
    // The first scene has nothing before it to show: its load is the page's start.
    p.engine->whileLoadWaits([&](const gv::Scene* coming, const std::function<bool()>&) {
        if (!drawnYet) return;
        endFrame();
        if (coming != nullptr)
            while (!aFrameOfPictures(*coming)) {
            }
    });
    p.engine->beforeFirstFrame([&](const gv::Scene& started) { return !drawnYet || aFrameOfPictures(started); });
    context.atCheckpoint = [&](const std::string& place) { times.playing(place); };
    const int status = gv::runScript(std::string(kScripts) + "/" + name, context);
    std::printf("%s\n", times.summary().c_str());
    std::printf("SCRIPT_DONE status=%d\n", status);
    std::fflush(stdout);
    p.engine.reset();
    return status;
}

int playGame(Page& p) {
    std::string error;
    p.window = gv::Window::open(gv::WindowOptions{p.game.windowTitle, p.game.stage, std::nullopt}, *p.art, error);
    if (!p.window) return fail(error);
    SDL_SetEventFilter(keepThePageRunning, nullptr);
    p.audio = gv::createMixerAudio();
    p.adverts = gv::createHouseAdvertService(p.settings, std::string(kAssets) + "/art", p.game.stage);
    p.store = gv::openBrowserStore(kSaveKey);
    p.engine = std::make_unique<gv::Engine>(servicesOf(p, p.audio.get(), p.adverts.get()), p.game.stage);
    if (p.game.registerScripts) p.game.registerScripts(*p.engine);
    // A main-loop callback shows nothing until it returns, so a load the game asks for is taken
    // over frames: a callback each for the build, the new scene's pictures and the switch.
    const double makingAheadSeconds = kMakingAheadShareOfFrame / p.game.stage.framesPerSecond;
    const auto makePictures = [&p, makingAheadSeconds](const gv::Scene& scene) { return p.window->renderer().makeAhead(scene, makingAheadSeconds); };
    p.engine->loadAcrossFrames(makePictures);
    // The title's own start has nothing before it to keep showing: its first frame draws it all.
    p.engine->beforeFirstFrame([&p, makePictures](const gv::Scene& scene) { return !p.firstFrameTold || makePictures(scene); });
    auto title = p.game.starts.find("title");
    if (title == p.game.starts.end()) return fail("this program has no title scene");
    try {
        title->second(*p.engine);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // The browser calls each frame at 30 a second; main returns and the page lives on.
    emscripten_set_main_loop(playOneFrame, p.game.stage.framesPerSecond, 0);
    return 0;
}

}  // namespace

// For a test or a curious player (Module._gloamvale_frame_times() in the console): the slowest
// frames of play so far.
extern "C" EMSCRIPTEN_KEEPALIVE void gloamvale_frame_times() {
    if (page == nullptr) return;
    std::printf("%s\n", page->liveFrames.summary().c_str());
    std::fflush(stdout);
}

// For a test (Module._gloamvale_game_frame()): how many frames the game has run, which stops
// while the page is out of sight.
extern "C" EMSCRIPTEN_KEEPALIVE int gloamvale_game_frame() {
    return page != nullptr && page->engine != nullptr ? static_cast<int>(page->engine->frame()) : -1;
}

int main() {
    page = new Page;  // the page's, for as long as it is open
    const gv::PageAddress address = gv::PageAddress::current();
    // SDL's browser video driver: named, so the window does not look for a desktop display.
    SDL_setenv("SDL_VIDEODRIVER", "emscripten", 1);
    // Keys go to the canvas only, so the page around it still scrolls and types.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0)
        return fail(std::string("cannot start the media libraries: ") + SDL_GetError());
    try {
        page->settings = gv::Settings::load(std::string(kAssets) + "/settings.yaml");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    page->art = std::make_unique<gv::ArtLibrary>(std::string(kAssets) + "/art");
    const std::string script = address.parameter("script");
    if (!script.empty()) return playScript(*page, script, address.parameter("store"));
    return playGame(*page);
}
