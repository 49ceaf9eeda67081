/*
 * Taps the right answer into each lock of the game under several prepared states and checks that
 * the lock's opening sequence runs only in the states marked as opening it. Two tables of plain
 * data drive two parameterised tests: one for locks with an answer to enter, one for buttons that
 * show a close-up with a single tap. Both prepare a state by writing the game's flags and turning
 * pictures on directly, so no test has to play its way to a lock. Every combination tried gets a
 * newly started game, and the views are opened before the state is applied and the tapping begins.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace gv {
namespace {

using testing::GameScene;

// The right answer entered while the player is nearly, but not quite, where the lock wants them:
// the item it needs only held (or held and selected) instead of used, used but the sight it
// leads to not yet seen, one clue of two seen. Each lock's last situation is the one that opens
// it, so the fixture is known to work. Answers are written as the player reads them off the clue.
struct Situation {
    // Shown in the trace of a failure, which is how one situation is told from the others in the
    // same test.
    const char* what;
    // Names of bool fields of the game, each written as true before the first tap; flags not
    // listed keep the value a new game gives them.
    std::vector<std::string> flags;     // set
    std::vector<std::string> shown;     // pictures on: items held or used, sights shown
    // Selected after the pictures in shown are turned on, so an item listed here has its icon
    // listed there, as kuropen has kuropenaikon.
    std::vector<std::string> selected;  // items selected in the bar
    // Whether the full, correct answer is expected to start the lock's sequence in this situation.
    bool opens;
};

// A dial's button and the taps that turn it from blank to its answer.
using Turns = std::vector<std::pair<std::string, int>>;

// A lock takes one of two forms. With dials empty, answer is tapped exactly as written; with dials
// filled, answer stays empty and the taps are worked out by answerTaps.
struct Lock {
    const char* name;
    std::vector<std::string> panel;   // the close-ups holding the buttons
    std::vector<std::string> answer;  // an order of taps; for a lock of dials, every dial's turns
    // The sequence that runs when the lock opens. The test looks at this sequence, not at a
    // picture of the open door or drawer.
    const char* opens;
    std::vector<Situation> situations;
    // Last and defaulted, so the ordered locks in the table can leave it out.
    Turns dials = {};
};

// A lock of dials: each dial checks the lock when it reaches its answer, so every one of them
// is tried as the last one turned.
Lock dials(const char* name, std::vector<std::string> panel, Turns turns, const char* opens, std::vector<Situation> situations) {
    // Fills Lock by position, so the order here has to follow the order of its fields. The empty
    // braces are the unused answer.
    return {name, std::move(panel), {}, opens, std::move(situations), std::move(turns)};
}

// The taps of the answer with one dial turned last; an ordered answer has only one.
std::vector<std::string> answerTaps(const Lock& lock, size_t last) {
    // For an ordered answer the value of last plays no part.
    if (lock.dials.empty()) return lock.answer;
    std::vector<std::string> taps;
    // One tap is added per step of the dial, so {"bar1tap", 3} becomes three taps of bar1tap in a
    // row.
    auto turnDial = [&](size_t d) {
        for (int i = 0; i < lock.dials[d].second; ++i) taps.push_back(lock.dials[d].first);
    };
    // The other dials keep their table order. For HallBars with last = 1 the taps are bar1tap
    // three times, bar3tap once, bar4tap three times and then bar2tap twice, nine in all.
    for (size_t d = 0; d < lock.dials.size(); ++d)
        if (d != last) turnDial(d);
    turnDial(last);
    return taps;
}
// The number of values of last worth trying. Darts has four dials and four situations, so it is
// played in 16 games; Cutlery has an ordered answer and three situations, so it takes three.
size_t answerOrders(const Lock& lock) { return lock.dials.empty() ? 1 : lock.dials.size(); }

// The near misses come before the opening situation and usually differ from it by one step, such
// as an item's icon being on instead of its siyougo picture. Where a lock needs two things, each
// is also left out in turn: Cutlery is tried with either flag alone before both. A new lock needs
// at least one tap in its answer, because the test reads the last one.
const Lock kLocks[] = {
    dials("HallBars", {"genkanmigidoornyuryoku"}, {{"bar1tap", 3}, {"bar2tap", 2}, {"bar3tap", 1}, {"bar4tap", 3}}, "heya1doorhiraku",
          {{"the corridor not yet visited", {}, {}, {}, false}, {"the corridor visited", {"kyonsymita"}, {}, {}, true}}),
    dials(
        "EyeCount", {"heya1madonyuryoku"}, {{"menokazu1tap", 2}, {"menokazu2tap", 1}, {"menokazu3tap", 4}, {"menokazu4tap", 3}},
        "heya1kartenhiraku",
        {{"the ghosts' eyes not yet seen", {"heya1dooraketa"}, {}, {}, false}, {"the ghosts' eyes seen", {"obakenomemita"}, {}, {}, true}}),
    dials("Wisps", {"heya1hikidasiuenyuryoku"},
          {{"hitodamaugoki1tap", 3}, {"hitodamaugoki2tap", 2}, {"hitodamaugoki3tap", 1}, {"hitodamaugoki4tap", 4}}, "heya1hikidasiuehiraku",
          {{"the curtain open, the window not looked through", {"heya1kartenaketa"}, {}, {}, false},
           {"the window looked through", {"heya1kartenaketa", "hitodamaugokimita"}, {}, {}, true}}),
    dials("Face", {"heya1hikidasisitanyuryoku"}, {{"me1tap", 2}, {"me2tap", 2}, {"hanatap", 4}, {"kutitap", 3}}, "heya1hikidasisitahiraku",
          {{"the black pen held", {}, {"kuropenaikon"}, {}, false},
           {"the black pen held and selected", {}, {"kuropenaikon"}, {"kuropen"}, false},
           {"the face drawn with the black pen", {}, {"siyougokuropen"}, {}, true}}),
    dials("Hats", {"heya2madonyuryoku"},
          {{"bousium1tap", 1}, {"bousium2tap", 1}, {"bousium5tap", 1}, {"bousium6tap", 1}, {"bousium9tap", 1}}, "heya2kartenhiraku",
          {{"the pumpkin panel not yet seen", {"heya2dooraketa"}, {}, {}, false},
           {"the pumpkin panel seen", {"kabotyabousimita"}, {}, {}, true}}),
    dials("Darts", {"heya2hikidasisitanyuryokudai", "heya2hikidasisitanyuryokuyogorenasi"},
          {{"dartse1tap", 3}, {"dartse2tap", 6}, {"dartse3tap", 1}, {"dartse4tap", 4}}, "heya2hikidasisitahiraku",
          {{"the rag held, the board seen", {"dartsbordmita"}, {"zoukinaikon"}, {}, false},
           {"the rag selected, the board seen", {"dartsbordmita"}, {"zoukinaikon"}, {"zoukin"}, false},
           {"the dirt wiped, the board not seen", {}, {"siyougozoukin"}, {}, false},
           {"the dirt wiped and the board seen", {"dartsbordmita"}, {"siyougozoukin"}, {}, true}}),
    dials("GhostBirds", {"heya2obakenyuryoku"}, {{"toriugoki1tap", 4}, {"toriugoki2tap", 1}, {"toriugoki3tap", 2}}, "heya2obakekieru",
          {{"the cracker selected, the birds not yet scared", {"akumamotimonomita"}, {"kulackeraikon"}, {"kulacker"}, false},
           {"the birds' flight seen", {"toritobuhoukoumita"}, {"kulackeraikon"}, {}, true}}),
    dials("StoveLock", {"konrositatonyuryoku"},
          {{"awasesuuji1tap", 3}, {"awasesuuji2tap", 10}, {"awasesuuji3tap", 7}, {"awasesuuji4tap", 9}}, "konrositatodanahiraku",
          {{"only the egg held", {}, {"tamagoaikon"}, {}, false},
           {"only the bacon held", {}, {"bekonaikon"}, {}, false},
           {"egg and bacon held apart", {}, {"tamagoaikon", "bekonaikon"}, {}, false},
           {"the dish already fried", {}, {"bekoneggaikon"}, {}, false},
           {"the dish already eaten", {}, {"siyougobekonegg"}, {}, false},
           {"the egg and bacon held as one", {}, {"tamagotobekonaikon"}, {}, true}}),
    dials("GhostArrows", {"rouka2kaiobakenyuryoku"},
          {{"yajirusi1tap", 4}, {"yajirusi2tap", 1}, {"yajirusi3tap", 3}, {"yajirusi4tap", 2}, {"yajirusi5tap", 3}}, "rouka2kaiobakekieru",
          {{"the mirror selected", {}, {"kagamiaikon"}, {"kagami"}, false},
           {"the mirror hung, not looked into", {}, {"siyougokagami"}, {}, false},
           {"the mirror looked into", {"roukakagamimita"}, {"siyougokagami"}, {}, true}}),
    dials("TvBars", {"tvhikidasiuenyuryoku"}, {{"tvbar1tap", 3}, {"tvbar2tap", 5}, {"tvbar3tap", 6}}, "tvhikidasiuehiraku",
          {{"the remote control held", {}, {"rimokonaikon"}, {}, false},
           {"the remote control selected", {}, {"rimokonaikon"}, {"rimokon"}, false},
           {"the TV switched on", {}, {"siyougorimokon", "tvhikidasiuenyuryokutvon"}, {}, true}}),
    {"GraveShapes",
     {"rouka2kaihidaridoornyuryoku"},
     {"hakasankakutap", "hakakagianatap", "hakajyujitap", "hakakagianatap", "hakasankakutap"},
     "heya4doorhiraku",
     {{"the painting held, the statue's walk seen", {"sekizouugokimita"}, {"kaigaaikon"}, {}, false},
      {"the painting selected, the statue's walk seen", {"sekizouugokimita"}, {"kaigaaikon"}, {"kaiga"}, false},
      {"the painting hung, the walk not seen", {}, {"siyougokaiga"}, {}, false},
      {"the painting hung and the walk seen", {"sekizouugokimita"}, {"siyougokaiga"}, {}, true}}},
    {"Tails",
     {"tvhikidasimannakanyuryoku"},
     {"torasippotap", "sirosippotap", "sipponasitap", "sipponasitap", "usisippotap"},
     "tvhikidasimannakahiraku",
     {{"the leaf held", {}, {"happaaikon"}, {}, false},
      {"the leaf selected", {}, {"happaaikon"}, {"happa"}, false},
      {"the leaf laid on the tanuki", {}, {"siyougohappa"}, {}, true}}},
    {"Colours",
     {"hidarikanokenyuryoku"},
     {"iroawaseakatap", "iroawasemidoritap", "iroawasemurasakitap", "iroawasemurasakitap", "iroawasekiirotap"},
     "hidarikanokehiraku",
     {{"the matches held", {}, {"mattiaikon"}, {}, false},
      {"the matches selected", {}, {"mattiaikon"}, {"matti"}, false},
      {"the matches given to the ghost", {}, {"siyougomatti"}, {}, true}}},
    {"ItemPositions",
     {"rouka2kaiokudoornyuryoku"},
     {"itemiti1tap", "itemiti5tap", "itemiti6tap"},
     "heya5doorhiraku",
     {{"the paper still crumpled", {}, {"marumetakamiaikon"}, {}, false},
      {"the crumpled paper selected", {}, {"marumetakamiaikon"}, {"marumetakami"}, false},
      {"the coded message held", {}, {"angoukamiaikon"}, {}, true}}},
    {"Footprints",
     {"migikanokenyuryoku"},
     {"asiatohidaritap", "asiatomigitap", "asiatomigitap", "asiatohidaritap", "asiatomigitap", "asiatohidaritap"},
     "migikanokehiraku",
     {{"the footprints there, their walk not watched", {"asiatodeta"}, {}, {}, false},
      {"the walk watched", {"asiatodeta", "asiatomita"}, {}, {}, true}}},
    {"Cutlery",
     {"heya2hikidasiuenyuryoku"},
     {"forkspoonnaihumigitap", "forkspoonnaihuhidaritap", "forkspoonnaihuhidaritap", "forkspoonnaihumannakatap", "forkspoonnaihumigitap"},
     "heya2hikidasiuehiraku",
     {{"only the table seen", {"tablenaihunadomita"}, {}, {}, false},
      {"only the devils seen", {"akumamotimonomita"}, {}, {}, false},
      {"the table and the devils seen", {"tablenaihunadomita", "akumamotimonomita"}, {}, {}, true}}},
    {"EyeShapes",
     {"reizoukositanyuryoku"},
     {"menokatati1tap", "menokatati3tap", "menokatati2tap", "menokatati3tap", "menokatati2tap"},
     "reizoukositahiraku",
     {{"only the front of the pumpkin panel seen", {"kabotyabousimita"}, {}, {}, false},
      {"only the owl, the other door's clue, watched", {"hukuroumemita"}, {}, {}, false},
      {"the back of the pumpkin panel seen", {"kabotyapaneruuramita"}, {}, {}, true}}},
    {"OwlEyes",
     {"reizoukouenyuryoku"},
     {"hukuroumemigitap", "hukuroumeuetap", "hukuroumemigitap", "hukuroumesitatap", "hukuroumehidaritap"},
     "reizoukouehiraku",
     {{"only the back of the pumpkin panel, the other door's clue, seen", {"kabotyapaneruuramita"}, {}, {}, false},
      {"the owl's eyes watched", {"hukuroumemita"}, {}, {}, true}}},
    {"HallCircles",
     {"genkanhidaridoornyuryoku"},
     {"marujyun3tap", "marujyun2tap", "marujyun5tap", "marujyun1tap", "marujyun4tap"},
     "heya2doorhiraku",
     {{"the ghost gone from the door, its drawing not looked at", {"kyonsymita"}, {"siyougogosyokupen"}, {}, false},
      {"the drawing looked at", {"marujyunmita"}, {"siyougogosyokupen"}, {}, true}}},
};

// GoogleTest finds this by argument-dependent lookup and prints the lock's name for the parameter
// instead of the bytes of the struct.
void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

// Holds no state of its own: the test needs a new game for each situation and order, not one per
// parameter.
class LockPrecondition : public ::testing::TestWithParam<Lock> {};

// Goes through every situation with every order of the dials, entering the whole answer each time
// and then comparing the lock's state with what the situation expects.
TEST_P(LockPrecondition, TheAnswerOpensTheLockOnlyWhereThePlayerMustBe) {
    const Lock& lock = GetParam();
    for (const Situation& situation : lock.situations) {
        for (size_t last = 0; last < answerOrders(lock); ++last) {
            SCOPED_TRACE(situation.what);
            const std::vector<std::string> answer = answerTaps(lock, last);
            // Made inside both loops so that dials already turned, flags and selections from one
            // run can't affect the next.
            GameScene game;
            game.startPlaying();
            for (const std::string& panel : lock.panel) game.showWithParents(panel);
            for (const std::string& flag : situation.flags) game.field<bool>(flag) = true;
            // Turns on only the node itself, where the panels above have their parents opened too;
            // these pictures stand for progress made and needn't be on screen to be tapped.
            for (const std::string& name : situation.shown) game.node(name).setActive(true);
            for (const std::string& item : situation.selected) ASSERT_TRUE(game.selectItem(item)) << item;
            for (size_t tap = 0; tap < answer.size(); ++tap) {
                // Asked before every tap, so a lock that opens partway through its answer fails
                // even in the situation that should open it. The state after the last tap is left
                // to the check below the loop.
                ASSERT_FALSE(game.engine().sequenceRunning(lock.opens)) << "opened before the answer's end";
                ASSERT_TRUE(game.tap(answer[tap])) << answer[tap] << " at tap " << tap + 1;
                // Gives the game time to act on each tap, the last one included. The opening
                // sequence must therefore still be running four frames after the tap that starts
                // it, or the check below would miss it.
                game.frames(4);
            }
            // An EXPECT, so a wrong result for one dial order still lets the remaining orders and
            // situations run.
            EXPECT_EQ(game.engine().sequenceRunning(lock.opens), situation.opens) << "last tap " << answer.back();
        }
    }
}

// The lock's name becomes the end of the test's name, so names in the table have to be unique and
// made of letters and digits only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryLock, LockPrecondition, ::testing::ValuesIn(kLocks),
                         [](const auto& test) { return std::string(test.param.name); });

// Locks whose precondition is their way in: the close-up opens only once the player is there.
struct WayIn {
    // Forms part of the test's name, under the same limits as a lock's name.
    const char* name;
    const char* tap;
    std::vector<std::string> where;  // the view holding the button (its parents opened too)
    // A picture, unlike the sequence that Lock names in its field of the same name; the test asks
    // whether it is shown.
    const char* opens;               // the close-up it shows
    // The test applies only the flags and shown of these, so selected is left empty throughout the
    // table.
    std::vector<Situation> situations;
};

// Each button is tried too early, then too late, then at the right time. The middle situation has
// a later step already done, such as kagiaikon being on for Room5Cupboard, and the close-up is
// expected to stay shut again.
const WayIn kWaysIn[] = {
    {"Room5Cupboard",
     "heya5todanatap",
     {"heya5doorgawadai", "heya5doorgawaasiato6"},
     "heya5tanaup",
     {{"the matches given, the left coffin shut", {}, {"siyougomatti"}, {}, false},
      {"the left coffin open, the key already found", {"dorakyurakanokeaketa"}, {"kagiaikon"}, {}, false},
      {"the left coffin open", {"dorakyurakanokeaketa"}, {"siyougomatti"}, {}, true}}},
    {"Room3Paintings",
     "kaiga1tap",
     {"heya3gyakugawakaigaari"},
     "kaiga1up",
     {{"the painting held", {}, {"kaigaaikon"}, {}, false},
      {"the painting hung, the corridor's left door already open", {"heya4dooraketa"}, {"siyougokaiga"}, {}, false},
      {"the painting hung", {}, {"siyougokaiga"}, {}, true}}},
    {"CorridorMirror",
     "roukakagamitap",
     {"rouka2kaikagamiari"},
     "roukakagamiup",
     {{"the mirror held", {}, {"kagamiaikon"}, {}, false},
      {"the mirror hung, the ghost already gone", {}, {"siyougokagami", "marumetakamiaikon"}, {}, false},
      {"the mirror hung", {}, {"siyougokagami"}, {}, true}}},
    {"DrawnFace",
     "nopperaboutap",
     {"heya1gyakugawa"},
     "nopperaboukaoup",
     {{"the black pen held", {}, {"kuropenaikon"}, {}, false},
      {"the face drawn, the five-colour pen already found", {}, {"siyougokuropen", "gosyokupenaikon"}, {}, false},
      {"the face drawn", {}, {"siyougokuropen"}, {}, true}}},
};

// Does for WayIn what the overload above does for Lock.
void PrintTo(const WayIn& way, std::ostream* out) { *out << way.name; }

// Empty for the same reason as LockPrecondition: each situation starts its own game in the test
// body.
class LockWayIn : public ::testing::TestWithParam<WayIn> {};

// A single tap decides each situation, so there are no orders to try and no answer to build up.
TEST_P(LockWayIn, OpensOnlyWhereThePlayerMustBe) {
    const WayIn& way = GetParam();
    for (const Situation& situation : way.situations) {
        SCOPED_TRACE(situation.what);
        GameScene game;
        game.startPlaying();
        // A new game starts with these pictures on, and none of the views in the table is one of
        // them. They are turned off before the views are opened, so that if either were a parent
        // of a view, showWithParents would turn it back on.
        game.node("genkan").setActive(false);
        game.node("oni").setActive(false);
        for (const std::string& view : way.where) game.showWithParents(view);
        for (const std::string& flag : situation.flags) game.field<bool>(flag) = true;
        for (const std::string& name : situation.shown) game.node(name).setActive(true);
        // Drops whatever starting the game and setting up the state played, so that any sound
        // found below comes from the tap.
        game.sounds.clear();
        ASSERT_TRUE(game.tap(way.tap)) << way.tap;
        // No frames are run after the tap, so the close-up has to appear as part of handling it.
        EXPECT_EQ(game.shown(way.opens), situation.opens) << way.opens;
        // Sound is checked only where the way in stays shut; an opening close-up may play one or
        // not.
        if (!situation.opens) {
            EXPECT_TRUE(game.sounds.empty()) << "a shut way in makes no sound";
        }
    }
}

// Runs the test once per button, named after it; the situations are looped over inside, so they
// share one test result.
INSTANTIATE_TEST_SUITE_P(EveryWayIn, LockWayIn, ::testing::ValuesIn(kWaysIn),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gv
