#include "game/title/startscript.h"

#include <filesystem>

#include "game/saved_game.h"
#include "platform/key_value_store.h"
#include "platform/node.h"

namespace gloamvale {

void startscript::bind(gv::Binder& binder) {
    TITLE_SAVE_TEXTS(GV_BIND_TEXT)
    TITLE_SAVE_INTEGERS(GV_BIND_INT)
    TITLE_PICTURES(GV_BIND_NODE)
    GLOAMVALE_SOUND_PLAYER(GV_BIND_SOUND_PLAYER)
    GLOAMVALE_TITLE_CLIPS(GV_BIND_CLIP)
    TITLE_HANDLERS(GV_BIND_HANDLER)
    TITLE_SEQUENCES(GV_BIND_SEQUENCE)
    soundSettings_.bind(binder);
    keptAside_.attach(savekowaretatuuti);
    cannotSave_.attach(savedekinaituuti);
}

// A saved game exists when "saved0" holds 2. Resume sits under Continue, or in its place when
// there is nothing to continue, so the buttons shown always stand together.
void startscript::start() {
    startSequence(started::gamewoyomu);
    velmarsave1 = store().getInt(velmarsavedatearuka, 0);
    if (velmarsave1 == 2) loadbotan->setActive(true);
    if (saved_game::resumeOffered(store())) {
        if (!loadbotan->activeSelf()) resumebotan->setPosition(loadbotan->position());
        resumebotan->setActive(true);
    }
    soundSettings_.applyStoredLevels();
    tellAboutKeptAsideSave();
    tellWhyThisRunCannotSave();
}

// The title does nothing each frame but let its notices go when their time is up, and tell why
// this run cannot save as soon as the store learns it (a page hears of another copy holding the
// save a moment after it opened it).
void startscript::update() {
    keptAside_.frame();
    cannotSave_.frame();
    tellWhyThisRunCannotSave();
    tellWhatWaits();
}

// A tap takes the notice shown away; one still waiting is told once the tap has been looked at.
void startscript::beforeTap() {
    keptAside_.beforeTap();
    cannotSave_.beforeTap();
}

// The player's old save is not lost, only unreadable: say so, and under which name it was kept.
void startscript::tellAboutKeptAsideSave() {
    const std::string& keptAs = store().keptAsideAs();
    if (keptAs.empty() || keptAs == toldAboutKeptAside) return;
    toldAboutKeptAside = keptAs;
    savekowaretafairumei->setText(std::filesystem::path(keptAs).filename().string());
    const gv::Vec2 spot = kKeptAsideSpot;
    keptAside_.show({&spot, 1}, reachableButtons(), framesPerSecond());
}

// A player whose saves silently vanished would believe the game lost them: say once, in both
// languages, why this run keeps none, and that the save already there can still be continued.
// After the notice of a kept-aside save, when there is one: they are read in turn.
void startscript::tellWhyThisRunCannotSave() {
    gv::KeyValueStore& saves = store();
    if (saves.persists() || saves.toldWhyNotPersisting) return;
    saves.toldWhyNotPersisting = true;
    gv::Node* reason = savedekinaisonota;
    switch (saves.whyNotPersisting()) {
        case gv::NoSaveReason::StorageFull: reason = savedekinaiippai; break;
        case gv::NoSaveReason::AnotherCopy: reason = savedekinaihokanokopi; break;
        case gv::NoSaveReason::CannotWrite: reason = savedekinaikakikomenai; break;
        case gv::NoSaveReason::None:
        case gv::NoSaveReason::Unknown: break;
    }
    reason->setActive(true);
    cannotSaveWaiting_ = true;
    tellWhatWaits();
}

void startscript::tellWhatWaits() {
    if (!cannotSaveWaiting_ || keptAside_.shown()) return;
    cannotSaveWaiting_ = false;
    const gv::Vec2 spot = kCannotSaveSpot;
    cannotSave_.show({&spot, 1}, reachableButtons(), framesPerSecond());
}

// The notices take no tap now; their old handlers still let them go.
void startscript::savedekinaitojiru() { cannotSave_.hide(); }

void startscript::savekowaretatojiru() { keptAside_.hide(); }

// How to play: the same lines the first new game tells, for later.
void startscript::asobikatatap() {
    audioSource->playOneShot(botanoto);
    asobikatakaado->setActive(true);
}

void startscript::asobikatatojiru() {
    audioSource->playOneShot(botanoto);
    asobikatakaado->setActive(false);
}

void startscript::newgametap() { choose(Choice::NewGame); }

void startscript::loadgametap() { choose(Choice::Continue); }

// Resuming is continuing, from the resume point instead of the saved game.
void startscript::resumetap() { choose(Choice::Resume); }

// Any button: a click, the cover over every button, the choice, and the game 0.2 s later.
void startscript::choose(Choice choice) {
    audioSource->playOneShot(botanoto);
    uwagaki->setActive(true);
    saved_game::continuing = choice != Choice::NewGame;
    saved_game::resuming = choice == Choice::Resume;
    startSequence(started::gameniikou);
}

// Either button leads to the game scene, so it is read while the player looks at the title and
// the tap only has to build it. Not before the title is on screen: the reading would compete with
// drawing the title's first frame.
gv::Sequence startscript::gamewoyomu() {
    co_await wait(0.05);
    prepareScene("gamegamen");
}

gv::Sequence startscript::gameniikou() {
    co_await wait(0.2);
    loadScene("gamegamen");
}

}  // namespace gloamvale
