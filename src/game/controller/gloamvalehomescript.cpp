#include "game/controller/gloamvalehomescript.h"

#include "game/saved_game.h"

namespace gloamvale {

void gloamvalehomescript::bind(gv::Binder& binder) {
#define GV_TEXT_FIELD(name, value) GV_TEXT(name);
#define GV_SHARED_TEXT_FIELD(name, value) GV_TEXT(name);
#define GV_INT_FIELD(name, value) GV_INT(name);
#define GV_FLAG_FIELD(name, value) GV_FLAG(name);
#define GV_FLOAT_FIELD(name, value) GV_FLOAT(name);
#define GV_NODE_FIELD(name) GV_NODE(name);
#define GV_TOGGLE_FIELD(name) GV_TOGGLE(name);
#define GV_CLIP_FIELD(name) GV_CLIP(name);
#define GV_SOUND_PLAYER_FIELD(name) GV_SOUND_PLAYER(name);
#define GV_ADVERT_FIELD(name)
#include "game/controller/fields.inc"
#include "game/controller/field_macros_end.inc"

#define GV_HANDLER_ENTRY(name) GV_HANDLER(name);
#define GV_SEQUENCE_ENTRY(name) GV_SEQUENCE(name);
#include "game/controller/handlers.inc"
#undef GV_HANDLER_ENTRY
#undef GV_SEQUENCE_ENTRY

#define GV_STARTED_SEQUENCE(name) binder.startsSequence(#name);
#include "game/controller/started_sequences.inc"
#undef GV_STARTED_SEQUENCE
}

void gloamvalehomescript::awake() {
    setTargetFrameRate(30);
}

// Before the first frame, in this order: adverts, the title's choice, the overlay's opacity, the
// start values of the moving pictures, the saved game.
void gloamvalehomescript::start() {
    requestAdverts();
    const bool continuing = saved_game::continuing;
    uwagakialfa = uwagaki->colour().a;
    if (on(uwagaki)) holdOverlay(Curtain);  // the scene comes up behind it; the start fade lets go
    recordMovingPictures();
    readSaveSlots();
    if (continuing) {
        restoreSavedGame();
    } else {
        showNewGameHall();
    }
}

// The per-frame sections, in their fixed order.
void gloamvalehomescript::update() {
    retryFailedAdverts();
    overlayFadeSection();
    heya4obake1Section();
    heya4obake2Section();
    heya4obake3Section();
    hidarityoutinSection();
    migityoutinSection();
    rouka2kaiobakeSection();
    marumetakamiSection();
    ranpuSection();
    nigeruoniSection();
    hintSection();
}

void gloamvalehomescript::end() { disconnectAdverts(); }

}  // namespace gloamvale
