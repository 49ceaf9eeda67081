#include "app/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/page_visibility.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace gv {

namespace {

bool userNamedVideoDriver() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    return named != nullptr && *named != '\0';
}

// How much of a frame of a load goes to making the new scene's pictures, leaving the rest for
// drawing the scene still shown.
constexpr double kMakingAheadShareOfFrame = 0.5;
// How much of a frame goes to making the pictures of a scene built ahead while the scene before
// it still plays (a title's wait before the game): the frames stay light, and the wait is long.
constexpr double kBuiltAheadShareOfFrame = 0.2;
// Where pictures are rasterised in steps (a browser page), a changed scene whose pictures are not
// all made yet is not drawn for a few frames, each making some of them in this share: the window
// keeps showing its last picture meanwhile, instead of one frame rasterising them all.
constexpr double kHeldFrameShareOfFrame = 0.4;

bool drawsNowhere(const char* driver) {
    if (driver == nullptr) return true;
    const std::string_view name(driver);
    return name == "offscreen" || name == "dummy";
}

// The largest window of the canvas's shape that fits the display's usable area, so a phone-sized
// screen is filled and a desktop gets a tall window; a modest one when the display does not say.
SDL_Point largestWindowOfShape(Vec2 canvas) {
    SDL_Rect usable{0, 0, 0, 0};
    float scale = 0;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min(static_cast<float>(usable.w) / canvas.x, static_cast<float>(usable.h) / canvas.y);
    else scale = 800.0f / std::max(canvas.x, canvas.y);
    return {std::max(1, static_cast<int>(canvas.x * scale)), std::max(1, static_cast<int>(canvas.y * scale))};
}

}  // namespace

struct Window::Impl {
    // Stops the video the window opened, once everything below is gone (members go in reverse).
    struct VideoStarted {
        ~VideoStarted() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
    } videoStarted;
    WindowOptions options;
    WindowHandle window;
    RendererHandle sdl;
    std::unique_ptr<Renderer> renderer;  // its textures go before the SDL renderer they belong to
    long presented = 0;
    bool quit = false;
    bool redraw = true;
    const Scene* lastScene = nullptr;
    std::uint64_t lastRevision = 0;
    std::uint64_t lastOverlayRevision = 0;
    Uint64 nextFrameAt = 0;
    DrawingHold hold;
    std::string shownName;
    const Engine* presentingLoadsOf = nullptr;
    Engine* watchingPageFor = nullptr;
    std::function<void()> awaitNextFrame;  // set: instead of the stage's clock
    bool startForeseen = false;            // the scene being loaded was built ahead, its start foreseen

    Vec2 toCanvas(float windowX, float windowY) const {
        // Mouse positions come in window points; the renderer may have more pixels (high DPI).
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        SDL_GetRendererOutputSize(sdl.get(), &pw, &ph);
        const Vec2 pixel{windowX * static_cast<float>(pw) / static_cast<float>(ww),
                         windowY * static_cast<float>(ph) / static_cast<float>(wh)};
        return renderer->letterbox().toCanvas(pixel);
    }

    // Out of sight or back: the engine pauses or goes on; a window back in sight draws afresh,
    // and its clock starts again from now rather than catching up on the frames it missed.
    void setInSight(Engine* engine, bool inSight) {
        if (engine == nullptr || engine->inSight() == inSight) return;
        engine->setInSight(inSight);
        if (inSight) {
            redraw = true;
            nextFrameAt = 0;
        }
    }

    // Closing is going out of sight for good: what must be kept is kept first.
    void close(Engine* engine) {
        setInSight(engine, false);
        quit = true;
    }

    // Taps land only on what the player sees: none while the window still shows the picture
    // before a changed scene that is held (a load's frames already take none).
    bool tapsLand(const Engine* engine) const { return engine != nullptr && hold.showsTheSceneAsItIs(); }

