#include "game/gloamvalehomescript.h"
#include "game/game_controller.h"

#include "game/saved_game.h"
#include "platform/key_value_store.h"

namespace gloamvale {

namespace {
// One step of every unit given, in the order given: the order is the game's, frame for frame.
template <typename Step, typename... Units>
void inOrder(Step step, Units&... units) {
    (step(units), ...);
}
}  // namespace

gloamvalehomescript::gloamvalehomescript() = default;
gloamvalehomescript::~gloamvalehomescript() = default;

// Each unit binds its own names; none binds another's.
void gloamvalehomescript::bind(gv::Binder& binder) {
    inOrder([&](auto& unit) { unit.bind(binder); }, house_, overlay_, itemBar_, gameMenu_, hints_, saving_, ending_, entranceHall_,
            lowerCorridor_, room1_, room2_, kitchen_, upperCorridor_, room3_, room4_, room5_, firstVisit_, soundSettings_);
}

void gloamvalehomescript::awake() { setTargetFrameRate(30); }

// Before the first frame, in this order: adverts, the title's choice, the overlay's opacity, the
// start values of the moving pictures, the saved game (or the resume point, through the same
// restore), and last where the resume point starts counting progress from.
void gloamvalehomescript::start() {
    sceneAdverts_.requestAdverts();
    const bool continuing = saved_game::continuing;
    overlay_.startCurtain();
    inOrder([](auto& area) { area.recordMovingPictures(); }, room2_, entranceHall_, room3_, room4_, room5_, upperCorridor_);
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
    inOrder([](auto& area) { area.motionSections(); }, room4_, upperCorridor_, room5_, entranceHall_);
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
