/*
 * Plays the game through its scene, saves it with a tap and checks the integer slots in the store,
 * or fills the slots first and checks what continuing brings back. Items are set by switching
 * their pictures on and off, so a test changes the scene and lets the save turn it into codes.
 * Later tests change the store beneath the game: refused writes, a corrupt file, a full disk, a
 * second open copy, a killed process. There the on-screen notice has to agree with what the slots
 * really hold. Log echo is turned off around steps that are expected to fail.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "faulty_disk.h"
#include "game_fixture.h"
#include "platform/debug_log.h"
#include "platform/key_value_store_fallback.h"
#include "platform/key_value_store_kept.h"

namespace gv {
namespace {

using testing::GameScene;

// Every code of the two slots whose items change form, saved and brought back.
struct FormCase {
    const char* key;
    // Codes count from 1. A slot reads 0 when its item is neither held nor used, as saved3 does in
    // the next Save test.
    int code;
    const char* shown;  // the one picture that carries the code
};

class Forms : public ::testing::TestWithParam<FormCase> {};

// Runs the round trip once per picture. For {"saved5", 3, "tamagotobekonaikon"} the picture is
// switched on, the save must put 3 in saved5, and continuing must light that same picture and none
// of the other seven.
TEST_P(Forms, AreSavedAsTheirCodeAndComeBackAsTheSamePicture) {
    const FormCase& c = GetParam();
    GameScene game;
    game.startPlaying();
    game.node(c.shown).setActive(true);
    ASSERT_TRUE(game.tap("save"));
    EXPECT_EQ(game.store().getInt(c.key), c.code);
    EXPECT_EQ(game.store().getInt("saved0"), 2);
    game.continueSavedGame();
    EXPECT_TRUE(game.node(c.shown).activeSelf());
    // The pictures of both slots are listed together, so a code restored through the other slot's
    // pictures fails too: a 1 in saved14 must not light tamagoaikon.
    for (const char* other : {"tamagoaikon", "bekonaikon", "tamagotobekonaikon", "bekoneggaikon", "siyougobekonegg", "marumetakamiaikon",
                              "angoukamiaikon", "siyougoangoukami"})
        if (std::string(other) != c.shown) {
            EXPECT_FALSE(game.node(other).activeSelf()) << other;
        }
}

// The last argument names each case after its picture. GoogleTest needs these names to be unique
// and made of letters, digits or underscores, so a new case needs a picture of its own.
INSTANTIATE_TEST_SUITE_P(EggAndPaper, Forms,
                         ::testing::Values(FormCase{"saved5", 1, "tamagoaikon"}, FormCase{"saved5", 2, "bekonaikon"},
                                           FormCase{"saved5", 3, "tamagotobekonaikon"}, FormCase{"saved5", 4, "bekoneggaikon"},
                                           FormCase{"saved5", 5, "siyougobekonegg"}, FormCase{"saved14", 1, "marumetakamiaikon"},
                                           FormCase{"saved14", 2, "angoukamiaikon"}, FormCase{"saved14", 3, "siyougoangoukami"}),
                         [](const auto& test) { return std::string(test.param.shown); });

// Covers the three states of an item slot in one save: the black pen is held and gives 1,
// gosyokupen is used and gives 2, zoukin is untouched and gives 0. The test never sets the flag
// behind saved18, so its 1 has to come from the play before the save.
TEST(Save, WritesHeldUsedAndFlagsAndShowsItsNoticeUntilTheOverlayIsTapped) {
    GameScene game;
    game.startPlaying();
    game.node("kuropenaikon").setActive(true);
    game.node("siyougogosyokupen").setActive(true);
    game.node("mameaikon").setActive(true);  // on a page not shown: still held
    ASSERT_TRUE(game.tap("rouka1kaihe"));
    ASSERT_TRUE(game.tap("genkanhe"));
    ASSERT_TRUE(game.tap("save"));
    EXPECT_TRUE(game.shown("saveendtext"));
    EXPECT_TRUE(game.shown("uwagaki"));
    // The overlay has to cover the page's own buttons, so a tap on this one must reach nothing
    // until uwagakitap has closed it.
    EXPECT_FALSE(game.tap("rouka1kaihe"));
    const std::pair<const char*, int> expected[] = {{"saved0", 2},  {"saved1", 1},  {"saved2", 2},  {"saved3", 0},
                                                    {"saved17", 1}, {"saved18", 1}, {"saved19", 0}, {"saved40", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(game.store().getInt(key), value) << key;
    // The game also keeps slot values in fields, and a save must bring them up to date:
    // kuropenaikon1 matches the 1 in saved1, and velmarsave1 has the same 2 as saved0.
    EXPECT_EQ(game.field<int>("kuropenaikon1"), 1);
    EXPECT_EQ(game.field<int>("velmarsave1"), 2);
    ASSERT_TRUE(game.tap("uwagakitap"));
    EXPECT_FALSE(game.shown("saveendtext"));
    EXPECT_FALSE(game.shown("uwagaki"));
}

// A game saved after the pen drew the ghost a face but before room 2 was opened: the ghost has
// left the left door, so the hall must not bring it back.
TEST(Continue, ShowsTheHallAsItReallyIsAndKeepsTheDoorFlagFromItsSlot) {
    struct Case {
        // Raw slot values, for saved2, saved17 and saved24 in that order: 0 untouched and 2 used
        // for the two items, 0 or 1 for the flag.
        int pen, mame, room2Open;
        const char* hall;
        bool demon;
    };
    // In these rows the pen alone picks the hall and the beans alone decide on the demon. Case{2,
    // 2, 1} gives the hall without the ghost and no demon, while Case{2, 0, 0} and Case{2, 0, 1}
    // look alike and differ just in the door flag.
    for (const Case c : {Case{0, 0, 0, "genkan", true}, Case{2, 0, 0, "genkanhidaridoorobakenasi", true},
                         Case{2, 0, 1, "genkanhidaridoorobakenasi", true}, Case{2, 2, 1, "genkanhidaridoorobakenasi", false},
                         // beans thrown in a save that never used the pen: the ghost stays, the demon does not
                         Case{0, 2, 0, "genkan", false}}) {
        GameScene game;
        // The slots are written directly instead of being played into place, which allows
        // combinations such as beans used with the pen untouched.
        game.store().setInt("saved0", 2);
        game.store().setInt("saved2", c.pen);
        game.store().setInt("saved17", c.mame);
        game.store().setInt("saved24", c.room2Open);
        game.continueSavedGame();
        SCOPED_TRACE(std::string(c.hall) + " pen " + std::to_string(c.pen) + " beans " + std::to_string(c.mame));
        // Counting the halls catches two drawn on top of each other, which a check of the expected
        // one alone would let through.
        int hallsShown = 0;
        for (const char* hall : {"genkan", "genkanhidaridoorobakenasi", "genkanhidaridooropen", "genkandooropen"})
            hallsShown += game.shown(hall) ? 1 : 0;
        EXPECT_EQ(hallsShown, 1);
        EXPECT_TRUE(game.shown(c.hall));
        EXPECT_EQ(game.shown("oni"), c.demon);
        EXPECT_EQ(game.field<bool>("heya2dooraketa"), c.room2Open == 1);
    }
}

// saved1 is given 7 where its item has just the codes 1 and 2, so neither picture may appear. The
// good values in saved9 and saved18 must still be restored beside it, which shows that one bad
// slot does not stop the rest.
TEST(Continue, ValuesOutsideTheirCodesRestoreNothingAndANewGameRestoresNothingAtAll) {
    GameScene game;
    game.store().setInt("saved1", 7);
    game.store().setInt("saved9", 1);
    game.store().setInt("saved18", 1);
    game.continueSavedGame();
    EXPECT_FALSE(game.node("kuropenaikon").activeSelf());
    EXPECT_FALSE(game.node("siyougokuropen").activeSelf());
    EXPECT_TRUE(game.node("hasamiaikon").activeSelf());
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
    // Starts a new game over the same filled slots. The field hasamiaikon1 reads the stored 1, yet
    // the picture and the flag stay off, so a field's value is no proof that the item is in play.
    game.startPlaying();
    EXPECT_EQ(game.field<int>("hasamiaikon1"), 1) << "the mirrors are read for a new game too";
    EXPECT_FALSE(game.node("hasamiaikon").activeSelf());
    EXPECT_FALSE(game.field<bool>("kyonsymita"));
}

// A store that takes reads but refuses every write, like a full or read-only disk.
class RefusingStore : public KeyValueStore {
public:
    // Reads go to the inner store even while writes are refused, so a test can look at the
    // previous save after a failed one.
    int getInt(std::string_view key, int fallback) override { return inner_->getInt(key, fallback); }
    bool setInt(std::string_view key, int value) override {
        if (refuse) return fail();
        return inner_->setInt(key, value);
    }
    bool flush() override { return !refuse; }
    // While refusing, the callback still runs, but against this store, so each setInt in it fails
    // and nothing reaches inner_. The result is false whatever the callback does with those
    // failures. While accepting, the inner store runs the whole transaction itself.
    bool transaction(const std::function<void(KeyValueStore&)>& writes) override {
        if (!refuse) return inner_->transaction(writes);
        writes(*this);
        return fail();
    }
    const std::string& lastError() const override { return error_; }
    // Claims to persist although memory backs it, so that a failed save is due to the refused
    // writes and not to a store that says it keeps nothing.
    bool persists() const override { return true; }
    const std::string& keptAsideAs() const override { return inner_->keptAsideAs(); }
    // Public so that a test can let one save through and then turn the store against the next.
    bool refuse = false;

private:
    bool fail() {
        error_ = "disk full";
        return false;
    }
    std::unique_ptr<KeyValueStore> inner_ = createMemoryStore();
    // Empty until the first refused write, and not cleared when refuse goes back to false.
    std::string error_;
};

// Saves the pen as held, code 1, then switches it to used, code 2, and lets the second save fail.
// The different codes tell an untouched slot from an overwritten one.
TEST(Save, AFailedSaveSaysSoAndLeavesThePreviousSaveWhole) {
    auto refusing = std::make_unique<RefusingStore>();
    // The game takes ownership of the store, so this plain pointer is the test's way back to it
    // and is valid just as long as the game keeps the store.
    RefusingStore* store = refusing.get();
    GameScene game(std::move(refusing));
    game.startPlaying();
    game.node("kuropenaikon").setActive(true);
    ASSERT_TRUE(game.tap("save"));
    ASSERT_TRUE(game.tap("uwagakitap"));
    store->refuse = true;
    game.node("kuropenaikon").setActive(false);
    game.node("siyougokuropen").setActive(true);
    // Turning the echo off does not stop the recording: the log lines are read further down to
    // find the reason the store gave.
    setDebugLogEcho(false);
    ASSERT_TRUE(game.tap("save"));
    setDebugLogEcho(true);
    EXPECT_FALSE(game.shown("saveendtext"));
    EXPECT_TRUE(game.shown("savesippaitext"));
    EXPECT_EQ(store->getInt("saved1", 0), 1);
    EXPECT_NE(debugLogLines().back().find("disk full"), std::string::npos);
    ASSERT_TRUE(game.tap("uwagakitap"));
    EXPECT_FALSE(game.shown("savesippaitext"));
    EXPECT_FALSE(game.shown("uwagaki"));
}

// A save file that is not a database: the title says, once and in both languages, that it was
// kept under another name, in a notice that holds nothing up (it lies where no button is, takes
// no tap and goes at the next one, which still does what it would), and a new game begins.
TEST(Continue, ACorruptSaveFileIsToldOnceOnTheTitleAndANewGameBegins) {
    testing::TempAssets folder;
    // A run of one repeated byte lacks the header that SQLite expects at the start of a database
    // file.
    folder.write("save.db", std::string(4096, '\x5a'));
    setDebugLogEcho(false);
    // Opening the store is what moves the bad file aside, so the new name can be looked up before
    // the title is shown.
    GameScene game(openSqliteStore(folder.path() + "/save.db"));
    setDebugLogEcho(true);
    // The exact new name is not fixed here, just that it contains "corrupt". If no such file turns
    // up the string stays empty and the next assertion ends the test.
    std::string keptAs;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename().string().find("corrupt") != std::string::npos) keptAs = entry.path().filename();
    ASSERT_NE(keptAs, "") << "the bad file is kept aside";

    game.startTitle();
    EXPECT_FALSE(game.shown("loadbotan"));
    EXPECT_TRUE(game.shown("savekowaretatuuti"));
    EXPECT_EQ(game.node("savekowaretafairumei").text(), keptAs);
    EXPECT_NE(game.node("savekowaretamoji").text().find("読めませんでした"), std::string::npos);
    EXPECT_NE(game.node("savekowaretamojien").text().find("could not be read"), std::string::npos);
    const Node& notice = game.node("savekowaretawaku");
    // Each node's origin is taken as its centre. Two boxes are clear of each other when their
    // centres are at least half their summed sizes apart on one axis: widths of 200 and 100 need
    // 150 in x, or else the heights must clear in y.
    const Vec2 at = notice.worldTransform().apply({0, 0});
    for (const ReachedButton& reached : game.engine().reachableButtons()) {
        const Node& b = *reached.button;
        const Vec2 c = b.worldTransform().apply({0, 0});
        const bool apartInX = std::fabs(c.x - at.x) >= (b.size().x + notice.size().x) / 2;
        const bool apartInY = std::fabs(c.y - at.y) >= (b.size().y + notice.size().y) / 2;
        EXPECT_TRUE(apartInX || apartInY) << "the notice lies over " << b.name();
    }
    game.frames(30);
    EXPECT_TRUE(game.shown("savekowaretatuuti")) << "it stays long enough to be read";
    ASSERT_TRUE(game.tap("newgametap")) << "the notice takes no tap";
    EXPECT_FALSE(game.shown("savekowaretatuuti")) << "it goes at the next tap";
    EXPECT_TRUE(game.shown("uwagaki")) << "and the tap still chose a new game";
    game.frames(10);
    EXPECT_EQ(game.engine().sceneName(), "gamegamen");

    // The same game object goes back to the title, so the notice has to remember that it was
    // already given.
    game.startTitle();
    EXPECT_FALSE(game.shown("savekowaretatuuti")) << "told once";
    // With no save to restore, continuing must give the opening state, the same hall and demon as
    // the all-zero row of the hall test.
    game.continueSavedGame();
    EXPECT_TRUE(game.shown("genkan"));
    EXPECT_TRUE(game.shown("oni"));
}

// Whatever stops the save file being written, the save button says the game was not saved.
struct UnsavableCase {
    const char* name;
    // Gets the path of a fresh temporary folder, prepares whatever stands in the way there and
    // returns the store the game will use.
    std::function<std::unique_ptr<KeyValueStore>(const std::string& folder)> open;
};

TEST(Save, OnAStoreThatCannotKeepItSaysTheGameWasNotSavedAndWritesNothing) {
    const UnsavableCase cases[] = {
        {"StandInForAnUnusableFile", [](const std::string&) { return createFallbackMemoryStore("saves will not persist this run"); }},
        {"FolderWhereTheSaveFileShouldBe",
         [](const std::string& folder) {
             // A directory already has the save file's name, so SQLite cannot open or create a
             // database at that path.
             std::filesystem::create_directory(folder + "/save.db");
             return openSqliteStore(folder + "/save.db");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempAssets folder;
        // The echo stays off until after the save, since opening the store and saving to it may
        // both log a failure.
        setDebugLogEcho(false);
        GameScene game(c.open(folder.path()));
        game.startPlaying();
        game.node("kuropenaikon").setActive(true);
        ASSERT_TRUE(game.tap("save"));
        setDebugLogEcho(true);
        EXPECT_TRUE(game.shown("savesippaitext"));
        EXPECT_FALSE(game.shown("saveendtext"));
        EXPECT_EQ(game.store().getInt("saved0"), 0) << "a save that is not kept is not half-kept either";
        // The first case passes these words in itself. The second must produce them from
        // openSqliteStore, so both kinds of store report the loss in the same terms.
        EXPECT_NE(debugLogLines().back().find("will not persist"), std::string::npos) << debugLogLines().back();
        game.startTitle();
        EXPECT_FALSE(game.shown("loadbotan")) << "continue offers no save that was never kept";
    }
}

// A save that can be read but not written this run (no room, another copy of the game holding
// it): the title still offers it and says once, in both languages, why this run cannot save; a
// save fails honestly and changes nothing; with the way clear again the save is there as it was.
struct CannotWriteCase {
    const char* name;
    // Keeps the save from being written while it lives.
    std::function<std::shared_ptr<void>(const std::string& path)> block;
    const char* reason;  // the notice's reason shown
    const char* english;
};

// Each case makes three runs over one file: a normal save with the pen held, a run with writing
// blocked that tries to add a second item, and a run with the block gone that must find the first
// save unchanged.
TEST(Continue, ASaveThatCannotBeWrittenIsStillOfferedAndTheTitleSaysWhyOnce) {
    const CannotWriteCase cases[] = {
        {"DiskFull",
         [](const std::string&) {
             auto disk = std::make_shared<testing::FaultyDisk>();
             disk->fail(testing::DiskFaults::full());
             return disk;
         },
         "savedekinaiippai", "storage is full"},
        {"AnotherCopyOfTheGame", [](const std::string& path) { return std::shared_ptr<KeyValueStore>(openSqliteStore(path)); },
         "savedekinaihokanokopi", "Another copy of the game is open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempAssets folder;
        const std::string path = folder.path() + "/save.db";
        {
            // The inner scope destroys this game before the file is opened again. Left alive, its
            // store would itself count as another copy and spoil the disk-full case.
            GameScene game(openSqliteStore(path));
            game.startPlaying();
            game.node("kuropenaikon").setActive(true);
            ASSERT_TRUE(game.tap("save"));
            ASSERT_TRUE(game.shown("saveendtext"));
        }
        {
            // Created before the game so that the block is in force when the store opens, and
            // destroyed after it. shared_ptr<void> lets a faulty disk and a second store be held
            // alike, and each still gets its own destructor.
            auto blocked = c.block(path);
            setDebugLogEcho(false);
            GameScene game(openSqliteStore(path));
            setDebugLogEcho(true);
            game.startTitle();
            EXPECT_TRUE(game.shown("loadbotan")) << "the save is offered though it cannot be written";
            EXPECT_FALSE(game.shown("savekowaretatuuti")) << "nothing was moved aside";
            EXPECT_TRUE(game.shown("savedekinaituuti"));
            EXPECT_TRUE(game.shown(c.reason));
            // The text nodes are named after the reason: savedekinaiippai has its English text in
            // savedekinaiippaimojien and its Japanese text in savedekinaiippaimoji. A new reason
            // needs both nodes.
            EXPECT_NE(game.node(std::string(c.reason) + "mojien").text().find(c.english), std::string::npos);
            EXPECT_NE(game.node(std::string(c.reason) + "moji").text().find("セーブできません"), std::string::npos);
            for (const char* other : {"savedekinaiippai", "savedekinaihokanokopi", "savedekinaikakikomenai", "savedekinaisonota"}) {
                if (std::string(other) != c.reason) {
                    EXPECT_FALSE(game.shown(other)) << other;
                }
            }
            EXPECT_TRUE(game.reachableButtonsUnder(game.node("savedekinaiwaku")).empty()) << "it lies where no button is";
            // Pins the moment to the frame: after 239 frames the notice is still up, and the 240th
            // takes it away.
            game.frames(8 * 30 - 1);
            EXPECT_TRUE(game.shown("savedekinaituuti")) << "long enough to read";
            game.frames(1);
            EXPECT_FALSE(game.shown("savedekinaituuti")) << "then it goes by itself, taking no tap meanwhile";

            game.continueSavedGame();
            EXPECT_TRUE(game.node("kuropenaikon").activeSelf()) << "the save continues";
            // Gives the blocked save something new to write. Had it gone through, saved2 would be
            // 1 and the last run would find this item held.
            game.node("gosyokupenaikon").setActive(true);
            setDebugLogEcho(false);
            ASSERT_TRUE(game.tap("save"));
            setDebugLogEcho(true);
            EXPECT_TRUE(game.shown("savesippaitext"));
            EXPECT_FALSE(game.shown("saveendtext"));
            game.startTitle();
            EXPECT_FALSE(game.shown("savedekinaituuti")) << "told once";
        }
        // A file that cannot be written must not be mistaken for a corrupt one, so nothing in the
        // folder may have been renamed.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();

        GameScene game(openSqliteStore(path));
        game.startTitle();
        EXPECT_FALSE(game.shown("savedekinaituuti"));
        game.continueSavedGame();
        EXPECT_TRUE(game.node("kuropenaikon").activeSelf());
        EXPECT_FALSE(game.node("gosyokupenaikon").activeSelf()) << "the refused save changed nothing";
    }
}

// A page learns a moment after it opened the save that another copy of the game holds it: the
// title tells as soon as it knows, and the game then keeps nothing.
TEST(Continue, TheTitleTellsOfAnotherCopyAsSoonAsTheStoreLearnsOfIt) {
    // Declared before the game, as is kept, because the store's callbacks refer to both and must
    // not outlive them.
    NoSaveReason holder = NoSaveReason::None;
    StoredSlots kept;
    GameScene game(createKeptMemoryStore(
        {},
        [&](const StoredSlots& all, std::string&) {
            // Records whatever the store hands over and reports success, so if kept is still empty
            // at the end, no slots were ever passed on for keeping.
            kept = all;
            return true;
        },
        {}, [&] { return holder; }));
    game.startTitle();
    game.frames(1);
    EXPECT_FALSE(game.shown("savedekinaituuti"));
    // Changes between two frames, with no reopening and no tap. The notice must be up one frame
    // later, so the reason has to be asked for again while the title runs.
    holder = NoSaveReason::AnotherCopy;
    game.frames(1);
    EXPECT_TRUE(game.shown("savedekinaituuti"));
    EXPECT_TRUE(game.shown("savedekinaihokanokopi"));

    game.startPlaying();
    // Moving to another page and running two frames gives the game an occasion to store a resume
    // point, which must be held back just like the save.
    ASSERT_TRUE(game.tap("rouka1kaihe"));
    game.frames(2);
    setDebugLogEcho(false);
    ASSERT_TRUE(game.tap("save"));
    setDebugLogEcho(true);
    EXPECT_TRUE(game.shown("savesippaitext"));
    EXPECT_TRUE(kept.empty()) << "neither a save nor a resume point reached the storage";
}

// A saving game killed at random moments: the file holds one whole game or the other, never a
// mix of slots from two games.
TEST(Save, KilledWhileSavingLeavesOneWholeGame) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    // The fixed seed repeats the same delays on each run, though where in a save the kill lands
    // still depends on how the system schedules the child.
    std::mt19937 rng(0x5a7e);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    for (int round = 0; round < 30; ++round) {
        // A separate process is needed because SIGKILL cannot be caught: no destructor runs and no
        // buffer is flushed, as in a real sudden end. The child never leaves its loop, so it never
        // gets to the checks below.
        const pid_t pid = fork();
        // Must come before the kill: fork returns -1 on failure, and kill with -1 would signal
        // each process this user is allowed to signal.
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setDebugLogEcho(false);
            GameScene game(openSqliteStore(path));
            game.startPlaying();
            // Two games that differ in every item slot: all held, then all used.
            for (bool used = false;; used = !used) {
                for (const char* item : {"kuropen", "gosyokupen", "zoukin", "kulacker", "flypan", "hasigo", "kaiga", "hasami", "happa",
                                         "rimokon", "driver", "kagami", "matti", "kagi", "mame"}) {
                    game.node(std::string(item) + "aikon").setActive(!used);
                    game.node("siyougo" + std::string(item)).setActive(used);
                }
                // Moves with the items, so saved18 is 0 in the all-held game and 1 in the all-used
                // one.
                game.field<bool>("kyonsymita") = used;
                game.engine().tap(*game.engine().pointReachingHandler("save"));
                // Closes the overlay left by the save, which would otherwise cover the save button
                // on the next pass.
                game.engine().tap(*game.engine().pointReachingHandler("uwagakitap"));
            }
        }
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the file when the store
        // is opened below.
        waitpid(pid, nullptr, 0);
        auto store = openSqliteStore(path);
        // The file carries over from round to round, so this is 0 just while no save has yet
        // completed, then 1 for the held game or 2 for the used one. The other item slots must
        // match it, and saved18 must be 1 with 2 and 0 otherwise.
        const int first = store->getInt("saved1", 0);
        for (const char* key : {"saved3", "saved9", "saved17"}) EXPECT_EQ(store->getInt(key, 0), first) << key << " round " << round;
        EXPECT_EQ(store->getInt("saved18", 0), first == 2 ? 1 : 0) << "round " << round;
    }
}

}  // namespace
}  // namespace gv
