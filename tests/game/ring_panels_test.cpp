#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// Every lock whose buttons each step through a ring of pictures, finished with each of its
// buttons as the last one moved. The rings and the answers are written here as the player reads
// them off the panel and its clue, independently of how the game stores them.
struct Dial {
    std::string handler;
    std::vector<std::string> ring;  // the pictures a tap steps through, from a blank dial on
    std::string answer;             // "" for a dial whose answer is to show nothing
};

struct RingLock {
    const char* name;
    std::vector<std::string> panel;  // the close-ups holding the buttons, opened in this order
    std::vector<Dial> dials;
    const char* opens;
    std::vector<std::string> clueFlags;  // set once the player has seen the clue
    std::vector<std::string> clueShown;  // pictures on (items used) once the clue has been seen
    bool blankInRing = false;            // a dial goes back to blank after its last picture
    const char* itemPopup = nullptr;     // the pop-up of the item the opened container hands over
    const char* openingSound = nullptr;  // the sound its container makes as it opens
};

// prefix + each suffix: ("darts1", {"koumori", ...}) gives darts1koumori, ...
std::vector<std::string> named(const std::string& prefix, const std::vector<std::string>& suffixes) {
    std::vector<std::string> names;
    for (const std::string& suffix : suffixes) names.push_back(prefix + suffix);
    return names;
}
std::vector<std::string> digits(const std::string& prefix) { return named(prefix, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}); }
std::vector<std::string> letters(const std::string& prefix, bool backwards = false) {
    std::vector<std::string> names;
    for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(prefix + letter);
    if (backwards) std::reverse(names.begin(), names.end());
    return names;
}

const std::vector<std::string> kWisp = {"tate", "migi45", "yoko", "hidari45"};
const std::vector<std::string> kFace = {"maru", "batu", "sankaku", "sikaku"};
const std::vector<std::string> kDart = {"koumori", "kuroneko", "dokuro", "obake", "huranken", "kanoke", "hone", "rousoku"};
const std::vector<std::string> kBirdPlace = {"hidariue", "migiue", "hidarisita", "migisita"};
const std::vector<std::string> kArrow = {"ue", "sita", "hidari", "migi"};
const std::vector<std::string> kColour = {"aka", "ao", "kiiro", "midori", "pink", "siro"};

