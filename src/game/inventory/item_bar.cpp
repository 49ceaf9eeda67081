// The item bar: three pages, the twenty-one items' enlarged views, and opening the crumpled paper.
#include "game/controller/gloamvalehomescript.h"

namespace gloamvale {

using G = gloamvalehomescript;

// Every item in the fixed order the bar's handlers walk them.
struct G::ItemSlot {
    Node* G::*icon;
    Node* G::*toggle;
    Node* G::*enlarged;
};

namespace {
constexpr int kItemCount = 21;
enum Item {
    kKuropen, kGosyokupen, kZoukin, kKulacker, kTamago, kBekon, kTamagotobekon, kBekonegg, kFlypan,
    kHasigo, kKaiga, kHasami, kHappa, kRimokon, kDriver, kKagami, kMarumetakami, kAngoukami, kMatti,
    kKagi, kMame,
};
const G::ItemSlot kItems[kItemCount] = {
    {&G::kuropenaikon, &G::kuropentoggle, &G::kuropenkakudai},
    {&G::gosyokupenaikon, &G::gosyokupentoggle, &G::gosyokupenkakudai},
    {&G::zoukinaikon, &G::zoukintoggle, &G::zoukinkakudai},
    {&G::kulackeraikon, &G::kulackertoggle, &G::kulackerkakudai},
    {&G::tamagoaikon, &G::tamagotoggle, &G::tamagokakudai},
    {&G::bekonaikon, &G::bekontoggle, &G::bekonkakudai},
    {&G::tamagotobekonaikon, &G::tamagotobekontoggle, &G::tamagotobekonkakudai},
    {&G::bekoneggaikon, &G::bekoneggtoggle, &G::bekoneggkakudai},
    {&G::flypanaikon, &G::flypantoggle, &G::flypankakudai},
    {&G::hasigoaikon, &G::hasigotoggle, &G::hasigokakudai},
    {&G::kaigaaikon, &G::kaigatoggle, &G::kaigakakudai},
    {&G::hasamiaikon, &G::hasamitoggle, &G::hasamikakudai},
    {&G::happaaikon, &G::happatoggle, &G::happakakudai},
    {&G::rimokonaikon, &G::rimokontoggle, &G::rimokonkakudai},
    {&G::driveraikon, &G::drivertoggle, &G::driverkakudai},
    {&G::kagamiaikon, &G::kagamitoggle, &G::kagamikakudai},
    {&G::marumetakamiaikon, &G::marumetakamitoggle, &G::marumetakamikakudai},
    {&G::angoukamiaikon, &G::angoukamitoggle, &G::angoukamikakudai},
    {&G::mattiaikon, &G::mattitoggle, &G::mattikakudai},
    {&G::kagiaikon, &G::kagitoggle, &G::kagikakudai},
    {&G::mameaikon, &G::mametoggle, &G::mamekakudai},
};
}  // namespace

// A tap on an icon: the first selects it (the engine flips the toggle after this handler has
// looked at it), the second opens its enlarged view over the backdrop.
void G::openEnlargedView(int item) {
    const ItemSlot& slot = kItems[item];
    if (!(this->*slot.icon)->shownInScene() || !(this->*slot.toggle)->toggleOn() || (this->*slot.enlarged)->shownInScene())
        return;
    hideEnlargedViewsExcept(item);
    show(mapuwagaki);
    show(this->*slot.enlarged);
}

void G::hideEnlargedViewsExcept(int item) {
    for (int i = 0; i < kItemCount; ++i)
        if (i != item) hide(this->*kItems[i].enlarged);
}

void G::kuropenaikondtap() { openEnlargedView(kKuropen); }
void G::gosyokupenaikondtap() { openEnlargedView(kGosyokupen); }
void G::zoukinaikondtap() { openEnlargedView(kZoukin); }
void G::kulackeraikondtap() { openEnlargedView(kKulacker); }
void G::tamagoaikondtap() { openEnlargedView(kTamago); }
void G::bekonaikondtap() { openEnlargedView(kBekon); }
void G::tamagotobekonaikondtap() { openEnlargedView(kTamagotobekon); }
void G::bekoneggaikondtap() { openEnlargedView(kBekonegg); }
void G::flypanaikondtap() { openEnlargedView(kFlypan); }
void G::hasigoaikondtap() { openEnlargedView(kHasigo); }
void G::kaigaaikondtap() { openEnlargedView(kKaiga); }
void G::hasamiaikondtap() { openEnlargedView(kHasami); }
void G::happaaikondtap() { openEnlargedView(kHappa); }
void G::rimokonaikondtap() { openEnlargedView(kRimokon); }
void G::driveraikondtap() { openEnlargedView(kDriver); }
void G::kagamiaikondtap() { openEnlargedView(kKagami); }
void G::marumetakamiaikondtap() { openEnlargedView(kMarumetakami); }
void G::angoukamiaikondtap() { openEnlargedView(kAngoukami); }
void G::mattiaikondtap() { openEnlargedView(kMatti); }
void G::kagiaikondtap() { openEnlargedView(kKagi); }
void G::mameaikondtap() { openEnlargedView(kMame); }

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
    for (const ItemSlot& slot : kItems) (this->*slot.toggle)->setToggleOn(false);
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
    startSequence("kamihirakumatu");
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
