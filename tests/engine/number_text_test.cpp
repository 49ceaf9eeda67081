// Both builds' number texts face the same table: this file is compiled once against the desktop
// file (charconv) and once, as its own test program, against the browser build's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace {

// For a refused text the value is never compared, so the 0 in those rows is only a filler.
struct ParseCase {
    const char* text;
    bool accepted;
    double value;
};

TEST(NumberText, ReadsExactlyTheDecimalNumbersBothBuildsAccept) {
    const ParseCase cases[] = {
        {"12", true, 12},   {"-3.5", true, -3.5}, {"0.25", true, 0.25}, {"1e3", true, 1000}, {".5", true, 0.5}, {"1.", true, 1},
        {"", false, 0},     {"+1", false, 0},     {" 1", false, 0},     {"1 ", false, 0},    {"abc", false, 0}, {"1x", false, 0},
        {"0x10", false, 0}, {"1e", false, 0},     {"1,5", false, 0},    {"--1", false, 0},
    };
    for (const ParseCase& c : cases) {
        // No row expects -99, so a refused text that still writes to the output is caught, and so
        // is an accepted one that leaves it untouched.
        double out = -99;
        EXPECT_EQ(gv::parseDecimal(c.text, out), c.accepted) << "'" << c.text << "'";
        // Exact comparison works because each accepted value, such as -3.5 or 0.25, has an exact
        // binary form.
        if (c.accepted) EXPECT_EQ(out, c.value) << "'" << c.text << "'";
        else EXPECT_EQ(out, -99) << "'" << c.text << "' changed the output";
    }
}

TEST(NumberText, ReadsInfinitySoThatCallersCanRefuseIt) {
    // Starts finite, so the infinity checked below can only come from the parse.
    double out = 0;
    ASSERT_TRUE(gv::parseDecimal("inf", out));
    EXPECT_TRUE(std::isinf(out));
}

TEST(NumberText, WritesTheShortestTextThatReadsBackExactly) {
    // Expected digits follow float precision: near 123456789 floats lie 8 apart, so the literal is
    // already 123456792 before it is written.
    const std::pair<float, const char*> cases[] = {
        {720.f, "720"},
        {108.f, "108"},
        {54.5f, "54.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {-2.5f, "-2.5"},
        {0.f, "0"},
        {3.14159f, "3.14159"},
        {1e20f, "1e+20"},
        {1e-7f, "1e-07"},
        {123456789.f, "123456792"},
        {16777216.f, "16777216"},
        {0.001f, "0.001"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(gv::shortestText(value), text) << value;
}

}  // namespace