const RingLock kLocks[] = {
    {"HallBars",
     {"genkanmigidoornyuryoku"},
     {{"bar1tap", named("bar1takasa", {"1", "2", "3"}), "bar1takasa3"},
      {"bar2tap", named("bar2takasa", {"1", "2", "3"}), "bar2takasa2"},
      {"bar3tap", named("bar3takasa", {"1", "2", "3"}), "bar3takasa1"},
      {"bar4tap", named("bar4takasa", {"1", "2", "3"}), "bar4takasa3"}},
     "heya1doorhiraku",
     {"kyonsymita"},
     {}},
    {"EyeCount",
     {"heya1madonyuryoku"},
     {{"menokazu1tap", digits("menokazu1"), "menokazu11"},
      {"menokazu2tap", digits("menokazu2"), "menokazu20"},
      {"menokazu3tap", digits("menokazu3"), "menokazu33"},
      {"menokazu4tap", digits("menokazu4"), "menokazu42"}},
     "heya1kartenhiraku",
     {"obakenomemita"},
     {}},
    {"Wisps",
     {"heya1hikidasiuenyuryoku"},
     {{"hitodamaugoki1tap", named("hitodamaugoki1", kWisp), "hitodamaugoki1yoko"},
      {"hitodamaugoki2tap", named("hitodamaugoki2", kWisp), "hitodamaugoki2migi45"},
      {"hitodamaugoki3tap", named("hitodamaugoki3", kWisp), "hitodamaugoki3tate"},
      {"hitodamaugoki4tap", named("hitodamaugoki4", kWisp), "hitodamaugoki4hidari45"}},
     "heya1hikidasiuehiraku",
     {"hitodamaugokimita"},
     {},
     false,
     "kuropenget",
     "hikidasioto"},
    {"Face",
     {"heya1hikidasisitanyuryoku"},
     {{"me1tap", named("me1", kFace), "me1batu"},
      {"me2tap", named("me2", kFace), "me2batu"},
      {"hanatap", named("hana", kFace), "hanasikaku"},
      {"kutitap", named("kuti", kFace), "kutisankaku"}},
     "heya1hikidasisitahiraku",
     {},
     {"siyougokuropen"},
     false,
     "gosyokupenget",
     "hikidasioto"},
    {"Hats",
     {"heya2madonyuryoku"},
     {{"bousium1tap", {"bousiumu1"}, "bousiumu1"},
      {"bousium2tap", {"bousiumu2"}, "bousiumu2"},
      {"bousium3tap", {"bousiumu3"}, ""},
      {"bousium4tap", {"bousiumu4"}, ""},
      {"bousium5tap", {"bousiumu5"}, "bousiumu5"},
      {"bousium6tap", {"bousiumu6"}, "bousiumu6"},
      {"bousium7tap", {"bousiumu7"}, ""},
      {"bousium8tap", {"bousiumu8"}, ""},
      {"bousium9tap", {"bousiumu9"}, "bousiumu9"}},
     "heya2kartenhiraku",
     {"kabotyabousimita"},
     {},
     true},
    {"Darts",
     {"heya2hikidasisitanyuryokudai", "heya2hikidasisitanyuryokuyogorenasi"},
     {{"dartse1tap", named("darts1", kDart), "darts1dokuro"},
      {"dartse2tap", named("darts2", kDart), "darts2kanoke"},
      {"dartse3tap", named("darts3", kDart), "darts3koumori"},
      {"dartse4tap", named("darts4", kDart), "darts4obake"}},
     "heya2hikidasisitahiraku",
     {"dartsbordmita"},
     {"siyougozoukin"},
     false,
     "kulackerget",
     "hikidasioto"},
    {"GhostBirds",
     {"heya2obakenyuryoku"},
     {{"toriugoki1tap", named("ao", kBirdPlace), "aomigisita"},
      {"toriugoki2tap", named("orenji", kBirdPlace), "orenjihidariue"},
      {"toriugoki3tap", named("midori", kBirdPlace), "midorimigiue"}},
     "heya2obakekieru",
     {"toritobuhoukoumita"},
     {}},
    {"StoveLock",
     {"konrositatonyuryoku"},
     {{"awasesuuji1tap", digits("awasesuuji1"), "awasesuuji12"},
      {"awasesuuji2tap", digits("awasesuuji2"), "awasesuuji29"},
      {"awasesuuji3tap", digits("awasesuuji3"), "awasesuuji36"},
      {"awasesuuji4tap", digits("awasesuuji4"), "awasesuuji48"}},
     "konrositatodanahiraku",
     {},
     {"tamagotobekonaikon"},
     false,
     "flypanget",
     "todanaakeruoto"},
    {"GhostArrows",
     {"rouka2kaiobakenyuryoku"},
     {{"yajirusi1tap", named("yajirusi1", kArrow), "yajirusi1migi"},
      {"yajirusi2tap", named("yajirusi2", kArrow), "yajirusi2ue"},
      {"yajirusi3tap", named("yajirusi3", kArrow), "yajirusi3hidari"},
      {"yajirusi4tap", named("yajirusi4", kArrow), "yajirusi4sita"},
      {"yajirusi5tap", named("yajirusi5", kArrow), "yajirusi5hidari"}},
     "rouka2kaiobakekieru",
     {"roukakagamimita"},
     {}},
    {"LettersForward",
     {"tvhikidasisitanyuryoku"},
     {{"alfabet1tap", letters("alfabet1"), "alfabet1j"},
      {"alfabet2tap", letters("alfabet2"), "alfabet2l"},
      {"alfabet3tap", letters("alfabet3"), "alfabet3u"}},
     "tvhikidasisitahiraku",
     {},
     {},
     false,
     "hasamiget",
     "hikidasioto"},
    {"LettersBackward",
     {"tvhikidasisitanyuryoku"},
     {{"alfabet1gyakutap", letters("alfabet1", true), "alfabet1j"},
      {"alfabet2gyakutap", letters("alfabet2", true), "alfabet2l"},
      {"alfabet3gyakutap", letters("alfabet3", true), "alfabet3u"}},
     "tvhikidasisitahiraku",
     {},
     {},
     false,
     "hasamiget",
     "hikidasioto"},
    {"TvBars",
     {"tvhikidasiuenyuryoku"},
     {{"tvbar1tap", named("tvbar1", kColour), "tvbar1kiiro"},
      {"tvbar2tap", named("tvbar2", kColour), "tvbar2pink"},
      {"tvbar3tap", named("tvbar3", kColour), "tvbar3siro"}},
     "tvhikidasiuehiraku",
     {},
     {"siyougorimokon"},
     false,
     "driverget",
     "hikidasioto"},
};

