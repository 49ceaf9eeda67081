// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/controller/house_rest.h"

#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using progress::kBarItems;

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void HouseRest::openEnlargedView(int item) {
    const progress::BarItem& slot = kBarItems[static_cast<size_t>(item)];
    // Off here means this is the selecting tap, since the toggle still holds its state from before
    // it. A hidden icon or a view that is already open ends the handler too.
    if (!(state.*slot.icon)->shownInScene() || !(state.*slot.toggle)->toggleOn() || (state.*slot.enlarged)->shownInScene())
        return;
    hideEnlargedViewsExcept(item);
    show(mapuwagaki);
    show(state.*slot.enlarged);
}

// Hides every enlarged view but the one at index item. An index no row has, such as -1, spares
// none, which is how itemkakudaimodoru closes whatever is open.
void HouseRest::hideEnlargedViewsExcept(int item) {
    for (int i = 0; i < progress::kBarItemCount; ++i)
        if (i != item) hide(state.*kBarItems[static_cast<size_t>(i)].enlarged);
}

// These handlers differ only in the id they pass, which is also the row's index in kBarItems:
// kTamago is 4, so tamagoaikondtap reaches the fifth row. The enum and the table must keep the
// same order.
void HouseRest::kuropenaikondtap() { openEnlargedView(progress::kKuropen); }
void HouseRest::gosyokupenaikondtap() { openEnlargedView(progress::kGosyokupen); }
void HouseRest::zoukinaikondtap() { openEnlargedView(progress::kZoukin); }
void HouseRest::kulackeraikondtap() { openEnlargedView(progress::kKulacker); }
void HouseRest::tamagoaikondtap() { openEnlargedView(progress::kTamago); }
void HouseRest::bekonaikondtap() { openEnlargedView(progress::kBekon); }
void HouseRest::tamagotobekonaikondtap() { openEnlargedView(progress::kTamagotobekon); }
void HouseRest::bekoneggaikondtap() { openEnlargedView(progress::kBekonegg); }
void HouseRest::flypanaikondtap() { openEnlargedView(progress::kFlypan); }
void HouseRest::hasigoaikondtap() { openEnlargedView(progress::kHasigo); }
void HouseRest::kaigaaikondtap() { openEnlargedView(progress::kKaiga); }
void HouseRest::hasamiaikondtap() { openEnlargedView(progress::kHasami); }
void HouseRest::happaaikondtap() { openEnlargedView(progress::kHappa); }
void HouseRest::rimokonaikondtap() { openEnlargedView(progress::kRimokon); }
void HouseRest::driveraikondtap() { openEnlargedView(progress::kDriver); }
void HouseRest::kagamiaikondtap() { openEnlargedView(progress::kKagami); }
void HouseRest::marumetakamiaikondtap() { openEnlargedView(progress::kMarumetakami); }
void HouseRest::angoukamiaikondtap() { openEnlargedView(progress::kAngoukami); }
void HouseRest::mattiaikondtap() { openEnlargedView(progress::kMatti); }
void HouseRest::kagiaikondtap() { openEnlargedView(progress::kKagi); }
void HouseRest::mameaikondtap() { openEnlargedView(progress::kMame); }

// Closes the view and its backdrop together; the toggles keep their state, unlike on a page
// change.
void HouseRest::itemkakudaimodoru() {
    hide(mapuwagaki);
    hideEnlargedViewsExcept(-1);
}

// Covers the rows of all three pages, so no item stays selected on a page the player has left.
void HouseRest::switchAllTogglesOff() {
    for (const progress::BarItem& slot : kBarItems) (state.*slot.toggle)->setToggleOn(false);
}

void HouseRest::itempage1he() {
    state.showItemPage(state.item1page);
    switchAllTogglesOff();
}
void HouseRest::itempage2he() {
    state.showItemPage(state.item2page);
    switchAllTogglesOff();
}
void HouseRest::itempage3he() {
    state.showItemPage(state.item3page);
    switchAllTogglesOff();
}

// The overlay is held until kamihirakumatu releases it 1.5 seconds later, so the hold and the
// release must remain a pair.
void HouseRest::kamihiraku() {
    play(sounds.kamihirakuoto);
    holdOverlay(Action);
    startSequence(started::kamihirakumatu);
}

// The crumpled paper opens into the coded message in its place; neither toggle is touched.
Sequence HouseRest::kamihirakumatu() {
    co_await wait(1.5);
    hide(state.marumetakamikakudai);
    show(state.angoukamikakudai);
    // The icons decide what is saved: the item's code is its first form shown, so the crumpled
    // icon has to go for the code to change from 1 to 2.
    hide(state.marumetakamiaikon);
    show(state.angoukamiaikon);
    releaseOverlay(Action);
}

}  // namespace gloamvale
