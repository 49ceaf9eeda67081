// The SVG rasteriser kept in the tree: it must draw exactly what SDL_image's own copy of it
// draws, and any cut of a picture into bands of rows must give the picture drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl_handles.h"
#include "platform/svg_raster.h"
#include "platform/whole_file.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

std::string committed(const std::string& relative) {
    std::string text, why;
    EXPECT_TRUE(readWholeFile((fs::path(GLOAMVALE_SOURCE_ASSETS) / "art" / relative).string(), FileKind::Art, text, why))
        << relative << ": " << why;
    return text;
}

SurfaceHandle byTheLibrary(const std::string& document, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SurfaceHandle surface(IMG_LoadSizedSVG_RW(source, width, height));
    SDL_RWclose(source);
    return surface;
}

::testing::AssertionResult samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr) return ::testing::AssertionFailure() << "a raster is missing";
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return ::testing::AssertionFailure() << a->w << "x" << a->h << " against " << b->w << "x" << b->h;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const Uint8* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            if (std::memcmp(p, q, 4) != 0)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << "," << int(p[3])
                       << " against " << int(q[0]) << "," << int(q[1]) << "," << int(q[2]) << "," << int(q[3]);
        }
    return ::testing::AssertionSuccess();
}

const std::string kSvg = "<svg xmlns='http://www.w3.org/2000/svg' ";

// What the game's art is made of, and what it could be: strokes with joins and caps, translucent
// fills, both gradients, even-odd holes, transforms, shapes reaching off every side.
std::vector<std::pair<std::string, std::string>> documents() {
    return {
        {"a full view", committed("game/genkan/genkan.svg")},
        {"gradients, tall", committed("game/overlay/curtain.svg")},
        {"translucent radial gradient", committed("game/ui/backdrop.svg")},
        {"strokes and holes off the edges",
         kSvg + "width='200' height='300'><rect x='-20' y='-20' width='240' height='60' fill='#334455'/>"
                "<path d='M10 50 L190 50 L190 290 L10 290 Z M60 100 L140 100 L140 240 L60 240 Z' fill='#aa3322' fill-rule='evenodd' "
                "stroke='#0c0a12' stroke-width='7' stroke-linejoin='round' stroke-linecap='round'/>"
                "<g transform='rotate(30 100 150)' opacity='0.6'><ellipse cx='100' cy='150' rx='120' ry='40' fill='#f7e2a8' "
                "stroke='#4fb3a9' stroke-width='3'/></g>"
                "<polyline points='0,299 100,200 210,320' fill='none' stroke='#e9e6f2' stroke-width='12' stroke-linejoin='miter'/></svg>"},
    };
}

// The same pixels as SDL_image gives, at the document's own size and scaled either way.
TEST(SvgRaster, DrawsWhatTheLibraryDraws) {
    const std::pair<int, int> sizes[] = {{0, 0}, {333, 0}, {0, 1001}, {500, 500}};
    for (const auto& [name, document] : documents()) {
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(name + " at " + std::to_string(width) + "x" + std::to_string(height));
            const SurfaceHandle ours = rasterise(document, width, height);
            const SurfaceHandle theirs = byTheLibrary(document, width, height);
            EXPECT_TRUE(samePixels(ours.get(), theirs.get()));
        }
    }
}

// Any cut into bands, drawn in any order or on threads at once, gives the picture drawn whole.
TEST(SvgRaster, AnyBandsGiveTheWholePicture) {
    struct Cut {
        const char* name;
        std::vector<std::pair<int, int>> bands;  // [first, end) in drawing order, in eighths of the rows
        bool onThreads;
    };
    const Cut cuts[] = {
        {"halves", {{0, 4}, {4, 8}}, false},
        {"bottom first", {{6, 8}, {3, 6}, {0, 3}}, false},
        {"eighths on threads", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, true},
    };
    for (const auto& [name, document] : documents()) {
        const SurfaceHandle whole = rasterise(document, 0, 0);
        ASSERT_NE(whole, nullptr) << name;
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(name + ", " + cut.name);
            SvgRaster raster;
            ASSERT_TRUE(raster.start(document, 0, 0)) << SDL_GetError();
            const int rows = raster.rows();
            std::vector<std::thread> threads;
            for (const auto& [first, end] : cut.bands) {
                const auto draw = [&raster, rows, first = first, end = end] { raster.drawRows(rows * first / 8, rows * end / 8); };
                if (cut.onThreads) threads.emplace_back(draw);
                else draw();
            }
            for (std::thread& thread : threads) thread.join();
            EXPECT_TRUE(samePixels(raster.finish().get(), whole.get()));
        }
        SCOPED_TRACE(name + ", a row at a time at both ends, with empty and out-of-range bands");
        SvgRaster raster;
        ASSERT_TRUE(raster.start(document, 0, 0));
        const int rows = raster.rows();
        raster.drawRows(-5, 0);
        for (int row = rows - 1; row >= rows - 16; --row) raster.drawRows(row, row + 1);
        raster.drawRows(16, rows - 16);
        for (int row = 0; row < 16; ++row) raster.drawRows(row, row + 1);
        raster.drawRows(rows, rows + 10);
        EXPECT_TRUE(samePixels(raster.finish().get(), whole.get()));
    }
}

