// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/house/item_bar.h"

#include "game/house/progress_table.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void ItemBar::bind(gv::Binder& binder) {
    GV_NODE(mapuwagaki);
    GV_HANDLER(kuropenaikondtap); GV_HANDLER(gosyokupenaikondtap); GV_HANDLER(zoukinaikondtap);
    GV_HANDLER(kulackeraikondtap); GV_HANDLER(tamagoaikondtap); GV_HANDLER(bekonaikondtap);
    GV_HANDLER(tamagotobekonaikondtap); GV_HANDLER(bekoneggaikondtap); GV_HANDLER(flypanaikondtap);
    GV_HANDLER(hasigoaikondtap); GV_HANDLER(kaigaaikondtap); GV_HANDLER(hasamiaikondtap); GV_HANDLER(happaaikondtap);
    GV_HANDLER(rimokonaikondtap); GV_HANDLER(driveraikondtap); GV_HANDLER(kagamiaikondtap);
    GV_HANDLER(marumetakamiaikondtap); GV_HANDLER(angoukamiaikondtap); GV_HANDLER(mattiaikondtap);
    GV_HANDLER(kagiaikondtap); GV_HANDLER(mameaikondtap); GV_HANDLER(itemkakudaimodoru); GV_HANDLER(itempage1he);
    GV_HANDLER(itempage2he); GV_HANDLER(itempage3he); GV_HANDLER(kamihiraku); GV_SEQUENCE(kamihirakumatu);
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

void ItemBar::kuropenaikondtap() { openEnlargedView(progress::kKuropen); }
void ItemBar::gosyokupenaikondtap() { openEnlargedView(progress::kGosyokupen); }
void ItemBar::zoukinaikondtap() { openEnlargedView(progress::kZoukin); }
void ItemBar::kulackeraikondtap() { openEnlargedView(progress::kKulacker); }
void ItemBar::tamagoaikondtap() { openEnlargedView(progress::kTamago); }
void ItemBar::bekonaikondtap() { openEnlargedView(progress::kBekon); }
void ItemBar::tamagotobekonaikondtap() { openEnlargedView(progress::kTamagotobekon); }
void ItemBar::bekoneggaikondtap() { openEnlargedView(progress::kBekonegg); }
void ItemBar::flypanaikondtap() { openEnlargedView(progress::kFlypan); }
void ItemBar::hasigoaikondtap() { openEnlargedView(progress::kHasigo); }
void ItemBar::kaigaaikondtap() { openEnlargedView(progress::kKaiga); }
void ItemBar::hasamiaikondtap() { openEnlargedView(progress::kHasami); }
void ItemBar::happaaikondtap() { openEnlargedView(progress::kHappa); }
void ItemBar::rimokonaikondtap() { openEnlargedView(progress::kRimokon); }
void ItemBar::driveraikondtap() { openEnlargedView(progress::kDriver); }
void ItemBar::kagamiaikondtap() { openEnlargedView(progress::kKagami); }
void ItemBar::marumetakamiaikondtap() { openEnlargedView(progress::kMarumetakami); }
void ItemBar::angoukamiaikondtap() { openEnlargedView(progress::kAngoukami); }
void ItemBar::mattiaikondtap() { openEnlargedView(progress::kMatti); }
void ItemBar::kagiaikondtap() { openEnlargedView(progress::kKagi); }
void ItemBar::mameaikondtap() { openEnlargedView(progress::kMame); }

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
