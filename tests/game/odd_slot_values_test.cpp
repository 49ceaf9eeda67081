#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "saved_slots_golden.h"

namespace gv {
namespace {

using testing::GameScene;
using testing::kGolden;

// A saved game whose slots hold values the game never writes (a damaged or hand-edited store):
// a flag is set by a 1 only and an item shown by one of its own codes only, so a slot holding
// anything else brings back nothing, and the hall is the one of a new game.
enum class SlotKind { Flag, Item };
struct OddValue {
    SlotKind kind;
    int value;  // unused when `pastLastCode`: the first code past the item's last one
    bool pastLastCode = false;
};

void PrintTo(const OddValue& odd, std::ostream* out) {
    *out << (odd.kind == SlotKind::Flag ? "flag " : "item ");
    if (odd.pastLastCode) *out << "past its last code";
    else *out << odd.value;
}

class OddSlotValue : public ::testing::TestWithParam<OddValue> {};

TEST_P(OddSlotValue, ContinuingRestoresNothingFromThatSlot) {
    const OddValue& odd = GetParam();
    for (const auto& [key, slot] : kGolden) {
        if ((odd.kind == SlotKind::Flag) != !slot.flag.empty()) continue;
        const int value = odd.pastLastCode ? static_cast<int>(slot.forms.size()) + 1 : odd.value;
        SCOPED_TRACE(key + " = " + std::to_string(value));
        GameScene game;
        game.store().setInt("saved0", 2);
        game.store().setInt(key, value);
        game.continueSavedGame();
        for (const auto& [otherKey, other] : kGolden) {
            if (!other.flag.empty()) {
                EXPECT_FALSE(game.field<bool>(other.flag)) << other.flag;
            }
            for (const std::string& form : other.forms) EXPECT_FALSE(game.node(form).activeSelf()) << form;
        }
        EXPECT_TRUE(game.shown("genkan"));
        EXPECT_TRUE(game.shown("oni"));
        EXPECT_FALSE(game.shown("genkanhidaridoorobakenasi"));
    }
}

INSTANTIATE_TEST_SUITE_P(FlagsAndItems, OddSlotValue,
                         ::testing::Values(OddValue{SlotKind::Flag, 2}, OddValue{SlotKind::Flag, -1}, OddValue{SlotKind::Flag, 999},
                                           OddValue{SlotKind::Item, -1}, OddValue{SlotKind::Item, 999}, OddValue{SlotKind::Item, 0, true}),
                         [](const auto& test) {
                             const OddValue& odd = test.param;
                             const std::string kind = odd.kind == SlotKind::Flag ? "Flag" : "Item";
                             if (odd.pastLastCode) return kind + "PastItsLastCode";
                             return kind + (odd.value < 0 ? "Minus" + std::to_string(-odd.value) : std::to_string(odd.value));
                         });

}  // namespace
}  // namespace gv
