/*
 * Checks how Settings reads a YAML file into flat dotted keys, how environment variables take
 * precedence over it, and when a typed lookup gives its fallback instead. The fixture gives each
 * test a folder and removes the variables it set, since the environment belongs to the whole
 * process. Tests write a file, load it and look keys up; a second write in the same test replaces
 * the first file. The debug log also outlives a single test, so the tests that provoke bad values
 * use fresh keys on each pass.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/debug_log.h"
#include "platform/settings.h"

namespace gv {
namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs going on at the same time from sharing a
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("gv_settings_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // A variable left set would override the same key in a later test that uses the same
        // prefix.
        for (const auto& name : setVariables_) ::unsetenv(name.c_str());
        std::filesystem::remove_all(dir_);
    }

    std::string write(const std::string& text) {
        const auto path = (dir_ / "settings.yaml").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the caller gets the path and loads it.
        std::ofstream(path) << text;
        return path;
    }
    void setEnv(const std::string& name, const std::string& value) {
        ::setenv(name.c_str(), value.c_str(), 1);
        setVariables_.push_back(name);
    }

    std::filesystem::path dir_;
    std::vector<std::string> setVariables_;
};

TEST_F(SettingsFile, NestedMapsBecomeDottedKeys) {
    const Settings s =
        Settings::load(write("title: Gloamvale\n"
                             "adverts:\n"
                             "  banner_unit: house-banner-1\n"
                             "  house:\n"
                             "    latency_seconds: 0.5\n"
                             "    empty:\n"));
    EXPECT_EQ(s.text("title"), "Gloamvale");
    EXPECT_EQ(s.text("adverts.banner_unit"), "house-banner-1");
    EXPECT_EQ(s.text("adverts.house.latency_seconds"), "0.5");
    EXPECT_DOUBLE_EQ(s.number("adverts.house.latency_seconds", 9), 0.5);
    // A key written without a value is present and reads as empty text, so the fallback "x" is not
    // used.
    EXPECT_EQ(s.text("adverts.house.empty", "x"), "");
    // A map itself is no value, and unknown keys give the fallback.
    EXPECT_EQ(s.text("adverts", "none"), "none");
    EXPECT_EQ(s.text("adverts.missing", "none"), "none");
}

// Only the variables named with the game's own prefix override, and only once it is given.
TEST_F(SettingsFile, EnvironmentOverridesFileAndSetAtLookupTime) {
    Settings s = Settings::load(write("adverts:\n  banner_unit: house-banner-1\n  house:\n    no_fill_rate: 0\n"));
    EXPECT_EQ(s.text("adverts.banner_unit"), "house-banner-1");
    // A variable's name is the prefix followed by the key in upper case with dots as underscores:
    // adverts.banner_unit becomes SOMEGAME_ADVERTS_BANNER_UNIT. The other two variables differ
    // only in the prefix and must have no effect.
    setEnv("SOMEGAME_ADVERTS_BANNER_UNIT", "house-banner-9");
    setEnv("SOMEGAME_ADVERTS_HOUSE_NO_FILL_RATE", "1");
    setEnv("OTHERGAME_ADVERTS_BANNER_UNIT", "house-banner-7");
    setEnv("ADVERTS_BANNER_UNIT", "house-banner-8");
    EXPECT_EQ(s.text("adverts.banner_unit"), "house-banner-1");
    s.overrideFrom("SOMEGAME_");
    EXPECT_EQ(s.text("adverts.banner_unit"), "house-banner-9");
    EXPECT_DOUBLE_EQ(s.number("adverts.house.no_fill_rate", 0.5), 1.0);
    // A value set from code ranks below the environment, so the lookup still gives the variable's
    // text.
    s.set("adverts.banner_unit", "from-code");
    EXPECT_EQ(s.text("adverts.banner_unit"), "house-banner-9");
    // Keys the file does not have can still be given from outside.
    setEnv("SOMEGAME_ONLY_OUTSIDE", "yes");
    // This variable was set after overrideFrom, so the lookup succeeds only if the environment is
    // read at the time of asking rather than copied beforehand.
    EXPECT_EQ(s.text("only.outside"), "yes");
}

TEST_F(SettingsFile, MalformedFileNamesFileAndLine) {
    struct Case {
        const char* what;
        const char* yaml;
        int line;
    };
    const Case cases[] = {
        {"value after value", "a: 1\nb: 2\nc: one: two\n", 3},
        {"unclosed list", "a: 1\nb: [1, 2\n", 3},
        {"bad indentation", "adverts:\n  banner_unit: x\n   bad: y\n", 3},
        {"list value", "a: 1\nunits:\n  - one\n  - two\n", 3},
        {"duplicate key", "a: 1\nb: 2\na: 3\n", 3},
        {"top level not a map", "- one\n- two\n", 1},
        // Each line ten of the line before: 10^30 values from 1.6 KB, if it were walked.
        {"alias bomb",
         "a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
         "c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]\nd: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]\n"
         "e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]\nf: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]\n",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write(c.yaml);
        try {
            (void)Settings::load(path);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path + ":" + std::to_string(c.line) + ":"), std::string::npos) << e.what();
        }
    }
}

// A file that is absent is no error; it behaves like one holding only a comment, and each lookup
// gives its fallback.
TEST_F(SettingsFile, MissingOrEmptyFileGivesEmptySettings) {
    const Settings missing = Settings::load((dir_ / "nope.yaml").string());
    EXPECT_EQ(missing.text("adverts.banner_unit", "fallback"), "fallback");
    const Settings empty = Settings::load(write("# nothing but a comment\n"));
    EXPECT_DOUBLE_EQ(empty.number("adverts.house.latency_seconds", 0.25), 0.25);
}

TEST_F(SettingsFile, NumberFallsBackOnTextAndLogsOnce) {
    // Bad values are reported once per run, so each pass of this test uses keys of its own.
    static int pass = 0;
    const std::string tag = std::to_string(++pass);
    const std::string bad = "bad" + tag, half = "half" + tag, blank = "blank" + tag, inf = "inf" + tag;
    // Spaces around a number are accepted, but trailing letters, blank text and infinity are not:
    // "3x" must give the fallback and not 3.
    const Settings s = Settings::load(
        write("good: 3\nneg: -2.5e1\nspaced: ' 7 '\n" + bad + ": soon\n" + half + ": 3x\n" + blank + ": ''\n" + inf + ": .inf\n"));
    EXPECT_DOUBLE_EQ(s.number("good", 0), 3);
    EXPECT_DOUBLE_EQ(s.number("neg", 0), -25);
    EXPECT_DOUBLE_EQ(s.number("spaced", 0), 7);

    setDebugLogEcho(false);
    // The log may already hold lines from earlier tests, so only those from this index on are
    // counted.
    const size_t before = debugLogLines().size();
    EXPECT_DOUBLE_EQ(s.number(bad, 1.5), 1.5);
    // The repeated lookup must give the fallback again without adding a second line to the log.
    EXPECT_DOUBLE_EQ(s.number(bad, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(s.number(half, 2), 2);
    EXPECT_DOUBLE_EQ(s.number(blank, 4), 4);
    EXPECT_DOUBLE_EQ(s.number(inf, 5), 5);
    setDebugLogEcho(true);

    const auto& lines = debugLogLines();
    int badLines = 0;
    for (size_t i = before; i < lines.size(); ++i)
        if (lines[i].find("'" + bad + "'") != std::string::npos) ++badLines;
    EXPECT_EQ(badLines, 1);
    EXPECT_EQ(lines.size() - before, 4u);  // bad once, then half, blank and inf
}

// A number is checked against the type it becomes, from the file or the environment alike.
TEST_F(SettingsFile, NumbersMustFitTheTypeTheyBecome) {
    static int pass = 0;  // bad values are logged once per run: each pass its own keys
    const std::string tag = std::to_string(++pass);
    struct Case {
        const char* value;
        float asFloat;     // with the fallback 0.5
        long long asSeed;  // a whole number from 0 to 2^32 - 1, with the fallback 1
    };
    // The cases sit on both sides of each limit. 3.4e38 still fits a float while 1e39 does not;
    // 4294967295 is the largest seed allowed, and 4294967296 is one past it and gives the fallback
    // 1. For whole numbers, 2.5 is refused rather than cut to 2.
    const Case cases[] = {
        {"1e30", 1e30f, 1},
        {"1e39", 0.5f, 1},  // finite as a double, infinite as a float
        {"-1e39", 0.5f, 1},
        {"3.4e38", 3.4e38f, 1},
        {"1e300", 0.5f, 1},
        {"7", 7.0f, 7},
        {"4294967295", 4294967295.0f, 4294967295LL},
        {"4294967296", 4294967296.0f, 1},
        {"-1", -1.0f, 1},
        {"2.5", 2.5f, 1},
        {"9.3e18", 9.3e18f, 1},  // past long long: no cast may see it
        {"seven", 0.5f, 1},
    };
    setDebugLogEcho(false);
    for (const bool fromEnvironment : {false, true}) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.value) + (fromEnvironment ? " from the environment" : " from the file"));
            // The pass, the case and the source all go into the key, as in "n1_3e", so no case
            // meets a bad key already logged or a variable set by another case.
            const std::string key = "n" + tag + "_" + std::to_string(i) + (fromEnvironment ? "e" : "f");
            Settings s;
            if (fromEnvironment) {
                s.overrideFrom("SOMEGAME_");
                std::string name = "SOMEGAME_" + key;
                // The cast to unsigned char is needed because toupper is undefined for negative
                // values other than EOF, and plain char may be signed.
                for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                setEnv(name, c.value);
            } else {
                s = Settings::load(write(key + ": " + c.value + "\n"));
            }
            EXPECT_EQ(s.floatNumber(key, 0.5f), c.asFloat);
            EXPECT_EQ(s.wholeNumber(key, 1, 0, 0xffffffffLL), c.asSeed);
        }
    }
    setDebugLogEcho(true);
}

TEST(SettingsShipped, GameSettingsFileHasAdvertUnits) {
    const Settings s = Settings::load(std::string(GLOAMVALE_SOURCE_ASSETS) + "/settings.yaml");
    for (const char* key : {"adverts.banner_unit", "adverts.interstitial_unit", "adverts.rewarded_unit"})
        EXPECT_FALSE(s.text(key).empty()) << key;
    // The fallback of -1 lies outside the accepted values, so a key missing from the shipped file
    // fails here instead of passing unnoticed.
    EXPECT_GE(s.number("adverts.house.latency_seconds", -1), 0);
    EXPECT_DOUBLE_EQ(s.number("adverts.house.no_fill_rate", -1), 0.0);
}

}  // namespace
}  // namespace gv