    void handleEvents(Engine* engine, AdvertService& adverts) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT: close(engine); break;
                case SDL_KEYDOWN:
                    if (event.key.keysym.sym == SDLK_ESCAPE) close(engine);
                    break;
                // A phone's system sends the game to the background, and may end it there.
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERBACKGROUND:
                case SDL_APP_TERMINATING: setInSight(engine, false); break;
                case SDL_APP_WILLENTERFOREGROUND:
                case SDL_APP_DIDENTERFOREGROUND: setInSight(engine, true); break;
                case SDL_WINDOWEVENT:
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_HIDDEN: setInSight(engine, false); break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                        case SDL_WINDOWEVENT_SHOWN: setInSight(engine, true); break;
                        default: break;
                    }
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                        redraw = true;
                        int pw = 0, ph = 0;
                        SDL_GetRendererOutputSize(sdl.get(), &pw, &ph);
                        adverts.setScreenSize(pw, ph);
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    // Touches also arrive as synthetic mouse presses; take them once, as touches.
                    if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID && tapsLand(engine))
                        engine->tap(toCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                    break;
                case SDL_FINGERDOWN: {
                    if (!tapsLand(engine)) break;
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window.get(), &ww, &wh);
                    engine->tap(toCanvas(event.tfinger.x * static_cast<float>(ww), event.tfinger.y * static_cast<float>(wh)));
                    break;
                }
                default: break;
            }
        }
    }

    void draw(const Engine& engine, const AdvertService& adverts) {
        const Scene* scene = engine.scene();
        const Scene* overlay = adverts.overlay();
        const std::uint64_t revision = scene != nullptr ? scene->revision() : 0;
        const std::uint64_t overlayRevision = overlay != nullptr ? overlay->revision() + 1 : 0;
        // A still scene is not drawn again: the window keeps showing the last picture.
        if (!redraw && scene == lastScene && revision == lastRevision && overlayRevision == lastOverlayRevision) return;
        // The very first drawing has no picture before it to keep showing.
        if (lastScene != nullptr && !hold.drawNow(*renderer, scene, overlay, kHeldFrameShareOfFrame / options.stage.framesPerSecond))
            return;
        redraw = false;
        lastScene = scene;
        shownName = scene != nullptr ? scene->name() : std::string();
        lastRevision = revision;
        lastOverlayRevision = overlayRevision;
        renderer->beginFrame();
        if (scene != nullptr) renderer->drawScene(*scene);
        if (overlay != nullptr) renderer->drawScene(*overlay);
        renderer->present();
    }

    // After a frame: the pictures the game is about to show go to the look-ahead first, and a
    // scene built ahead has a share of the frame's time for its pictures.
    void expectWhatComes(const Engine& engine) {
        renderer->expect(engine.picturesComing());
        if (const Scene* coming = engine.sceneBuiltAhead())
            renderer->makeAhead(*coming, kBuiltAheadShareOfFrame / options.stage.framesPerSecond);
    }

    // A load keeps the window showing the scene it replaces, a frame at a time: while it waits
    // for its scene to be prepared, and while the new scene's pictures are made, some in each
    // frame, instead of holding one frame for all of that.
    void keepPresentingDuringLoads(Engine& engine, const AdvertService& adverts) {
        if (presentingLoadsOf == &engine) return;
        presentingLoadsOf = &engine;
        engine.whileLoadWaits([this, &engine, &adverts](const Scene* coming, const std::function<bool()>& ready) {
            // Built ahead, its pictures made meanwhile: nothing to wait for.
            startForeseen = coming != nullptr && renderer->makeAhead(*coming, 0);
            if (startForeseen) return;
            auto showAgain = [&](const std::function<bool()>& stopEarly) {
                redraw = true;
                draw(engine, adverts);
                pace(nullptr, nullptr, stopEarly);
            };
            showAgain(ready);
            // Whole frames between, for the worker to rasterise in. The last textures made share
            // their frame with the switch, which then draws only what is made.
            while (coming != nullptr && !renderer->makeAhead(*coming, kMakingAheadShareOfFrame / options.stage.framesPerSecond))
                showAgain({});
        });
        // What the new scene's start showed is made before its first drawing, the window still
        // showing the scene before meanwhile, unless the scene was built ahead: then its
        // rehearsal foresaw the start, whose pictures were made during the wait, and the first
        // present is not held up for any the wait was too short for.
        engine.beforeFirstFrame([this](const Scene& started) {
            if (startForeseen) return true;
            if (renderer->makeAhead(started, kMakingAheadShareOfFrame / options.stage.framesPerSecond)) return true;
            pace(nullptr, nullptr);
            return false;
        });
    }

    // Waits for the next frame to be due. A still view sleeps right through to it: an event wakes
    // it early only to be taken at once (a tap runs between frames as ever), then it sleeps on,
    // so a frame of nothing happening costs one wake-up. While a load waits (`stopEarly`), short
    // naps instead, to see the preparation end, and events are left for the frame after the load.
    void pace(Engine* engine, AdvertService* adverts, const std::function<bool()>& stopEarly = {}) {
        if (awaitNextFrame) {
            awaitNextFrame();
            return;
        }
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 step = frequency / static_cast<Uint64>(options.stage.framesPerSecond);
        Uint64 now = SDL_GetPerformanceCounter();
        if (nextFrameAt == 0 || now > nextFrameAt + step * 4) nextFrameAt = now;  // after a stall, don't race to catch up
        nextFrameAt += step;
        while ((now = SDL_GetPerformanceCounter()) < nextFrameAt && !(stopEarly && stopEarly())) {
            const Uint64 left = nextFrameAt - now;
            // Rounded up: waking a little late costs nothing, waking early costs another wake-up.
            const int ms = static_cast<int>((left * 1000 + frequency - 1) / frequency);
            if (stopEarly) {
                SDL_Delay(static_cast<Uint32>(std::min(ms, 2)));
                continue;
            }
            if (SDL_WaitEventTimeout(nullptr, ms) == 1 && adverts != nullptr) handleEvents(engine, *adverts);
            if (quit || (engine != nullptr && !engine->inSight())) return;
        }
    }

    // Out of sight nothing is drawn or run: sleep until the system says something.
    void sleepOutOfSight() { SDL_WaitEventTimeout(nullptr, 1000); }

    bool frameDone() {
        ++presented;
        return !(options.frames && presented >= *options.frames);
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;
Window::~Window() = default;

std::optional<Window> Window::open(const WindowOptions& options, ArtLibrary& art, std::string& error) {
    error = stageProblem(options.stage);
    if (!error.empty()) return std::nullopt;
    const std::string noDisplay = "no display to open a window on";
    const std::string playHeadless = "; use --headless --script FILE to play without one";
    const bool displayNamed = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    if (!userNamedVideoDriver() && !displayNamed) {
        error = noDisplay + " (neither DISPLAY nor WAYLAND_DISPLAY is set)" + playHeadless;
        return std::nullopt;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = noDisplay + " (" + SDL_GetError() + ")" + playHeadless;
        return std::nullopt;
    }
    // Without a display SDL falls back by itself to a driver that draws nowhere, and the game would
    // run invisibly for ever. A driver the user names is theirs to choose.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !userNamedVideoDriver() && drawsNowhere(driver)) {
        error = noDisplay + " (SDL found only its " + (driver ? driver : "unnamed") + " video driver)" + playHeadless;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return std::nullopt;
    }

    auto impl = std::make_unique<Impl>();
    impl->options = options;
    const SDL_Point size = largestWindowOfShape(options.stage.canvas);
    impl->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (impl->window == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    // A quarter of the canvas each way: smaller and the words cannot be read.
    const Vec2 canvas = options.stage.canvas;
    SDL_SetWindowMinimumSize(impl->window.get(), std::max(1, static_cast<int>(canvas.x / 4)), std::max(1, static_cast<int>(canvas.y / 4)));
    impl->sdl.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (impl->sdl == nullptr) impl->sdl.reset(SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (impl->sdl == nullptr) {
        error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
        return std::nullopt;
    }
    impl->renderer = std::make_unique<Renderer>(impl->sdl.get(), art);
    impl->renderer->lookAhead(true);
    return Window(std::move(impl));
}

int Window::run(Engine& engine, AdvertService& adverts) {
    impl_->keepPresentingDuringLoads(engine, adverts);
    while (runOneFrame(engine, adverts)) {
        if (engine.inSight()) impl_->pace(&engine, &adverts);
        else impl_->sleepOutOfSight();
    }
    // However the run ended, the game is out of sight now: what must be kept is kept.
    impl_->setInSight(&engine, false);
    return 0;
}

Renderer& Window::renderer() { return *impl_->renderer; }

const std::string& Window::shownScene() const { return impl_->shownName; }

void Window::awaitNextFrameBy(std::function<void()> wait) { impl_->awaitNextFrame = std::move(wait); }

bool Window::runOneFrame(Engine& engine, AdvertService& adverts) {
    if (impl_->presented == 0) {
        int pw = 0, ph = 0;
        SDL_GetRendererOutputSize(impl_->sdl.get(), &pw, &ph);
        adverts.setScreenSize(pw, ph);
    }
    if (impl_->watchingPageFor != &engine) {
        impl_->watchingPageFor = &engine;
        watchPageVisibility([impl = impl_.get(), &engine](bool inSight) { impl->setInSight(&engine, inSight); });
    }
    if (impl_->quit) return false;
    impl_->handleEvents(&engine, adverts);
    if (impl_->quit) return false;
    // Out of sight: no frame runs and nothing is drawn, and none is counted as presented.
    if (!engine.inSight()) return true;
    engine.runFrame();
    // A load over frames shows the scene it replaces until the new one is ready to be drawn.
    if (!engine.loading()) impl_->draw(engine, adverts);
    impl_->expectWhatComes(engine);
    return impl_->frameDone();
}

bool Window::presentDriven(Engine& engine, AdvertService& adverts) {
    impl_->keepPresentingDuringLoads(engine, adverts);
    impl_->handleEvents(nullptr, adverts);
    if (impl_->quit) return false;
    impl_->draw(engine, adverts);
    impl_->expectWhatComes(engine);
    if (!impl_->frameDone()) return false;
    impl_->pace(nullptr, &adverts);
    return true;
}

}  // namespace gv
