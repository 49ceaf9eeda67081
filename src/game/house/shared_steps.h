#pragma once

#include <initializer_list>
#include <span>

#include <utility>

#include "game/house/game_state.h"

namespace gloamvale {

// An item is selected when its icon is shown in the scene and its toggle is on.
inline bool selected(const Node* icon, const Node* toggle) { return icon->shownInScene() && toggle->toggleOn(); }

// An item has been found once its icon or its used marker is on.
inline bool found(const Node* icon, const Node* usedMarker) { return on(icon) || on(usedMarker); }

// Using an item hides its icon and shows its used marker; the toggle is left as it is.
inline void use(Node* icon, Node* usedMarker) {
    hide(icon);
    show(usedMarker);
}

inline void hideAll(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) hide(node);
}

// Shows the first variant whose condition holds, the last one otherwise.
inline void showFirst(std::initializer_list<std::pair<bool, Node*>> choices, Node* otherwise) {
    for (const auto& [holds, variant] : choices)
        if (holds) {
            show(variant);
            return;
        }
    show(otherwise);
}

inline bool allShown(std::initializer_list<const Node*> nodes) {
    for (const Node* node : nodes)
        if (!node->shownInScene()) return false;
    return true;
}

// One button's ring of pictures: the first shown picture (the last excepted) gives way to the
// next; otherwise the last gives way to the first, so a fresh ring starts at its first picture.
// Returns the place in the ring now shown.
inline size_t stepRing(std::span<Node* const> ring) {
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        if (!ring[i]->shownInScene()) continue;
        hide(ring[i]);
        show(ring[i + 1]);
        return i + 1;
    }
    hide(ring.back());
    show(ring.front());
    return 0;
}

}  // namespace gloamvale
