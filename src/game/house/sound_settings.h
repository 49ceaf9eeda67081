#pragma once

// The player's sound settings, on a small card that the title and the game menu open: the
// effects on or off and their volume, and the music's volume. They are kept in keys of our own
// (own_settings.h), so they are remembered across runs, and given to the scene's sound player at
// every scene's start and at every change. The music switch of the game menu is not one of them:
// it keeps its own rule (on at every load of the game scene), and the volume only scales it.
#include <functional>

#include "platform/audio.h"
#include "platform/script.h"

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
    // Called by name from the card's buttons and the buttons that open it.
    void setteibotantap();
    void setteitojiru();
    void koukaonkirikae();
    void koukaonryousageru();
    void koukaonryouageru();
    void ongakuonryousageru();
    void ongakuonryouageru();

    void step(std::string_view key, int by);
    void showValues();
    void click();

    Scene scene_;
    gv::Node *setteikaado = nullptr, *koukaonmoji = nullptr, *koukaonryoumoji = nullptr, *ongakuonryoumoji = nullptr;
};

}  // namespace gloamvale
