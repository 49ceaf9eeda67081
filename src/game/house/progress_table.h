#pragma once

// The player's progress, written down once: the items of the bar, how each is saved, the flags
// that are saved, and the route the hints follow. Saving, continuing, the item bar, the pick-ups
// and the hints all read these tables, so a new item or flag is one line here.
#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "game/house/game_state.h"

namespace gloamvale::progress {

using S = GameState;

// ---- The item bar: twenty-one pictures on three pages ----

// What tapping an item's pop-up away puts into the bar.
enum class PickupEffect {
    ShowIcon,  // the item's own icon
    Egg,       // the egg, or bacon and egg when the bacon is already held
    Bacon,     // the bacon, or bacon and egg when the egg is already held
    Dish,      // the fried dish takes the place of the raw bacon and egg
};

struct BarItem {
    Node* S::*icon;
    Node* S::*toggle;
    Node* S::*enlarged;
    Node* S::*popup;  // the pop-up that gives it; null for a form only made in the bar
    Node* S::*page;
    PickupEffect effect = PickupEffect::ShowIcon;
};

// In the order the bar's handlers walk them; a saved item's forms are consecutive.
enum BarItemId {
    kKuropen,
    kGosyokupen,
    kZoukin,
    kKulacker,
    kTamago,
    kBekon,
    kTamagotobekon,
    kBekonegg,
    kFlypan,
    kHasigo,
    kKaiga,
    kHasami,
    kHappa,
    kRimokon,
    kDriver,
    kKagami,
    kMarumetakami,
    kAngoukami,
    kMatti,
    kKagi,
    kMame,
    kBarItemCount,
};

inline constexpr std::array<BarItem, kBarItemCount> kBarItems = {{
    {&S::kuropenaikon, &S::kuropentoggle, &S::kuropenkakudai, &S::kuropenget, &S::item1page},
    {&S::gosyokupenaikon, &S::gosyokupentoggle, &S::gosyokupenkakudai, &S::gosyokupenget, &S::item1page},
    {&S::zoukinaikon, &S::zoukintoggle, &S::zoukinkakudai, &S::zoukinget, &S::item1page},
    {&S::kulackeraikon, &S::kulackertoggle, &S::kulackerkakudai, &S::kulackerget, &S::item1page},
    {&S::tamagoaikon, &S::tamagotoggle, &S::tamagokakudai, &S::tamagoget, &S::item1page, PickupEffect::Egg},
    {&S::bekonaikon, &S::bekontoggle, &S::bekonkakudai, &S::bekonget, &S::item1page, PickupEffect::Bacon},
    {&S::tamagotobekonaikon, &S::tamagotobekontoggle, &S::tamagotobekonkakudai, nullptr, &S::item1page},
    {&S::bekoneggaikon, &S::bekoneggtoggle, &S::bekoneggkakudai, &S::bekoneggget, &S::item1page, PickupEffect::Dish},
    {&S::flypanaikon, &S::flypantoggle, &S::flypankakudai, &S::flypanget, &S::item1page},
    {&S::hasigoaikon, &S::hasigotoggle, &S::hasigokakudai, &S::hasigoget, &S::item1page},
    {&S::kaigaaikon, &S::kaigatoggle, &S::kaigakakudai, &S::kaigaget, &S::item1page},
    {&S::hasamiaikon, &S::hasamitoggle, &S::hasamikakudai, &S::hasamiget, &S::item2page},
    {&S::happaaikon, &S::happatoggle, &S::happakakudai, &S::happaget, &S::item2page},
    {&S::rimokonaikon, &S::rimokontoggle, &S::rimokonkakudai, &S::rimokonget, &S::item2page},
    {&S::driveraikon, &S::drivertoggle, &S::driverkakudai, &S::driverget, &S::item2page},
    {&S::kagamiaikon, &S::kagamitoggle, &S::kagamikakudai, &S::kagamiget, &S::item2page},
    {&S::marumetakamiaikon, &S::marumetakamitoggle, &S::marumetakamikakudai, &S::marumetakamiget, &S::item2page},
    {&S::angoukamiaikon, &S::angoukamitoggle, &S::angoukamikakudai, nullptr, &S::item2page},
    {&S::mattiaikon, &S::mattitoggle, &S::mattikakudai, &S::mattiget, &S::item3page},
    {&S::kagiaikon, &S::kagitoggle, &S::kagikakudai, &S::kagiget, &S::item3page},
    {&S::mameaikon, &S::mametoggle, &S::mamekakudai, &S::mameget, &S::item3page},
}};

// ---- Saved items: "saved1" to "saved17", kSavedItems[i] in slot i + 1 ----

// A saved item's code is the place (1-based) of the first of its pictures that is on: its bar
// forms in order, then its used marker; 0 when none is.
struct SavedItem {
    int S::*mirror;
    BarItemId firstForm;
    int formCount;  // bar forms, from firstForm on
    Node* S::*used;
};

enum SavedItemId {
    kSavedKuropen,
    kSavedGosyokupen,
    kSavedZoukin,
    kSavedKulacker,
    kSavedBekonegg,
    kSavedFlypan,
    kSavedHasigo,
    kSavedKaiga,
    kSavedHasami,
    kSavedHappa,
    kSavedRimokon,
    kSavedDriver,
    kSavedKagami,
    kSavedAngoukami,
    kSavedMatti,
    kSavedKagi,
    kSavedMame,
    kSavedItemCount,
};

inline constexpr std::array<SavedItem, kSavedItemCount> kSavedItems = {{
    {&S::kuropenaikon1, kKuropen, 1, &S::siyougokuropen},
    {&S::gosyokupenaikon1, kGosyokupen, 1, &S::siyougogosyokupen},
    {&S::zoukinaikon1, kZoukin, 1, &S::siyougozoukin},
    {&S::kulackeraikon1, kKulacker, 1, &S::siyougokulacker},
    // Egg, bacon, both raw, fried, fed to the ghost.
    {&S::bekoneggaikon1, kTamago, 4, &S::siyougobekonegg},
    {&S::flypanaikon1, kFlypan, 1, &S::siyougoflypan},
    {&S::hasigoaikon1, kHasigo, 1, &S::siyougohasigo},
    {&S::kaigaaikon1, kKaiga, 1, &S::siyougokaiga},
    {&S::hasamiaikon1, kHasami, 1, &S::siyougohasami},
    {&S::happaaikon1, kHappa, 1, &S::siyougohappa},
    {&S::rimokonaikon1, kRimokon, 1, &S::siyougorimokon},
    {&S::driveraikon1, kDriver, 1, &S::siyougodriver},
    {&S::kagamiaikon1, kKagami, 1, &S::siyougokagami},
    // Crumpled, opened into the coded message, used.
    {&S::angoukamiaikon1, kMarumetakami, 2, &S::siyougoangoukami},
    {&S::mattiaikon1, kMatti, 1, &S::siyougomatti},
    {&S::kagiaikon1, kKagi, 1, &S::siyougokagi},
    {&S::mameaikon1, kMame, 1, &S::siyougomame},
}};

// The picture that carries `code` (1 to formCount + 1); null for any other code.
Node* formOf(const S& game, const SavedItem& item, int code);
int codeOf(const S& game, const SavedItem& item);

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
bool anyOn(const S& game, SavedItemId item, Codes set);
inline bool eggFound(const S& game) { return anyOn(game, kSavedBekonegg, kEggFound); }
inline bool baconFound(const S& game) { return anyOn(game, kSavedBekonegg, kBaconFound); }

// ---- Saved flags: "saved18" to "saved40", kSavedFlags[i] in slot 18 + i, 1 when set ----

struct SavedFlag {
    int S::*mirror;
    bool S::*flag;
};

inline constexpr SavedFlag kSavedFlags[] = {
    {&S::kyonsymita1, &S::kyonsymita},
    {&S::heya1dooraketa1, &S::heya1dooraketa},
    {&S::obakenomemita1, &S::obakenomemita},
    {&S::heya1kartenaketa1, &S::heya1kartenaketa},
    {&S::hitodamaugokimita1, &S::hitodamaugokimita},
    {&S::marujyunmita1, &S::marujyunmita},
    {&S::heya2dooraketa1, &S::heya2dooraketa},
    {&S::kabotyabousimita1, &S::kabotyabousimita},
    {&S::heya2kartenaketa1, &S::heya2kartenaketa},
    {&S::akumamotimonomita1, &S::akumamotimonomita},
    {&S::tablenaihunadomita1, &S::tablenaihunadomita},
    {&S::dartsbordmita1, &S::dartsbordmita},
    {&S::toritobuhoukoumita1, &S::toritobuhoukoumita},
    {&S::hukuroumemita1, &S::hukuroumemita},
    {&S::kabotyapaneruuramita1, &S::kabotyapaneruuramita},
    {&S::sekizouugokimita1, &S::sekizouugokimita},
    {&S::heya4dooraketa1, &S::heya4dooraketa},
    {&S::hikidasiobakehidariberomita1, &S::hikidasiobakehidariberomita},
    {&S::hikidasiobakemigiberomita1, &S::hikidasiobakemigiberomita},
    {&S::roukakagamimita1, &S::roukakagamimita},
    {&S::asiatodeta1, &S::asiatodeta},
    {&S::asiatomita1, &S::asiatomita},
    {&S::dorakyurakanokeaketa1, &S::dorakyurakanokeaketa},
};

// ---- What a save writes, slot by slot ----

// "saved0" (2: a game is saved), then the items' codes and the flags (1 when set) in key order.
using SlotValues = std::array<int, 1 + kSavedItemCount + std::size(kSavedFlags)>;
SlotValues slotValuesOf(const S& game);

// ---- The hints' route: the first stage not done picks the hint (27 when all are) ----

// Done when its flag is set, or else when a picture of its item with a code in the set is on.
struct HintStage {
    bool S::*flag;
    SavedItemId item;
    Codes codes;
};
constexpr HintStage stageFlag(bool S::*flag) { return {flag, kSavedItemCount, 0}; }
constexpr HintStage stageItem(SavedItemId item, Codes set) { return {nullptr, item, set}; }

inline constexpr HintStage kHintStages[] = {
    stageFlag(&S::heya1dooraketa),
    stageFlag(&S::heya1kartenaketa),
    stageItem(kSavedKuropen, found(kSavedKuropen)),
    stageItem(kSavedGosyokupen, found(kSavedGosyokupen)),
    stageFlag(&S::heya2dooraketa),
    stageFlag(&S::heya2kartenaketa),
    stageItem(kSavedZoukin, found(kSavedZoukin)),
    stageItem(kSavedKulacker, found(kSavedKulacker)),
    stageItem(kSavedKulacker, used(kSavedKulacker)),
    stageItem(kSavedBekonegg, kEggFound),
    stageItem(kSavedBekonegg, kBaconFound),
    stageItem(kSavedFlypan, found(kSavedFlypan)),
    stageItem(kSavedHasigo, found(kSavedHasigo)),
    stageItem(kSavedHasigo, used(kSavedHasigo)),
    stageItem(kSavedKaiga, found(kSavedKaiga)),
    stageFlag(&S::sekizouugokimita),
    stageItem(kSavedHasami, found(kSavedHasami)),
    stageItem(kSavedHasami, used(kSavedHasami)),
    stageItem(kSavedRimokon, found(kSavedRimokon)),
    stageItem(kSavedDriver, found(kSavedDriver)),
    stageItem(kSavedAngoukami, found(kSavedAngoukami)),
    stageItem(kSavedAngoukami, codes({2, 3})),  // opened into the coded message
    stageItem(kSavedAngoukami, used(kSavedAngoukami)),
    stageItem(kSavedMatti, found(kSavedMatti)),
    stageFlag(&S::dorakyurakanokeaketa),
    stageItem(kSavedKagi, found(kSavedKagi)),
};
inline constexpr int kHintCount = static_cast<int>(std::size(kHintStages)) + 1;

bool stageDone(const S& game, const HintStage& stage);

}  // namespace gloamvale::progress
