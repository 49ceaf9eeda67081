#pragma once

#include <string>

#include "platform/script.h"

namespace gv {
class Node;
}

namespace gloamvale {

// The title screen: a new game, or — once a game has been saved — continue it, or resume the game
// as it was last left when that is not the saved game. When the store
// had to move a damaged save file aside, or this run cannot save (the save is then still read),
// the first title of the run says so.
class startscript : public gv::Script {
public:
    startscript();

    void bind(gv::Binder& binder) override;
    void start() override;

private:
    void newgametap();
    void loadgametap();
    void resumetap();
    void savekowaretatojiru();
    void savedekinaitojiru();
    gv::Sequence gameniikou();
    gv::Sequence gamewoyomu();
    enum class Choice { NewGame, Continue, Resume };
    void choose(Choice choice);
    void tellAboutKeptAsideSave();
    void tellWhyThisRunCannotSave();

    // The kept-aside file the player has already been told about, so the notice comes once.
    static inline std::string toldAboutKeptAside;
    std::string velmarsavedatearuka;
    int velmarsave1 = 0;
    gv::Node* uwagaki = nullptr;
    gv::Node* loadbotan = nullptr;
    gv::Node* resumebotan = nullptr;
    gv::Node* savekowaretatuuti = nullptr;
    gv::Node* savekowaretafairumei = nullptr;
    gv::Node* savedekinaituuti = nullptr;
    gv::Node *savedekinaiippai = nullptr, *savedekinaihokanokopi = nullptr, *savedekinaikakikomenai = nullptr,
             *savedekinaisonota = nullptr;
    gv::SoundPlayer* audioSource = nullptr;
    gv::Clip botanoto;
};

}  // namespace gloamvale