// A gradient of one stop paints that stop's colour everywhere, at the gradient's opacity.
TEST(SvgRaster, AGradientOfOneStopPaintsItsColour) {
    const std::pair<const char*, std::string> cases[] = {
        {"linear", "<linearGradient id='g' x1='0' y1='0' x2='1' y2='1'><stop offset='0.3' stop-color='#c03010'/></linearGradient>"},
        {"radial", "<radialGradient id='g' cx='50%' cy='50%' r='40%'><stop offset='1' stop-color='#c03010'/></radialGradient>"},
    };
    for (const auto& [name, gradient] : cases) {
        SCOPED_TRACE(name);
        const SurfaceHandle surface = rasterise(
            kSvg + "width='40' height='30'><defs>" + gradient + "</defs><rect width='40' height='30' fill='url(#g)'/></svg>", 0, 0);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
                ASSERT_TRUE(p[0] == 0xc0 && p[1] == 0x30 && p[2] == 0x10 && p[3] == 255)
                    << x << "," << y << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << "," << int(p[3]);
            }
    }
}

// A transform function given no arguments, or a matrix of the wrong length, leaves the shape
// where it was, before and after other functions.
TEST(SvgRaster, ATransformWithoutItsArgumentsChangesNothing) {
    const auto picture = [](const std::string& transform) {
        return rasterise(kSvg + "width='60' height='60'><rect x='10' y='20' width='30' height='15' fill='#4fb3a9' transform='" + transform +
                             "'/><circle cx='45' cy='40' r='9' fill='#d1495b'/></svg>",
                         0, 0);
    };
    const SurfaceHandle plain = picture("");
    const SurfaceHandle moved = picture("translate(3 4)");
    for (const char* transform : {"rotate()", "translate()", "scale()", "skewX()", "skewY()", "matrix(1 2)"}) {
        SCOPED_TRACE(transform);
        EXPECT_TRUE(samePixels(picture(transform).get(), plain.get()));
        EXPECT_TRUE(samePixels(picture(std::string("translate(3 4) ") + transform).get(), moved.get()));
    }
}

// Geometry a broken document can make: ends far beyond the picture, ends that are not numbers,
// a line wider than any screen with round joins. Drawn the same every time, whole or in bands,
// and in reasonable time.
TEST(SvgRaster, BrokenGeometryDrawsTheSameWholeOrInBands) {
    const std::string document = kSvg +
                                 "width='50' height='80'><path d='M 10 10 L 1e30 20 L 30 1e30 Z' fill='#8c6bd1'/>"
                                 "<rect width='20' height='20' fill='#e0b84f' transform='scale(1e30) scale(1e30)'/>"
                                 "<rect width='20' height='20' fill='#e0b84f' transform='scale(1e30) scale(1e30) scale(0)'/>"
                                 "<polyline points='5,5 40,70 45,10' fill='none' stroke='#d1495b' stroke-width='1e12' "
                                 "stroke-linejoin='round' stroke-linecap='round'/>"
                                 "<polygon points='0,0 50,80 0,80' fill='#4fb3a9' fill-opacity='0.5'/></svg>";
    const SurfaceHandle whole = rasterise(document, 0, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(samePixels(rasterise(document, 0, 0).get(), whole.get())) << "drawn twice";
    SvgRaster raster;
    ASSERT_TRUE(raster.start(document, 0, 0));
    raster.drawRows(40, 80);
    raster.drawRows(0, 40);
    EXPECT_TRUE(samePixels(raster.finish().get(), whole.get())) << "in bands";
}

// One path of `segments` straight segments, each a short step round a small square.
std::string pathOf(long segments) {
    std::string d = "M1 1";
    for (long i = 0; i < segments; ++i) d += (i % 2 == 0) ? " L2 1" : " L1 1";
    return kSvg + " width=\"4\" height=\"4\"><path d=\"" + d + "\" fill=\"#fff\"/></svg>";
}

std::string pathsOf(long paths) {
    std::string shapes;
    for (long i = 0; i < paths; ++i) shapes += "<path d=\"M1 1 L2 2\"/>";
    return kSvg + " width=\"4\" height=\"4\">" + shapes + "</svg>";
}

TEST(SvgRaster, RefusesWhatItCannotDrawAndSaysSo) {
    // The sizes as the file wrote them, each side asked for in every way: a side of 1e39 is
    // infinite as a float, and the scale that fits it to 100 pixels is 0.
    const std::pair<const char*, std::string> cases[] = {
        {"not a document", "hello"},
        {"nothing to size it by", kSvg + "></svg>"},
        {"empty", ""},
        {"a width of 1e39", kSvg + " width=\"1e39\" height=\"9\"/>"},
        {"a height of 1e39", kSvg + " width=\"9\" height=\"1e39\"/>"},
        {"a side past the largest raster", kSvg + " width=\"2e6\" height=\"9\"/>"},
        {"more pixels than a raster may have", kSvg + " width=\"20000\" height=\"20000\"/>"},
        {"more segments than the budget", pathOf(kMostSvgSegments + 1)},
        {"more paths than the budget", pathsOf(kMostSvgPaths + 1)},
    };
    for (const auto& [name, document] : cases) {
        for (const auto& [width, height] : {std::pair{100, 100}, std::pair{100, 0}, std::pair{0, 100}, std::pair{0, 0}}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(width) + " x " + std::to_string(height));
            // A picture too large at its own size is drawn when asked for at a size.
            if (std::string(name).find(" than a raster") != std::string::npos && width + height > 0) continue;
            if (std::string(name).starts_with("a side past") && width + height > 0) continue;
            SDL_ClearError();
            EXPECT_EQ(rasterise(document, width, height), nullptr);
            EXPECT_STRNE(SDL_GetError(), "");
        }
    }
    // Right at the budget, it draws.
    EXPECT_NE(rasterise(pathOf(kMostSvgSegments), 64, 64), nullptr) << SDL_GetError();
    EXPECT_NE(rasterise(pathsOf(kMostSvgPaths), 64, 64), nullptr) << SDL_GetError();
}

}  // namespace
}  // namespace gv
