// Loads an arbitrary scene file, with the game's scripts and its real art and sounds around it,
// and draws an arbitrary SVG picture at odd sizes. The input is the scene text, optionally
// followed by a line "--- art" and the SVG document, which the scene can use as `fuzz.svg`.
// Nothing may crash, leak or allocate without bound; a bad scene must be a SceneError.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_definition.h"
#include "game/register_game.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kArtMarker = "\n--- art\n";

// A scene folder and an art folder that hold the game's own files (as links) beside the fuzzed ones.
struct Sandbox {
    fs::path root;
    Sandbox() {
        root = fs::temp_directory_path() / ("gloamvale-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* sub : {"scenes", "art"}) {
            fs::create_directories(root / sub);
            for (const auto& entry : fs::directory_iterator(fs::path(GLOAMVALE_ASSETS) / sub))
                fs::create_symlink(entry.path(), root / sub / entry.path().filename());
        }
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const fs::path& file, std::string_view text) const {
        std::error_code ec;
        fs::remove(file, ec);
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
};

struct World {
    gv::Stage stage = gv::defineGame().stage;
    Sandbox sandbox;
    gv::Settings settings;
    std::unique_ptr<gv::ArtLibrary> art;
    std::unique_ptr<gv::OffscreenTarget> target;
    std::unique_ptr<gv::Renderer> renderer;

    World() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        gv::setDebugLogEcho(false);
        art = std::make_unique<gv::ArtLibrary>((sandbox.root / "art").string());
        target = std::make_unique<gv::OffscreenTarget>(static_cast<int>(stage.canvas.x), static_cast<int>(stage.canvas.y));
        renderer = std::make_unique<gv::Renderer>(target->renderer(), *art);
    }
};

World& world() {
    static World w;
    return w;
}

// The scene's own name, from its first line, so that a real scene file loads as itself.
std::string sceneName(std::string_view scene) {
    std::string name;
    if (scene.substr(0, 7) == "scene: ")
        for (char c : scene.substr(7)) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') break;
            if (name.size() < 32) name += c;
        }
    return name.empty() ? "fuzz" : name;
}

void draw(const gv::Scene& scene) {
    World& w = world();
    w.renderer->beginFrame();
    w.renderer->drawScene(scene);
}

// The picture at the sizes that used to hurt: far from its own shape, tiny, huge, and its own.
void drawArt(const std::string& art) {
    World& w = world();
    gv::Scene scene("art", w.stage.canvas);
    gv::Vec2 natural{100, 100};
    w.art->naturalSize(art, natural);
    const gv::Vec2 sizes[] = {{680, 510}, {1, 1280}, {720, 1}, {0.25f, 0.25f}, natural};
    int n = 0;
    for (const gv::Vec2& size : sizes) {
        gv::NodeDef def;
        def.name = "p" + std::to_string(n++);
        def.kind = gv::NodeKind::Picture;
        def.art = art;
        def.size = size;
        scene.add(def);
    }
    draw(scene);
    w.renderer->setCacheBudget(0);
    w.renderer->setCacheBudget(128u * 1024u * 1024u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World& w = world();
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string artName;
    if (const size_t marker = input.find(kArtMarker); marker != std::string::npos) {
        const std::string_view svg = std::string_view(input).substr(marker + kArtMarker.size());
        // Named by its content: the library remembers what it checked by name.
        char name[40];
        std::snprintf(name, sizeof name, "fuzz-%016zx.svg", std::hash<std::string_view>{}(svg));
        artName = name;
        w.sandbox.write(w.sandbox.root / "art" / artName, svg);
        input.resize(marker);
        for (size_t at; (at = input.find("fuzz.svg")) != std::string::npos;) input.replace(at, 8, artName);
    }
    const std::string name = sceneName(input);
    w.sandbox.write(w.sandbox.root / "scenes" / (name + ".yaml"), input);

    // Made afresh for each input: what one run recorded or queued must not pile up.
    std::unique_ptr<gv::KeyValueStore> store = gv::createMemoryStore();
    std::unique_ptr<gv::AudioBackend> audio = gv::createRecordingAudio(nullptr);
    std::unique_ptr<gv::ScriptedAdvertService> adverts = gv::createScriptedAdvertService();
    gv::EngineServices services;
    services.store = store.get();
    services.audio = audio.get();
    services.adverts = adverts.get();
    services.settings = &w.settings;
    services.art = w.art.get();
    services.sceneDir = (w.sandbox.root / "scenes").string();
    services.audioDir = std::string(GLOAMVALE_ASSETS) + "/audio";
    {
        gv::Engine engine(services, w.stage);
        gloamvale::registerGameScripts(engine);
        try {
            engine.loadScene(name);
            draw(*engine.scene());
        } catch (const gv::SceneError&) {}
    }
    if (!artName.empty()) {
        drawArt(artName);
        std::error_code ec;
        fs::remove(w.sandbox.root / "art" / artName, ec);
    }
    return 0;
}
