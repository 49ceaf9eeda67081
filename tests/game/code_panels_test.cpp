#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// Every lock opened by tapping its buttons in order. The answer is written here as the player
// reads it off the clue, independently of how the game stores it.
struct CodeCase {
    const char* name;
    const char* panel;                 // the close-up holding the buttons
    std::vector<std::string> buttons;  // every button's handler
    std::vector<std::string> answer;   // handlers in the order that opens the lock
    const char* progress;              // the saved flags are <progress>1<suffix>, <progress>2<suffix>, ...
    const char* opens;                 // the sequence the last right tap starts
    const char* tapSound;
    std::vector<std::string> clueFlags;  // set once the player has seen the clues (none: no clue needed)
    const char* clueItem;                // an item that must be in use first
    const char* forgiven = nullptr;      // a button whose tap out of place changes nothing
    const char* progressSuffix = "kaime";
};

const CodeCase kCodes[] = {
    {"HallCircles",
     "genkanhidaridoornyuryoku",
     {"marujyun1tap", "marujyun2tap", "marujyun3tap", "marujyun4tap", "marujyun5tap"},
     {"marujyun3tap", "marujyun2tap", "marujyun5tap", "marujyun1tap", "marujyun4tap"},
     "marujyun",
     "heya2doorhiraku",
     "selecton",
     {"marujyunmita"},
     nullptr},
    {"GraveShapes",
     "rouka2kaihidaridoornyuryoku",
     {"hakasankakutap", "hakakagianatap", "hakajyujitap"},
     {"hakasankakutap", "hakakagianatap", "hakajyujitap", "hakakagianatap", "hakasankakutap"},
     "hakanokatati",
     "heya4doorhiraku",
     "selecton",
     {"sekizouugokimita"},
     "siyougokaiga"},
    {"Tails",
     "tvhikidasimannakanyuryoku",
     {"torasippotap", "sirosippotap", "sipponasitap", "usisippotap", "kurosippotap", "haisippotap"},
     {"torasippotap", "sirosippotap", "sipponasitap", "sipponasitap", "usisippotap"},
     "sippo",
     "tvhikidasimannakahiraku",
     "selecton",
     {},
     "siyougohappa"},
    {"OwlEyes",
     "reizoukouenyuryoku",
     {"hukuroumemigitap", "hukuroumeuetap", "hukuroumesitatap", "hukuroumehidaritap"},
     {"hukuroumemigitap", "hukuroumeuetap", "hukuroumemigitap", "hukuroumesitatap", "hukuroumehidaritap"},
     "hukuroume",
     "reizoukouehiraku",
     "selecton",
     {"hukuroumemita"},
     nullptr},
    {"EyeShapes",
     "reizoukositanyuryoku",
     {"menokatati1tap", "menokatati2tap", "menokatati3tap"},
     {"menokatati1tap", "menokatati3tap", "menokatati2tap", "menokatati3tap", "menokatati2tap"},
     "menokatati",
     "reizoukositahiraku",
     "selecton",
     {"kabotyapaneruuramita"},
     nullptr},
    {"Footprints",
     "migikanokenyuryoku",
     {"asiatohidaritap", "asiatomigitap"},
     {"asiatohidaritap", "asiatomigitap", "asiatomigitap", "asiatohidaritap", "asiatomigitap", "asiatohidaritap"},
     "asiato",
     "migikanokehiraku",
     "selecton",
     {"asiatomita"},
     nullptr},
    {"Colours",
     "hidarikanokenyuryoku",
     {"iroawaseakatap", "iroawasemidoritap", "iroawasemurasakitap", "iroawasekiirotap", "iroawaseaotap", "iroawaseorenjitap"},
     {"iroawaseakatap", "iroawasemidoritap", "iroawasemurasakitap", "iroawasemurasakitap", "iroawasekiirotap"},
     "iroawase",
     "hidarikanokehiraku",
     "selecton",
     {},
     "siyougomatti"},
    {"SofaFigures",
     "kappatenguitiup",
     {"tengutap", "kappatap"},
     {"tengutap", "tengutap", "kappatap", "kappatap", "tengutap"},
     "kappatengumotimono",
     "kappatengutobu",
     "jumpon",
     {},
     nullptr},
    {"Cutlery",
     "heya2hikidasiuenyuryoku",
     {"forkspoonnaihumigitap", "forkspoonnaihuhidaritap", "forkspoonnaihumannakatap"},
     {"forkspoonnaihumigitap", "forkspoonnaihuhidaritap", "forkspoonnaihuhidaritap", "forkspoonnaihumannakatap", "forkspoonnaihumigitap"},
     "naihufork",
     "heya2hikidasiuehiraku",
     "selecton",
     {"tablenaihunadomita", "akumamotimonomita"},
     nullptr},
    {"CupboardKeys",
     "heya5tanaup",
     {"kanokekousa1tap", "kanokekousa2tap", "kanokekousa3tap", "kanokekousa4tap", "kanokekousa5tap", "kanokekousa6tap", "kanokekousa7tap",
      "kanokekousa8tap", "kanokekousa9tap"},
     {"kanokekousa4tap", "kanokekousa3tap", "kanokekousa8tap"},
     "kanokekousa",
     "heya5todanahiraku",
     "tiisaioto",
     {},
     nullptr,
     "kanokekousa3tap"},
    {"ItemPositions",
     "rouka2kaiokudoornyuryoku",
     {"itemiti1tap", "itemiti2tap", "itemiti3tap", "itemiti4tap", "itemiti5tap", "itemiti6tap"},
     {"itemiti1tap", "itemiti5tap", "itemiti6tap"},
     "itembasyo",
     "heya5doorhiraku",
     "selecton",
     {},
     "angoukamiaikon",
     nullptr,
     ""},
};

