// Saving: forty-one integers under "saved0" to "saved40", written as one transaction so a save
// cut short leaves the whole previous save or the whole new one, never a mix of two games.
#include <array>

#include "game/controller/gloamvalehomescript.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
// 1 held, 2 used, 0 not found; the icon is tested first.
int itemCode(const Node* icon, const Node* used) {
    if (on(icon)) return 1;
    if (on(used)) return 2;
    return 0;
}
// The first picture that is on gives its place in the list (1-based); none gives 0.
int familyCode(std::initializer_list<const Node*> forms) {
    int code = 1;
    for (const Node* form : forms) {
        if (on(form)) return code;
        ++code;
    }
    return 0;
}
}  // namespace

// Slot 1 to 40 in key order: each knows its key field, its mirror and how to read its value.
struct G::SaveSlot {
    std::string G::*key;
    int G::*mirror;
    int (*value)(const G&);
};

const G::SaveSlot* G::saveSlots() {
    static const SaveSlot slots[] = {
        {&G::velmar1, &G::kuropenaikon1, [](const G& g) { return itemCode(g.kuropenaikon, g.siyougokuropen); }},
        {&G::velmar2, &G::gosyokupenaikon1, [](const G& g) { return itemCode(g.gosyokupenaikon, g.siyougogosyokupen); }},
        {&G::velmar3, &G::zoukinaikon1, [](const G& g) { return itemCode(g.zoukinaikon, g.siyougozoukin); }},
        {&G::velmar4, &G::kulackeraikon1, [](const G& g) { return itemCode(g.kulackeraikon, g.siyougokulacker); }},
        {&G::velmar5, &G::bekoneggaikon1,
         [](const G& g) {
             return familyCode({g.tamagoaikon, g.bekonaikon, g.tamagotobekonaikon, g.bekoneggaikon, g.siyougobekonegg});
         }},
        {&G::velmar6, &G::flypanaikon1, [](const G& g) { return itemCode(g.flypanaikon, g.siyougoflypan); }},
        {&G::velmar7, &G::hasigoaikon1, [](const G& g) { return itemCode(g.hasigoaikon, g.siyougohasigo); }},
        {&G::velmar8, &G::kaigaaikon1, [](const G& g) { return itemCode(g.kaigaaikon, g.siyougokaiga); }},
        {&G::velmar9, &G::hasamiaikon1, [](const G& g) { return itemCode(g.hasamiaikon, g.siyougohasami); }},
        {&G::velmar10, &G::happaaikon1, [](const G& g) { return itemCode(g.happaaikon, g.siyougohappa); }},
        {&G::velmar11, &G::rimokonaikon1, [](const G& g) { return itemCode(g.rimokonaikon, g.siyougorimokon); }},
        {&G::velmar12, &G::driveraikon1, [](const G& g) { return itemCode(g.driveraikon, g.siyougodriver); }},
        {&G::velmar13, &G::kagamiaikon1, [](const G& g) { return itemCode(g.kagamiaikon, g.siyougokagami); }},
        {&G::velmar14, &G::angoukamiaikon1,
         [](const G& g) { return familyCode({g.marumetakamiaikon, g.angoukamiaikon, g.siyougoangoukami}); }},
        {&G::velmar15, &G::mattiaikon1, [](const G& g) { return itemCode(g.mattiaikon, g.siyougomatti); }},
        {&G::velmar16, &G::kagiaikon1, [](const G& g) { return itemCode(g.kagiaikon, g.siyougokagi); }},
        {&G::velmar17, &G::mameaikon1, [](const G& g) { return itemCode(g.mameaikon, g.siyougomame); }},
#define GV_FLAG_SLOT(key, flag) {&G::key, &G::flag##1, [](const G& g) { return g.flag ? 1 : 0; }}
        GV_FLAG_SLOT(velmar18, kyonsymita),
        GV_FLAG_SLOT(velmar19, heya1dooraketa),
        GV_FLAG_SLOT(velmar20, obakenomemita),
        GV_FLAG_SLOT(velmar21, heya1kartenaketa),
        GV_FLAG_SLOT(velmar22, hitodamaugokimita),
        GV_FLAG_SLOT(velmar23, marujyunmita),
        GV_FLAG_SLOT(velmar24, heya2dooraketa),
        GV_FLAG_SLOT(velmar25, kabotyabousimita),
        GV_FLAG_SLOT(velmar26, heya2kartenaketa),
        GV_FLAG_SLOT(velmar27, akumamotimonomita),
        GV_FLAG_SLOT(velmar28, tablenaihunadomita),
        GV_FLAG_SLOT(velmar29, dartsbordmita),
        GV_FLAG_SLOT(velmar30, toritobuhoukoumita),
        GV_FLAG_SLOT(velmar31, hukuroumemita),
        GV_FLAG_SLOT(velmar32, kabotyapaneruuramita),
        GV_FLAG_SLOT(velmar33, sekizouugokimita),
        GV_FLAG_SLOT(velmar34, heya4dooraketa),
        GV_FLAG_SLOT(velmar35, hikidasiobakehidariberomita),
        GV_FLAG_SLOT(velmar36, hikidasiobakemigiberomita),
        GV_FLAG_SLOT(velmar37, roukakagamimita),
        GV_FLAG_SLOT(velmar38, asiatodeta),
        GV_FLAG_SLOT(velmar39, asiatomita),
        GV_FLAG_SLOT(velmar40, dorakyurakanokeaketa),
#undef GV_FLAG_SLOT
    };
    static_assert(std::size(slots) == kSaveSlots);
    return slots;
}

// Every start of the game scene reads the slots into their mirrors, new game or not.
void G::readSaveSlots() {
    const SaveSlot* all = saveSlots();
    for (int i = 0; i < kSaveSlots; ++i) this->*all[i].mirror = store().getInt(this->*all[i].key, 0);
}

void G::writeSlot(gv::KeyValueStore& slots, const SaveSlot& slot) {
    const int value = slot.value(*this);
    this->*slot.mirror = value;
    slots.setInt(this->*slot.key, value);
}

void G::saved0() {
    velmarsave1 = 2;
    store().setInt(velmarsavedatearuka, 2);
}

// The save button: the click, the overlay, then every slot in key order in one transaction.
// Only a save that really landed says so; a failed one says that instead and leaves the
// previous save whole. A store that cannot keep anything beyond this run (the save file could
// not be used) is not written at all: the game then holds exactly what the disk holds.
void G::save() {
    audioSource->playOneShot(ketteikuriaon);
    holdOverlay(Action);
    if (!store().persists()) {
        gv::debugLog("save failed, saves cannot be kept this run: " + store().lastError());
        show(savesippaitext);
        return;
    }
    const bool saved = store().transaction([this](gv::KeyValueStore& slots) {
        saved0();
        const SaveSlot* all = saveSlots();
        for (int i = 0; i < kSaveSlots; ++i) writeSlot(slots, all[i]);
    });
    if (saved) {
        show(saveendtext);
    } else {
        gv::debugLog("save failed, the previous save is kept: " + store().lastError());
        show(savesippaitext);
    }
}

}  // namespace gloamvale
