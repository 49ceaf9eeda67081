#pragma once

// The player's progress, written down once: the items of the bar, how each is saved, the flags
// that are saved, and the route the hints follow. Saving, continuing, the item bar, the pick-ups
// and the hints all read these tables, so a new item or flag is one line here.
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "game/controller/gloamvalehomescript.h"

namespace gloamvale::progress {

using G = gloamvalehomescript;

// ---- The item bar: twenty-one pictures on three pages ----

// What tapping an item's pop-up away puts into the bar.
enum class PickupEffect {
    ShowIcon,  // the item's own icon
    Egg,       // the egg, or bacon and egg when the bacon is already held
    Bacon,     // the bacon, or bacon and egg when the egg is already held
    Dish,      // the fried dish takes the place of the raw bacon and egg
};

struct BarItem {
    Node* G::*icon;
    Node* G::*toggle;
    Node* G::*enlarged;
    Node* G::*popup;  // the pop-up that gives it; null for a form only made in the bar
    Node* G::*page;
    PickupEffect effect = PickupEffect::ShowIcon;
};

// In the order the bar's handlers walk them; a saved item's forms are consecutive.
enum BarItemId {
    kKuropen, kGosyokupen, kZoukin, kKulacker, kTamago, kBekon, kTamagotobekon, kBekonegg, kFlypan,
    kHasigo, kKaiga, kHasami, kHappa, kRimokon, kDriver, kKagami, kMarumetakami, kAngoukami, kMatti,
    kKagi, kMame, kBarItemCount,
};

inline constexpr std::array<BarItem, kBarItemCount> kBarItems = {{
    {&G::kuropenaikon, &G::kuropentoggle, &G::kuropenkakudai, &G::kuropenget, &G::item1page},
    {&G::gosyokupenaikon, &G::gosyokupentoggle, &G::gosyokupenkakudai, &G::gosyokupenget, &G::item1page},
    {&G::zoukinaikon, &G::zoukintoggle, &G::zoukinkakudai, &G::zoukinget, &G::item1page},
    {&G::kulackeraikon, &G::kulackertoggle, &G::kulackerkakudai, &G::kulackerget, &G::item1page},
    {&G::tamagoaikon, &G::tamagotoggle, &G::tamagokakudai, &G::tamagoget, &G::item1page, PickupEffect::Egg},
    {&G::bekonaikon, &G::bekontoggle, &G::bekonkakudai, &G::bekonget, &G::item1page, PickupEffect::Bacon},
    {&G::tamagotobekonaikon, &G::tamagotobekontoggle, &G::tamagotobekonkakudai, nullptr, &G::item1page},
    {&G::bekoneggaikon, &G::bekoneggtoggle, &G::bekoneggkakudai, &G::bekoneggget, &G::item1page, PickupEffect::Dish},
    {&G::flypanaikon, &G::flypantoggle, &G::flypankakudai, &G::flypanget, &G::item1page},
    {&G::hasigoaikon, &G::hasigotoggle, &G::hasigokakudai, &G::hasigoget, &G::item1page},
    {&G::kaigaaikon, &G::kaigatoggle, &G::kaigakakudai, &G::kaigaget, &G::item1page},
    {&G::hasamiaikon, &G::hasamitoggle, &G::hasamikakudai, &G::hasamiget, &G::item2page},
    {&G::happaaikon, &G::happatoggle, &G::happakakudai, &G::happaget, &G::item2page},
    {&G::rimokonaikon, &G::rimokontoggle, &G::rimokonkakudai, &G::rimokonget, &G::item2page},
    {&G::driveraikon, &G::drivertoggle, &G::driverkakudai, &G::driverget, &G::item2page},
    {&G::kagamiaikon, &G::kagamitoggle, &G::kagamikakudai, &G::kagamiget, &G::item2page},
    {&G::marumetakamiaikon, &G::marumetakamitoggle, &G::marumetakamikakudai, &G::marumetakamiget, &G::item2page},
    {&G::angoukamiaikon, &G::angoukamitoggle, &G::angoukamikakudai, nullptr, &G::item2page},
    {&G::mattiaikon, &G::mattitoggle, &G::mattikakudai, &G::mattiget, &G::item3page},
    {&G::kagiaikon, &G::kagitoggle, &G::kagikakudai, &G::kagiget, &G::item3page},
    {&G::mameaikon, &G::mametoggle, &G::mamekakudai, &G::mameget, &G::item3page},
}};

// ---- Saved items: "saved1" to "saved17" ----

// A saved item's code is the place (1-based) of the first of its pictures that is on: its bar
// forms in order, then its used marker; 0 when none is.
struct SavedItem {
    std::string G::*key;
    int G::*mirror;
    BarItemId firstForm;
    int formCount;  // bar forms, from firstForm on
    Node* G::*used;
};

enum SavedItemId {
    kSavedKuropen, kSavedGosyokupen, kSavedZoukin, kSavedKulacker, kSavedBekonegg, kSavedFlypan, kSavedHasigo,
    kSavedKaiga, kSavedHasami, kSavedHappa, kSavedRimokon, kSavedDriver, kSavedKagami, kSavedAngoukami, kSavedMatti,
    kSavedKagi, kSavedMame, kSavedItemCount,
};

inline constexpr std::array<SavedItem, kSavedItemCount> kSavedItems = {{
    {&G::velmar1, &G::kuropenaikon1, kKuropen, 1, &G::siyougokuropen},
    {&G::velmar2, &G::gosyokupenaikon1, kGosyokupen, 1, &G::siyougogosyokupen},
    {&G::velmar3, &G::zoukinaikon1, kZoukin, 1, &G::siyougozoukin},
    {&G::velmar4, &G::kulackeraikon1, kKulacker, 1, &G::siyougokulacker},
    // Egg, bacon, both raw, fried, fed to the ghost.
    {&G::velmar5, &G::bekoneggaikon1, kTamago, 4, &G::siyougobekonegg},
    {&G::velmar6, &G::flypanaikon1, kFlypan, 1, &G::siyougoflypan},
    {&G::velmar7, &G::hasigoaikon1, kHasigo, 1, &G::siyougohasigo},
    {&G::velmar8, &G::kaigaaikon1, kKaiga, 1, &G::siyougokaiga},
    {&G::velmar9, &G::hasamiaikon1, kHasami, 1, &G::siyougohasami},
    {&G::velmar10, &G::happaaikon1, kHappa, 1, &G::siyougohappa},
    {&G::velmar11, &G::rimokonaikon1, kRimokon, 1, &G::siyougorimokon},
    {&G::velmar12, &G::driveraikon1, kDriver, 1, &G::siyougodriver},
    {&G::velmar13, &G::kagamiaikon1, kKagami, 1, &G::siyougokagami},
    // Crumpled, opened into the coded message, used.
    {&G::velmar14, &G::angoukamiaikon1, kMarumetakami, 2, &G::siyougoangoukami},
    {&G::velmar15, &G::mattiaikon1, kMatti, 1, &G::siyougomatti},
    {&G::velmar16, &G::kagiaikon1, kKagi, 1, &G::siyougokagi},
    {&G::velmar17, &G::mameaikon1, kMame, 1, &G::siyougomame},
}};

// The picture that carries `code` (1 to formCount + 1); null for any other code.
Node* formOf(const G& game, const SavedItem& item, int code);
int codeOf(const G& game, const SavedItem& item);

// A set of codes, one bit per code.
using Codes = unsigned;
constexpr Codes codes(std::initializer_list<int> list) {
    Codes set = 0;
    for (int code : list) set |= 1u << code;
    return set;
}
constexpr int usedCode(SavedItemId item) { return kSavedItems[item].formCount + 1; }
// Found: any picture of it is on, held in any form or used.
constexpr Codes found(SavedItemId item) { return ((1u << (usedCode(item) + 1)) - 1) & ~1u; }
constexpr Codes used(SavedItemId item) { return 1u << usedCode(item); }
// The egg and the bacon are found once they are in the bar on their own, together or fried.
inline constexpr Codes kEggFound = codes({1, 3, 4, 5});
inline constexpr Codes kBaconFound = codes({2, 3, 4, 5});

// Whether any picture of the item whose code is in the set is on (not only the first one on,
// so a used marker counts even while a stale icon is still shown).
bool anyOn(const G& game, SavedItemId item, Codes set);
inline bool eggFound(const G& game) { return anyOn(game, kSavedBekonegg, kEggFound); }
inline bool baconFound(const G& game) { return anyOn(game, kSavedBekonegg, kBaconFound); }

// ---- Saved flags: "saved18" to "saved40", 1 when set ----

struct SavedFlag {
    std::string G::*key;
    int G::*mirror;
    bool G::*flag;
};

inline constexpr SavedFlag kSavedFlags[] = {
    {&G::velmar18, &G::kyonsymita1, &G::kyonsymita},
    {&G::velmar19, &G::heya1dooraketa1, &G::heya1dooraketa},
    {&G::velmar20, &G::obakenomemita1, &G::obakenomemita},
    {&G::velmar21, &G::heya1kartenaketa1, &G::heya1kartenaketa},
    {&G::velmar22, &G::hitodamaugokimita1, &G::hitodamaugokimita},
    {&G::velmar23, &G::marujyunmita1, &G::marujyunmita},
    {&G::velmar24, &G::heya2dooraketa1, &G::heya2dooraketa},
    {&G::velmar25, &G::kabotyabousimita1, &G::kabotyabousimita},
    {&G::velmar26, &G::heya2kartenaketa1, &G::heya2kartenaketa},
    {&G::velmar27, &G::akumamotimonomita1, &G::akumamotimonomita},
    {&G::velmar28, &G::tablenaihunadomita1, &G::tablenaihunadomita},
    {&G::velmar29, &G::dartsbordmita1, &G::dartsbordmita},
    {&G::velmar30, &G::toritobuhoukoumita1, &G::toritobuhoukoumita},
    {&G::velmar31, &G::hukuroumemita1, &G::hukuroumemita},
    {&G::velmar32, &G::kabotyapaneruuramita1, &G::kabotyapaneruuramita},
    {&G::velmar33, &G::sekizouugokimita1, &G::sekizouugokimita},
    {&G::velmar34, &G::heya4dooraketa1, &G::heya4dooraketa},
    {&G::velmar35, &G::hikidasiobakehidariberomita1, &G::hikidasiobakehidariberomita},
    {&G::velmar36, &G::hikidasiobakemigiberomita1, &G::hikidasiobakemigiberomita},
    {&G::velmar37, &G::roukakagamimita1, &G::roukakagamimita},
    {&G::velmar38, &G::asiatodeta1, &G::asiatodeta},
    {&G::velmar39, &G::asiatomita1, &G::asiatomita},
    {&G::velmar40, &G::dorakyurakanokeaketa1, &G::dorakyurakanokeaketa},
};

// ---- The hints' route: the first stage not done picks the hint (27 when all are) ----

// Done when its flag is set, or else when a picture of its item with a code in the set is on.
struct HintStage {
    bool G::*flag;
    SavedItemId item;
    Codes codes;
};
constexpr HintStage stageFlag(bool G::*flag) { return {flag, kSavedItemCount, 0}; }
constexpr HintStage stageItem(SavedItemId item, Codes set) { return {nullptr, item, set}; }

inline constexpr HintStage kHintStages[] = {
    stageFlag(&G::heya1dooraketa),
    stageFlag(&G::heya1kartenaketa),
    stageItem(kSavedKuropen, found(kSavedKuropen)),
    stageItem(kSavedGosyokupen, found(kSavedGosyokupen)),
    stageFlag(&G::heya2dooraketa),
    stageFlag(&G::heya2kartenaketa),
    stageItem(kSavedZoukin, found(kSavedZoukin)),
    stageItem(kSavedKulacker, found(kSavedKulacker)),
    stageItem(kSavedKulacker, used(kSavedKulacker)),
    stageItem(kSavedBekonegg, kEggFound),
    stageItem(kSavedBekonegg, kBaconFound),
    stageItem(kSavedFlypan, found(kSavedFlypan)),
    stageItem(kSavedHasigo, found(kSavedHasigo)),
    stageItem(kSavedHasigo, used(kSavedHasigo)),
    stageItem(kSavedKaiga, found(kSavedKaiga)),
    stageFlag(&G::sekizouugokimita),
    stageItem(kSavedHasami, found(kSavedHasami)),
    stageItem(kSavedHasami, used(kSavedHasami)),
    stageItem(kSavedRimokon, found(kSavedRimokon)),
    stageItem(kSavedDriver, found(kSavedDriver)),
    stageItem(kSavedAngoukami, found(kSavedAngoukami)),
    stageItem(kSavedAngoukami, codes({2, 3})),  // opened into the coded message
    stageItem(kSavedAngoukami, used(kSavedAngoukami)),
    stageItem(kSavedMatti, found(kSavedMatti)),
    stageFlag(&G::dorakyurakanokeaketa),
    stageItem(kSavedKagi, found(kSavedKagi)),
};
inline constexpr int kHintCount = static_cast<int>(std::size(kHintStages)) + 1;

bool stageDone(const G& game, const HintStage& stage);

}  // namespace gloamvale::progress
