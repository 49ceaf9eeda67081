#include "platform/page_visibility.h"

namespace gv {

// A desktop window is minimised, hidden or closed through SDL's own events.
void watchPageVisibility(std::function<void(bool inSight)>) {}

}  // namespace gv
