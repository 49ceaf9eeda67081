#include "game/gloamvalehomescript.h"
#include "game/game_controller.h"

#include "game/saved_game.h"
#include "platform/key_value_store.h"

namespace gloamvale {

gloamvalehomescript::gloamvalehomescript() = default;
gloamvalehomescript::~gloamvalehomescript() = default;

void gloamvalehomescript::bind(gv::Binder& binder) {
    house_.bind(binder);
    overlay_.bind(binder);
    itemBar_.bind(binder);
    gameMenu_.bind(binder);
    hints_.bind(binder);
    saving_.bind(binder);
    ending_.bind(binder);
    motions_.bind(binder);
    entranceHall_.bind(binder);
    lowerCorridor_.bind(binder);
    room1_.bind(binder);
    room2_.bind(binder);
    kitchen_.bind(binder);
    upperCorridor_.bind(binder);
    room3_.bind(binder);
    room4_.bind(binder);
    room5_.bind(binder);
    firstVisit_.bind(binder);
    soundSettings_.bind(binder);

#define GV_STARTED_SEQUENCE(name) binder.startsSequence(#name);
#include "game/house/started_sequences.inc"
#undef GV_STARTED_SEQUENCE
}

void gloamvalehomescript::awake() {
    setTargetFrameRate(30);
}

// Before the first frame, in this order: adverts, the title's choice, the overlay's opacity, the
// start values of the moving pictures, the saved game (or the resume point, through the same
// restore), and last where the resume point starts counting progress from.
void gloamvalehomescript::start() {
    sceneAdverts_.requestAdverts();
    const bool continuing = saved_game::continuing;
    overlay_.startCurtain();
    motions_.recordMovingPictures();
    entranceHall_.recordMovingPictures();
    room3_.recordMovingPictures();
    room4_.recordMovingPictures();
    room5_.recordMovingPictures();
    saving_.readSaveSlots();
    if (continuing) {
        if (saved_game::resuming) house_.resumePoint.readIntoMirrors();
        saving_.restoreSavedGame();
    }
    // Every game starts in the hall, as the restored items and flags call for.
    entranceHall_.enter();
    // What the game adds of its own, after all of that.
    soundSettings_.applyStoredLevels();
    if (!continuing) firstVisit_.greetNewGame();
    house_.resumePoint.startHere();
}

// Whatever the taps between frames and the last frame's sequence steps changed is kept before
// this frame runs.
void gloamvalehomescript::update() {
    house_.resumePoint.keep();
    sceneAdverts_.retryFailedAdverts();
    overlay_.overlayFadeSection();
    room4_.motionSections();
    motions_.rouka2kaiobakeSection();
    motions_.marumetakamiSection();
    room5_.motionSections();
    entranceHall_.motionSections();
    hints_.hintSection();
    // Our own notices, which touch nothing but themselves.
    hints_.noticeSection();
    firstVisit_.firstVisitSection();
}

void gloamvalehomescript::beforeTap() {
    hints_.beforeTap();
    firstVisit_.beforeTap();
}

// The window or page is going out of sight, and may never come back: what is kept is folded
// into the save file itself, where even a run that can only read it finds it.
void gloamvalehomescript::outOfSight() {
    house_.resumePoint.keep();
    house_.store().flush();
}

void gloamvalehomescript::end() { sceneAdverts_.disconnectAdverts(); }

std::unique_ptr<gv::Script> makeGameController() { return std::make_unique<gloamvalehomescript>(); }

}  // namespace gloamvale
