#pragma once

// The player's sound settings, on a small card that the title and the game menu open: the
// effects on or off and their volume, and the music's volume. They are kept in keys of our own
// (own_settings.h), so they are remembered across runs, and given to the scene's sound player at
// every scene's start and at every change. The music switch of the game menu is not one of them:
// it keeps its own rule (on at every load of the game scene), and the volume only scales it.
#include <functional>

#include "game/house/names.h"
#include "platform/audio.h"
#include "platform/script.h"

// The card and its three values, and the buttons that open, close and change it.
#define SOUND_SETTINGS_PICTURES(X) X(setteikaado) X(koukaonmoji) X(koukaonryoumoji) X(ongakuonryoumoji)
// clang-format off
#define SOUND_SETTINGS_HANDLERS(X)                                                                           \
    X(setteibotantap) X(setteitojiru) X(koukaonkirikae) X(koukaonryousageru) X(koukaonryouageru)            \
    X(ongakuonryousageru) X(ongakuonryouageru)
// clang-format on

namespace gv {
class KeyValueStore;
class Node;
}  // namespace gv

namespace gloamvale {

class SoundSettings {
public:
    struct Scene {
        std::function<gv::KeyValueStore&()> store;
        gv::SoundPlayer** player = nullptr;  // the scene's, bound by its controller
        const gv::Clip* click = nullptr;     // what the card's buttons sound like
        // The card is opening or has closed: the game holds its overlay meanwhile.
        std::function<void()> opened, closed;
    };
    explicit SoundSettings(Scene scene) : scene_(std::move(scene)) {}

    void bind(gv::Binder& binder);
    // At the scene's start: the stored levels go to its sound player.
    void applyStoredLevels();

    // What the store holds, with the defaults for keys never written (on, loudest).
    static gv::SoundLevels storedLevels(gv::KeyValueStore& store);

private:
    SOUND_SETTINGS_HANDLERS(GV_HANDLER_MEMBER)

    void step(std::string_view key, int by);
    void showValues();
    void click();

    Scene scene_;
    SOUND_SETTINGS_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
