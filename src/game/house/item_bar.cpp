// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/house/item_bar.h"

#include <string>

namespace gloamvale {

void ItemBar::bind(gv::Binder& binder) {
    ITEM_BAR_PICTURES(GV_BIND_NODE)
    ITEM_BAR_HANDLERS(GV_BIND_HANDLER)
    ITEM_BAR_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
    for (size_t item = 0; item < item_bar::kItemStems.size(); ++item)
        binder.handler(std::string(item_bar::kItemStems[item]) + "aikondtap", [this, item] { openEnlargedView(item); });
    for (size_t page = 0; page < item_bar::kPages.size(); ++page)
        binder.handler("itempage" + std::to_string(page + 1) + "he", [this, page] { showPage(item_bar::kPages[page]); });
}

using progress::kBarItems;

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void ItemBar::openEnlargedView(size_t item) {
    const progress::BarItem& slot = kBarItems[item];
    if (!(state.*slot.icon)->shownInScene() || !(state.*slot.toggle)->toggleOn() || (state.*slot.enlarged)->shownInScene())
        return;
    hideEnlargedViewsExcept(item);
    show(mapuwagaki);
    show(state.*slot.enlarged);
}

void ItemBar::hideEnlargedViewsExcept(size_t item) {
    for (size_t i = 0; i < kBarItems.size(); ++i)
        if (i != item) hide(state.*kBarItems[i].enlarged);
}

void ItemBar::itemkakudaimodoru() {
    hide(mapuwagaki);
    hideEnlargedViewsExcept(kBarItems.size());
}

void ItemBar::switchAllTogglesOff() {
    for (const progress::BarItem& slot : kBarItems) (state.*slot.toggle)->setToggleOn(false);
}

void ItemBar::showPage(Node* GameState::*page) {
    state.showItemPage(state.*page);
    switchAllTogglesOff();
}

void ItemBar::kamihiraku() {
    play(sounds.kamihirakuoto);
    holdOverlay(Action);
    startSequence(started::kamihirakumatu);
}

// The crumpled paper opens into the coded message in its place; neither toggle is touched.
Sequence ItemBar::kamihirakumatu() {
    co_await wait(1.5);
    hide(state.marumetakamikakudai);
    show(state.angoukamikakudai);
    hide(state.marumetakamiaikon);
    show(state.angoukamiaikon);
    releaseOverlay(Action);
}

}  // namespace gloamvale
