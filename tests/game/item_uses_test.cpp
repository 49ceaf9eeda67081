#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// Every place an item is used on the house: with the item selected it works; held but not
// selected, or with another item selected, it does nothing there (and, where the place has no
// other answer, makes no sound).
struct ItemUse {
    const char* name;
    const char* target;               // the handler of what the item is used on
    std::vector<std::string> where;   // pictures shown around it (their parents opened too)
    const char* item;                 // the item, as named in the bar: <item>aikon, <item>toggle
    const char* wrong;                // another item the player holds at that point
    const char* starts;               // the sequence the use starts; null for none
    const char* shows;                // a picture the use shows at once; null for none
    bool usedUp = true;               // the use hides the icon and shows siyougo<item>
    const char* otherwise = nullptr;  // the sequence the target starts without the item
    bool needsSelecting = true;       // false: holding the item is enough
};

const ItemUse kUses[] = {
    {"BeansOnTheDemon", "onitap", {"genkan", "oni"}, "mame", "kagi", "oninigeru", nullptr, true, "onisakebu"},
    {"PenOnTheDoorGhost",
     "genkanhidaridoorobaketap",
     {"genkanhidaridoorup"},
     "gosyokupen",
     "kuropen",
     "genkanhidaridoorobakeidousuru",
     nullptr},
    {"LadderInTheCorridor", "hasigooku", {"rouka1kaieari"}, "hasigo", "flypan", nullptr, "rouka1kaihasigoari"},
    {"BlackPenOnTheFacelessGhost", "nopperaboutap", {"heya1gyakugawa"}, "kuropen", "gosyokupen", "nopperaboukaokaku", nullptr, false},
    {"RagOnTheDirt",
     "hikidasiyogoretap",
     {"heya2hikidasisitanyuryokudai", "heya2hikidasisitanyuryoku"},
     "zoukin",
     "kuropen",
     "hikidasiyogoreotosu",
     nullptr},
    {"CrackerAtTheBirds",
     "torinikulacker",
     {"heya2madonosoto", "toriao", "toriorenji"},
     "kulacker",
     "zoukin",
     "toritobitatu",
     nullptr,
     false},
    {"PanOnTheStove", "konrouptap", {"konroup"}, "flypan", "tamagotobekon", nullptr, "konroniflypan"},
    {"EggAndBaconInThePan", "flypantap", {"konroniflypan"}, "tamagotobekon", "hasigo", "bekoneggtukuru", "konroniflypanbekonegg", false},
    {"DishToTheKitchenGhost",
     "kitchendoorobaketap",
     {"kitchendoorup"},
     "bekonegg",
     "tamagotobekon",
     "kitchendoorhiraku",
     nullptr,
     true,
     nullptr,
     false},
    {"MirrorInTheFrame", "roukakagamitap", {"rouka2kai"}, "kagami", "driver", nullptr, "rouka2kaikagamiari"},
    {"PaintingOnTheWall", "kabekaigaititap", {"heya3gyakugawa"}, "kaiga", "hasigo", nullptr, "heya3gyakugawakaigaari"},
    {"ScissorsOnThePlant", "uekibatiuptap", {"uekibatiup"}, "hasami", "kaiga", "happakiru", "uekibatiuphappakirigo"},
    {"LeafOnTheTanuki", "tanukiuptap", {"tanukiup"}, "happa", "hasami", "tanukihensin", "tanukiuphappanose"},
    {"RemoteAtTheTv", "tvgamentap", {"tvhukinup"}, "rimokon", "happa", nullptr, "tvhukinuptvon"},
    {"ScrewdriverOnTheMirror", "heya4kagamiuptap", {"heya4kagamiup"}, "driver", "rimokon", "kagamihazusu", "heya4kagamidriversiyou"},
    {"MatchesToTheRoom5Ghost",
     "heya5obaketap",
     {"heya5doorgawadai", "heya5doorgawa", "heya5obake"},
     "matti",
     "angoukami",
     "obakeniranpu",
     "heya5obakeidou"},
    {"KeyInTheTreasureBox", "takarabakouptap", {"takarabakoup"}, "kagi", "matti", "takarabakohiraku", nullptr},
};

void PrintTo(const ItemUse& use, std::ostream* out) { *out << use.name; }

enum class Hand { Selected, HeldOnly, WrongSelected };

