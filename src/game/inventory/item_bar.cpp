// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

using progress::kBarItems;

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void G::openEnlargedView(int item) {
    const progress::BarItem& slot = kBarItems[static_cast<size_t>(item)];
    if (!(this->*slot.icon)->shownInScene() || !(this->*slot.toggle)->toggleOn() || (this->*slot.enlarged)->shownInScene())
        return;
    hideEnlargedViewsExcept(item);
    show(mapuwagaki);
    show(this->*slot.enlarged);
}

void G::hideEnlargedViewsExcept(int item) {
    for (int i = 0; i < progress::kBarItemCount; ++i)
        if (i != item) hide(this->*kBarItems[static_cast<size_t>(i)].enlarged);
}

void G::kuropenaikondtap() { openEnlargedView(progress::kKuropen); }
void G::gosyokupenaikondtap() { openEnlargedView(progress::kGosyokupen); }
void G::zoukinaikondtap() { openEnlargedView(progress::kZoukin); }
void G::kulackeraikondtap() { openEnlargedView(progress::kKulacker); }
void G::tamagoaikondtap() { openEnlargedView(progress::kTamago); }
void G::bekonaikondtap() { openEnlargedView(progress::kBekon); }
void G::tamagotobekonaikondtap() { openEnlargedView(progress::kTamagotobekon); }
void G::bekoneggaikondtap() { openEnlargedView(progress::kBekonegg); }
void G::flypanaikondtap() { openEnlargedView(progress::kFlypan); }
void G::hasigoaikondtap() { openEnlargedView(progress::kHasigo); }
void G::kaigaaikondtap() { openEnlargedView(progress::kKaiga); }
void G::hasamiaikondtap() { openEnlargedView(progress::kHasami); }
void G::happaaikondtap() { openEnlargedView(progress::kHappa); }
void G::rimokonaikondtap() { openEnlargedView(progress::kRimokon); }
void G::driveraikondtap() { openEnlargedView(progress::kDriver); }
void G::kagamiaikondtap() { openEnlargedView(progress::kKagami); }
void G::marumetakamiaikondtap() { openEnlargedView(progress::kMarumetakami); }
void G::angoukamiaikondtap() { openEnlargedView(progress::kAngoukami); }
void G::mattiaikondtap() { openEnlargedView(progress::kMatti); }
void G::kagiaikondtap() { openEnlargedView(progress::kKagi); }
void G::mameaikondtap() { openEnlargedView(progress::kMame); }

void G::itemkakudaimodoru() {
    hide(mapuwagaki);
    hideEnlargedViewsExcept(-1);
}

// Pages are set in order, the chosen one shown; a page change leaves no item selected.
void G::showItemPage(Node* page) {
    for (Node* each : {item1page, item2page, item3page})
        if (each != page) hide(each);
    show(page);
}

void G::switchAllTogglesOff() {
    for (const progress::BarItem& slot : kBarItems) (this->*slot.toggle)->setToggleOn(false);
}

void G::itempage1he() {
    showItemPage(item1page);
    switchAllTogglesOff();
}
void G::itempage2he() {
    showItemPage(item2page);
    switchAllTogglesOff();
}
void G::itempage3he() {
    showItemPage(item3page);
    switchAllTogglesOff();
}

void G::kamihiraku() {
    audioSource->playOneShot(kamihirakuoto);
    holdOverlay(Action);
    startSequence(started::kamihirakumatu);
}

// The crumpled paper opens into the coded message in its place; neither toggle is touched.
Sequence G::kamihirakumatu() {
    co_await wait(1.5);
    hide(marumetakamikakudai);
    show(angoukamikakudai);
    hide(marumetakamiaikon);
    show(angoukamiaikon);
    releaseOverlay(Action);
}

}  // namespace gloamvale
