/*
 * Checks which pictures of the house are switched on after a move. A table of cases sets up a
 * scene by hand (view, item markers, flags), fires one move handler through a tap and compares
 * node states. Each case builds its own scene, so the cases share no state and can be added or
 * reordered freely. Three separate tests follow for what the table can't express: a move that is
 * refused, and two arrivals that keep an overlay up while frames pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"

namespace gv {
namespace {

// Every move chooses its target's variant afresh from the item markers and the flags.
struct MoveCase {
    // Printed on failure and also turned into the test's name, where every character other than a
    // letter or digit becomes an underscore. Two texts that differ only in punctuation would
    // therefore collide: "hall, x" and "hall: x" both give "hall__x", and GoogleTest refuses
    // duplicate names.
    const char* what;
    // Needs at least one entry, because the failure message of the tap reads the first one.
    // Further entries can add leftovers the move has to clear, as in the stale hall picture case.
    std::vector<std::string> from;     // shown before the move (the view the arrow is on)
    std::vector<std::string> markers;  // icons and used markers switched on
    std::vector<std::string> flags;    // flags set
    // The name handed to tap(). The tap has to reach this handler from the views in `from`, or the
    // case stops before anything is compared.
    const char* handler;
    // Asked through the fixture's shown(), while the list below is asked through each node's own
    // activeSelf().
    std::vector<std::string> shownAfter;
    // Lists what must be off. A node named in neither list is not looked at, so a rival variant
    // has to be written here for the case to notice it.
    std::vector<std::string> hiddenAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// MoveCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.what; }

// Holds no state on purpose: the scene is built in the test body, so nothing carries over from one
// case to the next.
class Moves : public ::testing::TestWithParam<MoveCase> {};

// Puts the scene in the state the case describes, taps once and compares straight away. The test
// advances no frames in between, so a move has to swap its views as part of the tap and not over
// later frames.
TEST_P(Moves, ShowExactlyTheVariantTheStateCallsFor) {
    const MoveCase& c = GetParam();
    testing::GameScene game;
    game.startPlaying();
    // The start leaves the hall and its demon showing. Left on, they would let "hall, new game"
    // pass even if the handler did nothing. This has to come before the `from` views are switched
    // on, since "corridor, first visit" starts from "genkan" and would lose it again.
    for (const char* hall : {"genkan", "oni"}) game.node(hall).setActive(false);
    for (const auto& name : c.from) game.node(name).setActive(true);
    for (const auto& name : c.markers) game.node(name).setActive(true);
    // field() gives access to the game's own variable, so the assignment changes what the handler
    // reads. Flags a case doesn't list keep the value the start gave them.
    for (const auto& flag : c.flags) game.field<bool>(flag) = true;
    // An assertion, unlike the checks below: if the handler was never reached, comparing the views
    // would only add misleading failures. The message, and with it front(), is evaluated only when
    // the tap fails.
    ASSERT_TRUE(game.tap(c.handler)) << c.handler << " is not reachable from " << c.from.front();
    // Expectations do not stop the test, so one run reports every wrong node of a case by name.
    for (const auto& name : c.shownAfter) EXPECT_TRUE(game.shown(name)) << name;
    for (const auto& name : c.hiddenAfter) EXPECT_FALSE(game.node(name).activeSelf()) << name;
}

// The rival pictures of the hall, of which a move may leave one on. The demon "oni" is kept out
// because it is shown together with a hall picture and follows its own marker, so the cases name
// it separately.
const std::vector<std::string> kHall = {"genkan", "genkanhidaridoorobakenasi", "genkanhidaridooropen", "genkandooropen"};
const std::vector<std::string> kCorridor = {"rouka1kai", "rouka1kaikyonsynasi", "rouka1kaieari", "rouka1kaihasigoari"};

// Returns a new list in the same order without `kept`. allBut(kHall, "genkan") gives the other
// three hall pictures. A name that isn't in the list removes nothing, so a misspelt `kept` would
// make the case demand that the expected picture is hidden too.
std::vector<std::string> allBut(const std::vector<std::string>& all, const std::string& kept) {
    std::vector<std::string> out;
    for (const auto& name : all)
        if (name != kept) out.push_back(name);
    return out;
}

// Fields are filled by position: from, markers, flags, handler, shown, hidden. Swapping two lists
// still compiles, so check the order when adding a case. Several cases fix which state wins. In
// the hall the pen marker picks the picture and the beans marker alone removes the demon, giving
// four combinations. In room 4 "siyougohappa" with "siyougorimokon" gives the TV picture, but
// adding "kagamiaikon" gives "heya4gyakugawakagaminasi" instead.
INSTANTIATE_TEST_SUITE_P(
    House, Moves,
    ::testing::Values(
        MoveCase{"hall, new game", {"rouka1kai"}, {}, {}, "genkanhe", {"genkan", "oni"}, allBut(kHall, "genkan")},
        MoveCase{"hall, ghost gone",
                 {"rouka1kai"},
                 {"siyougogosyokupen"},
                 {},
                 "genkanhe",
                 {"genkanhidaridoorobakenasi", "oni"},
                 allBut(kHall, "genkanhidaridoorobakenasi")},
        MoveCase{"hall, demon gone",
                 {"rouka1kaieari"},
                 {"siyougogosyokupen", "siyougomame"},
                 {},
                 "genkanhe",
                 {"genkanhidaridoorobakenasi"},
                 {"genkan", "oni", "genkanhidaridooropen"}},
        // Only a save the player could not have made has the beans thrown before the pen is used; the
        // demon stays gone all the same.
        MoveCase{"hall, beans thrown, pen unused",
                 {"rouka1kai"},
                 {"siyougomame"},
                 {},
                 "genkanhe",
                 {"genkan"},
                 {"oni", "genkanhidaridoorobakenasi", "genkanhidaridooropen"}},
        MoveCase{"hall: a stale hall picture is hidden",
                 {"rouka1kaieari", "genkan", "genkanhidaridooropen"},
                 {"siyougogosyokupen"},
                 {},
                 "genkanhe",
                 {"genkanhidaridoorobakenasi"},
                 allBut(kHall, "genkanhidaridoorobakenasi")},
        MoveCase{"corridor, first visit", {"genkan"}, {}, {}, "rouka1kaihe", {"rouka1kai"}, {"genkan", "oni"}},
        MoveCase{"corridor, room 1 open", {"genkan"}, {}, {"heya1dooraketa"}, "rouka1kaihe", {"rouka1kaikyonsynasi"}, {"rouka1kai"}},
        MoveCase{"corridor, picture drawn",
                 {"genkan"},
                 {"siyougogosyokupen"},
                 {"heya1dooraketa"},
                 "rouka1kaihe",
                 {"rouka1kaieari"},
                 {"rouka1kaikyonsynasi"}},
        MoveCase{"corridor, ladder up",
                 {"genkan"},
                 {"siyougohasigo", "siyougogosyokupen"},
                 {},
                 "rouka1kaihe",
                 {"rouka1kaihasigoari"},
                 {"rouka1kaieari"}},
        MoveCase{"down the ladder", {"rouka2kaihasigogawa"}, {}, {}, "rouka1kaihe", {"rouka1kai"}, {"rouka2kaihasigogawa"}},
        MoveCase{"into room 1 from the hall, curtain open",
                 {"genkan"},
                 {},
                 {"heya1dooraketa", "heya1kartenaketa"},
                 "genkanmigidoortap",
                 {"heya1doorgawakartenopen"},
                 {"genkan", "heya1doorgawa"}},
        MoveCase{"out of room 1 into the hall",
                 {"heya1doorgawakartenopen"},
                 {},
                 {"heya1dooraketa", "heya1kartenaketa"},
                 "heya1doortap",
                 {"genkan"},
                 {"heya1doorgawakartenopen", "heya1doorgawa"}},
        MoveCase{"room 1 door side, curtain open",
                 {"heya1gyakugawa"},
                 {},
                 {"heya1kartenaketa"},
                 "heya1doorgawahe",
                 {"heya1doorgawakartenopen"},
                 {"heya1gyakugawa", "heya1doorgawa"}},
        MoveCase{"room 1 reverse side with the face drawn",
                 {"heya1doorgawa"},
                 {"siyougokuropen"},
                 {},
                 "heya1gyakugawahe",
                 {"heya1gyakugawa", "nopperaboukaoari", "nopperabounamida"},
                 {"heya1doorgawa"}},
        MoveCase{"into room 2 from the hall, curtain open",
                 {"genkanhidaridoorobakenasi"},
                 {"siyougogosyokupen"},
                 {"heya2dooraketa", "heya2kartenaketa"},
                 "genkanhidaridoortap",
                 {"heya2doorgawakartenopen"},
                 {"genkanhidaridoorobakenasi", "heya2doorgawa"}},
        MoveCase{"out of room 2 into the hall",
                 {"heya2doorgawa"},
                 {"siyougogosyokupen"},
                 {"heya2dooraketa"},
                 "heya2doortap",
                 {"genkanhidaridoorobakenasi"},
                 {"heya2doorgawa", "heya2doorgawakartenopen", "genkan"}},
        MoveCase{"room 2 kitchen side, ghost and stain",
                 {"heya2doorgawa"},
                 {},
                 {},
                 "heya2kitchengawahe",
                 {"heya2kitchengawa", "heya2obake"},
                 {"heya2doorgawa"}},
        MoveCase{"room 2 kitchen side, stain wiped, ghost scared",
                 {"heya2doorgawa"},
                 {"siyougozoukin", "siyougokulacker"},
                 {},
                 "heya2kitchengawahe",
                 {"heya2kitchengawayogorenasi"},
                 {"heya2obake", "heya2kitchengawa"}},
        MoveCase{"room 2 kitchen side, dish served",
                 {"heya2doorgawakartenopen"},
                 {"siyougobekonegg"},
                 {"heya2kartenaketa"},
                 "heya2kitchengawahe",
                 {"heya2kitchengawadoorobakenasi"},
                 {"heya2obake", "heya2doorgawakartenopen"}},
        MoveCase{"into the kitchen leaves nothing of room 2",
                 {"heya2kitchengawa"},
                 {"siyougokulacker"},
                 {},
                 "kitchendoorgawahe",
                 {"kitchendoorgawa"},
                 {"heya2kitchengawa", "heya2kitchengawayogorenasi"}},
        MoveCase{"kitchen sink side with the pan",
                 {"kitchendoorgawa"},
                 {"siyougokulacker", "siyougoflypan"},
                 {},
                 "kitchensinkgawahe",
                 {"kitchensinkgawaflypanari"},
                 {"kitchendoorgawa", "kitchensinkgawa"}},
        MoveCase{"back to room 2 from the kitchen",
                 {"kitchenheya2gawa"},
                 {},
                 {"heya2kartenaketa"},
                 "heya2doorgawahe",
                 {"heya2doorgawakartenopen"},
                 {"kitchenheya2gawa"}},
        MoveCase{"upper corridor with the mirror",
                 {"rouka2kaihasigogawa"},
                 {"siyougokagami"},
                 {},
                 "rouka2kaihe",
                 {"rouka2kaikagamiari"},
                 {"rouka2kaihasigogawa"}},
        MoveCase{"ladder side once the paper is taken",
                 {"rouka2kai"},
                 {"angoukamiaikon"},
                 {},
                 "rouka2kaihasigogawahe",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"rouka2kai"}},
        MoveCase{"ladder side once the coded paper has opened room 5",
                 {"rouka2kaikagamiari"},
                 {"siyougoangoukami"},
                 {},
                 "rouka2kaihasigogawahe",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"rouka2kaihasigogawa", "rouka2kaikagamiari"}},
        MoveCase{"up the ladder, the ghost still in the way",
                 {"rouka1kaihasigoari"},
                 {"siyougohasigo"},
                 {},
                 "rouka2kaihasigogawahe",
                 {"rouka2kaihasigogawa"},
                 {"rouka1kaihasigoari", "rouka2kaihasigogawaobakenasi"}},
        MoveCase{"into room 4 leaves nothing of the corridor",
                 {"rouka2kaikagamiari"},
                 {"siyougokagami"},
                 {"heya4dooraketa"},
                 "rouka2kaihidaridoortap",
                 {"heya4doorgawadai"},
                 {"rouka2kaikagamiari", "rouka2kai"}},
        MoveCase{"back from room 4 to the mirror in its frame",
                 {"heya4doorgawadai", "heya4doorgawa"},
                 {"siyougokagami"},
                 {},
                 "heya4doortap",
                 {"rouka2kaikagamiari"},
                 {"rouka2kai", "heya4doorgawadai", "heya4doorgawa"}},
        MoveCase{"room 3 door side once the painting is held",
                 {"heya3gyakugawa"},
                 {"kaigaaikon"},
                 {},
                 "heya3doorgawahe",
                 {"heya3doorgawakappatengunasi"},
                 {"heya3gyakugawa", "sekizou"}},
        MoveCase{"into room 3, the figures still on the sofa",
                 {"rouka2kai", "rouka2kaimigidoorup"},
                 {},
                 {},
                 "rouka2kaimigidooruptap",
                 {"heya3doorgawa"},
                 {"rouka2kai", "rouka2kaimigidoorup", "heya3doorgawakappatengunasi"}},
        MoveCase{"into room 3 once the painting is held",
                 {"rouka2kaikagamiari"},
                 {"siyougokagami", "kaigaaikon"},
                 {},
                 "rouka2kaimigidoortap",
                 {"heya3doorgawakappatengunasi"},
                 {"rouka2kaikagamiari", "heya3doorgawa"}},
        MoveCase{"room 3 opposite side with the painting hung",
                 {"heya3doorgawakappatengunasi"},
                 {"siyougokaiga"},
                 {},
                 "heya3gyakugawahe",
                 {"heya3gyakugawakaigaari", "sekizou"},
                 {"heya3doorgawakappatengunasi", "heya3gyakugawa"}},
        MoveCase{"out of room 3 leaves nothing of it",
                 {"heya3doorgawakappatengunasi"},
                 {"kaigaaikon", "siyougokagami"},
                 {},
                 "heya3doortap",
                 {"rouka2kaikagamiari"},
                 {"heya3doorgawakappatengunasi", "heya3doorgawa", "rouka2kai"}},
        MoveCase{"room 4 opposite side, TV on",
                 {"heya4doorgawadai", "heya4doorgawa"},
                 {"siyougohappa", "siyougorimokon"},
                 {},
                 "heya4gyakugawahe",
                 {"heya4gyakugawatvon"},
                 {"heya4doorgawadai", "heya4gyakugawahappanose"}},
        MoveCase{"room 4 opposite side, mirror taken wins",
                 {"heya4doorgawadai", "heya4doorgawa"},
                 {"siyougohappa", "siyougorimokon", "kagamiaikon"},
                 {},
                 "heya4gyakugawahe",
                 {"heya4gyakugawakagaminasi"},
                 {"heya4gyakugawatvon"}},
        MoveCase{"room 4 door side with the scissors: no ghosts",
                 {"heya4gyakugawa"},
                 {"hasamiaikon"},
                 {},
                 "heya4doorgawahe",
                 {"heya4doorgawadai", "heya4doorgawa"},
                 {"heya4obake1", "uwagaki"}},
        MoveCase{"room 5 coffin side, the left coffin open wins",
                 {"heya5doorgawadai"},
                 {"mattiaikon"},
                 {"dorakyurakanokeaketa"},
                 "heya5kanokegawahe",
                 {"heya5kanokeegawadai", "heya5kanokegawadorakyuraari", "sinigami"},
                 {"heya5kanokegawasinigamiari"}},
        MoveCase{"room 5 door side after the matches",
                 {"heya5kanokeegawadai"},
                 {"siyougomatti"},
                 {},
                 "heya5doorgawahe",
                 {"heya5doorgawadai", "heya5doorgawaasiato6", "heya5obakeranpu1", "heya5doorgawaobakekakusi"},
                 {"heya5obake", "uwagaki"}},
        MoveCase{"into room 5 before the footprints: they appear only on the way back",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"siyougoangoukami"},
                 {},
                 "rouka2kaiokudoortap",
                 {"heya5doorgawadai", "heya5doorgawa", "heya5obake"},
                 {"rouka2kaihasigogawaobakenasi", "heya5doorgawaasiato1", "uwagaki"}},
        MoveCase{"into room 5 once the footprints have appeared",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"siyougoangoukami"},
                 {"asiatodeta"},
                 "rouka2kaiokudoortap",
                 {"heya5doorgawadai", "heya5doorgawaasiato6", "heya5obake", "heya5doorgawaobakekakusi"},
                 {"heya5doorgawa"}},
        MoveCase{"into room 5 once the left coffin is open",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"siyougoangoukami", "siyougomatti"},
                 {"asiatodeta", "dorakyurakanokeaketa"},
                 "rouka2kaiokudoortap",
                 {"heya5doorgawakoumoritenmetu", "tenmetukoumori", "heya5obakeranpu2", "heya5doorgawaobakekakusi"},
                 {"heya5obake", "heya5doorgawaasiato6"}},
        MoveCase{"out of room 5 leaves nothing of it",
                 {"heya5doorgawadai", "heya5doorgawakoumoritenmetu", "heya5obakeranpu1", "heya5obakeranpu2", "heya5doorgawaobakekakusi"},
                 {"siyougoangoukami", "siyougomatti"},
                 {"asiatodeta", "dorakyurakanokeaketa"},
                 "heya5doortap",
                 {"rouka2kaihasigogawaobakenasi"},
                 {"heya5doorgawadai", "heya5doorgawakoumoritenmetu", "heya5obakeranpu1", "heya5doorgawaobakekakusi"}}),
    [](const ::testing::TestParamInfo<MoveCase>& test) {
        // Builds the name GoogleTest lists and filters by, which may hold only letters, digits and
        // underscores. "hall, new game" becomes "hall__new_game", with one underscore for the
        // comma and one for the space.
        std::string name = test.param.what;
        // Taken by reference so the copy is changed in place. The cast matters because
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The counterpart of "into the kitchen leaves nothing of room 2": the same handler, but without
// the "siyougokulacker" marker that lets that case through.
TEST(MovesAlone, TheKitchenStaysShutWhileTheGhostOfRoomTwoBarsTheWay) {
    testing::GameScene game;
    game.startPlaying();
    game.node("heya2kitchengawa").setActive(true);
    // The tap must land. Otherwise the unchanged view below would prove only that the arrow was
    // out of reach, not that the handler refused the move.
    ASSERT_TRUE(game.tap("kitchendoorgawahe"));
    EXPECT_TRUE(game.shown("heya2kitchengawa"));
    EXPECT_FALSE(game.node("kitchendoorgawa").activeSelf());
}

// Arrives in room 4 without the "hasamiaikon" marker, with which the table expects neither ghosts
// nor overlay. It then steps through the whole scene the ghosts play.
TEST(MovesAlone, RoomFourGhostsHoldTheOverlayUntilTheLastHasRisen) {
    testing::GameScene game;
    game.startPlaying();
    game.node("heya4gyakugawa").setActive(true);
    ASSERT_TRUE(game.tap("heya4doorgawahe"));
    // Checked before any frame runs: the overlay has to go up with the tap itself, leaving no gap
    // in which another tap could slip through.
    EXPECT_TRUE(game.shown("uwagaki"));
    int frames = 0;
    // The cap turns an overlay that never goes away into a failure instead of an endless loop.
    while (game.shown("uwagaki") && frames < 2000) {
        // One frame at a time, so that the blocking is checked after every single frame and not
        // just at the start and end.
        game.frames(1);
        ++frames;
        // Asked again because the frame just run may be the one that released the overlay, and
        // from then on the way back is allowed to be reachable.
        if (game.shown("uwagaki")) {
            EXPECT_FALSE(game.engine().pointReachingHandler("heya4gyakugawahe").has_value());
        }
    }
    // Leaving through the cap means exactly 2000 frames were counted, so the release has to come
    // by frame 1999 to pass.
    EXPECT_LT(frames, 2000) << "the overlay was never released";
    // No frame is run after the release, so this ghost must already be gone when the overlay lets
    // go.
    EXPECT_FALSE(game.shown("heya4obake3b"));
    // The same handler that could not be reached in the loop can be now. This also shows that the
    // loop's check was not passing merely because of a wrong handler name.
    EXPECT_TRUE(game.tap("heya4gyakugawahe"));
}

// Starts with "asiatodeta" unset, which is what makes this the first return. The table covers
// later entries, where the flag is set and the sixth footprint is there at once.
TEST(MovesAlone, FootprintsAppearOneBySecondOnTheFirstReturnFromTheCoffins) {
    testing::GameScene game;
    game.startPlaying();
    game.node("heya5kanokeegawadai").setActive(true);
    ASSERT_TRUE(game.tap("heya5doorgawahe"));
    // Both checks come before any frame: the overlay is up and the plain door side lies beneath
    // it, with the footprints still to come.
    EXPECT_TRUE(game.shown("uwagaki"));
    EXPECT_TRUE(game.shown("heya5doorgawa"));
    // The first footprint is due by frame 30. The 150 frames below bring the total to 180, which
    // leaves five steps of 30 frames for the second to the sixth.
    game.frames(30);
    EXPECT_TRUE(game.shown("heya5doorgawaasiato1"));
    game.frames(150);
    EXPECT_TRUE(game.shown("heya5doorgawaasiato6"));
    EXPECT_TRUE(game.shown("heya5doorgawaobakekakusi")) << "drawn after the footprints, as on every later entry";
    // Leaves the state that later entries depend on: with this flag set, entering room 5 goes
    // straight to the finished footprints, as the table's "once the footprints have appeared" case
    // expects.
    EXPECT_TRUE(game.field<bool>("asiatodeta"));
    // The overlay must be released within the same 180 frames, so the player can act again once
    // the last footprint is there.
    EXPECT_FALSE(game.shown("uwagaki"));
}

}  // namespace
}  // namespace gv
