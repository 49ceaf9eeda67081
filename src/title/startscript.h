#pragma once

#include <string>

#include "platform/script.h"

namespace gv {
class Node;
}

namespace gloamvale {

// The title screen: a new game, or — once a game has been saved — continue it.
class startscript : public gv::Script {
public:
    startscript();

    void bind(gv::Binder& binder) override;
    void awake() override;
    void start() override;

    // The title's choice, read by the game scene's start step. Lives for the whole program.
    static bool gettudukikara() { return tudukikarahajimeru; }
    static void settudukikara(bool on) { tudukikarahajimeru = on; }

private:
    void newgametap();
    void loadgametap();
    gv::Sequence gameniikou();
    void choose(bool continuing);

    static inline bool tudukikarahajimeru = false;
    std::string velmarsavedatearuka;
    int velmarsave1 = 0;
    gv::Node* uwagaki = nullptr;
    gv::Node* loadbotan = nullptr;
    gv::SoundPlayer* audioSource = nullptr;
    gv::Clip botanoto;
};

}  // namespace gloamvale