void PrintTo(const RingLock& lock, std::ostream* out) { *out << lock.name; }

class RingPanel : public ::testing::TestWithParam<RingLock> {
protected:
    // A new game with the panel open and its clue seen.
    void begin() {
        scene = std::make_unique<GameScene>();
        scene->startPlaying();
        for (const std::string& panel : lock().panel) scene->showWithParents(panel);
        for (const std::string& flag : lock().clueFlags) scene->field<bool>(flag) = true;
        for (const std::string& name : lock().clueShown) scene->node(name).setActive(true);
    }
    const RingLock& lock() const { return GetParam(); }
    const Dial& dial(size_t d) const { return lock().dials[d]; }

    // The dial's picture now shown, "" when none; more than one shown is a fault of its own.
    std::string showing(size_t d) {
        std::string shown;
        for (const std::string& picture : dial(d).ring)
            if (scene->shown(picture)) {
                EXPECT_EQ(shown, "") << "two pictures of one dial shown: " << shown << " and " << picture;
                shown = picture;
            }
        return shown;
    }
    // What one tap must show next, read off the ring as the player sees it.
    std::string nextAfter(size_t d, const std::string& now) {
        const auto& ring = dial(d).ring;
        if (now.empty()) return ring.front();
        const auto at = std::find(ring.begin(), ring.end(), now);
        if (at + 1 != ring.end()) return *(at + 1);
        return lock().blankInRing ? "" : ring.front();
    }
    // One tap, which must move the dial exactly one step round its ring.
    void step(size_t d) {
        const std::string expected = nextAfter(d, showing(d));
        ASSERT_TRUE(scene->tap(dial(d).handler)) << dial(d).handler;
        ASSERT_EQ(showing(d), expected) << dial(d).handler << " stepped wrongly";
    }
    // Taps until the dial shows its answer (no tap when it already does).
    void toAnswer(size_t d) {
        for (size_t taps = 0; showing(d) != dial(d).answer; ++taps) {
            ASSERT_LE(taps, dial(d).ring.size()) << dial(d).handler << " never reaches " << dial(d).answer;
            ASSERT_NO_FATAL_FAILURE(step(d));
        }
    }
    bool opened() { return scene->engine().sequenceRunning(lock().opens); }

    std::unique_ptr<GameScene> scene;
};

// Whichever dial is set last, the tap that brings it to its answer opens the lock, and no tap
// before it does.
TEST_P(RingPanel, TheAnswerOpensTheLockWhicheverDialIsSetLast) {
    for (size_t last = 0; last < lock().dials.size(); ++last) {
        SCOPED_TRACE(std::string("set last: ") + dial(last).handler);
        begin();
        if (showing(last) == dial(last).answer) {
            ASSERT_NO_FATAL_FAILURE(step(last));
        }
        for (size_t other = 0; other < lock().dials.size(); ++other) {
            if (other == last) continue;
            ASSERT_NO_FATAL_FAILURE(toAnswer(other));
        }
        ASSERT_FALSE(opened()) << "opened before the last dial was set";
        while (true) {
            ASSERT_NO_FATAL_FAILURE(step(last));
            if (showing(last) == dial(last).answer) break;
            ASSERT_FALSE(opened()) << "opened with " << showing(last) << " shown";
        }
        EXPECT_TRUE(opened()) << dial(last).answer << " shown with every other dial right";
    }
}

