/*
 * Checks that progress written by a save comes back the same on continuing, one slot and one code
 * at a time. The progress table is expanded into key and code pairs, which are first compared as a
 * whole with the golden list. Each pair then drives its own game: put one item form or flag in
 * place, save, read the store, continue, and look at the scene and fields again.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/house/progress_table.h"
#include "game_fixture.h"
#include "saved_slots_golden.h"

namespace gv {
namespace {

using testing::GameScene;
using testing::Golden;
using testing::kGolden;
namespace progress = gloamvale::progress;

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
    int slot = 1;
    for (const progress::SavedItem& item : progress::kSavedItems) {
        // Codes start at 1 and run one past formCount: a formCount of 2 gives codes 1, 2 and 3, so
        // the golden list must name three forms.
        for (int code = 1; code <= item.formCount + 1; ++code) cases.push_back({keys.saveKey(slot), code});
        ++slot;
    }
    // Flags carry on the slot numbering where the items stop, so the order of both tables decides
    // which key each one gets.
    for (size_t flag = 0; flag < std::size(progress::kSavedFlags); ++flag) cases.push_back({keys.saveKey(slot++), 1});
    return cases;
}

TEST(ProgressTable, SavesEveryKeyOfTheGoldenListOnceWithItsCodes) {
    std::map<std::string, int> codesPerKey;
    // Keeps the highest code per key; slots sharing a key would merge into one entry here.
    for (const SlotCase& c : everySlotAndCode()) codesPerKey[c.key] = std::max(codesPerKey[c.key], c.code);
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
    // Codes count from 1 and forms from 0, so code 1 switches on forms[0].
    if (slot.flag.empty()) game.node(slot.forms.at(static_cast<size_t>(c.code - 1))).setActive(true);
    else game.field<bool>(slot.flag) = true;
    ASSERT_TRUE(game.tap("save"));

    EXPECT_EQ(game.store().getInt("saved0"), 2);
    // Every other key must read 0, which catches a save that spills into a neighbouring slot.
    for (const auto& [key, unused] : kGolden) EXPECT_EQ(game.store().getInt(key), key == c.key ? c.code : 0) << key;

    game.continueSavedGame();
    for (size_t i = 0; i < slot.forms.size(); ++i)
        EXPECT_EQ(game.node(slot.forms[i]).activeSelf(), static_cast<int>(i) + 1 == c.code) << slot.forms[i];
    for (const auto& [key, other] : kGolden)
        if (!other.flag.empty()) {
            // For an item slot slot.flag is empty and matches no flag here, so all flags must come
            // back false.
            EXPECT_EQ(game.field<bool>(other.flag), other.flag == slot.flag) << other.flag;
        }
}

INSTANTIATE_TEST_SUITE_P(EverySlot, SlotRoundTrip, ::testing::ValuesIn(everySlotAndCode()),
                         [](const ::testing::TestParamInfo<SlotCase>& test) {
                             // GoogleTest needs these names unique, so a key and code pair may
                             // occur only once.
                             return test.param.key + "_code" + std::to_string(test.param.code);
                         });

}  // namespace
}  // namespace gv
