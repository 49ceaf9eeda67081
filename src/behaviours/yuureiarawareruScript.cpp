#include "behaviours/yuureiarawareruScript.h"

#include "behaviours/motion_steps.h"

namespace gloamvale {

void yuureiarawareruScript::bind(gv::Binder& binder) {
    GV_FLOAT(alfa);
    GV_FLOAT(speed);
}

void yuureiarawareruScript::start() { alfa = node()->colour().a; }

// The last step may carry the alpha past 1; it is left there.
void yuureiarawareruScript::update() {
    if (!(alfa < 1.0f)) return;
    alfa += speed;
    node()->setColour(motion::whiteWithAlpha(alfa));
}

}  // namespace gloamvale
