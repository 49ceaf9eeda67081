#include "platform/page_visibility.h"

namespace gv {

// A desktop window is minimised, hidden or closed through SDL's own events. (Taken by value, as
// the page's own variant keeps it.)
void watchPageVisibility(std::function<void(bool inSight)>) {}  // NOLINT(performance-unnecessary-value-param)

}  // namespace gv
