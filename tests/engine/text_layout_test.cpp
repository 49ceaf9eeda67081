/*
 * Checks that text is broken into lines that fit a pixel width, and that a font renders the same
 * after being used at other sizes. The line tests open one real font at size 32 in the fixture and
 * measure every line that breakLines returns with SDL_ttf itself, so the limits hold for real
 * glyph widths. The size test compares pixels from two separate font libraries.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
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

struct TextLines : ::testing::Test {
    // Declared before the fonts, so it is constructed first and outlives them. The fatal assertion
    // in SetUp keeps a test body from running with a null font.
    testing::MediaOnce media;
    FontLibrary fonts;
    TTF_Font* font = nullptr;
    void SetUp() override {
        std::string error;
        font = fonts.open("gothic", 32, error);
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
        // A break may swallow the space or newline it falls on, so both go from the original
        // before comparing. Only spaces are taken out of the rejoined lines: a newline left inside
        // a line would make the comparison fail.
        std::string unspaced = c.text;
        std::erase(unspaced, ' ');
        std::erase(unspaced, '\n');
        std::erase(rejoined, ' ');
        EXPECT_EQ(rejoined, unspaced) << c.what << ": nothing is lost or repeated";
    }
    // More than one line proves that 260 pixels really force a break, which gives the
    // trailing-space check something to look at.
    const std::vector<std::string> english = breakLines(font, "The video is not ready yet", 260);
    EXPECT_GT(english.size(), 1u);
    for (const std::string& line : english) EXPECT_NE(line.back(), ' ');
}

// A family is one font set to each size in turn: a text rendered after other sizes comes out
// exactly as from a font opened at its size alone, in both families.
TEST(FontSizes, ATextAtASizeIsTheSameWhateverSizesCameBefore) {
    testing::MediaOnce media;
    auto render = [](FontLibrary& fonts, const char* family, int size) {
        std::string error;
        TTF_Font* font = fonts.open(family, size, error);
        EXPECT_NE(font, nullptr) << error;
        return font != nullptr ? TTF_RenderUTF8_Blended(font, "Hg \xE3\x81\x82\xE6\xBC\xA2", SDL_Color{255, 255, 255, 255}) : nullptr;
    };
    for (const char* family : {"sans", "gothic"}) {
        SCOPED_TRACE(family);
        FontLibrary alone;
        SDL_Surface* fresh = render(alone, family, 24);
        FontLibrary shared;
        for (int size : {60, 11, 37}) SDL_FreeSurface(render(shared, family, size));
        SDL_Surface* after = render(shared, family, 24);
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(after, nullptr);
        ASSERT_EQ(after->w, fresh->w);
        ASSERT_EQ(after->h, fresh->h);
        // Rows are compared one at a time because the two surfaces may have different pitches.
        // Blended text has four bytes a pixel, so width times 4 covers the pixels and leaves out
        // any padding at the row's end.
        for (int y = 0; y < fresh->h; ++y)
            ASSERT_EQ(std::memcmp(static_cast<const Uint8*>(after->pixels) + y * after->pitch,
                                  static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch, static_cast<size_t>(fresh->w) * 4),
                      0)
                << "row " << y;
        SDL_FreeSurface(fresh);
        SDL_FreeSurface(after);
    }
}

}  // namespace
}  // namespace gv
