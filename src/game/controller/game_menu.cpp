// The game menu: the music switch and the way back to the title.
#include "game/controller/gloamvalehomescript.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

// The switch follows the picture shown, so two taps always bring back where it started.
void G::bgmbotantap() {
    if (bgmon->shownInScene()) {
        hide(bgmon);
        show(bgmoff);
        audioSource->stop();
    } else {
        hide(bgmoff);
        show(bgmon);
        audioSource->play();
    }
}

void G::gototitletap() {
    audioSource->playOneShot(ketteikuriaon);
    holdOverlay(TitleDialog);
    show(taitlehekakunin);
}

void G::titleheno() {
    audioSource->playOneShot(ketteikuriaon);
    releaseOverlay(TitleDialog);
    hide(taitlehekakunin);
}

// The game is leaving: the dialog stays up, but neither of its buttons takes another tap.
void G::titleheyes() {
    audioSource->playOneShot(ketteikuriaon);
    holdOverlay(TitleDialog);
    show(taitlehekakuninfuta);
    startSequence(started::ikoumatu);
}

Sequence G::ikoumatu() {
    co_await wait(0.2);
    interstitial->show();  // loaded or not: the title comes next either way
    co_await wait(0.1);
    loadScene("taitlegamen");
}

}  // namespace gloamvale
