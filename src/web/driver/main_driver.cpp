// The driver's page, built for tests only (make web-test) and never served as the game. Its
// address picks what runs:
//   index.html                      the game, saved in the browser's localStorage
//   index.html?script=NAME.gv       a driver script from /scripts played through the same driver
//                                   as the desktop's --headless --script, drawing every frame;
//                                   add &store=browser to play it against the real save
#include <GLES2/gl2.h>
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/script_driver.h"
#include "platform/scene.h"
#include "web/driver/page_address.h"
#include "web/page.h"

namespace {

constexpr const char* kScripts = "/scripts";

// Returns once the GPU has drawn everything asked of it so far. A browser's glFinish is only a
// flush, so it waits for nothing; reading back a pixel cannot be answered before the drawing is
// done.
void waitForTheDrawing() {
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

// The walkthrough and other driver scripts: recorded sound and scripted adverts as on the
// desktop, each frame drawn on the canvas and timed. The page is busy until the script ends.
int playScript(gv::Page& p, const std::string& name, const std::string& storeKind) {
    if (name.empty() || name.find("..") != std::string::npos) return gv::failOnPage("no script named '" + name + "'");
    std::vector<gv::SoundEvent> sounds;
    auto audio = gv::createRecordingAudio(&sounds);
    auto adverts = gv::createScriptedAdvertService();
    p.store = storeKind == "browser" ? gv::openBrowserStore(p.names.pageSaveKey, p.names.pageSaveFormat) : gv::createMemoryStore();
    p.engine = std::make_unique<gv::Engine>(gv::pageServices(p, audio.get(), adverts.get()), p.game.stage);
    if (p.game.registerScripts) p.game.registerScripts(*p.engine);

    SDL_Window* window = SDL_CreateWindow(p.game.windowTitle.c_str(), 0, 0, static_cast<int>(p.game.stage.canvas.x),
                                          static_cast<int>(p.game.stage.canvas.y), 0);
    SDL_Renderer* sdl = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) return gv::failOnPage(std::string("cannot draw on the page (") + SDL_GetError() + ")");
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
    // As in the game's page: a frame whose pictures are not all made yet is not drawn (the canvas
    // keeps the last picture) for a few frames, each making some of them, rather than one frame
    // rasterising them all.
    gv::DrawingHold hold;
    const double heldShareSeconds = gv::kMakingAheadShareOfFrame / p.game.stage.framesPerSecond;
    bool presentedYet = false;
    auto draw = [&] {
        drawnYet = true;
        // The very first drawing has no picture before it to keep showing.
        if (presentedYet && !hold.drawNow(renderer, p.engine->scene(), adverts->overlay(), heldShareSeconds)) return;
        presentedYet = true;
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
        renderer.expect(p.engine->picturesComing());
        gv::workAhead(*p.engine, renderer, frameBegan);
        endFrame();
        return true;
    };
    // A load goes a frame at a time, as the desktop's window does: while the engine takes its
    // preparation's steps, once for the build, while the new scene's pictures are made (a few in
    // each frame), and while what its start showed is made. No game frame runs meanwhile, so the
    // script sees the same frames, and the old scene cannot change: the canvas keeps showing its
    // last picture, and those frames draw nothing.
    const double makingAheadSeconds = gv::kMakingAheadShareOfFrame / p.game.stage.framesPerSecond;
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
            while (!aFrameOfPictures(*coming)) {}
    });
    p.engine->beforeFirstFrame([&](const gv::Scene& started) { return !drawnYet || aFrameOfPictures(started); });
    context.atCheckpoint = [&](const std::string& place) { times.playing(place); };
    // What the script prints, kept on the page too (window.driverPrinted): a WebDriver client
    // sees no console, only what it can read from the page once the script has ended.
    // clang-format off
    EM_ASM({
        window.driverPrinted = [];
        var log = console.log;
        console.log = function() {
            window.driverPrinted.push(Array.prototype.join.call(arguments, ' '));
            return log.apply(console, arguments);
        };
    });
    // clang-format on
    const int status = gv::runScript(std::string(kScripts) + "/" + name, context);
    std::printf("%s\n", times.summary().c_str());
    std::printf("%s\n", gv::memorySummary().c_str());
    std::printf("SCRIPT_DONE status=%d\n", status);
    std::fflush(stdout);
    p.engine.reset();
    return status;
}

}  // namespace

int main() {
    try {
        const gv::PageAddress address = gv::PageAddress::current();
        if (const int status = gv::startPage(); status != 0) return status;
        const std::string script = address.parameter("script");
        if (!script.empty()) return playScript(gv::thePage(), script, address.parameter("store"));
        return gv::playGame(gv::thePage());
    } catch (const std::exception& e) {
        // Said on the console, where the test waiting for the script's end looks.
        std::printf("the driver's page stopped with an error: %s\n", e.what());
        return 2;
    } catch (...) {
        std::printf("the driver's page stopped with an error\n");
        return 2;
    }
}
