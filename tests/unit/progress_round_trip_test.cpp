/*
 * Checks that saving and continuing keeps every item form and flag in the progress table. The
 * table under test supplies the cases, a slot and a code each, while a golden list says what each
 * slot means, so an error in the table cannot confirm itself. For each case the test switches on
 * one picture or flag, taps save, compares the golden keys in the store, continues the game and
 * compares the pictures and flags that come back.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/state/progress_table.h"
#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;
namespace progress = gloamvale::progress;

// What every save slot holds, written out by hand so a slot that reads the wrong picture or the
// wrong flag disagrees with it: for an item, the picture that carries each code from 1 on; for a
// flag, the flag saved as 1.
struct Golden {
    std::vector<std::string> forms;
    std::string flag;
};
const std::map<std::string, Golden> kGolden = {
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

// Every slot at every code the table gives it: the slot is worked out from the table, what the
// store must then hold from the golden list.
struct SlotCase {
    std::string key;
    int code;
};
void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.key << " = " << c.code; }

std::vector<SlotCase> everySlotAndCode() {
    const gloamvale::GameState keys;  // the key names are the fields' own values
    std::vector<SlotCase> cases;
    // An item has one code more than its formCount: saved1 runs over codes 1 and 2, saved5 over 1
    // to 5. Code 0 is what the store holds for a slot not in use, so it is no case of its own.
    for (const progress::SavedItem& item : progress::kSavedItems)
        for (int code = 1; code <= item.formCount + 1; ++code) cases.push_back({keys.*item.key, code});
    for (const progress::SavedFlag& flag : progress::kSavedFlags) cases.push_back({keys.*flag.key, 1});
    return cases;
}

TEST(ProgressTable, SavesEveryKeyOfTheGoldenListOnceWithItsCodes) {
    std::map<std::string, int> codesPerKey;
    // Keeps the highest code seen for each key, which for an item must equal its number of
    // pictures in the golden list: saved14 has to reach 3.
    for (const SlotCase& c : everySlotAndCode()) codesPerKey[c.key] = std::max(codesPerKey[c.key], c.code);
    // Equal sizes here and the lookup of each golden key below together mean that neither side has
    // a key the other lacks.
    ASSERT_EQ(codesPerKey.size(), kGolden.size());
    for (const auto& [key, golden] : kGolden) {
        ASSERT_TRUE(codesPerKey.count(key)) << key;
        EXPECT_EQ(codesPerKey[key], golden.flag.empty() ? static_cast<int>(golden.forms.size()) : 1) << key;
    }
}

class SlotRoundTrip : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRoundTrip, SaveThenContinueGivesBackTheSameItemOrFlag) {
    const SlotCase& c = GetParam();
    const auto golden = kGolden.find(c.key);
    ASSERT_NE(golden, kGolden.end()) << c.key;
    const Golden& slot = golden->second;
    GameScene game;
    game.startPlaying();
    // Codes start at 1 and the forms at 0, so code 2 of saved5 switches on bekonaikon. A code
    // beyond the golden list makes at() throw, which GoogleTest reports as a failure.
    if (slot.flag.empty()) game.node(slot.forms.at(static_cast<size_t>(c.code - 1))).setActive(true);
    else game.field<bool>(slot.flag) = true;
    ASSERT_TRUE(game.tap("save"));

    EXPECT_EQ(game.store().getInt("saved0"), 2);
    // Of the golden keys only the one under test may be non-zero, so a picture counted by two
    // slots fails here.
    for (const auto& [key, unused] : kGolden) EXPECT_EQ(game.store().getInt(key), key == c.key ? c.code : 0) << key;

    game.continueSavedGame();
    // Exactly one picture of an item's slot may come back: for saved5 at code 3 that is
    // tamagotobekonaikon, with the other four off.
    for (size_t i = 0; i < slot.forms.size(); ++i)
        EXPECT_EQ(game.node(slot.forms[i]).activeSelf(), static_cast<int>(i) + 1 == c.code) << slot.forms[i];
    for (const auto& [key, other] : kGolden)
        if (!other.flag.empty()) {
            EXPECT_EQ(game.field<bool>(other.flag), other.flag == slot.flag) << other.flag;
        }
}

INSTANTIATE_TEST_SUITE_P(EverySlot, SlotRoundTrip, ::testing::ValuesIn(everySlotAndCode()),
                         [](const ::testing::TestParamInfo<SlotCase>& test) {
                             // Gives names such as saved5_code3.
                             return test.param.key + "_code" + std::to_string(test.param.code);
                         });

}  // namespace
}  // namespace gv
