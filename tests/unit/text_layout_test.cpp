/*
 * Checks breakLines against a real font: cases with listed lines must match exactly, and the lines
 * of each case are measured, then joined again to show that no text went missing. Widths come from
 * SDL_ttf itself, not from the code under test.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/font_library.h"
#include "platform/text_layout.h"

namespace gv {
namespace {

int widthOf(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

// Members are built in this order and destroyed in reverse, so media outlives fonts.
struct TextLines : ::testing::Test {
    testing::MediaOnce media;
    FontLibrary fonts;
    TTF_Font* font = nullptr;
    void SetUp() override {
        std::string error;
        font = fonts.open("gothic", 32, error);
        // A fatal failure in SetUp keeps the test body from running with a null font.
        ASSERT_NE(font, nullptr) << error;
    }
};

TEST_F(TextLines, LinesFitTheBoxAndBreakWhereAReaderExpects) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> lines;  // empty: only check that every line fits
    };
    const std::vector<Case> cases = {
        {"short text stays whole", "Tap to continue", 600, {"Tap to continue"}},
        {"its own line breaks are kept", "はい\nYes", 600, {"はい", "Yes"}},
        {"an empty line is kept", "a\n\nb", 600, {"a", "", "b"}},
        {"English breaks at the last space that fits", "The video is not ready yet", 260, {}},
        {"Japanese breaks between characters", "動画の準備ができていません。少し待ってからもう一度どうぞ", 300, {}},
        {"a word longer than the box is split", "Supercalifragilisticexpialidocious", 200, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = breakLines(font, c.text, c.width);
        if (!c.lines.empty()) {
            EXPECT_EQ(lines, c.lines) << c.what;
        }
        std::string rejoined;
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty() && c.lines.empty()) << c.what;
            EXPECT_LE(widthOf(font, line), c.width) << c.what << ": " << line;
            EXPECT_NE(line.front(), ' ') << c.what << ": " << line;
            rejoined += line;
        }
        // A break may swallow the space it falls on, so spaces are ignored on both sides: "The
        // video" split in two rejoins as "Thevideo". Newlines are erased only from the source, so
        // one left inside a line fails the comparison.
        std::string unspaced = c.text;
        std::erase(unspaced, ' ');
        std::erase(unspaced, '\n');
        std::erase(rejoined, ' ');
        EXPECT_EQ(rejoined, unspaced) << c.what << ": nothing is lost or repeated";
    }
    // The fit check would also pass if the whole sentence fitted in 260, so this demands a real
    // break, with no space left at a line's end.
    const std::vector<std::string> english = breakLines(font, "The video is not ready yet", 260);
    EXPECT_GT(english.size(), 1u);
    for (const std::string& line : english) EXPECT_NE(line.back(), ' ');
}

}  // namespace
}  // namespace gv
