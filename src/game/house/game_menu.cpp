// The game menu: the music switch, the way back to the title, and showing what a tap can reach.
#include "game/house/game_menu.h"

namespace gloamvale {

void GameMenu::bind(gv::Binder& binder) {
    GAME_MENU_PICTURES(GV_BIND_NODE)
    GAME_MENU_HANDLERS(GV_BIND_HANDLER)
    GAME_MENU_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

// The switch follows the picture shown, so two taps always bring back where it started.
void GameMenu::bgmbotantap() {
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

void GameMenu::gototitletap() {
    play(sounds.ketteikuriaon);
    holdOverlay(TitleDialog);
    show(taitlehekakunin);
}

void GameMenu::titleheno() {
    play(sounds.ketteikuriaon);
    releaseOverlay(TitleDialog);
    hide(taitlehekakunin);
}

// The game is leaving: the dialog stays up, but neither of its buttons takes another tap. The
// dialog warned that unsaved progress is lost, so there is nothing to resume either.
void GameMenu::titleheyes() {
    play(sounds.ketteikuriaon);
    house.resumePoint.drop();
    holdOverlay(TitleDialog);
    show(taitlehekakuninfuta);
    startSequence(started::ikoumatu);
}

// Outlines, for a moment, every button of the screen a tap would reach, and runs none of them.
// The button itself lies under the overlay, so while the house is blocked nothing is shown, and
// an outline goes as soon as a tap there would no longer reach its button.
void GameMenu::tapmiserutap() {
    play(sounds.ketteikuriaon);
    house.outlineReachableButtons(kOutlineSeconds);
}

Sequence GameMenu::ikoumatu() {
    co_await wait(0.2);
    house.interstitial->show();  // loaded or not: the title comes next either way
    co_await wait(0.1);
    house.loadScene("taitlegamen");
}

}  // namespace gloamvale
