#include "web/page.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <malloc.h>

#include <cstdio>
#include <exception>

// dlmalloc's own count of the most it ever took from the system.
extern "C" size_t malloc_max_footprint(void);

namespace gv {
namespace {

// A frame has 33 ms; preparing the next scene (and building one ahead) and rehearsing one only
// start in the first half of one, so a step that runs long still leaves the frame its time.
constexpr double kAheadWorkEndsMs = 16.0;
// Then the pictures a tap may show next are rasterised a band at a time: a band of a full view
// takes a few milliseconds (up to about 8), so one may still start this late in the frame.
constexpr double kLookAheadEndsMs = 22.0;

Page* page = nullptr;

// The shell hides its progress bar and times the start from here.
void tellFirstFrame() {
    if (page->firstFrameTold) return;
    page->firstFrameTold = true;
    // clang-format off
    EM_ASM({
        console.log('FIRST_FRAME ' + performance.now().toFixed(1) + ' ms after navigation');
        if (Module.gameDrawn) Module.gameDrawn();
    });
    // clang-format on
}

// Whether a tap waits in SDL's queue for this frame to take it.
bool tapQueued() {
    SDL_Event peeked;
    return SDL_PeepEvents(&peeked, 1, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN) > 0 ||
           SDL_PeepEvents(&peeked, 1, SDL_PEEKEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN) > 0;
}

// When the canvas first shows a scene, once its frame is out, and when the last frame that took a
// tap began (a test times the title's tap to the house by them, as the desktop's is timed).
void tellSceneShown() {
    const std::string& shown = page->window->shownScene();
    if (shown == page->sceneShown) return;
    page->sceneShown = shown;
    // clang-format off
    EM_ASM({ console.log('SCENE_SHOWN ' + UTF8ToString($0) + ' at=' + performance.now().toFixed(1) + ' tap_frame=' + $1.toFixed(1)); },
           shown.c_str(), page->tapFrameBegan);
    // clang-format on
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
        if (tapQueued()) page->tapFrameBegan = began;
        const bool goOn = page->window->runOneFrame(*page->engine, *page->adverts);
        // Not before the title's first frame is out: the page is timed to it.
        workAhead(*page->engine, page->window->renderer(), began, playing);
        if (playing) page->liveFrames.frameEnded();
        tellSceneShown();
        if (!goOn) emscripten_cancel_main_loop();
        tellFirstFrame();
    } catch (const std::exception& e) {
        failOnPage(std::string("the game stopped with an error: ") + e.what());
        emscripten_cancel_main_loop();
    }
}

}  // namespace

Page& thePage() { return *page; }

void workAhead(Engine& engine, Renderer& renderer, double frameBegan, bool rehearse) {
    while (emscripten_get_now() - frameBegan < kAheadWorkEndsMs && engine.continuePreparation()) {}
    // Then steps of a rehearsal (a file read, a node or script built, the start or one sequence played).
    while (rehearse && emscripten_get_now() - frameBegan < kAheadWorkEndsMs && engine.continueRehearsal()) {}
    const double leftMs = kLookAheadEndsMs - (emscripten_get_now() - frameBegan);
    if (leftMs > 0) renderer.lookAheadFor(leftMs / 1000.0);
}

std::string memorySummary() {
    const struct mallinfo heap = mallinfo();
    const size_t wasmBytes = __builtin_wasm_memory_size(0) * 65536;
    return "MEMORY peak_heap=" + std::to_string(malloc_max_footprint()) + " in_use=" + std::to_string(heap.uordblks) +
           " wasm=" + std::to_string(wasmBytes);
}

int failOnPage(const std::string& message) {
    const std::string program = page != nullptr && !page->names.programName.empty() ? page->names.programName : "game";
    std::printf("%s: %s\n", program.c_str(), message.c_str());
    std::fflush(stdout);
    // Instead of a black page: the shell shows that the game could not go on, and why.
    // clang-format off
    EM_ASM({ if (Module.gameFailed) Module.gameFailed(UTF8ToString($0)); }, message.c_str());
    // clang-format on
    return 2;
}

