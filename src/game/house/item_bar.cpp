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
    "kuropen", "gosyokupen", "zoukin",  "kulacker", "tamago", "bekon",        "tamagotobekon", "bekonegg", "flypan", "hasigo", "kaiga",
    "hasami",  "happa",      "rimokon", "driver",   "kagami", "marumetakami", "angoukami",     "matti",    "kagi",   "mame"};
static_assert(std::none_of(kItemNames.begin(), kItemNames.end(), [](std::string_view name) { return name.empty(); }),
              "every item is named");

// The bar's pages in order: itempage<n>he shows the n-th.
constexpr std::array<Node * GameState::*, 3> kPages = {&GameState::item1page, &GameState::item2page, &GameState::item3page};
}  // namespace

void ItemBar::bind(gv::Binder& binder) {
    ITEM_BAR_PICTURES(GV_BIND_NODE)
    ITEM_BAR_HANDLERS(GV_BIND_HANDLER)
    ITEM_BAR_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
    for (size_t item = 0; item < kItemNames.size(); ++item)
        binder.handler(std::string(kItemNames[item]) + "aikondtap", [this, item] { openEnlargedView(item); });
    for (size_t page = 0; page < kPages.size(); ++page)
        binder.handler("itempage" + std::to_string(page + 1) + "he", [this, page] { showPage(kPages[page]); });
}

using progress::kBarItems;

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void ItemBar::openEnlargedView(size_t item) {
    const progress::BarItem& slot = kBarItems[item];
    if (!(state.*slot.icon)->shownInScene() || !(state.*slot.toggle)->toggleOn() || (state.*slot.enlarged)->shownInScene()) return;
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
