#pragma once

#include "game/controller/gloamvalehomescript.h"

namespace gloamvale {

// An item is selected when its icon is shown in the scene and its toggle is on.
inline bool selected(const Node* icon, const Node* toggle) { return icon->shownInScene() && toggle->toggleOn(); }

// Using an item hides its icon and shows its used marker; the toggle is left as it is.
inline void use(Node* icon, Node* usedMarker) {
    hide(icon);
    show(usedMarker);
}

}  // namespace gloamvale
