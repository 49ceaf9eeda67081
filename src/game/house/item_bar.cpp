// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/house/item_bar.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "game/house/progress_table.h"

namespace gloamvale {

namespace {
// The items in the bar's order (progress::BarItemId): the icon <name>aikon, whose tap is <name>aikondtap.
constexpr std::array<std::string_view, progress::kBarItemCount> kItemNames = {
    "kuropen", "gosyokupen", "zoukin", "kulacker", "tamago", "bekon", "tamagotobekon", "bekonegg", "flypan",
    "hasigo", "kaiga", "hasami", "happa", "rimokon", "driver", "kagami", "marumetakami", "angoukami",
    "matti", "kagi", "mame"};
static_assert(std::none_of(kItemNames.begin(), kItemNames.end(), [](std::string_view name) { return name.empty(); }), "every item is named");
}  // namespace

void ItemBar::bind(gv::Binder& binder) {
    GV_NODE(mapuwagaki);
    for (size_t item = 0; item < kItemNames.size(); ++item)
        binder.handler(std::string(kItemNames[item]) + "aikondtap", [this, item] { openEnlargedView(static_cast<int>(item)); });
    GV_HANDLER(itemkakudaimodoru); GV_HANDLER(itempage1he);
    GV_HANDLER(itempage2he); GV_HANDLER(itempage3he); GV_HANDLER(kamihiraku);
    ITEM_BAR_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

using progress::kBarItems;

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void ItemBar::openEnlargedView(int item) {
    const progress::BarItem& slot = kBarItems[static_cast<size_t>(item)];
    if (!(state.*slot.icon)->shownInScene() || !(state.*slot.toggle)->toggleOn() || (state.*slot.enlarged)->shownInScene())
        return;
    hideEnlargedViewsExcept(item);
    show(mapuwagaki);
    show(state.*slot.enlarged);
}

void ItemBar::hideEnlargedViewsExcept(int item) {
    for (int i = 0; i < progress::kBarItemCount; ++i)
        if (i != item) hide(state.*kBarItems[static_cast<size_t>(i)].enlarged);
}


void ItemBar::itemkakudaimodoru() {
    hide(mapuwagaki);
    hideEnlargedViewsExcept(-1);
}

void ItemBar::switchAllTogglesOff() {
    for (const progress::BarItem& slot : kBarItems) (state.*slot.toggle)->setToggleOn(false);
}

void ItemBar::itempage1he() {
    state.showItemPage(state.item1page);
    switchAllTogglesOff();
}
void ItemBar::itempage2he() {
    state.showItemPage(state.item2page);
    switchAllTogglesOff();
}
void ItemBar::itempage3he() {
    state.showItemPage(state.item3page);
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