class ItemUseAt : public ::testing::TestWithParam<ItemUse> {
protected:
    const ItemUse& use() const { return GetParam(); }
    std::string icon(const std::string& item) const { return item + "aikon"; }
    std::string used() const { return std::string("siyougo") + use().item; }

    // A new game at the target, holding the item and the wrong one, with `hand` as the selection.
    void begin(Hand hand) {
        scene = std::make_unique<GameScene>();
        scene->startPlaying();
        if (std::string(use().where.front()) != "genkan") {
            scene->node("genkan").setActive(false);
            scene->node("oni").setActive(false);
        }
        for (const std::string& picture : use().where) scene->showWithParents(picture);
        // An item that works when only held is not held at all when the wrong one is selected.
        if (use().needsSelecting || hand != Hand::WrongSelected) scene->node(icon(use().item)).setActive(true);
        scene->node(icon(use().wrong)).setActive(true);
        if (hand != Hand::HeldOnly) {
            const std::string item = hand == Hand::Selected ? use().item : use().wrong;
            ASSERT_TRUE(scene->selectItem(item)) << item;
        }
        scene->sounds.clear();
    }
    std::unique_ptr<GameScene> scene;
};

// Selected, the item works at once; held but not selected (unless holding it is enough), or with
// another item selected, nothing happens, and where the place answers nothing else, no sound
// plays either.
TEST_P(ItemUseAt, WorksOnlyWithTheItemSelected) {
    for (const Hand hand : {Hand::Selected, Hand::HeldOnly, Hand::WrongSelected}) {
        SCOPED_TRACE(hand == Hand::Selected   ? "selected"
                     : hand == Hand::HeldOnly ? "held, not selected"
                                              : std::string(use().wrong) + " selected");
        ASSERT_NO_FATAL_FAILURE(begin(hand));
        const bool works = hand == Hand::Selected || (hand == Hand::HeldOnly && !use().needsSelecting);
        const bool heldBefore = scene->node(icon(use().item)).activeSelf();
        ASSERT_TRUE(scene->tap(use().target)) << use().target;
        scene->frames(1);
        if (use().starts) {
            EXPECT_EQ(scene->engine().sequenceRunning(use().starts), works) << use().starts;
        }
        if (use().shows) {
            EXPECT_EQ(scene->shown(use().shows), works) << use().shows;
        }
        if (!works && use().otherwise) {
            EXPECT_TRUE(scene->engine().sequenceRunning(use().otherwise)) << use().otherwise;
        }
        if (!works && !use().otherwise && !scene->sounds.empty()) ADD_FAILURE() << "sound " << scene->sounds.front().clip;
        scene->frames(60);  // some uses take the item at the end of their sequence's first step
        if (use().usedUp) {
            EXPECT_EQ(scene->node(used()).activeSelf(), works) << used();
            EXPECT_EQ(scene->node(icon(use().item)).activeSelf(), heldBefore && !works) << icon(use().item);
        }
        EXPECT_TRUE(scene->node(icon(use().wrong)).activeSelf()) << "the other item is never taken";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryItemUse, ItemUseAt, ::testing::ValuesIn(kUses),
                         [](const auto& test) { return std::string(test.param.name); });

// An icon's second tap opens that item's enlarged view and no other; the back button closes it.
TEST(EnlargedView, EachIconOpensItsOwnItem) {
    const std::vector<std::string> items = {"kuropen",  "gosyokupen", "zoukin",       "kulacker",  "tamago", "bekon", "tamagotobekon",
                                            "bekonegg", "flypan",     "hasigo",       "kaiga",     "hasami", "happa", "rimokon",
                                            "driver",   "kagami",     "marumetakami", "angoukami", "matti",  "kagi",  "mame"};
    for (const std::string& item : items) {
        GameScene game;
        game.startPlaying();
        game.node(item + "aikon").setActive(true);
        ASSERT_TRUE(game.selectItem(item)) << item;
        ASSERT_TRUE(game.tap(item + "aikondtap")) << item;
        for (const std::string& other : items) EXPECT_EQ(game.shown(other + "kakudai"), other == item) << item << " opened " << other;
        ASSERT_TRUE(game.tap("itemkakudaimodoru")) << item;
        EXPECT_FALSE(game.shown(item + "kakudai")) << item;
    }
}

}  // namespace
}  // namespace gv
