// The game menu: the music switch and the way back to the title.
#include "game/controller/house_rest.h"

#include "game/controller/started_sequences.h"

namespace gloamvale {

// The switch follows the picture shown, so two taps always bring back where it started.
void HouseRest::bgmbotantap() {
    if (bgmon->shownInScene()) {
        hide(bgmon);
        show(bgmoff);
        sounds.audioSource->stop();
    } else {
        hide(bgmoff);
        show(bgmon);
        sounds.audioSource->play();
    }
}

void HouseRest::gototitletap() {
    play(sounds.ketteikuriaon);
    holdOverlay(TitleDialog);
    show(taitlehekakunin);
}

void HouseRest::titleheno() {
    play(sounds.ketteikuriaon);
    releaseOverlay(TitleDialog);
    hide(taitlehekakunin);
}

// The game is leaving: the dialog stays up, but neither of its buttons takes another tap.
void HouseRest::titleheyes() {
    play(sounds.ketteikuriaon);
    holdOverlay(TitleDialog);
    show(taitlehekakuninfuta);
    startSequence(started::ikoumatu);
}

Sequence HouseRest::ikoumatu() {
    co_await wait(0.2);
    house.interstitial->show();  // loaded or not: the title comes next either way
    co_await wait(0.1);
    house.loadScene("taitlegamen");
}

}  // namespace gloamvale
