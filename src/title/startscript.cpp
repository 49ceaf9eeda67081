#include "title/startscript.h"

#include "game/controller/gloamvalehomescript.h"
#include "platform/key_value_store.h"
#include "platform/node.h"

namespace gloamvale {

startscript::startscript() : velmarsavedatearuka(gloamvalehomescript::savedate1()) {}

void startscript::bind(gv::Binder& binder) {
    GV_TEXT(velmarsavedatearuka);
    GV_INT(velmarsave1);
    GV_NODE(uwagaki);
    GV_NODE(loadbotan);
    GV_SOUND_PLAYER(audioSource);
    GV_CLIP(botanoto);
    GV_HANDLER(newgametap);
    GV_HANDLER(loadgametap);
    GV_SEQUENCE(gameniikou);
}

void startscript::awake() {
    setVSyncCount(0);
    setTargetFrameRate(30);
}

// A saved game exists when "saved0" holds 2.
void startscript::start() {
    velmarsave1 = store().getInt(velmarsavedatearuka, 0);
    if (velmarsave1 == 2) loadbotan->setActive(true);
}

void startscript::newgametap() { choose(false); }

void startscript::loadgametap() { choose(true); }

// Either button: a click, the cover over both buttons, the choice, and the game 0.2 s later.
void startscript::choose(bool continuing) {
    audioSource->playOneShot(botanoto);
    uwagaki->setActive(true);
    tudukikarahajimeru = continuing;
    startSequence("gameniikou");
}

gv::Sequence startscript::gameniikou() {
    co_await wait(0.2);
    loadScene("gamegamen");
}

}  // namespace gloamvale
