/*
 * Lets tests drive a real engine inside the test process, with no window or sound device.
 * HeadlessEngine owns the services and hands the engine plain pointers to them; a test then runs
 * frames or taps and looks at nodes, fields, adverts, the store or the recorded sounds. TempAssets
 * supplies a folder on disk for tests that write their own scenes or scripts.
 */
#pragma once

// An engine over a scene folder, with the headless services: recorded audio, scripted adverts,
// an in-memory store.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../testbed/testbed_scripts.h"
#include "app/game_definition.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/settings.h"

namespace gv::testing {

// SDL_Init(0) starts no subsystem, so no display or audio device is needed; PNG loading and fonts
// are set up separately.
struct MediaOnce {
    MediaOnce() {
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
};

// On the test bed's canvas and clock unless a test names another stage.
class HeadlessEngine {
public:
    explicit HeadlessEngine(const std::string& assets, std::unique_ptr<KeyValueStore> store = createMemoryStore(),
                            const Stage& stage = testbed::kStage, bool prepareInSteps = false, bool rehearse = false)
        : art_(assets + "/art"), audio_(createRecordingAudio(&sounds)), adverts_(createScriptedAdvertService()), store_(std::move(store)) {
        // A function-level static runs once per process, so later engines reuse the libraries
        // already started.
        static MediaOnce media;
        EngineServices services;
        services.store = store_.get();
        services.audio = audio_.get();
        services.adverts = adverts_.get();
        services.settings = &settings_;
        services.art = &art_;
        services.useAssetFolder(assets);
        services.prepareInSteps = prepareInSteps;
        services.rehearse = rehearse;
        engine_ = std::make_unique<Engine>(services, stage);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *engine_->scene(); }
    // Needs a loaded scene. A missing name throws with that name, so the test fails with a clear
    // message and not through a null pointer.
    Node& node(const std::string& name) {
        Node* n = engine_->scene()->find(name);
        if (n == nullptr) throw std::runtime_error("no node " + name);
        return *n;
    }
    ScriptedAdvertService& adverts() { return *adverts_; }
    KeyValueStore& store() { return *store_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->runFrame();
    }
    // Taps the centre of a node, wherever it is on the canvas.
    void tapCentre(const std::string& name) { engine_->tap(node(name).worldTransform().apply({0, 0})); }

    // T must be exactly the field's stored type, or std::get throws. The reference goes to the
    // field itself, so a test can also set it.
    template <typename T>
    T& field(const std::string& name) {
        FieldRef* ref = engine_->field(name);
        if (ref == nullptr) throw std::runtime_error("no field " + name);
        return *std::get<T*>(*ref);
    }

    // Declared before audio_, which keeps a pointer to it and therefore must be destroyed first.
    std::vector<SoundEvent> sounds;

private:
    // Members are destroyed in reverse order, so engine_ has to stay last: it goes before the
    // services it points to.
    Settings settings_;
    ArtLibrary art_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<ScriptedAdvertService> adverts_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
};

// A throw-away asset folder with scenes/, art/ and audio/.
class TempAssets {
public:
    TempAssets() {
        // The process id separates test programs running at the same time, and the counter
        // separates folders within one program.
        root_ =
            std::filesystem::temp_directory_path() / ("gloamvale-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        for (const char* sub : {"scenes", "art", "audio"}) std::filesystem::create_directories(root_ / sub);
    }
    ~TempAssets() {
        // The error code version of remove_all doesn't throw for file system errors, so a failed
        // clean-up can't end the test run from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string path() const { return root_.string(); }
    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a program reads it. Binary mode keeps each byte as given.
        std::ofstream(root_ / relative, std::ios::binary) << content;
    }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path root_;
};

}  // namespace gv::testing