// With one dial off its answer, turning any other dial right round (past its answer and back
// onto it) never opens the lock.
TEST_P(RingPanel, OneDialOffItsAnswerKeepsTheLockShut) {
    for (size_t wrong = 0; wrong < lock().dials.size(); ++wrong) {
        SCOPED_TRACE(std::string("off its answer: ") + dial(wrong).handler);
        begin();
        ASSERT_NO_FATAL_FAILURE(toAnswer(wrong));
        ASSERT_NO_FATAL_FAILURE(step(wrong));
        for (size_t other = 0; other < lock().dials.size(); ++other) {
            if (other == wrong) continue;
            ASSERT_NO_FATAL_FAILURE(toAnswer(other));
        }
        ASSERT_FALSE(opened());
        for (size_t turned = 0; turned < lock().dials.size(); ++turned) {
            if (turned == wrong) continue;
            const size_t fullTurn = dial(turned).ring.size() + (lock().blankInRing ? 1 : 0);
            for (size_t tap = 0; tap < fullTurn; ++tap) {
                ASSERT_NO_FATAL_FAILURE(step(turned));
                ASSERT_FALSE(opened()) << dial(turned).handler << " showing " << showing(turned);
            }
        }
    }
}

// Every answered lock opens in the house's steps: the chime, and 1.8 s after the answer its panel
// goes with whatever lay over it; a container hands its item over 1.5 s later. Nothing of the panel
// is left shown above what opened, and a container opens with its own sound.
TEST_P(RingPanel, OpensInItsStepsAndLeavesNothingOfItsPanel) {
    const int fps = 30;
    auto anyPanelShown = [&] {
        return std::any_of(lock().panel.begin(), lock().panel.end(),
                           [&](const std::string& panel) { return scene->node(panel).activeSelf(); });
    };
    begin();
    for (size_t d = 0; d < lock().dials.size(); ++d) ASSERT_NO_FATAL_FAILURE(toAnswer(d));
    ASSERT_TRUE(opened());
    scene->sounds.clear();
    auto openingSoundPlayed = [&] {
        return std::any_of(scene->sounds.begin(), scene->sounds.end(),
                           [&](const SoundEvent& e) { return e.kind == SoundEvent::Kind::OneShot && e.clip == lock().openingSound; });
    };
    scene->frames(fps * 17 / 10);
    EXPECT_TRUE(anyPanelShown()) << "the panel went before 1.8 s";
    if (lock().openingSound) EXPECT_FALSE(openingSoundPlayed()) << lock().openingSound << " before the opening";
    scene->frames(fps * 2 / 10);
    EXPECT_FALSE(anyPanelShown()) << "the panel is still there after 1.8 s";
    if (lock().openingSound) EXPECT_TRUE(openingSoundPlayed()) << lock().openingSound << " not heard as it opened";
    if (lock().itemPopup) {
        scene->frames(fps * 13 / 10);  // 3.2 s after the answer
        EXPECT_FALSE(scene->shown(lock().itemPopup)) << "the item was handed over before 1.5 s";
        scene->frames(fps * 2 / 10);
        EXPECT_TRUE(scene->shown(lock().itemPopup)) << "the item was not handed over 1.5 s after the opening";
    }
    for (int frame = 0; frame < 600 && opened(); ++frame) scene->frames(1);
    ASSERT_FALSE(opened()) << lock().opens << " never ends";
    for (const std::string& panel : lock().panel) EXPECT_FALSE(scene->node(panel).activeSelf()) << panel << " left shown";
}

INSTANTIATE_TEST_SUITE_P(EveryRingLock, RingPanel, ::testing::ValuesIn(kLocks),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gv
