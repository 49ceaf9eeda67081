#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/sequence.h"

namespace gv {

class Node;
class Engine;
class KeyValueStore;
class AdvertService;
class Settings;

// What a script tells the scene loader about itself, one line per field, handler or sequence.
// The loader binds scene objects, clips and the sound player by name, sets the scalar fields the
// scene gives values for, and registers handlers and sequences so taps and the driver find them.
class Binder {
public:
    virtual ~Binder() = default;
    virtual void node(std::string_view name, Node*& field) = 0;
    virtual void toggle(std::string_view name, Node*& field) = 0;
    virtual void flag(std::string_view name, bool& field) = 0;
    virtual void integer(std::string_view name, int& field) = 0;
    virtual void number(std::string_view name, float& field) = 0;
    virtual void text(std::string_view name, std::string& field) = 0;
    virtual void clip(std::string_view name, Clip& field) = 0;
    virtual void soundPlayer(std::string_view name, SoundPlayer*& field) = 0;
    virtual void handler(std::string_view name, std::function<void()> fn) = 0;
    virtual void sequence(std::string_view name, std::function<Sequence()> fn) = 0;
    // A sequence this script starts by name: the loader refuses the scene unless the script
    // binds it too, so a mistyped name is found when the scene loads, not when it is first played.
    virtual void startsSequence(std::string_view name) = 0;
};

// One line per member inside a script's bind(Binder& binder).
#define GV_NODE(field) binder.node(#field, field)
#define GV_TOGGLE(field) binder.toggle(#field, field)
#define GV_FLAG(field) binder.flag(#field, field)
#define GV_INT(field) binder.integer(#field, field)
#define GV_FLOAT(field) binder.number(#field, field)
#define GV_TEXT(field) binder.text(#field, field)
#define GV_CLIP(field) binder.clip(#field, field)
#define GV_SOUND_PLAYER(field) binder.soundPlayer(#field, field)
#define GV_HANDLER(member) binder.handler(#member, [this] { member(); })
#define GV_SEQUENCE(member) binder.sequence(#member, [this] { return member(); })

// A scene's controller, or a behaviour attached to one node. The engine calls the steps; the
// script reaches the engine only through the protected verbs below.
class Script {
public:
    virtual ~Script() = default;

    virtual void bind(Binder& /*binder*/) {}
    // First creation step, when the scene is loaded.
    virtual void awake() {}
    // Start step: controllers right after awake(), behaviours just before their first update().
    virtual void start() {}
    // Per-frame step. Behaviours get it only while their node is shown in the scene.
    virtual void update() {}
    // Behaviours: each time their node becomes shown in the scene, before that frame's update().
    virtual void onShown() {}
    // The window or page is going out of sight (minimised, hidden, sent to the background,
    // closed): no frame runs until it is back, and the process may be ended meanwhile without
    // another word. Keep what must not be lost; show and play nothing.
    virtual void outOfSight() {}
    // The scene is ending: let go of every outside notification. No step runs after this.
    virtual void end() {}
    // Controllers: a tap has reached the scene, before it is hit-tested and its handler runs. For
    // what taps pass by, such as a notice that goes at the next tap: nothing changed here may
    // change what the tap reaches.
    virtual void beforeTap() {}

    // The node a behaviour is attached to; null for a scene controller.
    Node* node() const { return node_; }

    // For the engine and the scene loader: who runs this script and which node it sits on.
    void attach(Engine* engine, Node* node) {
        engine_ = engine;
        node_ = node;
    }

protected:
    void startSequence(std::string_view name);
    void stopSequence(std::string_view name);
    // Takes effect between frames; no step of this scene runs after it.
    void loadScene(std::string_view name);
    // Gives a scene the player is likely to go to next a head start (see Engine::prepareScene).
    void prepareScene(std::string_view name);
    // The clock is the game definition's; this only confirms a script counts on the same one, and
    // throws std::logic_error when it does not.
    void setTargetFrameRate(int framesPerSecond);
    // How many frames a second the game's clock ticks, for a script that counts frames itself.
    int framesPerSecond() const;

    // Outlines for `seconds` every button a tap would reach now (the hit-test's own answer), and
    // runs none of them; an outline goes as soon as a tap there would no longer reach its button.
    void outlineReachableButtons(double seconds);
    // The shown buttons and toggles a tap can reach now, in draw order.
    std::vector<Node*> reachableButtons() const;

    KeyValueStore& store() const;
    AdvertService& adverts() const;
    const Settings& settings() const;

    static WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }

private:
    friend class Engine;
    Engine* engine_ = nullptr;
    Node* node_ = nullptr;
};

}  // namespace gv
