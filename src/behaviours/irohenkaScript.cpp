/*
 * Swings green one step a frame and recolours the picture only on frames that moved it.
 */
#include "behaviours/irohenkaScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

namespace {
constexpr float kGreenTop = 0.6f;
constexpr float kGreenBottom = 0.4f;
constexpr float kGreenStep = 0.005f;
}  // namespace

void irohenkaScript::bind(gv::Binder& binder) {
    GV_FLOAT(green);
    GV_FLAG(hanten);
}

// A start outside the bounds is not clamped: from 1.0 with hanten unset, the first frame only
// turns, then green falls towards 0.4.
void irohenkaScript::start() { green = node()->colour().g; }

void irohenkaScript::update() {
    if (!motion::swingStep(green, hanten, kGreenTop, kGreenBottom, kGreenStep)) return;
    node()->setColour({1.0f, green, 1.0f, 1.0f});
}

}  // namespace gloamvale
