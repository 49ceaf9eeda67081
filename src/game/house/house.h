#pragma once

// What every area of the house shares, reached through one object passed by reference: the
// game state, the sounds, the overlay's holds and the engine's verbs (the puzzles' shared
// mechanics are in panels.h and containers.h; each area's views are its own).
#include <memory>
#include <string_view>
#include <vector>

#include "game/house/clips.h"
#include "game/house/game_state.h"
#include "game/house/names.h"
#include "game/house/resume_point.h"
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/geometry.h"
#include "platform/script.h"

// The overlay every hold keeps up, and the cover that makes the menu and item bars look dead under it.
#define HOUSE_PICTURES(X) X(uwagaki) X(barmukou)

namespace gv {
class KeyValueStore;
class AdvertService;
class Settings;
}  // namespace gv

namespace gloamvale {

// The engine's verbs, given by the game scene's controller: only a script may call them.
class EngineVerbs {
public:
    virtual void startSequence(std::string_view name) = 0;
    virtual void stopSequence(std::string_view name) = 0;
    virtual void loadScene(std::string_view name) = 0;
    virtual gv::KeyValueStore& store() const = 0;
    virtual gv::AdvertService& adverts() const = 0;
    virtual const gv::Settings& settings() const = 0;
    virtual int framesPerSecond() const = 0;
    virtual std::vector<gv::Node*> reachableButtons() const = 0;
    virtual void outlineReachableButtons(double seconds) = 0;

protected:
    ~EngineVerbs() = default;
};

// The sound player and every clip of the game scene (game/house/clips.h), each named as the
// scene's `clips:` names it, bound once and played by any area.
struct Sounds {
    GLOAMVALE_SOUND_PLAYER(GV_SOUND_PLAYER_MEMBER)
    GLOAMVALE_HOUSE_CLIPS(GV_CLIP_MEMBER)

    void bind(gv::Binder& binder);
};

// Who keeps the overlay `uwagaki` up. It is shown while anyone holds it, and each holder lets go
// only of its own hold, so none can take it away from under another: closing the hint panel
// leaves a running scene blocked, and a scene that ends under the open panel leaves the panel
// modal. The house's long actions share one hold: each starts from a tap the overlay of the one
// before would have swallowed, so they never overlap.
enum class OverlayHolder : unsigned {
    Curtain,      // the start fade; the ending, from the front door to the end of its fade
    Action,       // a timed sequence or a motion of the house, and the pop-up or notice it ends on
    TitleDialog,  // the way back to the title, until the title scene is loaded
    Hint,         // the hint confirmation and the hint panel
    Settings,     // the sound settings card, while it is open
};

class House {
public:
    // Out of line: building the state and the sounds is house.cpp's work, not every includer's.
    explicit House(EngineVerbs& engine);
    ~House();
    House(const House&) = delete;
    House& operator=(const House&) = delete;

    void bind(gv::Binder& binder);

    GameState state;
    Sounds sounds;
    // The game scene's adverts, one of each kept loaded (controller_adverts.cpp); the menu and the hints show them.
    std::shared_ptr<gv::Advert> interstitial;
    std::shared_ptr<gv::Advert> rewardedAd;
    // What a save would write, kept as the player goes (resume_point.cpp).
    ResumePoint resumePoint{*this};

    // ---- The engine's verbs ----
    void startSequence(std::string_view name) { engine_.startSequence(name); }
    void stopSequence(std::string_view name) { engine_.stopSequence(name); }
    void loadScene(std::string_view name) { engine_.loadScene(name); }
    gv::KeyValueStore& store() const { return engine_.store(); }
    gv::AdvertService& adverts() const { return engine_.adverts(); }
    const gv::Settings& settings() const { return engine_.settings(); }
    int framesPerSecond() const { return engine_.framesPerSecond(); }
    // The buttons and toggles a tap can reach now (the engine's hit-test), and outlining them.
    std::vector<gv::Node*> reachableButtons() const { return engine_.reachableButtons(); }
    void outlineReachableButtons(double seconds) { engine_.outlineReachableButtons(seconds); }
    // Where our own notices may lie over the house: the centres of the strips of the view area,
    // from its top down, for a notice of `size`.
    static std::vector<gv::Vec2> noticeSpots(gv::Vec2 size);

    void play(const gv::Clip& clip) { sounds.audioSource->playOneShot(clip); }

    // ---- The overlay's holds (house.cpp) ----
    void holdOverlay(OverlayHolder holder);
    void releaseOverlay(OverlayHolder holder);
    bool overlayHeld() const { return overlayHolders_ != 0; }
    // The overlay's picture, for the fades that change its opacity.
    Node* overlayPicture() const { return uwagaki; }

    // The front door has opened on the ending: from then until the scene ends, nothing else starts
    // and nothing more is kept.
    void beginEnding() { endingBegun_ = true; }
    bool endingBegun() const { return endingBegun_; }

private:
    using enum OverlayHolder;

    void showBarsInactive();

    EngineVerbs& engine_;
    unsigned overlayHolders_ = 0;  // one bit per holder
    HOUSE_PICTURES(GV_NODE_MEMBER)
    bool endingBegun_ = false;
};

// An area of the house, or a part every area uses (the item bar, the hints, saving...): it holds
// the scene objects it uses as its own fields, binds them and its handlers itself, and reaches
// everything shared through the house.
class HouseUnit {
public:
    explicit HouseUnit(House& home) : house(home), state(home.state), sounds(home.sounds) {}
    // A unit lives where the controller made it: its panels hold views of its own arrays.
    HouseUnit(const HouseUnit&) = delete;
    HouseUnit& operator=(const HouseUnit&) = delete;

protected:
    using enum OverlayHolder;

    void startSequence(std::string_view name) { house.startSequence(name); }
    void stopSequence(std::string_view name) { house.stopSequence(name); }
    void holdOverlay(OverlayHolder holder) { house.holdOverlay(holder); }
    void releaseOverlay(OverlayHolder holder) { house.releaseOverlay(holder); }
    bool overlayHeld() const { return house.overlayHeld(); }
    void play(const gv::Clip& clip) { house.play(clip); }
    static gv::WaitSeconds wait(double seconds) { return gv::WaitSeconds{seconds}; }

    House& house;
    GameState& state;
    Sounds& sounds;
};

}  // namespace gloamvale
