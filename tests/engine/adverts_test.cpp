/*
 * Checks the house advert service, which draws its own cards, and the scripted one, whose answers
 * a test dictates. Both queue what they have to say, and listeners hear it when
 * deliverNotifications() runs; the house service also needs update() once a frame to move its
 * countdowns. A typical test creates an advert, attaches listen(), loads, runs frames and compares
 * the words heard. Time is counted in frames at 30 a second, so 0.5 s is 15 updates. Between the
 * two groups, plain tests check the cards' layout and look straight from settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/advert_cards.h"
#include "platform/adverts.h"
#include "platform/debug_log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace gv {
namespace {

using Events = std::vector<std::string>;

// Everything an advert says, in order, as short words.
std::shared_ptr<Events> listen(Advert& advert) {
    // The listeners share ownership of the list, so they can still write to it after the caller
    // has dropped its pointer. Words sent before listen() is called are not in it.
    auto heard = std::make_shared<Events>();
    advert.loaded.connect([heard] { heard->push_back("loaded"); });
    advert.failedToLoad.connect([heard](const std::string& why) { heard->push_back("failed: " + why); });
    advert.closed.connect([heard] { heard->push_back("closed"); });
    // The cast writes the amount as a whole number, "reward hint 1", which the expected lists rely
    // on.
    advert.earnedReward.connect(
        [heard](const Reward& r) { heard->push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount))); });
    return heard;
}

// A portrait canvas at 30 frames a second: the frame counts below are seconds of this clock.
constexpr Stage kStage{{720, 1280}, 30};

// What the game asks a rewarded advert to earn.
const Reward kHint{"hint", 1};

std::string artDir() { return std::string(GLOAMVALE_SOURCE_ASSETS) + "/art"; }
// The shipped settings, loaded afresh on each call, so a test may change its copy freely. Values a
// test does not set follow the game's own file, and some expected texts and sizes below change
// with it.
Settings gameSettings() { return Settings::load(std::string(GLOAMVALE_SOURCE_ASSETS) + "/settings.yaml"); }

// Runs the house service on the game's settings with the timings pinned, so that frame counts can
// be written down: 15 to load, 90 until an interstitial can be closed, 300 to earn a reward. The
// service is built on first use. A test therefore changes settings_ before its first service()
// call, or resets service_ so that the next call builds a new one.
class HouseAdverts : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = gameSettings();  // the game's cards
        settings_.set("adverts.house.latency_seconds", "0.5");
        // A rate of 0 fills every load; NoFillRateDecidesAndIsRepeatable is the test that raises
        // it.
        settings_.set("adverts.house.no_fill_rate", "0");
        settings_.set("adverts.house.interstitial_close_after_seconds", "3");
        settings_.set("adverts.house.rewarded_seconds", "10");
        settings_.set("adverts.house.random_seed", "7");
        // The echo setting outlives the test, so TearDown() turns it on again for the tests that
        // follow.
        setDebugLogEcho(false);
    }
    void TearDown() override { setDebugLogEcho(true); }

    AdvertService& service() {
        if (!service_) service_ = createHouseAdvertService(settings_, artDir(), kStage);
        return *service_;
    }
    // What the engine does once per frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Updating before delivering means an answer that falls due in this frame is also
            // heard in this frame.
            service().update();
            service().deliverNotifications();
        }
    }
    std::shared_ptr<Advert> loadedAdvert(AdvertKind kind) {
        auto advert = kind == AdvertKind::Rewarded ? service().createRewarded("house-rewarded-1", kHint)
                                                   : service().createInterstitial("house-interstitial-1");
        // 0.5 s at 30 frames a second is 15 frames, so this helper suits the fixture's latency or
        // a shorter one. The "loaded" word is delivered in here, before a caller can attach
        // listen(), which is why the lists of its callers do not begin with it.
        advert->load({});
        frames(15);
        EXPECT_TRUE(advert->isLoaded());
        return advert;
    }
    const Node& node(const char* name) {
        const Node* n = service().overlay() ? service().overlay()->find(name) : nullptr;
        EXPECT_NE(n, nullptr) << name << " (or nothing on screen)";
        // EXPECT_NE records the failure without stopping the test, so a missing node is answered
        // with the root of an empty scene rather than a null reference. The scene is static
        // because the caller keeps a reference into it.
        static const Scene nothing("nothing", kStage.canvas);
        return n ? *n : nothing.root();
    }
    Vec2 centreOf(const char* name) {
        const Scene* s = service().overlay();
        // Without the node the answer is {0, 0}, the middle of the canvas, so a tap aimed at a
        // missing button still goes somewhere and the test fails on its own checks.
        if (s == nullptr || s->find(name) == nullptr) return {0, 0};
        return s->find(name)->worldTransform().apply({0, 0});
    }
    bool shown(const char* name) {
        const Scene* s = service().overlay();
        // A hidden node is still found by name, so being in the scene is not enough:
        // shownInScene() tells a button that waits for its countdown from one that can be seen.
        return s != nullptr && s->find(name) != nullptr && s->find(name)->shownInScene();
    }

    Settings settings_;
    std::unique_ptr<AdvertService> service_;
};

TEST_F(HouseAdverts, LoadAnswersAfterLatencyCountedInFrames) {
    struct Case {
        const char* latency;
        int frames;  // updates until the answer is delivered
    };
    // Latency times 30: 0.5 s is 15 frames, 1 s is 30 and 0.1 s is 3. A latency of 0 still takes
    // one update, since load() itself never answers.
    for (const Case c : {Case{"0.5", 15}, Case{"1", 30}, Case{"0.1", 3}, Case{"0", 1}}) {
        SCOPED_TRACE(c.latency);
        settings_.set("adverts.house.latency_seconds", c.latency);
        // Drops the service of the previous case, so that the next service() call builds one with
        // this latency.
        service_.reset();
        auto advert = service().createInterstitial("house-interstitial-1");
        auto heard = listen(*advert);
        advert->load({});
        int ran = 0;
        if (c.frames > 1) {
            frames(1);
            ran = 1;
            advert->load({});  // while one is on its way: ignored, the first countdown goes on
            // The ignored load still counts as a request.
            EXPECT_EQ(service().loadRequests(AdvertKind::Interstitial), 2);
        }
        // Stops one frame short of the answer. For 0.5 s that is 1 + 13 = 14 of 15 frames; for 0 s
        // it is frames(0), which does nothing.
        frames(c.frames - 1 - ran);
        EXPECT_FALSE(advert->isLoaded());
        EXPECT_TRUE(heard->empty());
        // The last frame is run by hand in its two halves, to show that update() queues the answer
        // and deliverNotifications() sends it.
        service().update();
        EXPECT_TRUE(heard->empty()) << "answers wait for deliverNotifications";
        service().deliverNotifications();
        EXPECT_TRUE(advert->isLoaded());
        EXPECT_EQ(*heard, Events{"loaded"});
        // The longest latency here is 30 frames, so a countdown started by the second load would
        // end within these 60 and be heard as a second "loaded".
        frames(60);
        EXPECT_EQ(*heard, Events{"loaded"}) << "one answer, however many loads";
    }
}

TEST_F(HouseAdverts, NothingIsDeliveredInsideLoadOrShow) {
    // With both delays at 0, anything sent directly would be heard inside load() or show() itself,
    // which is what the checks between the calls look for.
    settings_.set("adverts.house.latency_seconds", "0");
    settings_.set("adverts.house.interstitial_close_after_seconds", "0");
    auto advert = service().createInterstitial("house-interstitial-1");
    auto heard = listen(*advert);
    bool initialised = false;
    service().initialise([&] { initialised = true; });
    // Both the initialise() callback and the load's answer are now pending; one delivery further
    // down brings both.
    advert->load({});
    EXPECT_FALSE(initialised);
    service().update();
    EXPECT_TRUE(heard->empty());
    service().deliverNotifications();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(*heard, Events{"loaded"});
    advert->show();
    // With a close delay of 0 the button takes a tap straight after show(), with no update() in
    // between.
    EXPECT_TRUE(service().handleTap(centreOf(HouseCards::kInterstitialClose)));
    EXPECT_EQ(*heard, Events{"loaded"}) << "closed waits for delivery too";
    service().deliverNotifications();
    EXPECT_EQ(*heard, (Events{"loaded", "closed"}));
}

TEST_F(HouseAdverts, ShowBeforeLoadShowsNothing) {
    for (auto kind : {AdvertKind::Interstitial, AdvertKind::Rewarded}) {
        SCOPED_TRACE(advertKindName(kind));
        auto advert = kind == AdvertKind::Rewarded ? service().createRewarded("r", kHint) : service().createInterstitial("i");
        auto heard = listen(*advert);
        advert->show();
        EXPECT_EQ(service().overlay(), nullptr);
        EXPECT_FALSE(service().handleTap({0, 0}));
        // Longer than the 90 frames of an interstitial and the 300 of a reward, so a countdown
        // started by mistake would have ended and been heard.
        frames(400);
        EXPECT_TRUE(heard->empty());
    }
}

TEST_F(HouseAdverts, InterstitialClosesOnlyAfterCountdown) {
    auto advert = loadedAdvert(AdvertKind::Interstitial);
    auto heard = listen(*advert);
    advert->show();
    EXPECT_FALSE(advert->isLoaded()) << "a loaded advert is good for one showing";
    ASSERT_NE(service().overlay(), nullptr);
    // The full 3 s are shown before any frame has passed. The words around the number come from
    // the game's settings.
    EXPECT_EQ(node(HouseCards::kInterstitialCountdown).text(), "あと 3 秒で閉じられます / You can close this in 3");
    EXPECT_FALSE(shown(HouseCards::kInterstitialClose));

    // Where the close button will be, a tap does nothing yet.
    const Vec2 closeSpot = [&] {
        // The close button is in the scene from the start, only hidden, so its place can be read
        // before it is shown.
        const Node& close = node(HouseCards::kInterstitialClose);
        return close.worldTransform().apply({0, 0});
    }();
    // 3 s are 90 frames. After 89 a thirtieth of a second is left, and the countdown rounds it up
    // to 1 rather than showing 0.
    frames(89);
    EXPECT_EQ(node(HouseCards::kInterstitialCountdown).text(), "あと 1 秒で閉じられます / You can close this in 1");
    // The card takes the tap but does not close. The frame after it would deliver "closed" if it
    // had, and is also the 90th, which puts the button in place of the countdown.
    EXPECT_TRUE(service().handleTap(closeSpot));
    frames(1);
    EXPECT_TRUE(heard->empty());
    EXPECT_NE(service().overlay(), nullptr);

    EXPECT_TRUE(shown(HouseCards::kInterstitialClose));
    EXPECT_FALSE(shown(HouseCards::kInterstitialCountdown));
    const Node& close = node(HouseCards::kInterstitialClose);
    // A lower bound on the size in canvas units, so that the button stays large enough for a
    // finger when the layout is changed.
    EXPECT_GE(close.size().x, 64);
    EXPECT_GE(close.size().y, 64);
    // The same spot that did nothing a frame ago now closes the card. The overlay goes at once,
    // but "closed" is heard with the next delivery.
    EXPECT_TRUE(service().handleTap(closeSpot));
    EXPECT_EQ(service().overlay(), nullptr);
    frames(1);
    EXPECT_EQ(*heard, Events{"closed"});

    advert->show();  // used up: shows nothing until loaded again
    EXPECT_EQ(service().overlay(), nullptr);
}

TEST_F(HouseAdverts, CardSwallowsEveryTap) {
    auto advert = loadedAdvert(AdvertKind::Interstitial);
    advert->show();
    // The canvas has its origin in the middle and y pointing up, so its corners lie at ±360 and
    // ±640. The points cover the middle, two spots just inside opposite corners, one near the
    // bottom and one far outside.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-359, 639}, Vec2{359, -639}, Vec2{0, -600}, Vec2{2000, 2000}})
        EXPECT_TRUE(service().handleTap(p)) << p.x << "," << p.y;
    // After 90 frames the close button works. Once it is tapped there is no card left, and taps go
    // back to the game.
    frames(90);
    EXPECT_TRUE(service().handleTap(centreOf(HouseCards::kInterstitialClose)));
    EXPECT_FALSE(service().handleTap({0, 0})) << "the card is gone";
}

TEST_F(HouseAdverts, RewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        int framesBeforeTap;
        const char* button;
        Events heard;
    };
    // 10 s are 300 frames. At 299 the skip button is still the one shown and closing earns
    // nothing; from 300 on the close button has replaced it and the reward has already been
    // earned.
    const Case cases[] = {
        {"watched, then closed", 300, HouseCards::kRewardedClose, {"reward hint 1", "closed"}},
        {"watched long after the end", 400, HouseCards::kRewardedClose, {"reward hint 1", "closed"}},
        {"skipped at once", 0, HouseCards::kRewardedSkip, {"closed"}},
        {"skipped on the last frame", 299, HouseCards::kRewardedSkip, {"closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a service of its own, so no card or queued word is carried over from the
        // one before.
        service_.reset();
        auto advert = loadedAdvert(AdvertKind::Rewarded);
        auto heard = listen(*advert);
        advert->show();
        EXPECT_EQ(node(HouseCards::kRewardedCountdown).text(), "ヒントまで 10 秒 / Hint in 10 s");
        EXPECT_TRUE(shown(HouseCards::kRewardedSkip));
        frames(c.framesBeforeTap);
        // Stops here if the button is hidden, because centreOf() finds hidden nodes too and the
        // tap would then be aimed at a button the player cannot see.
        ASSERT_TRUE(shown(c.button));
        EXPECT_TRUE(service().handleTap(centreOf(c.button)));
        EXPECT_EQ(service().overlay(), nullptr);
        // More than a whole 300-frame countdown, so a reward still being counted after a skip
        // would turn up in the list.
        frames(400);  // nothing more comes after closing
        EXPECT_EQ(*heard, c.heard);
    }
}

// Each part of a card sits where the settings put it, at the size they give.
TEST(HouseCardLayouts, PlaceEachPartWhereTheSettingsSay) {
    Settings settings = gameSettings();
    settings.set("adverts.house.cards.layout.rewarded.skip.x", "-100");
    settings.set("adverts.house.cards.layout.card.height", "800");
    settings.set("adverts.house.cards.layout.title.text", "40");
    HouseCards cards(artDir(), HouseCardLook::fromSettings(settings), HouseCardLayout::fromSettings(settings, kStage.canvas), kStage);
    // x was set above; y, width and height were not, so they follow the shipped settings. This
    // shows that overriding one value of a part leaves its others alone.
    const Node& skip = *cards.scene().find(HouseCards::kRewardedSkip);
    EXPECT_EQ(skip.position().x, -100);
    EXPECT_EQ(skip.position().y, -370);
    EXPECT_EQ(skip.size().x, 440);
    EXPECT_EQ(skip.size().y, 96);
    // Both kinds of card share the one "card" entry, so the height of 800 set above reaches both,
    // while the width stays the game's 620.
    for (const char* card : {"house_interstitial_card", "house_rewarded_card"}) {
        EXPECT_EQ(cards.scene().find(card)->size().x, 620) << card;
        EXPECT_EQ(cards.scene().find(card)->size().y, 800) << card;
    }
    EXPECT_EQ(cards.scene().find("house_rewarded_title")->textStyle().size, 40);
    EXPECT_EQ(cards.scene().find("house_rewarded_body")->textStyle().wrapWidth, 540);
}

// Why the layout in `settings` is refused on `canvas`; empty when it is taken.
std::string layoutRefusal(const Settings& settings, Vec2 canvas) {
    try {
        // The layout itself is not needed, just whether making it throws. An exception not derived
        // from std::runtime_error passes through and fails the calling test.
        HouseCardLayout::fromSettings(settings, canvas);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// A layout that cannot be drawn is refused, naming the faulty value and, with several, every one.
TEST(HouseCardLayouts, OneThatCannotBeDrawnIsRefusedNamingEveryFault) {
    setDebugLogEcho(false);
    struct Case {
        const char* key;
        const char* value;
        const char* says;
    };
    // The last two are limits worked out on a canvas reaching 360 to each side and 640 up and
    // down. A 96-high button centred at -620 ends at -668, below -640. A countdown of size 0 x 0
    // is still refused at x = 361, since its centre alone is past 360. 1e39 is more than a float
    // holds, about 3.4e38.
    const Case cases[] = {
        {"card.width", "", "card.width is missing or not a number"},
        {"card.height", "1e39", "card.height is missing or not a number"},  // infinite as the float it becomes
        {"title.text", "large", "title.text is missing or not a number"},
        {"label.height", "0", "label.height must be more than 0, not 0"},
        {"body.text", "-3", "body.text must be more than 0, not -3"},
        {"rewarded.skip.y", "-620", "rewarded.skip (440 x 96 at 0, -620) reaches past the 720 x 1280 canvas"},
        {"interstitial.countdown.x", "361", "interstitial.countdown (0 x 0 at 361, -340) reaches past the 720 x 1280 canvas"},
    };
    const std::string refused = "the house cards cannot be laid out: ";
    const std::string prefix = "adverts.house.cards.layout.";
    EXPECT_EQ(layoutRefusal(gameSettings(), kStage.canvas), "");
    Settings everyFault = gameSettings();
    for (const Case& c : cases) {
        // Each fault is tried alone on fresh settings, where the whole message must match, and is
        // also gathered in everyFault, where the message must contain each of them.
        Settings settings = gameSettings();
        settings.set(prefix + c.key, c.value);
        everyFault.set(prefix + c.key, c.value);
        EXPECT_EQ(layoutRefusal(settings, kStage.canvas), refused + prefix + c.says);
    }
    const std::string all = layoutRefusal(everyFault, kStage.canvas);
    for (const Case& c : cases) EXPECT_NE(all.find(c.says), std::string::npos) << c.says << " in " << all;

    // Settings without a layout, or without one part of it, say so once rather than per value.
    EXPECT_EQ(layoutRefusal(Settings{}, kStage.canvas), refused + "adverts.house.cards.layout is missing");
    Settings partless = gameSettings();
    // An empty value counts as a missing one. With all five fields of a part empty the message
    // names the part, not the five fields.
    for (const char* field : {"x", "y", "width", "height", "text"}) partless.set(prefix + "rewarded.skip." + field, "");
    EXPECT_EQ(layoutRefusal(partless, kStage.canvas), refused + prefix + "rewarded.skip is missing");

    // The game's own layout does not fit a smaller canvas, and the service refuses to draw it.
    const Stage small{{360, 640}, 30};
    // Searched for rather than compared whole, because the message lists every part that does not
    // fit. The 620 x 960 card alone is too wide and too high for 360 x 640.
    EXPECT_NE(layoutRefusal(gameSettings(), small.canvas).find(prefix + "card (620 x 960 at 0, 0) reaches past the 360 x 640 canvas"),
              std::string::npos);
    // The refusal comes when the service is created, before any advert exists.
    EXPECT_THROW(createHouseAdvertService(gameSettings(), artDir(), small), std::runtime_error);
    setDebugLogEcho(true);
}

// The cards carry whatever the settings write, and say which words or colours they lack.
TEST(HouseCardLooks, ComeFromTheSettingsAndNameWhatIsMissing) {
    setDebugLogEcho(false);
    Settings settings;
    settings.set("adverts.house.cards.title", "Another House");
    // Both places in the text must be filled in, not just the first.
    settings.set("adverts.house.cards.interstitial.countdown", "{seconds}…{seconds}");
    settings.set("adverts.house.cards.palette.card.r", "0.5");
    settings.set("adverts.house.cards.palette.card.g", "0.25");
    settings.set("adverts.house.cards.palette.card.b", "0");
    settings.set("adverts.house.cards.palette.card.a", "2");  // out of range
    // The log also holds lines written before this test, so the check below compares with this
    // count rather than with 0.
    const size_t before = debugLogLines().size();
    // The look comes from the sparse settings under test, but the layout from the game's, since
    // settings without a layout would throw before any card is made.
    HouseCards cards(artDir(), HouseCardLook::fromSettings(settings), HouseCardLayout::fromSettings(gameSettings(), kStage.canvas), kStage);
    setDebugLogEcho(true);

    EXPECT_EQ(cards.scene().find("house_banner_title")->text(), "Another House");
    EXPECT_EQ(cards.scene().find("house_rewarded_title")->text(), "Another House");
    // The argument is in frames: 45 of them are 1.5 s, which the countdown rounds up to 2.
    cards.showInterstitial(45);
    EXPECT_EQ(cards.scene().find(HouseCards::kInterstitialCountdown)->text(), "2…2");
    const Colour card = cards.scene().find("house_interstitial_card")->shape().fill;
    // The alpha of 2 is drawn as 1, and the same value is reported in the log line checked below.
    EXPECT_EQ(std::vector<float>({card.r, card.g, card.b, card.a}), std::vector<float>({0.5f, 0.25f, 0.0f, 1.0f}));

    const auto lines = debugLogLines();
    ASSERT_EQ(lines.size(), before + 1) << "one line for everything missing";
    // One missing text, the value out of range and one missing colour stand for the rest; the
    // title, which was set, must not be in the list.
    for (const char* key :
         {"adverts.house.cards.rewarded.earned", "adverts.house.cards.palette.card.a", "adverts.house.cards.palette.accent.r"})
        EXPECT_NE(lines.back().find(key), std::string::npos) << key;
    EXPECT_EQ(lines.back().find("adverts.house.cards.title"), std::string::npos);
}

// The reward is the one the caller asked for, not one the service knows of.
TEST_F(HouseAdverts, EarnsTheRewardTheCallerNamed) {
    // A name and an amount that differ from kHint, so a reward fixed inside the service would be
    // noticed.
    auto advert = service().createRewarded("house-rewarded-1", Reward{"coins", 5});
    advert->load({});
    frames(15);
    // Attached after the load was answered, so the reward is the first word heard.
    auto heard = listen(*advert);
    advert->show();
    frames(300);
    EXPECT_EQ(*heard, Events{"reward coins 5"});
}

TEST(ScriptedAdvertsReward, EarnsTheRewardTheCallerNamed) {
    std::unique_ptr<ScriptedAdvertService> scripted = createScriptedAdvertService();
    auto advert = scripted->createRewarded("r", Reward{"coins", 5});
    auto heard = listen(*advert);
    std::string error;
    // The scripted service sends the answer it is told to, even for an advert that was never
    // loaded or shown.
    ASSERT_TRUE(scripted->answer(AdvertKind::Rewarded, "reward", error)) << error;
    scripted->deliverNotifications();
    EXPECT_EQ(*heard, Events{"reward coins 5"});
}

TEST_F(HouseAdverts, RewardedCountdownShowsSecondsLeft) {
    auto advert = loadedAdvert(AdvertKind::Rewarded);
    auto heard = listen(*advert);
    advert->show();
    // Half of the 300 frames, so 5 of the 10 seconds are left.
    frames(150);
    EXPECT_EQ(node(HouseCards::kRewardedCountdown).text(), "ヒントまで 5 秒 / Hint in 5 s");
    EXPECT_FALSE(shown(HouseCards::kRewardedClose));
    frames(150);
    EXPECT_EQ(node(HouseCards::kRewardedCountdown).text(), "ヒント獲得 / Hint earned");
    EXPECT_EQ(*heard, Events{"reward hint 1"}) << "the reward comes when the countdown ends, before any close";
    EXPECT_TRUE(shown(HouseCards::kRewardedClose));
    EXPECT_FALSE(shown(HouseCards::kRewardedSkip));
}

TEST_F(HouseAdverts, NoFillRateDecidesAndIsRepeatable) {
    // Loads the same advert 40 times on a new service and returns one letter per load, 'y' for
    // filled and 'n' for not, so that whole runs can be compared as strings.
    auto outcomes = [&](const char* rate, const char* seed) {
        settings_.set("adverts.house.no_fill_rate", rate);
        settings_.set("adverts.house.random_seed", seed);
        // The new service starts its random sequence again from the seed; with the old one kept,
        // the second run of a seed would carry on where the first stopped.
        service_.reset();
        auto advert = service().createInterstitial("house-interstitial-1");
        auto heard = listen(*advert);
        std::string fills;
        for (int i = 0; i < 40; ++i) {
            advert->load({});
            frames(15);
            fills += advert->isLoaded() ? 'y' : 'n';
        }
        // One answer per load, also when the advert is still loaded from the round before.
        EXPECT_EQ(heard->size(), 40u);
        if (!heard->empty() && heard->back().starts_with("failed")) {
            // A failure has to name the advert's unit, so that a log with several of them can be
            // read.
            EXPECT_NE(heard->back().find("house-interstitial-1"), std::string::npos) << heard->back();
        }
        return fills;
    };
    EXPECT_EQ(outcomes("1", "7"), std::string(40, 'n'));
    EXPECT_EQ(outcomes("0", "7"), std::string(40, 'y'));
    const std::string half = outcomes("0.5", "7");
    // At a rate of one half both letters must appear; a service that took the rate as all or
    // nothing would give a single one.
    EXPECT_NE(half.find('y'), std::string::npos);
    EXPECT_NE(half.find('n'), std::string::npos);
    EXPECT_EQ(outcomes("0.5", "7"), half) << "the same seed answers the same way";
    // A seed past what it becomes is no seed: the default's answers, with no undefined cast.
    setDebugLogEcho(false);
    EXPECT_EQ(outcomes("0.5", "1e300"), outcomes("0.5", "1"));
    EXPECT_EQ(outcomes("0.5", "-4294967297"), outcomes("0.5", "1"));
    setDebugLogEcho(true);
}

TEST_F(HouseAdverts, DestroyedAdvertHearsNothingMore) {
    settings_.set("adverts.house.latency_seconds", "0");
    // Answer waiting in the queue when the advert is destroyed.
    auto queued = service().createInterstitial("i");
    auto heardQueued = listen(*queued);
    queued->load({});
    // Only update(), not frames(): the answer has to be queued but undelivered when the advert is
    // destroyed.
    service().update();
    queued->destroy();
    service().deliverNotifications();
    EXPECT_TRUE(heardQueued->empty());
    EXPECT_FALSE(queued->isLoaded());

    // Answer waiting when the game lets go of the advert altogether.
    auto dropped = service().createInterstitial("i");
    dropped->load({});
    service().update();
    // This was the last owner. The delivery after it has no listener to check; the test is that it
    // does not touch the freed advert.
    dropped.reset();
    service().deliverNotifications();

    // Destroyed with its card up: the card goes, and no close or reward is sent.
    auto rewarded = service().createRewarded("r", kHint);
    auto heard = listen(*rewarded);
    rewarded->load({});
    frames(1);
    rewarded->show();
    ASSERT_NE(service().overlay(), nullptr);
    // One frame short of the 300 that earn the reward. The 400 frames after destroy() would finish
    // the countdown if it were still running.
    frames(299);
    rewarded->destroy();
    EXPECT_EQ(service().overlay(), nullptr);
    frames(400);
    EXPECT_EQ(*heard, Events{"loaded"});
    // A destroyed advert stays that way: loading and showing it again brings neither a word nor a
    // card.
    rewarded->load({});
    rewarded->show();
    frames(30);
    EXPECT_EQ(*heard, Events{"loaded"});
    EXPECT_EQ(service().overlay(), nullptr);

    // Let go of while its card is up (the game has left for the title): the card stays until the
    // player closes it, and destroying it still takes it down.
    auto inter = loadedAdvert(AdvertKind::Interstitial);
    // The weak pointer shows who keeps the advert alive: once the game's pointer is reset, it has
    // not expired because the service holds on to the advert whose card is up.
    std::weak_ptr<Advert> held = inter;
    inter->show();
    inter.reset();
    EXPECT_NE(service().overlay(), nullptr);
    ASSERT_FALSE(held.expired());
    held.lock()->destroy();
    EXPECT_EQ(service().overlay(), nullptr);
}

TEST_F(HouseAdverts, ListenerThatDestroysTheAdvertStopsTheRest) {
    // With 0 s to watch, the reward falls due in the first update, so it can be queued together
    // with the close that follows.
    settings_.set("adverts.house.rewarded_seconds", "0");
    auto advert = loadedAdvert(AdvertKind::Rewarded);
    Events heard;
    advert->earnedReward.connect([&](const Reward&) {
        heard.push_back("reward");
        // Runs in the middle of a delivery, with "closed" already waiting behind the reward.
        // destroy() must take effect for words queued earlier, not just for later ones.
        advert->destroy();
    });
    advert->closed.connect([&] { heard.push_back("closed"); });
    advert->show();
    service().update();  // the hint is earned at once
    // No delivery has happened since show(), so the queue now holds the reward and then the close,
    // in that order.
    service().handleTap(centreOf(HouseCards::kRewardedClose));
    service().deliverNotifications();
    EXPECT_EQ(heard, Events{"reward"});
}

TEST_F(HouseAdverts, RequestCountsByKind) {
    auto banner = service().createBanner("b", service().adaptiveBannerSizeFullWidth(), AdPosition::Bottom);
    auto inter = service().createInterstitial("i");
    auto rewarded = service().createRewarded("r", kHint);
    banner->load({});
    inter->load({});
    frames(15);
    inter->load({});
    rewarded->load({});
    // Not loaded at this point either, so the call shows nothing.
    rewarded->show();  // shows are not loads
    EXPECT_EQ(service().loadRequests(AdvertKind::Banner), 1);
    EXPECT_EQ(service().loadRequests(AdvertKind::Interstitial), 2);
    EXPECT_EQ(service().loadRequests(AdvertKind::Rewarded), 1);
    // The counts run on until they are reset, and the reset clears all three kinds at once.
    service().resetRequestCounts();
    for (auto kind : {AdvertKind::Banner, AdvertKind::Interstitial, AdvertKind::Rewarded}) EXPECT_EQ(service().loadRequests(kind), 0);
}

TEST_F(HouseAdverts, AdaptiveBannerSize) {
    struct Case {
        int width, height;
        float density;  // 0: not told
        int dpWidth, dpHeight;
    };
    // The width is pixels divided by density, and the expected heights are 15% of it, rounded and
    // kept between 50 and 90. 1080 / 2.625 is 411.4, so 411 wide and 61.7, so 62 high. Without a
    // density the width counts as 360, which gives 54.
    const Case cases[] = {
        {720, 1280, 0, 360, 54},                                                           // a window's width counts as 360 units
        {1080, 2340, 0, 360, 54},  {1080, 2340, 2.625f, 411, 62}, {320, 480, 1, 320, 50},  // 48 would be too thin
        {1200, 1920, 1, 1200, 90},                                                         // 180 would be too tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // A new service has been told no density, so the one given in an earlier case cannot reach
        // a case that leaves it out.
        service_.reset();
        service().setScreenSize(c.width, c.height);
        if (c.density > 0) service().setScreenDensity(c.density);
        const AdSize size = service().adaptiveBannerSizeFullWidth();
        EXPECT_EQ(size.width, c.dpWidth);
        EXPECT_EQ(size.height, c.dpHeight);
        auto banner = service().createBanner("b", size, AdPosition::Bottom);
        // The density the service has to work out when none was told: 720 / 360 is 2 and 1080 /
        // 360 is 3, so the 54 units become 108 and 162 pixels.
        const float density = c.density > 0 ? c.density : c.width / 360.0f;
        EXPECT_FLOAT_EQ(banner->heightInPixels(), c.dpHeight * density);
        EXPECT_FLOAT_EQ(banner->widthInPixels(), c.dpWidth * density);
    }
}

TEST_F(HouseAdverts, BannerStripSitsAtTheBottomAndTakesOnlyItsOwnTaps) {
    auto banner = service().createBanner("house-banner-1", service().adaptiveBannerSizeFullWidth(), AdPosition::Bottom);
    auto heard = listen(*banner);
    banner->load({});
    EXPECT_EQ(service().overlay(), nullptr) << "nothing on screen until it has loaded";
    frames(15);
    EXPECT_EQ(*heard, Events{"loaded"});
    ASSERT_NE(service().overlay(), nullptr);

    auto stripEdges = [&] {
        const Node& strip = node(HouseCards::kBannerStrip);
        // The strip's own origin is its centre, so half its height each way gives its edges, which
        // the world transform turns into canvas units.
        const Affine world = strip.worldTransform();
        return std::pair{world.apply({0, -strip.size().y / 2}).y, world.apply({0, strip.size().y / 2}).y};
    };
    auto [bottom, top] = stripEdges();
    EXPECT_FLOAT_EQ(bottom, -640);
    EXPECT_FLOAT_EQ(top, -640 + 108);  // 54 units at 2 pixels each, on a canvas-sized window

    // The strip covers y from -640 to -532 over the full width. The first two taps fall inside it,
    // the second close to the left corner; the other two are above it and belong to the game.
    EXPECT_TRUE(service().handleTap({0, -600}));
    EXPECT_TRUE(service().handleTap({-350, -635}));
    EXPECT_FALSE(service().handleTap({0, -500}));
    EXPECT_FALSE(service().handleTap({0, 0}));

    // A window twice the canvas: the same 108-pixel strip is half as many canvas units.
    service().setScreenSize(1440, 2560);
    service().setScreenDensity(2);
    // 108 pixels in a window with 2 pixels to the canvas unit make 54 units. The edges are
    // measured again without a new load, so the strip must follow a window that changes while the
    // banner is up.
    std::tie(bottom, top) = stripEdges();
    EXPECT_FLOAT_EQ(top - bottom, 54);

    banner->destroy();
    EXPECT_EQ(service().overlay(), nullptr);
    EXPECT_FALSE(service().handleTap({0, -600}));
}

TEST_F(HouseAdverts, ShippedArtIsUsedAndMissingArtIsNotFatal) {
    {
        auto advert = loadedAdvert(AdvertKind::Interstitial);
        advert->show();
        EXPECT_EQ(node("house_interstitial_art").art(), "adverts/house_night.svg");
    }
    const size_t before = debugLogLines().size();
    // The missing folder costs one log line when the service is created, and the adverts go on
    // working without a picture.
    auto bare = createHouseAdvertService(settings_, "/nonexistent/art", kStage);
    EXPECT_EQ(debugLogLines().size(), before + 1);
    auto advert = bare->createInterstitial("i");
    advert->load({});
    // 15 updates with a single delivery after them do as well as frames(15), because the answer
    // waits in the queue.
    for (int i = 0; i < 15; ++i) bare->update();
    bare->deliverNotifications();
    advert->show();
    ASSERT_NE(bare->overlay(), nullptr);
    // The picture's node is still on the card with no art named, so code that looks it up by name
    // keeps working.
    EXPECT_EQ(bare->overlay()->find("house_interstitial_art")->art(), "");
}

TEST_F(HouseAdverts, AdvertsOutlivingTheServiceFallQuiet) {
    auto advert = loadedAdvert(AdvertKind::Interstitial);
    service_.reset();
    // The advert's service is gone, so each of these calls has to do nothing. There is no result
    // to compare; the test passes by getting to its end.
    advert->load({});
    advert->show();
    advert->destroy();
    SUCCEED();
}

// --- the scripted service ---

class ScriptedAdverts : public ::testing::Test {
protected:
    std::unique_ptr<ScriptedAdvertService> service = createScriptedAdvertService();
};

TEST_F(ScriptedAdverts, EveryAnswerWord) {
    struct Case {
        AdvertKind kind;
        std::vector<const char*> words;
        Events heard;
        bool loadedAfter;
    };
    // Words are given in order and heard in order. "failed" takes back an earlier "loaded",
    // whereas "closed" leaves the advert loaded, since nothing was shown that would use it up.
    const Case cases[] = {
        {AdvertKind::Interstitial, {"loaded"}, {"loaded"}, true},
        {AdvertKind::Interstitial, {"loaded", "failed"}, {"loaded", "failed: no fill (scripted answer)"}, false},
        {AdvertKind::Banner, {"loaded", "closed"}, {"loaded", "closed"}, true},
        {AdvertKind::Rewarded, {"loaded", "reward", "closed"}, {"loaded", "reward hint 1", "closed"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(advertKindName(c.kind)) + " " + c.words.back());
        std::shared_ptr<Advert> advert = c.kind == AdvertKind::Banner     ? service->createBanner("b", {}, AdPosition::Bottom)
                                         : c.kind == AdvertKind::Rewarded ? service->createRewarded("r", kHint)
                                                                          : service->createInterstitial("i");
        auto heard = listen(*advert);
        for (const char* word : c.words) {
            std::string error;
            // answer() queues the word for an advert of this kind without a load() having been
            // asked for.
            EXPECT_TRUE(service->answer(c.kind, word, error)) << error;
        }
        EXPECT_TRUE(heard->empty()) << "answers wait for deliverNotifications";
        service->deliverNotifications();
        EXPECT_EQ(*heard, c.heard);
        EXPECT_EQ(advert->isLoaded(), c.loadedAfter);
        // The cases share one service, so each removes its advert before the next one of the same
        // kind is created.
        advert->destroy();
    }
}

TEST_F(ScriptedAdverts, NewestLiveAdvertAnswers) {
    // Two adverts of one kind under the same unit name, so only the order of creation can decide
    // between them; the rewarded one shows that other kinds are passed over.
    auto older = service->createInterstitial("i");
    auto newer = service->createInterstitial("i");
    auto other = service->createRewarded("r", kHint);
    auto heardOlder = listen(*older);
    auto heardNewer = listen(*newer);
    auto heardOther = listen(*other);
    std::string error;
    ASSERT_TRUE(service->answer(AdvertKind::Interstitial, "loaded", error)) << error;
    service->deliverNotifications();
    EXPECT_EQ(*heardNewer, Events{"loaded"});
    EXPECT_TRUE(heardOlder->empty());
    EXPECT_TRUE(heardOther->empty());

    // With the newest destroyed, the next answer falls to the one created before it.
    newer->destroy();
    ASSERT_TRUE(service->answer(AdvertKind::Interstitial, "loaded", error)) << error;
    service->deliverNotifications();
    EXPECT_EQ(*heardOlder, Events{"loaded"});

    older.reset();  // let go of without destroy: no longer live either
    EXPECT_FALSE(service->answer(AdvertKind::Interstitial, "closed", error));
    EXPECT_NE(error.find("no interstitial advert"), std::string::npos) << error;
}

TEST_F(ScriptedAdverts, BadAnswersSayWhy) {
    // Has to stay alive through the loop: it makes the banner's "reward" fail because of its kind
    // and not because there is no banner.
    auto banner = service->createBanner("b", {}, AdPosition::Bottom);
    auto inter = service->createInterstitial("i");
    struct Case {
        AdvertKind kind;
        const char* word;
        const char* says;
    };
    // No rewarded advert is created in this test, so the last case has a valid word with nobody to
    // say it.
    const Case cases[] = {
        {AdvertKind::Interstitial, "opened", "unknown advert answer 'opened'"},
        {AdvertKind::Interstitial, "", "unknown advert answer ''"},
        {AdvertKind::Interstitial, "reward", "only a rewarded advert"},
        {AdvertKind::Banner, "reward", "only a rewarded advert"},
        {AdvertKind::Rewarded, "loaded", "no rewarded advert"},
    };
    auto heard = listen(*inter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        std::string error;
        EXPECT_FALSE(service->answer(c.kind, c.word, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    service->deliverNotifications();
    // A refused answer must not leave anything in the queue for the advert that does exist.
    EXPECT_TRUE(heard->empty());
}

TEST_F(ScriptedAdverts, QueuedAnswerOfDestroyedAdvertIsDropped) {
    auto advert = service->createRewarded("r", kHint);
    auto heard = listen(*advert);
    std::string error;
    ASSERT_TRUE(service->answer(AdvertKind::Rewarded, "reward", error));
    // The word was accepted and is waiting. It is dropped because the advert is destroyed before
    // the delivery, as with the house service.
    advert->destroy();
    service->deliverNotifications();
    EXPECT_TRUE(heard->empty());
}

TEST_F(ScriptedAdverts, CountsLoadsAndShows) {
    auto inter = service->createInterstitial("i");
    auto rewarded = service->createRewarded("r", kHint);
    inter->show();  // not loaded: still counted
    // Both loads count although no answer comes between them.
    inter->load({});
    inter->load({});
    std::string error;
    ASSERT_TRUE(service->answer(AdvertKind::Interstitial, "loaded", error));
    service->deliverNotifications();
    inter->show();
    EXPECT_FALSE(inter->isLoaded()) << "a loaded advert is good for one showing";
    rewarded->load({});
    // One show before the advert was loaded and one after; the rewarded advert was loaded but
    // never shown.
    EXPECT_EQ(service->shows(AdvertKind::Interstitial), 2);
    EXPECT_EQ(service->shows(AdvertKind::Rewarded), 0);
    EXPECT_EQ(service->loadRequests(AdvertKind::Interstitial), 2);
    EXPECT_EQ(service->loadRequests(AdvertKind::Rewarded), 1);
    EXPECT_EQ(service->loadRequests(AdvertKind::Banner), 0);
    service->resetRequestCounts();
    EXPECT_EQ(service->shows(AdvertKind::Interstitial), 0);
    EXPECT_EQ(service->loadRequests(AdvertKind::Interstitial), 0);
}

TEST_F(ScriptedAdverts, FixedBannerSizeAndInitialise) {
    const AdSize size = service->adaptiveBannerSizeFullWidth();
    EXPECT_EQ(size.width, 360);
    EXPECT_EQ(size.height, 54);
    auto banner = service->createBanner("b", size, AdPosition::Bottom);
    // The fixed size is 360 x 54 units at 2 pixels each, so 720 x 108 pixels.
    EXPECT_FLOAT_EQ(banner->widthInPixels(), 720);
    EXPECT_FLOAT_EQ(banner->heightInPixels(), 108);
    bool done = false;
    service->initialise([&] { done = true; });
    // The callback waits for a delivery, as it does in the house service, so code written for one
    // order of events works with both.
    EXPECT_FALSE(done);
    service->deliverNotifications();
    EXPECT_TRUE(done);
    // The scripted service has no card to draw, even with a banner created.
    EXPECT_EQ(service->overlay(), nullptr);
}

TEST(AdvertKinds, NamesRoundTrip) {
    for (auto kind : {AdvertKind::Banner, AdvertKind::Interstitial, AdvertKind::Rewarded}) {
        AdvertKind parsed = AdvertKind::Banner;
        ASSERT_TRUE(parseAdvertKind(advertKindName(kind), parsed));
        EXPECT_EQ(parsed, kind);
    }
    // A name that is not known leaves the caller's value alone. Starting from Rewarded, a fallback
    // to Banner would be seen. Names match exactly, so a capital letter or a trailing space is
    // refused.
    AdvertKind untouched = AdvertKind::Rewarded;
    for (const char* bad : {"", "Banner", "video", "banner "}) EXPECT_FALSE(parseAdvertKind(bad, untouched)) << bad;
    EXPECT_EQ(untouched, AdvertKind::Rewarded);
}

}  // namespace
}  // namespace gv
