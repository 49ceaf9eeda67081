/*
 * Taps lead round a loop of two scenes: begintap covers the title and loads the test bed after 0.2
 * seconds, and leavetap loads the title again. Handlers start and stop sequences by the names
 * bound in bind, and the sequences leave their results in fields that a driver can check.
 */
#include "testbed_scripts.h"

#include "platform/node.h"

namespace gv::testbed {

void TestbedController::bind(Binder& binder) {
    GV_NODE(door);
    GV_NODE(curtain);
    GV_NODE(hall);
    GV_TOGGLE(icontoggle);
    GV_FLAG(opened);
    GV_FLAG(sawToggleOn);
    GV_INT(taps);
    GV_INT(ticks);
    GV_INT(frameCount);
    GV_INT(awakeOrder);
    GV_INT(startOrder);
    GV_FLOAT(speed);
    GV_TEXT(greeting);
    GV_CLIP(click);
    GV_CLIP(chime);
    GV_SOUND_PLAYER(audioSource);
    GV_HANDLER(doortap);
    GV_HANDLER(ticktap);
    GV_HANDLER(stoptap);
    GV_HANDLER(leavetap);
    GV_HANDLER(icontap);
    GV_HANDLER(redtap);
    GV_SEQUENCE(dooropens);
    GV_SEQUENCE(tick);
}

// Shares steps_ with start, so the two fields record which ran first: awake before start gives 1
// and 2.
void TestbedController::awake() { awakeOrder = ++steps_; }

void TestbedController::start() { startOrder = ++steps_; }

void TestbedController::update() { ++frameCount; }

void TestbedController::doortap() {
    audioSource->playOneShot(click);
    ++taps;
    curtain->setActive(true);
    startSequence("dooropens");
}

// Opens in two steps behind the curtain, as the house's containers do.
Sequence TestbedController::dooropens() {
    co_await wait(0.5);
    audioSource->playOneShot(chime);
    opened = true;
    // The door goes while the curtain still hides it; the curtain lifts 1.8 seconds after the tap
    // (0.5 + 1.3).
    door->setActive(false);
    co_await wait(1.3);
    curtain->setActive(false);
}

void TestbedController::ticktap() { startSequence("tick"); }

// Counts at 1 and 2 seconds, so a stoptap at 1.5 seconds leaves ticks one higher, not two.
Sequence TestbedController::tick() {
    co_await wait(1.0);
    ++ticks;
    co_await wait(1.0);
    ++ticks;
}

void TestbedController::stoptap() { stopSequence("tick"); }

void TestbedController::leavetap() { loadScene("testtitle"); }

void TestbedController::icontap() { sawToggleOn = icontoggle->toggleOn(); }

void TestbedController::redtap() { ++taps; }

void TestTitleController::bind(Binder& binder) {
    GV_NODE(cover);
    GV_CLIP(click);
    GV_SOUND_PLAYER(audioSource);
    GV_HANDLER(begintap);
    GV_SEQUENCE(gotogame);
}

void TestTitleController::begintap() {
    audioSource->playOneShot(click);
    cover->setActive(true);
    startSequence("gotogame");
}

Sequence TestTitleController::gotogame() {
    co_await wait(0.2);
    loadScene("testbed");
}

void Spinner::bind(Binder& binder) {
    GV_FLOAT(speed);
    GV_INT(starts);
    GV_INT(shownCount);
}

void Spinner::start() { ++starts; }

void Spinner::onShown() { ++shownCount; }

// At the default 6 degrees, 60 frames make a full turn, or 2 seconds at 30 frames a second.
void Spinner::update() { node()->rotate(speed); }

}  // namespace gv::testbed
