/*
 * Walks the game to each stage whose hint has no answer side and checks that the language button
 * swaps the text and its label. Each table row lists the progress to fake; the fixture starts a
 * new game for the row, writes that progress straight into fields and nodes, then opens the hint
 * by tapping the real button. Progress has to be in place before that tap, since the hint is
 * picked from it. Each check collects the hint texts on screen and compares the list with the
 * single name expected, so a leftover text fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// The hints that have no answer side, each opened at its own stage: the language button turns the
// text to English and back, with its label, and nothing of an answer side ever appears.
struct UnansweredHint {
    // Builds the names used below: 13 gives the card hint13, the text hint13ja and the flag
    // hint13mita.
    int hint;
    std::vector<std::string> flags;  // progress that brings the game to the hint's stage
    // Nodes switched on directly, whereas `flags` names bool fields.
    std::vector<std::string> shown;
};

const std::vector<std::string> kGroundFloor = {"heya1dooraketa", "heya1kartenaketa", "heya2dooraketa", "heya2kartenaketa"};
const std::vector<std::string> kToTheLadder = {"siyougokuropen",  "siyougogosyokupen", "siyougozoukin",
                                               "siyougokulacker", "siyougobekonegg",   "siyougoflypan"};
const std::vector<std::string> kToTheScissors = {"siyougohasigo", "siyougokaiga"};
const std::vector<std::string> kToThePaper = {"siyougohasami", "siyougorimokon", "siyougodriver"};

// Takes `a` by value, so the shared lists stay unchanged and calls can be nested.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Must stay below the lists it copies, as globals in one source file are initialised from top to
// bottom. Hints 13 and 14 differ by one picture: hasigoaikon moves the stage on.
const UnansweredHint kHints[] = {
    {13, kGroundFloor, kToTheLadder},
    {14, kGroundFloor, plus(kToTheLadder, {"hasigoaikon"})},
    {18, plus(kGroundFloor, {"sekizouugokimita"}), plus(plus(kToTheLadder, kToTheScissors), {"hasamiaikon"})},
    {22, plus(kGroundFloor, {"sekizouugokimita"}), plus(plus(plus(kToTheLadder, kToTheScissors), kToThePaper), {"marumetakamiaikon"})},
    {27, plus(kGroundFloor, {"sekizouugokimita", "dorakyurakanokeaketa"}),
     plus(plus(plus(kToTheLadder, kToTheScissors), kToThePaper), {"siyougoangoukami", "siyougomatti", "kagiaikon"})},
};

void PrintTo(const UnansweredHint& c, std::ostream* out) { *out << "hint " << c.hint; }

// The hints with an answer side: all those the table above leaves out.
std::vector<int> answeredHints() {
    std::vector<int> answered;
    // Leaves out 13, 14, 18, 22 and 27, so 22 numbers remain.
    for (int n = 1; n <= 27; ++n)
        if (std::none_of(std::begin(kHints), std::end(kHints), [n](const UnansweredHint& c) { return c.hint == n; })) answered.push_back(n);
    return answered;
}

class UnansweredHintLanguage : public ::testing::TestWithParam<UnansweredHint> {
protected:
    std::string text(const std::string& language) const { return "hint" + std::to_string(GetParam().hint) + language; }
    // Every text any hint panel can show that is shown now.
    std::vector<std::string> textsShown() {
        std::vector<std::string> shown;
        for (int n = 1; n <= 27; ++n)
            for (const char* language : {"ja", "en"})
                if (game.shown("hint" + std::to_string(n) + language)) shown.push_back("hint" + std::to_string(n) + language);
        for (int n : answeredHints())
            for (const char* language : {"ja", "en"})
                if (game.shown("tip" + std::to_string(n) + language)) shown.push_back("tip" + std::to_string(n) + language);
        return shown;
    }
    void expectNoAnswerSide() {
        for (const char* part : {"hintkotaekirikaebotan", "nihongokotaebotan", "nihongohintbotan", "eigokotaebotan", "eigohintbotan"})
            EXPECT_FALSE(game.shown(part)) << part;
        // A hidden picture alone would not prove that no tap can reach the handler.
        EXPECT_FALSE(game.engine().pointReachingHandler("hintkotaekirikaetap"));
    }
    void tapLanguage() {
        // Drops earlier sounds, so front() below is the first one this tap made.
        game.sounds.clear();
        ASSERT_TRUE(game.tap("gengobotantap"));
        ASSERT_FALSE(game.sounds.empty());
        EXPECT_EQ(game.sounds.front().clip, "ketteikuriaon");
    }

    GameScene game;
};

TEST_P(UnansweredHintLanguage, TheLanguageButtonTurnsTheTextAndItsLabelBothWays) {
    const UnansweredHint& c = GetParam();
    game.startPlaying();
    for (const std::string& flag : c.flags) game.field<bool>(flag) = true;
    for (const std::string& name : c.shown) game.node(name).setActive(true);
    game.field<bool>("hint" + std::to_string(c.hint) + "mita") = true;  // unlocked earlier
    ASSERT_TRUE(game.tap("hintbotantap"));
    ASSERT_TRUE(game.shown("hint" + std::to_string(c.hint))) << "the game is not at this hint's stage";
    EXPECT_EQ(textsShown(), std::vector<std::string>{text("ja")});
    EXPECT_TRUE(game.shown("eigobotan"));
    expectNoAnswerSide();

    // The third turn shows the button still works after a full round, and leaves English on for
    // the reopening check.
    for (const char* language : {"en", "ja", "en"}) {
        SCOPED_TRACE(std::string("to ") + language);
        // A failed ASSERT in the helper leaves only the helper; this wrapper ends the test too.
        ASSERT_NO_FATAL_FAILURE(tapLanguage());
        EXPECT_EQ(textsShown(), std::vector<std::string>{text(language)});
        const bool english = std::string(language) == "en";
        EXPECT_EQ(game.shown("nihongobotan"), english) << "the label offers the other language";
        EXPECT_EQ(game.shown("eigobotan"), !english);
        expectNoAnswerSide();
    }

    // Closed while in English, so Japanese on reopening has to come from a reset.
    ASSERT_TRUE(game.tap("hintkesu"));
    ASSERT_TRUE(game.tap("hintbotantap"));
    EXPECT_EQ(textsShown(), std::vector<std::string>{text("ja")}) << "reopens in Japanese";
    EXPECT_TRUE(game.shown("eigobotan"));
    EXPECT_FALSE(game.shown("nihongobotan"));
}

// Test names come from the hint number, so two rows may not share one.
INSTANTIATE_TEST_SUITE_P(EveryHintWithoutAnswer, UnansweredHintLanguage, ::testing::ValuesIn(kHints),
                         [](const auto& test) { return "Hint" + std::to_string(test.param.hint); });

}  // namespace
}  // namespace gv
