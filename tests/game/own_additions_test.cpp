// What the game adds for a newcomer (its notices, the outlines of what a tap can reach, the sound
// settings) never holds the game up: it lies where no button is, takes no tap, or is opened only
// by the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/audio.h"
#include "platform/key_value_store.h"

namespace gv {
namespace {

using testing::GameScene;

// Test set-up: the house shows `view` alone.
void showInsteadOfTheHall(GameScene& game, const char* view) {
    for (Node* area : game.scene().root().children())
        if (area->name().ends_with("area"))
            for (Node* child : area->children()) child->setActive(false);
    game.node(view).setActive(true);
}

// Each notice, wherever it comes up, lies over none of the buttons a tap can reach.
TEST(OwnNotices, LieWhereNoButtonIs) {
    struct Case {
        const char* where;
        const char* view;               // shown instead of the hall (test set-up), or null
        std::vector<const char*> taps;  // then, the curtain gone
        const char* notice;             // the card of the notice that must be shown
    };
    const Case cases[] = {
        {"the first visit, in the hall", nullptr, {}, "hajimetetebikikaado"},
        {"no hint video, in the hall", nullptr, {"hintbotantap"}, "hintmadatextkaado"},
        {"no hint video, in the corridor", nullptr, {"rouka1kaihe", "hintbotantap"}, "hintmadatextkaado"},
        {"no hint video, over the bar panel", nullptr, {"genkanmigidoortap", "hintbotantap"}, "hintmadatextkaado"},
        // A way out at the top of the view: the notice goes lower.
        {"no hint video, in room 2's kitchen side", "heya2kitchengawa", {"hintbotantap"}, "hintmadatextkaado"},
    };
    for (const Case& c : cases) {
        GameScene game;
        game.startPlaying();
        game.frames(1);
        if (c.view != nullptr) showInsteadOfTheHall(game, c.view);
        for (const char* handler : c.taps) ASSERT_TRUE(game.tap(handler)) << c.where << ": " << handler;
        ASSERT_TRUE(game.shown(c.notice)) << c.where;
        EXPECT_FALSE(game.shown("uwagaki")) << c.where << ": a notice holds nothing up";
        const std::vector<std::string> under = game.reachableButtonsUnder(game.node(c.notice));
        EXPECT_TRUE(under.empty()) << c.where << ": lies over " << (under.empty() ? "" : under.front());
    }
}

// The first-visit note moves off what a tap changed, and steps aside for a newer notice.
TEST(OwnNotices, TheFirstVisitNoteKeepsClearOfWhatATapOpens) {
    GameScene game;
    game.startPlaying();
    showInsteadOfTheHall(game, "heya2kitchengawa");
    ASSERT_FALSE(game.reachableButtonsUnder(game.node("hajimetetebikikaado")).empty()) << "the set-up shows nothing";
    game.engine().tap({-350, -630});  // a tap on nothing
    game.frames(1);
    ASSERT_TRUE(game.shown("hajimetetebikikaado"));
    EXPECT_TRUE(game.reachableButtonsUnder(game.node("hajimetetebikikaado")).empty());
    ASSERT_TRUE(game.tap("hintbotantap"));
    game.frames(1);
    EXPECT_TRUE(game.shown("hintmadatext"));
    EXPECT_FALSE(game.shown("hajimetetebiki")) << "two notices at once would cover each other";
}

std::vector<std::string> outlinedNames(GameScene& game) {
    std::vector<std::string> names;
    for (const Scene::Outline& o : game.scene().outlined()) names.push_back(o.button->name());
    return names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "Show what I can tap" outlines what the hit-test says a tap reaches, and runs none of it.
TEST(TapReveal, OutlinesWhatATapReachesAndRunsNothing) {
    GameScene game;
    game.store().setInt("settei.tebikimita", 1);
    game.startPlaying();
    game.sounds.clear();
    ASSERT_TRUE(game.tap("tapmiserutap"));
    std::vector<std::string> outlined = outlinedNames(game);
    for (const char* name : {"genkanmigidoorbotan", "genkanhidaridoorbotan", "genkan_rouka1kaihe", "hintbotan", "oni"})
        EXPECT_TRUE(has(outlined, name)) << name << " is not outlined";
    EXPECT_TRUE(game.shown("genkan")) << "no button ran";
    ASSERT_EQ(game.sounds.size(), 1u) << "only the click";
    EXPECT_FALSE(game.shown("uwagaki"));
    game.frames(44);
    EXPECT_FALSE(game.scene().outlined().empty()) << "about a second and a half";
    game.frames(2);
    EXPECT_TRUE(game.scene().outlined().empty());

    // Over the bar panel only the panel's buttons and the bars are in reach, not the doors beneath.
    ASSERT_TRUE(game.tap("genkanmigidoortap"));
    ASSERT_TRUE(game.tap("tapmiserutap"));
    outlined = outlinedNames(game);
    EXPECT_TRUE(has(outlined, "bar1botan")) << "the panel's bars";
    EXPECT_FALSE(has(outlined, "genkanhidaridoorbotan")) << "a door under the panel is outlined";

    // Once the overlay comes down, nothing under it stays outlined.
    game.node("uwagaki").setActive(true);
    game.frames(1);
    EXPECT_TRUE(game.scene().outlined().empty());
}

// The title's card on how to play holds the very lines the first new game told.
TEST(HowToPlay, TheTitlesCardRepeatsTheFirstVisitNote) {
    GameScene game;
    game.startTitle();
    ASSERT_TRUE(game.tap("asobikatatap"));
    EXPECT_TRUE(game.shown("asobikatakaado"));
    const std::string ja = game.node("asobikatatebikija").text(), en = game.node("asobikatatebikien").text();
    ASSERT_TRUE(game.tap("asobikatatojiru"));
    EXPECT_FALSE(game.shown("asobikatakaado"));
    EXPECT_TRUE(game.tap("newgametap"));
    game.startNewGame();
    EXPECT_EQ(game.node("hajimetetebikija").text(), ja);
    EXPECT_EQ(game.node("hajimetetebikien").text(), en);
    EXPECT_LE(std::count(en.begin(), en.end(), '\n'), 2) << "three lines at most";
}

// Every enlarged item carries one line on what it is, in Japanese and in English, under its picture.
TEST(EnlargedItems, EachSaysWhatItIsInBothLanguages) {
    GameScene game;
    game.startNewGame();
    std::vector<std::string> faults;
    int views = 0;
    for (Node* view : game.scene().root().children()) {
        if (!view->name().ends_with("kakudai")) continue;
        ++views;
        Node* line = game.scene().find(view->name() + "setumei");
        if (line == nullptr || line->parent() != view) {
            faults.push_back(view->name() + " has no description");
            continue;
        }
        const std::string& text = line->text();
        const size_t split = text.find('\n');
        const std::string ja = text.substr(0, split), en = split == std::string::npos ? "" : text.substr(split + 1);
        const bool japanese = std::any_of(ja.begin(), ja.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const bool english = !en.empty() && std::all_of(en.begin(), en.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!japanese || !english) faults.push_back(view->name() + ": \"" + text + "\" is not a Japanese line over an English one");
    }
    EXPECT_GT(views, 0);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

size_t oneShots(const GameScene& game) {
    size_t n = 0;
    for (const SoundEvent& e : game.sounds) n += e.kind == SoundEvent::Kind::OneShot;
    return n;
}

// The settings card, from the title and from the game menu: what it sets reaches the sound
// player at once, is kept in keys of our own and comes back in the next run; the music switch
// keeps its own rule.
TEST(SoundSettingsCard, SetsTheSoundAndIsRememberedAcrossRuns) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    {
        GameScene game(openSqliteStore(path));
        game.startTitle();
        ASSERT_TRUE(game.tap("setteibotantap"));
        EXPECT_TRUE(game.shown("setteikaado"));
        EXPECT_FALSE(game.engine().pointReachingHandler("newgametap")) << "the card covers the title while open";
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.tap("koukaonryousageru"));
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(game.tap("ongakuonryousageru"));
        EXPECT_EQ(game.store().getInt("settei.koukaonryou", -1), 7);
        EXPECT_EQ(game.store().getInt("settei.ongakuonryou", -1), 0) << "no volume below silence";
        EXPECT_EQ(game.node("koukaonryoumoji").text(), "70%");
        EXPECT_EQ(game.engine().soundPlayer()->levels(), (SoundLevels{true, 0.7f, 0.0f}));
        const size_t before = oneShots(game);
        ASSERT_TRUE(game.tap("koukaonkirikae"));
        ASSERT_TRUE(game.tap("setteitojiru"));
        EXPECT_EQ(oneShots(game), before) << "switched off, the effects are silent at once";
        EXPECT_EQ(game.node("koukaonmoji").text(), "OFF");
        EXPECT_TRUE(game.tap("newgametap"));
        EXPECT_EQ(game.store().getInt("saved0", 0), 0) << "no save slot is touched";
    }
    GameScene game(openSqliteStore(path));
    game.startTitle();
    EXPECT_EQ(game.engine().soundPlayer()->levels(), (SoundLevels{false, 0.7f, 0.0f})) << "remembered in the next run";
    game.sounds.clear();
    game.startPlaying();
    EXPECT_EQ(game.engine().soundPlayer()->levels(), (SoundLevels{false, 0.7f, 0.0f}));
    ASSERT_FALSE(game.sounds.empty());
    EXPECT_EQ(game.sounds.front().kind, SoundEvent::Kind::MusicPlay) << "the music switch is on at every load";
    EXPECT_TRUE(game.shown("bgmon"));

    // From the game menu the card holds the house like any dialog, until it is closed.
    ASSERT_TRUE(game.tap("setteibotantap"));
    EXPECT_TRUE(game.shown("uwagaki"));
    EXPECT_FALSE(game.engine().pointReachingHandler("rouka1kaihe"));
    ASSERT_TRUE(game.tap("koukaonkirikae"));
    EXPECT_TRUE(game.engine().soundPlayer()->levels().effectsOn);
    ASSERT_TRUE(game.tap("setteitojiru"));
    EXPECT_FALSE(game.shown("uwagaki"));
    EXPECT_TRUE(game.tap("rouka1kaihe"));
}

}  // namespace
}  // namespace gv
