/*
 * Gives tests a table to compare the game's save slots against, keyed by slot name. An entry fills
 * one of its two members and leaves the other empty, so a reader can tell an item slot from a flag
 * slot by which one is filled.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gv::testing {

// What every save slot holds, written out by hand so a slot that reads the wrong picture or the
// wrong flag disagrees with it: for an item, the picture that carries each code from 1 on; for a
// flag, the flag saved as 1.
struct Golden {
    // The code is the position plus one: in saved5 bekoneggaikon stands at index 3 and is saved as
    // 4. Reordering a list therefore changes the expected codes. Empty for a flag slot.
    std::vector<std::string> forms;
    // Empty for an item slot.
    std::string flag;
};
// saved0 has no row, as it stands for neither an item nor a flag. The map sorts its keys as text,
// so a loop meets saved10 before saved2. Being inline, the table is one shared object however many
// sources include it.
inline const std::map<std::string, Golden> kGolden = {
    {"saved1", {{"kuropenaikon", "siyougokuropen"}, ""}},
    {"saved2", {{"gosyokupenaikon", "siyougogosyokupen"}, ""}},
    {"saved3", {{"zoukinaikon", "siyougozoukin"}, ""}},
    {"saved4", {{"kulackeraikon", "siyougokulacker"}, ""}},
    {"saved5", {{"tamagoaikon", "bekonaikon", "tamagotobekonaikon", "bekoneggaikon", "siyougobekonegg"}, ""}},
    {"saved6", {{"flypanaikon", "siyougoflypan"}, ""}},
    {"saved7", {{"hasigoaikon", "siyougohasigo"}, ""}},
    {"saved8", {{"kaigaaikon", "siyougokaiga"}, ""}},
    {"saved9", {{"hasamiaikon", "siyougohasami"}, ""}},
    {"saved10", {{"happaaikon", "siyougohappa"}, ""}},
    {"saved11", {{"rimokonaikon", "siyougorimokon"}, ""}},
    {"saved12", {{"driveraikon", "siyougodriver"}, ""}},
    {"saved13", {{"kagamiaikon", "siyougokagami"}, ""}},
    {"saved14", {{"marumetakamiaikon", "angoukamiaikon", "siyougoangoukami"}, ""}},
    {"saved15", {{"mattiaikon", "siyougomatti"}, ""}},
    {"saved16", {{"kagiaikon", "siyougokagi"}, ""}},
    {"saved17", {{"mameaikon", "siyougomame"}, ""}},
    {"saved18", {{}, "kyonsymita"}},
    {"saved19", {{}, "heya1dooraketa"}},
    {"saved20", {{}, "obakenomemita"}},
    {"saved21", {{}, "heya1kartenaketa"}},
    {"saved22", {{}, "hitodamaugokimita"}},
    {"saved23", {{}, "marujyunmita"}},
    {"saved24", {{}, "heya2dooraketa"}},
    {"saved25", {{}, "kabotyabousimita"}},
    {"saved26", {{}, "heya2kartenaketa"}},
    {"saved27", {{}, "akumamotimonomita"}},
    {"saved28", {{}, "tablenaihunadomita"}},
    {"saved29", {{}, "dartsbordmita"}},
    {"saved30", {{}, "toritobuhoukoumita"}},
    {"saved31", {{}, "hukuroumemita"}},
    {"saved32", {{}, "kabotyapaneruuramita"}},
    {"saved33", {{}, "sekizouugokimita"}},
    {"saved34", {{}, "heya4dooraketa"}},
    {"saved35", {{}, "hikidasiobakehidariberomita"}},
    {"saved36", {{}, "hikidasiobakemigiberomita"}},
    {"saved37", {{}, "roukakagamimita"}},
    {"saved38", {{}, "asiatodeta"}},
    {"saved39", {{}, "asiatomita"}},
    {"saved40", {{}, "dorakyurakanokeaketa"}},
};

}  // namespace gv::testing
