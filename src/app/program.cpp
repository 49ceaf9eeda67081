#include "app/program.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "app/script_driver.h"
#include "app/window_front_end.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/product_names.h"
#include "platform/renderer.h"
#include "platform/settings.h"

namespace gv {

namespace {

namespace fs = std::filesystem;

int sayFailure(const std::string& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
    return 2;
}

std::string findAssets(const CommandLine& line, const ProductNames& names) {
    if (!line.assets.empty()) return line.assets;
    const std::string variable = names.environmentPrefix + "ASSETS";
    if (const char* env = std::getenv(variable.c_str()); env != nullptr && *env != '\0') return env;
    return GLOAMVALE_SOURCE_ASSETS;
}

// What the program's messages begin with: the game's name for itself, or, when its definition
// gives none it can use, the name it was started by.
std::string programName(const GameDefinition& game, int argc, char** argv) {
    if (productIdProblem(game.productId).empty()) return productNames(game.productId).programName;
    if (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') return fs::path(argv[0]).filename().string();
    return "program";
}

// An explicitly named save file must be usable as a file: say so at once rather than lose saves.
bool checkStorePath(const std::string& path, std::string& error) {
    // Passing an error code keeps these calls from throwing on a filesystem error. A file that
    // does not exist yet is accepted.
    std::error_code ec;
    const fs::path file(path);
    if (fs::is_directory(file, ec)) {
        error = "--store " + path + " is a folder, not a save file";
        return false;
    }
    // A bare "save.db" has no parent, so the working directory stands in. Success is judged by
    // looking for the folder afterwards, since create_directories also returns false when it was
    // already there.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        error = "--store " + path + ": its folder cannot be made";
        return false;
    }
    return true;
}

struct MediaLibraries {
    bool ok = false;
    MediaLibraries() { ok = SDL_Init(0) == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 && TTF_Init() == 0; }
    ~MediaLibraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

// What the frames of a watched walkthrough had to rasterise themselves because the look-ahead
// had not made it, for whoever tunes the look-ahead (the walk benchmark reads it).
void reportPicturesRasterisedWhenShown(const Renderer& renderer) {
    const Renderer::CacheStats stats = renderer.cacheStats();
    std::string line = "look-ahead: " + std::to_string(stats.picturesRasterisedWhenShown) +
                       " pictures rasterised in the frame that showed them, " + std::to_string(stats.picturesWaitedFor) +
                       " waited for, of " + std::to_string(stats.picturesMade) + " made";
    for (const std::string& picture : renderer.rasterisedWhenShown()) line += "\n  " + picture;
    debugLog(line);
}

}  // namespace

int runProgram(int argc, char** argv, const GameDefinition& game) {
    const std::string program = programName(game, argc, argv);
    auto failWith = [&program](const std::string& message) { return sayFailure(program, message); };
    std::string error;
    const std::optional<CommandLine> parsed = parseCommandLine(argc, argv, error);
    if (!parsed) return failWith(error);
    const CommandLine& line = *parsed;
    if (line.help) {
        const bool named = productIdProblem(game.productId).empty();
        std::fputs(usageText(program, named ? productNames(game.productId).saveFolder : program).c_str(), stdout);
        std::fputs(scriptCommandsText().c_str(), stdout);
        return 0;
    }

    // A canvas or clock the game cannot be played on is the program's own fault: say so first.
    if (const std::string problem = stageProblem(game.stage); !problem.empty()) return failWith(problem);
    if (const std::string problem = productIdProblem(game.productId); !problem.empty()) return failWith(problem);
    const ProductNames names = productNames(game.productId);

    const std::string assets = findAssets(line, names);
    if (!fs::is_directory(fs::path(assets) / "scenes"))
        return failWith("no asset folder at " + assets + " (it needs scenes/, art/ and audio/; give --assets DIR)");
    if (!line.script.empty() && !fs::is_regular_file(line.script)) return failWith("no script file " + line.script);
    // The demo plays the tests' own walkthrough where the source tree keeps it.
    if (line.demo && game.demoScript.empty()) return failWith("this program has no walkthrough to play");
    if (line.demo && !fs::is_regular_file(game.demoScript))
        return failWith("no walkthrough at " + game.demoScript + " (the demo plays it from the source tree)");
    const std::string script = line.demo ? game.demoScript : line.script;
    if (!line.store.empty() && !checkStorePath(line.store, error)) return failWith(error);

    Settings settings;
    try {
        settings = Settings::load(assets + "/settings.yaml");
        settings.overrideFrom(names.environmentPrefix);
    } catch (const std::exception& e) {
        return failWith(e.what());
    }

    if (line.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    MediaLibraries media;
    if (!media.ok) return failWith(std::string("cannot start the media libraries: ") + SDL_GetError());

    ArtLibrary art(assets + "/art");
    // The window first: without a display nothing else needs setting up.
    std::optional<Window> window;
    if (!line.headless) {
        window = Window::open(WindowOptions{game.windowTitle, game.stage, line.frames}, art, error);
        if (!window) return failWith(error);
    }
    const bool driven = line.headless || !script.empty();
    std::vector<SoundEvent> sounds;
    // After the window, so that SDL's video is up before the sound device starts opening on its
    // own thread; the title draws meanwhile and is heard once the device is there.
    // A script in a window (the demo) is watched and heard; a headless one is only checked.
    std::unique_ptr<AudioBackend> audio = line.headless ? createRecordingAudio(&sounds)
                                          : driven      ? createRecordedAudio(createMixerAudio(), &sounds)
                                                        : createMixerAudio();
    std::unique_ptr<ScriptedAdvertService> scriptedAdverts;
    std::unique_ptr<AdvertService> houseAdverts;
    AdvertService* adverts = nullptr;
    if (driven) {
        scriptedAdverts = createScriptedAdvertService();
        adverts = scriptedAdverts.get();
    } else {
        try {
            houseAdverts = createHouseAdvertService(settings, assets + "/art", game.stage);
        } catch (const std::runtime_error& e) {
            return failWith(assets + "/settings.yaml: " + e.what());
        }
        adverts = houseAdverts.get();
    }
    std::unique_ptr<KeyValueStore> store;
    if (!line.store.empty()) store = openSqliteStore(line.store);
    else if (driven) store = createMemoryStore();
    else store = openSqliteStore(defaultStorePath(names.saveFolder));

    EngineServices services;
    services.store = store.get();
    services.audio = audio.get();
    services.adverts = adverts;
    services.settings = &settings;
    services.art = &art;
    services.useAssetFolder(assets);
    // A window makes ahead what the scenes' sequences will show; headless play needs nothing made.
    services.rehearse = window.has_value();
    Engine engine(services, game.stage);
    if (game.registerScripts) game.registerScripts(engine);

    auto startTitle = [&]() -> int {
        auto it = game.starts.find("title");
        if (it == game.starts.end()) return failWith("this program has no title scene");
        try {
            it->second(engine);
        } catch (const SceneError& e) {
            return failWith(e.what());
        } catch (const std::exception& e) {
            return failWith(std::string("the game stopped with an error: ") + e.what());
        }
        return 0;
    };

    if (!script.empty()) {
        DriverContext context;
        context.engine = &engine;
        context.game = &game;
        context.store = store.get();
        context.adverts = scriptedAdverts.get();
        context.art = &art;
        context.sounds = &sounds;
        if (window) context.afterFrame = [&] { return window->presentDriven(engine, *adverts); };
        context.watcherPace = line.demo;
        const int status = runScript(script, context);
        if (window) reportPicturesRasterisedWhenShown(window->renderer());
        return status;
    }

    if (const int status = startTitle(); status != 0) return status;
    try {
        if (window) return window->run(engine, *adverts);
        for (long i = 0; i < line.frames.value_or(0); ++i) engine.runFrame();
    } catch (const SceneError& e) {
        // A later scene (the game after the title) that cannot be loaded: the loader's own line.
        return failWith(e.what());
    } catch (const std::exception& e) {
        return failWith(std::string("the game stopped with an error: ") + e.what());
    }
    return 0;
}

}  // namespace gv