void PrintTo(const CodeCase& code, std::ostream* out) { *out << code.name; }

class CodePanel : public ::testing::TestWithParam<CodeCase> {
protected:
    void SetUp() override {
        game.startPlaying();
        for (Node* n = &game.node(code().panel); n != nullptr; n = n->parent()) n->setActive(true);
    }
    const CodeCase& code() const { return GetParam(); }
    void seeTheClue() {
        for (const std::string& flag : code().clueFlags) game.field<bool>(flag) = true;
        if (code().clueItem) game.node(code().clueItem).setActive(true);
    }
    bool& progress(size_t taps) { return game.field<bool>(code().progress + std::to_string(taps) + code().progressSuffix); }
    // Which progress flags are on, as "1" for the first, "" for none.
    std::string progressShown() {
        std::string on;
        for (size_t taps = 1; taps < code().answer.size(); ++taps)
            if (progress(taps)) on += std::to_string(taps);
        return on;
    }
    void forgetProgress() {
        for (size_t taps = 1; taps < code().answer.size(); ++taps) progress(taps) = false;
    }
    // A tap, then long enough for any hop it starts to land.
    void tap(const std::string& handler) {
        ASSERT_TRUE(game.tap(handler)) << handler;
        game.frames(4);
    }

    GameScene game;
};

TEST_P(CodePanel, TheAnswerInOrderOpensTheLockAndEveryTapSounds) {
    seeTheClue();
    const auto& answer = code().answer;
    for (size_t place = 0; place + 1 < answer.size(); ++place) {
        tap(answer[place]);
        EXPECT_EQ(progressShown(), std::to_string(place + 1)) << "after tap " << place + 1;
        EXPECT_FALSE(game.engine().sequenceRunning(code().opens));
    }
    game.sounds.clear();
    ASSERT_TRUE(game.tap(answer.back()));
    EXPECT_TRUE(game.engine().sequenceRunning(code().opens));
    ASSERT_FALSE(game.sounds.empty());
    EXPECT_EQ(game.sounds.front().clip, code().tapSound);
}

// A wrong tap anywhere loses the progress, except that the answer's first button always starts
// the code again from its first tap, and a forgiven button leaves the progress where it was.
TEST_P(CodePanel, AWrongTapAtAnyPlaceStartsAgain) {
    seeTheClue();
    const auto& answer = code().answer;
    for (size_t place = 0; place < answer.size(); ++place) {
        for (const std::string& wrong : code().buttons) {
            if (wrong == answer[place]) continue;
            forgetProgress();
            for (size_t right = 0; right < place; ++right) tap(answer[right]);
            game.sounds.clear();
            tap(wrong);
            std::string expected;
            if (wrong == answer.front()) expected = "1";
            else if (code().forgiven && wrong == code().forgiven && place > 0) expected = std::to_string(place);
            EXPECT_EQ(progressShown(), expected) << wrong << " at tap " << place + 1;
            EXPECT_FALSE(game.engine().sequenceRunning(code().opens)) << wrong << " at tap " << place + 1;
            ASSERT_FALSE(game.sounds.empty()) << wrong << " at tap " << place + 1;
            EXPECT_EQ(game.sounds.front().clip, code().tapSound);
        }
    }
}

// A code with a clue ignores its whole answer until the clue has been seen; one without starts at
// once.
TEST_P(CodePanel, TheAnswerCountsOnlyOnceTheClueHasBeenSeen) {
    const bool needsClue = !code().clueFlags.empty() || code().clueItem;
    for (const std::string& button : code().answer) tap(button);
    EXPECT_EQ(game.engine().sequenceRunning(code().opens), !needsClue);
    if (needsClue) {
        EXPECT_EQ(progressShown(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOrderedCode, CodePanel, ::testing::ValuesIn(kCodes),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gv