EngineServices pageServices(Page& p, AudioBackend* audio, AdvertService* adverts) {
    EngineServices services;
    services.store = p.store.get();
    // What the scenes' sequences will show is learned in steps, and made in the frames' spare time.
    services.rehearse = true;
    services.audio = audio;
    services.adverts = adverts;
    services.settings = &p.settings;
    services.art = p.art.get();
    services.useAssetFolder(std::string(kPageAssets));
    return services;
}

int startPage() {
    page = new Page;  // the page's, for as long as it is open
    if (const std::string problem = productIdProblem(page->game.productId); !problem.empty()) {
        page->names = {};
        return failOnPage(problem);
    }
    // SDL's browser video driver: named, so the window does not look for a desktop display.
    SDL_setenv("SDL_VIDEODRIVER", "emscripten", 1);
    // Keys go to the canvas only, so the page around it still scrolls and types.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0)
        return failOnPage(std::string("cannot start the media libraries: ") + SDL_GetError());
    try {
        page->settings = Settings::load(std::string(kPageAssets) + "/settings.yaml");
        page->settings.overrideFrom(page->names.environmentPrefix);
    } catch (const std::exception& e) {
        return failOnPage(e.what());
    }
    page->art = std::make_unique<ArtLibrary>(std::string(kPageAssets) + "/art");
    return 0;
}

int playGame(Page& p) {
    std::string error;
    p.window = Window::open(WindowOptions{p.game.windowTitle, p.game.stage, std::nullopt}, *p.art, error);
    if (!p.window) return failOnPage(error);
    SDL_SetEventFilter(keepThePageRunning, nullptr);
    p.audio = createMixerAudio();
    p.adverts = createHouseAdvertService(p.settings, std::string(kPageAssets) + "/art", p.game.stage);
    p.store = openBrowserStore(p.names.pageSaveKey, p.names.pageSaveFormat);
    p.engine = std::make_unique<Engine>(pageServices(p, p.audio.get(), p.adverts.get()), p.game.stage);
    if (p.game.registerScripts) p.game.registerScripts(*p.engine);
    // A main-loop callback shows nothing until it returns, so a load the game asks for is taken
    // over frames: a callback each for the build, the new scene's pictures and the switch.
    const double makingAheadSeconds = kMakingAheadShareOfFrame / p.game.stage.framesPerSecond;
    const auto makePictures = [&p, makingAheadSeconds](const Scene& scene) {
        return p.window->renderer().makeAhead(scene, makingAheadSeconds);
    };
    p.engine->loadAcrossFrames(makePictures);
    // The title's own start has nothing before it to keep showing: its first frame draws it all.
    p.engine->beforeFirstFrame([&p, makePictures](const Scene& scene) { return !p.firstFrameTold || makePictures(scene); });
    auto title = p.game.starts.find("title");
    if (title == p.game.starts.end()) return failOnPage("this program has no title scene");
    try {
        title->second(*p.engine);
    } catch (const std::exception& e) {
        return failOnPage(e.what());
    }
    // The browser calls each frame at 30 a second; main returns and the page lives on.
    emscripten_set_main_loop(playOneFrame, p.game.stage.framesPerSecond, 0);
    return 0;
}

}  // namespace gv

// For a test or a curious player (Module._gv_frame_times() in the console): the slowest
// frames of play so far.
extern "C" EMSCRIPTEN_KEEPALIVE void gv_frame_times() {
    gv::Page& p = gv::thePage();
    std::printf("%s\n", p.liveFrames.summary().c_str());
    std::fflush(stdout);
}

// For a test or a curious player (Module._gv_memory()): the heap's peak and what is in use.
extern "C" EMSCRIPTEN_KEEPALIVE void gv_memory() {
    std::printf("%s\n", gv::memorySummary().c_str());
    std::fflush(stdout);
}

// For a test (Module._gv_game_frame()): how many frames the game has run, which stops
// while the page is out of sight.
extern "C" EMSCRIPTEN_KEEPALIVE int gv_game_frame() {
    gv::Page& p = gv::thePage();
    return p.engine != nullptr ? static_cast<int>(p.engine->frame()) : -1;
}
