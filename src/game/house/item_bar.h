#pragma once

// The item bar: its three pages, the enlarged views of the items, and the crumpled paper.
#include "game/house/house.h"
#include "game/house/names.h"

// The backdrop behind an enlarged view, and the bar's buttons. The taps on the items' icons
// (kuropenaikondtap...) and on the page buttons (itempage1he...) are bound from their patterns.
#define ITEM_BAR_PICTURES(X) X(mapuwagaki)
#define ITEM_BAR_HANDLERS(X) X(itemkakudaimodoru) X(kamihiraku)
#define ITEM_BAR_STARTED_SEQUENCES(X) X(kamihirakumatu)

namespace gloamvale {

namespace started {
ITEM_BAR_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace started

class ItemBar : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    ITEM_BAR_HANDLERS(GV_HANDLER_MEMBER)
    ITEM_BAR_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)

    // A tap on the icon of kBarItems[item], and on the button of a page.
    void openEnlargedView(size_t item);
    void showPage(Node* GameState::*page);
    void hideEnlargedViewsExcept(size_t item);
    void switchAllTogglesOff();

    ITEM_BAR_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
