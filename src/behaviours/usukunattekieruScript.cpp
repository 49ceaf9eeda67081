#include "behaviours/usukunattekieruScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void usukunattekieruScript::bind(gv::Binder& binder) {
    GV_FLAG(kiehajimeru);
    GV_FLOAT(alfa);
    GV_FLOAT(kiehajimerujikan);
    GV_FLOAT(usukunaruspeed);
    GV_SEQUENCE(kiehajimekaisi);
}

void usukunattekieruScript::start() {
    alfa = node()->colour().a;
    startSequence("kiehajimekaisi");
}

// The delay runs on the game clock, whether or not the picture is shown meanwhile.
gv::Sequence usukunattekieruScript::kiehajimekaisi() {
    co_await wait(kiehajimerujikan);
    kiehajimeru = true;
}

void usukunattekieruScript::update() {
    if (!kiehajimeru) return;
    if (!(alfa > 0.0f)) {
        motion::vanish(*node());
        return;
    }
    alfa -= usukunaruspeed;
    node()->setColour(motion::whiteWithAlpha(alfa));
}

}  // namespace gloamvale
