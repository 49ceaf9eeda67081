// Plays a driver script in a real window, paced at 30 frames a second, and reports how long each
// frame's work took (the script's taps and steps, drawing and presenting; not the pacing sleep)
// and how much memory the process held. For tuning the frame path by hand, not a test:
//
//   xvfb-run -a -s "-screen 0 720x1280x24" build/tools/frame-walk tests/scripts/whole_game.gv
//       [--size 450x800] [--rounds N] [--unpaced] [--no-look-ahead] [--cache-mb N]
//
// Each round plays the script once more in the same process, so memory growth over a long
// session shows as a rising line of rounds.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/game_definition.h"
#include "app/script_driver.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

// Kept small and free of allocations: a long session records tens of thousands of frames, and
// the tool's own memory must not pass for the game's.
struct Frame {
    double ms = 0;
    const std::string* place = nullptr;  // into the set of places seen
    int round = 0;
    bool sceneSwitch = false;                    // the frame a new scene was loaded in: the load path, reported apart
    size_t made = 0, madeAhead = 0, hidden = 0;  // picture textures made in it, of them rasterised ahead; nodes not drawn
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: frame-walk SCRIPT [--size WxH] [--rounds N] [--unpaced] [--no-look-ahead] [--cache-mb N] [--assets DIR]\n");
        return 2;
    }
    const std::string script = argv[1];
    int width = 450, height = 800, rounds = 1;
    bool paced = true, lookAhead = true;
    long long cacheBytes = -1;
    std::string assets = GLOAMVALE_SOURCE_ASSETS;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (arg == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--unpaced") paced = false;
        else if (arg == "--no-look-ahead") lookAhead = false;
        else if (arg == "--cache-mb" && i + 1 < argc) cacheBytes = std::atoll(argv[++i]) * 1024 * 1024;
        else if (arg == "--assets" && i + 1 < argc) assets = argv[++i];
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "frame-walk: %s\n", SDL_GetError());
        return 2;
    }
    const long bareKb = statusKilobytes("VmHWM:");
    SDL_Window* window =
        SDL_CreateWindow("frame-walk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* sdl = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (sdl == nullptr) {
        std::fprintf(stderr, "frame-walk: cannot open a window (%s)\n", SDL_GetError());
        return 2;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdl, &info);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
    const long windowKb = statusKilobytes("VmHWM:");

    const gv::GameDefinition game = gv::defineGame();
    gv::Settings settings = gv::Settings::load(assets + "/settings.yaml");
    gv::ArtLibrary art(assets + "/art");
    std::vector<Frame> frames;
    frames.reserve(static_cast<size_t>(rounds) * 8000);  // up front, so it does not grow with the session
    std::set<std::string> places;
    std::vector<long> rssAfterRound;
    {
        auto renderer = std::make_unique<gv::Renderer>(sdl, art);
        renderer->lookAhead(lookAhead);
        if (cacheBytes >= 0) renderer->setCacheBudget(static_cast<size_t>(cacheBytes));
        std::vector<gv::SoundEvent> sounds;
        std::unique_ptr<gv::AudioBackend> audio = gv::createRecordingAudio(&sounds);
        std::unique_ptr<gv::ScriptedAdvertService> adverts = gv::createScriptedAdvertService();
        std::unique_ptr<gv::KeyValueStore> store = gv::createMemoryStore();
        gv::EngineServices services;
        services.store = store.get();
        services.audio = audio.get();
        services.adverts = adverts.get();
        services.settings = &settings;
        services.art = &art;
        services.useAssetFolder(assets);
        gv::Engine engine(services, game.stage);
        game.registerScripts(engine);

        const auto step = std::chrono::nanoseconds(1'000'000'000 / game.stage.framesPerSecond);
        Clock::time_point frameStart = Clock::now(), nextFrame = frameStart + step;
        const std::string* place = &*places.insert("the start").first;
        int round = 0;
        const gv::Scene* lastScene = nullptr;
        gv::DriverContext context;
        context.engine = &engine;
        context.game = &game;
        context.store = store.get();
        context.adverts = adverts.get();
        context.art = &art;
        context.sounds = &sounds;
        context.atCheckpoint = [&](const std::string& at) { place = &*places.insert(at).first; };
        // Draws and presents the current scene, records the frame and waits for the next to be due
        // (less once `ready`), as the game's window does.
        auto presentFrame = [&](const std::function<bool()>& ready) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {}
            const gv::Renderer::CacheStats before = renderer->cacheStats();
            renderer->beginFrame();
            if (const gv::Scene* scene = engine.scene()) renderer->drawScene(*scene);
            if (const gv::Scene* overlay = adverts->overlay()) renderer->drawScene(*overlay);
            renderer->present();
            const Clock::time_point end = Clock::now();
            const gv::Renderer::CacheStats after = renderer->cacheStats();
            frames.push_back({std::chrono::duration<double, std::milli>(end - frameStart).count(), place, round,
                              engine.scene() != lastScene, after.picturesMade - before.picturesMade,
                              after.picturesAhead - before.picturesAhead, after.nodesHidden - before.nodesHidden});
            lastScene = engine.scene();
            if (paced) {
                if (end > nextFrame + step * 4) nextFrame = end;
                while (Clock::now() < nextFrame && !(ready && ready())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                nextFrame += step;
            }
            frameStart = Clock::now();
        };
        context.afterFrame = [&] {
            presentFrame({});
            return true;
        };
        // A load shows the old scene frame by frame while it waits for its preparation and while
        // the new scene's pictures are made, as the window does.
        engine.whileLoadWaits([&](const gv::Scene* coming, const std::function<bool()>& ready) {
            presentFrame(ready);
            while (coming != nullptr && !renderer->makeAhead(*coming, 0.5 / game.stage.framesPerSecond)) presentFrame({});
        });
        for (round = 1; round <= rounds; ++round) {
            const int status = gv::runScript(script, context);
            if (status != 0) std::fprintf(stderr, "frame-walk: round %d ended with status %d\n", round, status);
            sounds.clear();
            rssAfterRound.push_back(statusKilobytes("VmRSS:"));
        }
        const gv::Renderer::CacheStats stats = renderer->cacheStats();
        std::printf("cache: %zu pictures, %zu texts, %.1f of %.1f MB; %zu pictures (%zu ahead) and %zu texts made; %zu nodes hidden\n",
                    stats.pictures, stats.texts, static_cast<double>(stats.bytes) / 1048576.0,
                    static_cast<double>(stats.budget) / 1048576.0, stats.picturesMade, stats.picturesAhead, stats.textsMade,
                    stats.nodesHidden);
    }

    std::vector<Frame> sorted, switches;
    for (const Frame& f : frames) (f.sceneSwitch ? switches : sorted).push_back(f);
    std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    std::printf("renderer %s, window %dx%d, %zu frames over %d round(s)%s\n", info.name, width, height, frames.size(), rounds,
                paced ? "" : ", unpaced");
    std::printf("worst frames:\n");
    for (size_t i = 0; i < std::min<size_t>(8, sorted.size()); ++i)
        std::printf("  %7.2f ms  round %d  after %s: %zu pictures made (%zu ahead), %zu nodes hidden\n", sorted[i].ms, sorted[i].round,
                    sorted[i].place->c_str(), sorted[i].made, sorted[i].madeAhead, sorted[i].hidden);
    size_t over = 0;
    for (const Frame& f : sorted) over += f.ms > 1000.0 / game.stage.framesPerSecond;
    std::printf("frames that switched scene (the load path):");
    for (const Frame& f : switches) std::printf(" %.1f", f.ms);
    std::printf(" ms\n");
    std::printf("frames over the 33.3 ms budget: %zu\n", over);
    std::printf("peak RSS: bare SDL %.1f MB, with window %.1f MB, game %.1f MB (window + %.1f MB)\n", bareKb / 1024.0, windowKb / 1024.0,
                statusKilobytes("VmHWM:") / 1024.0, (statusKilobytes("VmHWM:") - windowKb) / 1024.0);
    std::printf("RSS after each round:");
    for (long kb : rssAfterRound) std::printf(" %.1f", kb / 1024.0);
    std::printf(" MB\n");
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
