#include "web/page.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>
#include <exception>

namespace gv {
namespace {

// A frame has 33 ms; preparing the next scene only starts in the first half of one, so a step
// that runs long still leaves the frame its time.
constexpr double kAheadWorkEndsMs = 16.0;
// Then the pictures a tap may show next are rasterised a band at a time: a band of a full view
// takes a few milliseconds (up to about 8), so one may still start this late in the frame.
constexpr double kLookAheadEndsMs = 22.0;
// A step of a rehearsal starts only this early in a frame.
constexpr double kRehearsalStartsBeforeMs = 8.0;

Page* page = nullptr;

// The shell hides its progress bar and times the start from here.
void tellFirstFrame() {
    if (page->firstFrameTold) return;
    page->firstFrameTold = true;
    EM_ASM({
        console.log('FIRST_FRAME ' + performance.now().toFixed(1) + ' ms after navigation');
        if (Module.gameDrawn) Module.gameDrawn();
    });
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
        // Not before the title's first frame is out: the page is timed to it.
        workAhead(*page->engine, page->window->renderer(), began, playing);
        if (playing) page->liveFrames.frameEnded();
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
    while (emscripten_get_now() - frameBegan < kAheadWorkEndsMs && engine.continuePreparation()) {
    }
    // Then a step of a rehearsal (a file read, or the scene played through), at most one a frame:
    // its last step takes as long as a load's build.
    if (rehearse && emscripten_get_now() - frameBegan < kRehearsalStartsBeforeMs) engine.continueRehearsal();
    const double leftMs = kLookAheadEndsMs - (emscripten_get_now() - frameBegan);
    if (leftMs > 0) renderer.lookAheadFor(leftMs / 1000.0);
}

int failOnPage(const std::string& message) {
    const std::string program = page != nullptr && !page->names.programName.empty() ? page->names.programName : "game";
    std::printf("%s: %s\n", program.c_str(), message.c_str());
    std::fflush(stdout);
    // Instead of a black page: the shell shows that the game could not go on, and why.
    EM_ASM({ if (Module.gameFailed) Module.gameFailed(UTF8ToString($0)); }, message.c_str());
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
    const auto makePictures = [&p, makingAheadSeconds](const Scene& scene) { return p.window->renderer().makeAhead(scene, makingAheadSeconds); };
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

// For a test (Module._gv_game_frame()): how many frames the game has run, which stops
// while the page is out of sight.
extern "C" EMSCRIPTEN_KEEPALIVE int gv_game_frame() {
    gv::Page& p = gv::thePage();
    return p.engine != nullptr ? static_cast<int>(p.engine->frame()) : -1;
}
