#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/art_library_impl.h"
#include "platform/debug_log.h"
#include "platform/font_library.h"
#include "platform/picture_raster.h"
#include "platform/raster_worker.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/svg_document.h"

namespace gv {
namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The portrait canvas the scenes here fill, drawn into targets of its own pixel size.
constexpr Vec2 kCanvas{720, 1280};
constexpr Colour kRed{1, 0, 0, 1};
constexpr Colour kGreen{0, 1, 0, 1};
constexpr Colour kBlue{0, 0, 1, 1};
constexpr Colour kWhite{1, 1, 1, 1};

NodeDef shapeNode(const std::string& name, Vec2 position, Vec2 size, Colour fill, ShapeDef::Kind kind = ShapeDef::Kind::Rect) {
    NodeDef def;
    def.name = name;
    def.kind = NodeKind::Picture;
    def.position = position;
    def.size = size;
    def.shape.kind = kind;
    def.shape.fill = fill;
    return def;
}

NodeDef pictureNode(const std::string& name, const std::string& art, Vec2 position, Vec2 size) {
    NodeDef def;
    def.name = name;
    def.kind = NodeKind::Picture;
    def.art = art;
    def.position = position;
    def.size = size;
    return def;
}

NodeDef groupNode(const std::string& name, Vec2 position, Vec2 size) {
    NodeDef def;
    def.name = name;
    def.position = position;
    def.size = size;
    return def;
}

NodeDef textNode(const std::string& name, const std::string& text, const std::string& font, Vec2 position, Vec2 size) {
    NodeDef def;
    def.name = name;
    def.kind = NodeKind::Text;
    def.text = text;
    def.textStyle.font = font;
    def.position = position;
    def.size = size;
    return def;
}

// An art folder of its own per test, with small pictures written on demand.
// A request for an SVG as the renderer makes one: sized when the picture is checked.
RasterRequest svgRequest(const std::string& file, int width, int height) {
    RasterRequest request{file, true, width, height, 4096, {}, {}};
    std::string document, error;
    if (readCleanSvg(file, document, error)) sizeSvg(file, document, request.natural, request.frame, error);
    return request;
}

class ArtFolder {
public:
    ArtFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("gv_renderer_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ArtFolder() { std::filesystem::remove_all(dir_); }

    std::string path() const { return dir_.string(); }
    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << contents;
    }
    void writePng(const std::string& name, int w, int h, SDL_Color colour) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

private:
    std::filesystem::path dir_;
};

// A white square whose top-left triangle is red: a diagonal edge shows how it was rasterised.
const char* kTriangleSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4' fill='#ffffff'/>"
    "<polygon points='0,0 4,0 0,4' fill='#ff0000'/></svg>";
const char* kWhiteSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' fill='#ffffff'/></svg>";
// Blue on its left half only; the right half is transparent.
const char* kLeftHalfBlueSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='10' height='10' fill='#0000ff'/></svg>";

// Draws scenes off-screen and reads the pixels back, as a headless screenshot does.
class Drawing : public ::testing::Test {
protected:
    explicit Drawing(int width = 720, int height = 1280) : target_(width, height), renderer_(target_.renderer(), art_) {}

    void draw(const Scene& scene) {
        renderer_.beginFrame();
        renderer_.drawScene(scene);
        read();
    }
    void read() {
        SDL_GetRendererOutputSize(target_.renderer(), &width_, &height_);
        pixels_.assign(static_cast<size_t>(width_ * height_ * 4), 0);
        ASSERT_EQ(SDL_RenderReadPixels(target_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4), 0);
    }
    Rgba at(int x, int y) const {
        const size_t i = static_cast<size_t>((y * width_ + x) * 4);
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    // The pixel under a canvas point.
    Rgba atCanvas(float x, float y) const {
        const Vec2 p = renderer_.letterbox().toPixels({x, y});
        return at(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    static bool isBlack(Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }
    static bool near(Rgba c, Colour want, int tolerance = 6) {
        return std::abs(c.r - static_cast<int>(want.r * 255)) <= tolerance && std::abs(c.g - static_cast<int>(want.g * 255)) <= tolerance &&
               std::abs(c.b - static_cast<int>(want.b * 255)) <= tolerance;
    }
    // Lit pixels inside a pixel box.
    int litPixels(int x0, int y0, int x1, int y1) const {
        int lit = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
                if (!isBlack(at(x, y))) ++lit;
        return lit;
    }

    ArtFolder folder_;
    ArtLibrary art_{folder_.path()};
    OffscreenTarget target_{720, 1280};
    Renderer renderer_;
    std::vector<unsigned char> pixels_;
    int width_ = 0, height_ = 0;
};

::testing::AssertionResult colourIs(Rgba got, Colour want, int tolerance = 6) {
    const int wr = static_cast<int>(std::lround(want.r * 255)), wg = static_cast<int>(std::lround(want.g * 255)),
              wb = static_cast<int>(std::lround(want.b * 255));
    if (std::abs(got.r - wr) <= tolerance && std::abs(got.g - wg) <= tolerance && std::abs(got.b - wb) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel is (" << got.r << ", " << got.g << ", " << got.b << "), expected (" << wr << ", " << wg
                                         << ", " << wb << ")";
}

// ---- Letterbox ------------------------------------------------------------------------------

TEST(Letterbox, FitsTheCanvasCentredWithBarsForEachWindowShape) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {720, 1280, 1.0f, 0, 0},             // exact
        {1440, 2560, 2.0f, 0, 0},            // high density phone
        {1080, 1280, 1.0f, 180, 0},          // wider: bars left and right
        {720, 1920, 1.0f, 0, 320},           // taller: bars above and below
        {360, 1280, 0.5f, 0, 320},           // narrow: width decides
        {1920, 1080, 0.84375f, 656.25f, 0},  // landscape desktop window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const Letterbox box = Letterbox::fit(kCanvas, c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);

        // Canvas corners land on the box's corners: y up on the canvas, down in pixels.
        const Vec2 topLeft = box.toPixels({-360, 640});
        EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3);
        EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3);
        const Vec2 bottomRight = box.toPixels({360, -640});
        EXPECT_NEAR(bottomRight.x, c.w - c.offsetX, 1e-3);
        EXPECT_NEAR(bottomRight.y, c.h - c.offsetY, 1e-3);
        const Vec2 centre = box.toPixels({0, 0});
        EXPECT_NEAR(centre.x, c.w / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, c.h / 2.0f, 1e-3);

        for (Vec2 p : {Vec2{0, 0}, Vec2{-360, 640}, Vec2{123.5f, -77.25f}, Vec2{500, 900}}) {
            const Vec2 back = box.toCanvas(box.toPixels(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
        // A tap in the top bar is above the canvas.
        if (c.offsetY > 0) {
            EXPECT_GT(box.toCanvas({c.w / 2.0f, c.offsetY / 2}).y, 640.0f);
        }
    }
}

TEST(Letterbox, EmptyWindowStaysFinite) {
    const Letterbox box = Letterbox::fit(kCanvas, 0, 0);
    EXPECT_GT(box.scale, 0.0f);
    const Vec2 p = box.toCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// ---- Placing and drawing nodes --------------------------------------------------------------

TEST_F(Drawing, RectLandsAtItsCanvasPlaceWithYUp) {
    Scene scene("s", kCanvas);
    scene.add(shapeNode("red", {200, 300}, {100, 50}, kRed));
    draw(scene);
    // Canvas (200, 300) is pixel (560, 340); the rectangle spans x 510..610 and y 315..365.
    EXPECT_TRUE(colourIs(at(560, 340), kRed));
    EXPECT_TRUE(colourIs(at(511, 316), kRed));
    EXPECT_TRUE(colourIs(at(608, 363), kRed));
    EXPECT_TRUE(isBlack(at(505, 340)));
    EXPECT_TRUE(isBlack(at(615, 340)));
    EXPECT_TRUE(isBlack(at(560, 310)));
    EXPECT_TRUE(isBlack(at(560, 370)));
    // Mirrored in y would be pixel row 940.
    EXPECT_TRUE(isBlack(at(560, 940)));
    EXPECT_EQ(litPixels(0, 0, 720, 1280), 100 * 50);
}

// A scene is fitted by its own canvas: a square one fills the target's width with bars above and
// below, and anything reaching past it is clipped at its edge.
TEST_F(Drawing, ASceneIsFittedAndClippedByItsOwnCanvas) {
    Scene scene("square", {640, 640});
    scene.add(shapeNode("red", {0, 0}, {800, 800}, kRed));
    draw(scene);
    // 720 / 640 = 1.125: the canvas is 720 x 720 pixels, from row 280 to row 1000.
    EXPECT_FLOAT_EQ(renderer_.letterbox().scale, 1.125f);
    EXPECT_EQ(litPixels(0, 0, 720, 1280), 720 * 720);
    EXPECT_TRUE(colourIs(at(360, 281), kRed));
    EXPECT_TRUE(isBlack(at(360, 278)));
    EXPECT_TRUE(colourIs(at(360, 998), kRed));
    EXPECT_TRUE(isBlack(at(360, 1002)));
}

TEST_F(Drawing, ChildrenAnchorToTheirParentsRectangle) {
    Scene scene("s", kCanvas);
    Node& parent = scene.add(shapeNode("parent", {0, 0}, {400, 400}, {0.2f, 0.2f, 0.2f, 1}));
    NodeDef topRight = shapeNode("topRight", {0, 0}, {40, 40}, kRed);
    topRight.anchor = {0.5f, 0.5f};
    scene.add(topRight, &parent);
    NodeDef bottomLeft = shapeNode("bottomLeft", {20, 20}, {10, 10}, kGreen);
    bottomLeft.anchor = {-0.5f, -0.5f};
    scene.add(bottomLeft, &parent);
    draw(scene);
    // Centred on the parent's top-right corner, canvas (200, 200): half of it sticks out.
    EXPECT_TRUE(colourIs(atCanvas(210, 210), kRed));
    EXPECT_TRUE(colourIs(atCanvas(190, 190), kRed));
    EXPECT_TRUE(isBlack(atCanvas(225, 225)));
    // 20 units in from the bottom-left corner, canvas (-180, -180).
    EXPECT_TRUE(colourIs(atCanvas(-180, -180), kGreen));
    EXPECT_TRUE(colourIs(atCanvas(-190, -190), {0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(Drawing, PositiveRotationTurnsCounterClockwise) {
    Scene scene("s", kCanvas);
    Node& bar = scene.add(shapeNode("bar", {0, 0}, {200, 40}, kWhite));
    // A marker at the bar's right end tells which way it turned.
    NodeDef marker = shapeNode("marker", {-10, 0}, {20, 20}, kBlue);
    marker.anchor = {0.5f, 0};
    scene.add(marker, &bar);
    draw(scene);
    ASSERT_TRUE(colourIs(atCanvas(90, 0), kBlue));
    ASSERT_TRUE(colourIs(atCanvas(0, 0), kWhite));

    bar.setRotation(90);
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(0, 90), kBlue)) << "the right end goes up";
    EXPECT_TRUE(colourIs(atCanvas(0, -90), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(0, 50), kWhite));
    EXPECT_TRUE(isBlack(atCanvas(80, 0))) << "no longer wide";
    EXPECT_TRUE(isBlack(atCanvas(-80, 0)));
    EXPECT_TRUE(isBlack(atCanvas(0, 110)));
}

TEST_F(Drawing, TintAndAlphaOfTheNodeColour) {
    folder_.write("white.svg", kWhiteSvg);
    struct Case {
        const char* what;
        Colour colour;
        Colour expect;
    };
    const Case cases[] = {
        {"red tint", {1, 0, 0, 1}, {1, 0, 0, 1}},
        {"half transparent over black", {1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}},
        {"alpha 0 draws nothing", {1, 1, 1, 0}, {0, 0, 0, 1}},
        {"negative alpha draws nothing", {1, 1, 1, -1}, {0, 0, 0, 1}},
        {"alpha above 1 is opaque", {0, 1, 0, 2}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene("s", kCanvas);
        NodeDef shape = shapeNode("shape", {-100, 0}, {80, 80}, kWhite);
        shape.colour = c.colour;
        scene.add(shape);
        NodeDef picture = pictureNode("picture", "white.svg", {100, 0}, {80, 80});
        picture.colour = c.colour;
        scene.add(picture);
        draw(scene);
        EXPECT_TRUE(colourIs(atCanvas(-100, 0), c.expect, 4)) << "shape";
        EXPECT_TRUE(colourIs(atCanvas(100, 0), c.expect, 4)) << "picture";
    }
}

TEST_F(Drawing, HiddenNodesHideTheirChildren) {
    Scene scene("s", kCanvas);
    Node& parent = scene.add(shapeNode("parent", {-100, 0}, {100, 100}, kRed));
    scene.add(shapeNode("child", {0, 200}, {50, 50}, kGreen), &parent);
    Node& shown = scene.add(shapeNode("shown", {200, 0}, {50, 50}, kBlue));
    NodeDef hidden = shapeNode("hiddenChild", {0, 100}, {50, 50}, kGreen);
    hidden.active = false;
    scene.add(hidden, &shown);
    parent.setActive(false);
    draw(scene);
    EXPECT_TRUE(isBlack(atCanvas(-100, 0)));
    EXPECT_TRUE(isBlack(atCanvas(-100, 200)));
    EXPECT_TRUE(colourIs(atCanvas(200, 0), kBlue));
    EXPECT_TRUE(isBlack(atCanvas(200, 100)));

    parent.setActive(true);
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(-100, 200), kGreen));
}

TEST_F(Drawing, LaterNodesDrawOnTopAndParentsUnderTheirChildren) {
    Scene scene("s", kCanvas);
    Node& first = scene.add(shapeNode("first", {0, 0}, {200, 200}, kRed));
    scene.add(shapeNode("child", {40, 0}, {100, 100}, kGreen), &first);
    scene.add(shapeNode("second", {100, 0}, {100, 300}, kBlue));
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(-80, 0), kRed));
    EXPECT_TRUE(colourIs(atCanvas(20, 0), kGreen)) << "a child covers its parent";
    EXPECT_TRUE(colourIs(atCanvas(70, 0), kBlue)) << "a later sibling covers the earlier one's child";
}

// What a tap can reach is outlined over everything drawn, even over a picture that covers the
// button's edge; the inside of the button stays visible through the outline's faint light.
TEST_F(Drawing, OutlinedButtonsAreFramedOverEverything) {
    Scene scene("s", kCanvas);
    NodeDef button = shapeNode("button", {0, 0}, {200, 200}, kBlue);
    button.kind = NodeKind::Button;
    button.handler = "tapped";
    Node& b = scene.add(button);
    scene.add(shapeNode("cover", {100, 0}, {60, 300}, kRed));
    scene.outline({{&b, {0, 0}}}, 3);
    draw(scene);
    const Rgba rim = atCanvas(98, 0);  // the rim lies inside the edge
    EXPECT_GT(rim.r, 200);
    EXPECT_GT(rim.g, 170) << "the outline's gold lies over the red cover";
    EXPECT_LT(rim.b, 120);
    EXPECT_TRUE(colourIs(atCanvas(0, 0), kBlue, 50)) << "the button itself still shows";
    scene.ageOutlines([](const Scene::Outline&) { return true; });
    scene.ageOutlines([](const Scene::Outline&) { return true; });
    scene.ageOutlines([](const Scene::Outline&) { return true; });
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(100, 0), kRed)) << "gone after its frames";
}

class WideWindow : public Drawing {
protected:
    WideWindow() : Drawing(1080, 1280) {}
};

TEST_F(WideWindow, NothingIsDrawnInTheBars) {
    Scene scene("s", kCanvas);
    // Sticks out of the canvas's right edge (x 360) into the bar.
    scene.add(shapeNode("edge", {400, 0}, {200, 200}, kRed));
    NodeDef picture = pictureNode("p", "white.png", {-400, 0}, {200, 200});
    folder_.writePng("white.png", 8, 8, {255, 255, 255, 255});
    scene.add(picture);
    draw(scene);
    // The canvas spans pixels 180..900.
    EXPECT_TRUE(colourIs(at(890, 640), kRed));
    EXPECT_TRUE(isBlack(at(905, 640)));
    EXPECT_TRUE(colourIs(at(185, 640), kWhite));
    EXPECT_TRUE(isBlack(at(175, 640)));
    EXPECT_EQ(litPixels(900, 0, 1080, 1280) + litPixels(0, 0, 180, 1280), 0);
}

TEST_F(Drawing, ShapesFollowTheirOutlines) {
    Scene scene("s", kCanvas);
    scene.add(shapeNode("ellipse", {-200, 300}, {200, 100}, kRed, ShapeDef::Kind::Ellipse));
    NodeDef round = shapeNode("round", {200, 300}, {200, 100}, kGreen, ShapeDef::Kind::RoundRect);
    round.shape.radius = 30;
    scene.add(round);
    NodeDef stroked = shapeNode("stroked", {0, -200}, {200, 200}, kBlue);
    stroked.shape.stroke = kWhite;
    stroked.shape.strokeWidth = 10;
    scene.add(stroked);
    draw(scene);

    EXPECT_TRUE(colourIs(atCanvas(-200, 300), kRed));
    EXPECT_TRUE(colourIs(atCanvas(-295, 300), kRed)) << "the ellipse reaches its sides";
    EXPECT_TRUE(isBlack(atCanvas(-290, 340))) << "but not the corners of its box";

    EXPECT_TRUE(colourIs(atCanvas(200, 345), kGreen)) << "edge middle";
    EXPECT_TRUE(colourIs(atCanvas(280, 320), kGreen));
    EXPECT_TRUE(isBlack(atCanvas(297, 347))) << "rounded corner";

    EXPECT_TRUE(colourIs(atCanvas(0, -200), kBlue));
    EXPECT_TRUE(colourIs(atCanvas(-95, -200), kWhite)) << "stroke inside the edge";
    EXPECT_TRUE(colourIs(atCanvas(0, -105), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(0, -115), kBlue)) << "stroke no wider than asked";
    EXPECT_TRUE(isBlack(atCanvas(-105, -200)));
}

TEST_F(Drawing, ArtDrawsOverItsShapeAndPicturesStretchToTheNode) {
    folder_.write("left.svg", kLeftHalfBlueSvg);
    folder_.write("white.svg", kWhiteSvg);
    folder_.writePng("green.png", 4, 2, {0, 255, 0, 255});
    Scene scene("s", kCanvas);
    NodeDef both = pictureNode("both", "left.svg", {0, 200}, {200, 100});
    both.shape.kind = ShapeDef::Kind::Rect;
    both.shape.fill = kRed;
    scene.add(both);
    scene.add(pictureNode("png", "green.png", {0, -200}, {300, 60}));
    scene.add(pictureNode("wide", "white.svg", {0, -400}, {300, 60}));
    scene.add(pictureNode("tall", "white.svg", {0, 450}, {40, 300}));
    draw(scene);
    // A square SVG fills a wide and a tall node alike.
    EXPECT_TRUE(colourIs(atCanvas(-148, -372), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(148, -428), kWhite));
    EXPECT_TRUE(isBlack(atCanvas(153, -400)));
    EXPECT_TRUE(colourIs(atCanvas(18, 598), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(-18, 302), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(-50, 200), kBlue));
    EXPECT_TRUE(colourIs(atCanvas(50, 200), kRed));
    EXPECT_TRUE(colourIs(atCanvas(-145, -200), kGreen));
    EXPECT_TRUE(colourIs(atCanvas(145, -225), kGreen));
    EXPECT_TRUE(isBlack(atCanvas(155, -200)));
}

TEST_F(Drawing, TogglesShowTheirOnArtOrASelectionFrame) {
    folder_.write("off.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='#ff0000'/></svg>");
    folder_.write("on.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='#00ff00'/></svg>");
    Scene scene("s", kCanvas);
    NodeDef withArt = pictureNode("withArt", "off.svg", {-200, 0}, {100, 100});
    withArt.kind = NodeKind::Toggle;
    withArt.artOn = "on.svg";
    Node& a = scene.add(withArt);
    NodeDef framed = pictureNode("framed", "off.svg", {200, 0}, {100, 100});
    framed.kind = NodeKind::Toggle;
    Node& b = scene.add(framed);
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(-200, 0), kRed));
    EXPECT_TRUE(colourIs(atCanvas(248, 0), kRed)) << "no frame while off";

    a.setToggleOn(true);
    b.setToggleOn(true);
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(-200, 0), kGreen));
    EXPECT_TRUE(colourIs(atCanvas(-152, 0), kGreen)) << "on art has no frame";
    const Rgba frame = atCanvas(248, 0);
    EXPECT_GT(frame.r, 200);
    EXPECT_GT(frame.g, 150);
    EXPECT_LT(frame.b, 120) << "a golden frame at the edge";
    EXPECT_TRUE(colourIs(atCanvas(240, 0), kRed)) << "the picture still shows inside the frame";
}

TEST_F(Drawing, ScreenshotIsAPngOfTheWholeTarget) {
    Scene scene("s", kCanvas);
    scene.add(shapeNode("red", {-300, 600}, {40, 40}, kRed));
    draw(scene);
    const std::string file = folder_.path() + "/shot.png";
    std::string error;
    ASSERT_TRUE(renderer_.saveScreenshot(file, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1280);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    // Canvas (-300, 600) is pixel (60, 40).
    EXPECT_TRUE(colourIs(pixel(60, 40), kRed));
    EXPECT_EQ(pixel(60, 40).a, 255);
    EXPECT_TRUE(isBlack(pixel(60, 1240)));
    EXPECT_EQ(pixel(60, 1240).a, 255) << "the background is opaque black";
    SDL_FreeSurface(rgba);

    EXPECT_FALSE(renderer_.saveScreenshot(folder_.path() + "/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

// ---- Pictures -------------------------------------------------------------------------------

TEST_F(Drawing, SvgIsRasterisedAtEachDrawnSize) {
    folder_.write("triangle.svg", kTriangleSvg);
    Scene scene("s", kCanvas);
    Node& big = scene.add(pictureNode("big", "triangle.svg", {0, 200}, {400, 400}));
    Node& small = scene.add(pictureNode("small", "triangle.svg", {0, -300}, {40, 40}));
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().pictures, 2u);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 2u);

    // Crisp at 100 times its own 4 units: pixels 15 units either side of the diagonal are
    // fully red or fully white (a 4-pixel raster stretched up would be blurred or blocky there).
    const float left = -200, top = 400;  // the big node's top-left on the canvas
    for (float along : {60.0f, 200.0f, 340.0f}) {
        SCOPED_TRACE(along);
        const float across = 400 - along;  // on the diagonal x + y = 400, in the picture's y-down terms
        EXPECT_TRUE(colourIs(atCanvas(left + along - 15, top - across), kRed, 3));
        EXPECT_TRUE(colourIs(atCanvas(left + along + 15, top - across), kWhite, 3)) << "transparent over black would be black";
    }
    (void)small;

    // Moving and turning keep the size: nothing is rasterised again. Scaling makes one more.
    big.setPosition({10, 210});
    big.setRotation(30);
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 2u);
    big.setScale({0.5f, 0.5f});
    draw(scene);
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 3u);
}

TEST_F(Drawing, ArtThatCannotBeDrawnIsSkippedAndSaidOnce) {
    setDebugLogEcho(false);
    Scene scene("s", kCanvas);
    scene.add(pictureNode("missing", "gone.svg", {0, 0}, {100, 100}));
    scene.add(shapeNode("after", {0, 200}, {50, 50}, kRed));
    const size_t before = debugLogLines().size();
    for (int i = 0; i < 3; ++i) draw(scene);
    setDebugLogEcho(true);
    EXPECT_TRUE(isBlack(atCanvas(0, 0)));
    EXPECT_TRUE(colourIs(atCanvas(0, 200), kRed)) << "the rest of the scene still draws";
    size_t said = 0;
    for (size_t i = before; i < debugLogLines().size(); ++i)
        if (debugLogLines()[i].find("gone.svg") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
}

TEST_F(Drawing, CacheStaysWithinBudgetButKeepsWhatTheFrameDraws) {
    folder_.write("a.svg", kWhiteSvg);
    folder_.write("b.svg", kLeftHalfBlueSvg);
    renderer_.setCacheBudget(1);
    Scene both("both", kCanvas);
    both.add(pictureNode("a", "a.svg", {-200, 0}, {100, 100}));
    both.add(pictureNode("b", "b.svg", {200, 0}, {200, 100}));
    draw(both);
    // Over budget, yet this frame's pictures are all drawn.
    EXPECT_TRUE(colourIs(atCanvas(-200, 0), kWhite));
    EXPECT_TRUE(colourIs(atCanvas(150, 0), kBlue));
    EXPECT_EQ(renderer_.cacheStats().pictures, 2u);

    Scene one("one", kCanvas);
    one.add(pictureNode("a", "a.svg", {-200, 0}, {100, 100}));
    draw(one);
    draw(one);
    EXPECT_EQ(renderer_.cacheStats().pictures, 1u) << "what was not drawn last frame goes";
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 2u) << "and what was is kept";
    EXPECT_EQ(renderer_.cacheStats().bytes, 100u * 100u * 4u);
}

// Least recently drawn goes first; what the last two frames drew stays.
TEST_F(Drawing, CacheDropsTheLeastRecentlyDrawnFirst) {
    for (const char* name : {"a.svg", "b.svg", "c.svg"}) folder_.write(name, kWhiteSvg);
    renderer_.setCacheBudget(2u * 100u * 100u * 4u);  // two pictures
    auto drawOnly = [&](const char* art) {
        Scene scene("s", kCanvas);
        scene.add(pictureNode("p", art, {0, 0}, {100, 100}));
        draw(scene);
    };
    for (const char* art : {"a.svg", "b.svg", "a.svg", "c.svg"}) drawOnly(art);
    ASSERT_EQ(renderer_.cacheStats().picturesMade, 3u);
    drawOnly("a.svg");
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 3u) << "a was drawn after b, so b went";
    drawOnly("b.svg");
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 4u);
}

// The cache holds a few screens of whatever it draws onto, so a bigger window keeps as many
// pictures at its sharper size and a small one holds little.
TEST(CacheBudget, FollowsTheTargetsPixelSize) {
    ArtFolder folder;
    ArtLibrary art(folder.path());
    size_t perPixel = 0;
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{360, 640}, std::pair{1440, 2560}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        OffscreenTarget target(w, h);
        Renderer renderer(target.renderer(), art);
        renderer.beginFrame();
        const size_t budget = renderer.cacheStats().budget;
        EXPECT_GE(budget, 2u * static_cast<size_t>(w * h) * 4u) << "at least two full screens";
        EXPECT_LE(budget, 8u * static_cast<size_t>(w * h) * 4u) << "only a few";
        if (perPixel == 0) perPixel = budget / static_cast<size_t>(w * h);
        EXPECT_EQ(budget, perPixel * static_cast<size_t>(w * h));
        renderer.setCacheBudget(12345);
        renderer.beginFrame();
        EXPECT_EQ(renderer.cacheStats().budget, 12345u) << "a budget set by hand stays";
    }
}

// ---- Drawing only what can be seen ------------------------------------------------------------

const char* kOpaqueGreenSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10' fill='#00ff00'/></svg>";
// Green with one transparent pixel in a corner.
const char* kPinholeSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><path d='M1 0 H10 V10 H0 V1 H1 Z' fill='#00ff00'/></svg>";

// A red square under a later picture is left out only when the picture hides it entirely; in
// every other case it shows through, and the drawing is the same as without any culling.
TEST_F(Drawing, OnlyNodesWhollyUnderOpaquePicturesAreLeftOut) {
    folder_.write("green.svg", kOpaqueGreenSvg);
    folder_.write("pinhole.svg", kPinholeSvg);
    folder_.write("half.svg", kLeftHalfBlueSvg);
    folder_.writePng("opaque.png", 4, 4, {0, 255, 0, 255});
    folder_.writePng("glass.png", 4, 4, {0, 255, 0, 254});
    struct Case {
        const char* what;
        const char* art;
        Vec2 size;
        float alpha = 1.0f;
        float rotation = 0.0f;
        bool hidden;
        Vec2 showsAt{0, 0};  // where red shows when not hidden
    };
    const Case cases[] = {
        {"an opaque SVG over it", "green.svg", {300, 300}, 1, 0, true},
        {"an opaque PNG over it", "opaque.png", {300, 300}, 1, 0, true},
        {"exactly its size", "green.svg", {100, 100}, 1, 0, true},
        {"a pixel of the picture is transparent", "pinhole.svg", {100, 100}, 1, 0, false, {-49.5f, 49.5f}},
        {"half the picture is transparent", "half.svg", {400, 200}, 1, 0, false, {40, 0}},
        {"an almost opaque PNG", "glass.png", {300, 300}, 1, 0, false, {0, 0}},
        {"the picture is faded", "green.svg", {300, 300}, 0.99f, 0, false, {0, 0}},
        {"the picture is a little smaller", "green.svg", {98, 98}, 1, 0, false, {-49.6f, 0}},
        {"the picture is turned", "green.svg", {100, 100}, 1, 45, false, {45, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene("s", kCanvas);
        scene.add(shapeNode("under", {0, 0}, {100, 100}, kRed));
        NodeDef cover = pictureNode("cover", c.art, {0, 0}, c.size);
        cover.colour.a = c.alpha;
        cover.rotation = c.rotation;
        Node& top = scene.add(cover);
        // A child of the covering picture is drawn after it, so never under it.
        scene.add(shapeNode("child", {100, 0}, {20, 20}, kBlue), &top);
        const size_t before = renderer_.cacheStats().nodesHidden;
        draw(scene);
        EXPECT_EQ(renderer_.cacheStats().nodesHidden - before, c.hidden ? 1u : 0u);
        if (c.rotation == 0) {
            EXPECT_TRUE(colourIs(atCanvas(100, 0), kBlue)) << "the child is drawn";
        }
        // Even a nearly opaque picture lets a little red through.
        if (!c.hidden) {
            EXPECT_GT(atCanvas(c.showsAt.x, c.showsAt.y).r, 0) << "red shows through";
        }
    }
}

// Culling is per node: an opaque picture hides what lies wholly under it, also in other groups,
// but not what only partly lies under it, nor a text.
TEST_F(Drawing, AnOpaquePictureHidesOnlyWhatLiesWhollyUnderIt) {
    folder_.write("green.svg", kOpaqueGreenSvg);
    Scene scene("s", kCanvas);
    Node& earlier = scene.add(groupNode("earlier", {0, 0}, {720, 900}));
    scene.add(shapeNode("inside", {0, 0}, {100, 100}, kRed), &earlier);
    scene.add(shapeNode("across", {250, 0}, {200, 100}, kRed), &earlier);
    scene.add(textNode("words", "Hidden text", "sans", {0, 200}, {300, 60}), &earlier);
    scene.add(pictureNode("view", "green.svg", {0, 0}, {600, 800}));
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().nodesHidden, 1u) << "only the square wholly under the view";
    EXPECT_TRUE(colourIs(atCanvas(330, 0), kRed)) << "the part sticking out still shows";
    EXPECT_TRUE(colourIs(atCanvas(0, 0), kGreen));
}

// A pressed button is lit over its rectangle, even a bare tap area that draws nothing itself;
// under an opaque picture opened on top of it, the light is hidden with it.
TEST_F(Drawing, APressedTapAreaIsLitUnlessAnOpaquePictureCoversIt) {
    folder_.write("green.svg", kOpaqueGreenSvg);
    Scene scene("s", kCanvas);
    NodeDef area;
    area.name = "area";
    area.kind = NodeKind::Button;
    area.handler = "h";
    area.size = {100, 100};
    const Node& button = scene.add(area);
    scene.press(button, 3);
    draw(scene);
    EXPECT_FALSE(isBlack(atCanvas(0, 0))) << "the press light";
    NodeDef closeup = pictureNode("closeup", "green.svg", {0, 0}, {300, 300});
    scene.add(closeup);
    const size_t before = renderer_.cacheStats().nodesHidden;
    draw(scene);
    EXPECT_TRUE(colourIs(atCanvas(0, 0), kGreen));
    EXPECT_EQ(renderer_.cacheStats().nodesHidden - before, 1u);
}

// ---- Rasterising ahead ---------------------------------------------------------------------

::testing::AssertionResult samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr) return ::testing::AssertionFailure() << "a raster is missing";
    if (a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return ::testing::AssertionFailure() << a->w << "x" << a->h << " against " << b->w << "x" << b->h;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch, static_cast<const char*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0)
            return ::testing::AssertionFailure() << "row " << y << " differs";
    return ::testing::AssertionSuccess();
}

// A tall picture is rasterised in bands of rows at once, on threads, or a band a step where a
// thread must share its time: either way exactly as the rasteriser draws it whole, with no row
// missing, moved or drawn differently at a seam.
TEST(BandedRaster, MatchesTheWholeRasterPixelForPixel) {
    ArtFolder folder;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' ";
    struct Case {
        const char* name;
        std::string document;
        int width, height;
    };
    const Case cases[] = {
        {"stripes.svg",
         svg + "width='72' height='90'><rect width='72' height='90' fill='#203040'/>"
               "<rect y='10' width='72' height='7' fill='#ffcc00'/><rect y='44.3' width='72' height='3.3' fill='#ff0000'/></svg>",
         720, 900},
        {"circle.svg",
         svg + "viewBox='-50 -50 100 100' width='100' height='100'><circle r='48' fill='#88aacc' stroke='#223344' stroke-width='3'/></svg>",
         640, 640},
        {"unsized.svg",
         svg + "><rect x='10' y='10' width='280' height='300.5' fill='#aa5533'/><rect x='50' y='400' width='100' height='290' "
               "fill='#3355aa'/></svg>",
         280, 680},
        {"odd.svg", svg + "width='33' height='97'><polygon points='0,0 33,50 0,97' fill='#00ff00'/></svg>", 333, 977},
        {"percent.svg",
         svg + "width='100' height='100'><rect width='100%' height='50%' fill='#ff0000'/><circle cx='50' cy='60' r='30%' fill='#0000ff' "
               "fill-opacity='0.5'/></svg>",
         600, 600},
    };
    for (const Case& c : cases) folder.write(c.name, c.document);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.path() + "/" + c.name;
        std::string error;
        const RasterRequest request = svgRequest(file, c.width, c.height);
        std::string document;
        ASSERT_TRUE(readCleanSvg(file, document, error)) << error;
        document = withRootSize(document, request.frame);
        const Vec2 size = svgRasterSize(request.natural, c.width, c.height, 4096);
        const SurfaceHandle whole = rasterise(document, static_cast<int>(size.x), static_cast<int>(size.y));
        ASSERT_NE(whole, nullptr);
        ASSERT_GE(whole->h, 192) << "tall enough to be banded";

        const SurfaceHandle banded = rasterPicture(request, error);
        ASSERT_NE(banded, nullptr) << error;
        EXPECT_TRUE(samePixels(banded.get(), whole.get())) << "on threads";

        BandedRaster stepped(request);
        int steps = 1;
        while (!stepped.step()) ++steps;
        EXPECT_GE(steps, 4) << "the file read, then a band a step";
        EXPECT_TRUE(stepped.step()) << "finished stays finished";
        const SurfaceHandle fromSteps = stepped.take(error);
        ASSERT_NE(fromSteps, nullptr) << error;
        EXPECT_TRUE(samePixels(fromSteps.get(), whole.get())) << "a band a step";
    }
}

// What is too short to cut into bands is made in one step, and a failure says why, as
// rasterPicture does.
TEST(BandedRaster, SmallAndBrokenPicturesTakeOneStep) {
    ArtFolder folder;
    folder.write("triangle.svg", kTriangleSvg);
    struct Case {
        const char* name;
        RasterRequest request;
        bool made;
    };
    const Case cases[] = {
        {"short", svgRequest(folder.path() + "/triangle.svg", 100, 100), true},
        {"missing", svgRequest(folder.path() + "/missing.svg", 600, 600), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BandedRaster stepped(c.request);
        EXPECT_TRUE(stepped.step());
        std::string error, wholeError;
        const SurfaceHandle fromSteps = stepped.take(error);
        const SurfaceHandle now = rasterPicture(c.request, wholeError);
        EXPECT_EQ(fromSteps != nullptr, c.made);
        EXPECT_EQ(error, wholeError);
        if (c.made) {
            EXPECT_TRUE(samePixels(fromSteps.get(), now.get()));
        }
    }
}

// On its own thread, or in steps where there is none (a band at a time).
TEST(RasterWorker, MakesExactlyWhatTheCallerWouldAndOnlyWhatIsWanted) {
    ArtFolder folder;
    folder.write("triangle.svg", kTriangleSvg);
    folder.write("half.svg", kLeftHalfBlueSvg);
    folder.write("green.svg", kOpaqueGreenSvg);
    const std::vector<RasterWorker::Job> jobs = {
        {"t1", svgRequest(folder.path() + "/triangle.svg", 333, 333)},
        {"t2", svgRequest(folder.path() + "/triangle.svg", 57, 91)},
        {"half", svgRequest(folder.path() + "/half.svg", 640, 320)},
        {"green", svgRequest(folder.path() + "/green.svg", 720, 900)},
    };
    for (const RasterWorker::Making making : {RasterWorker::Making::OnItsThread, RasterWorker::Making::InSteps}) {
        SCOPED_TRACE(making == RasterWorker::Making::InSteps ? "in steps" : "on its thread");
        RasterWorker worker(64u * 1024u * 1024u, making);
        worker.want(jobs);
        worker.waitUntilIdle();
        EXPECT_EQ(worker.made(), jobs.size());
        for (const RasterWorker::Job& job : jobs) {
            SCOPED_TRACE(job.key);
            const RasterWorker::Raster ahead = worker.take(job.key);
            std::string error;
            const SurfaceHandle now = rasterPicture(job.request, error);
            EXPECT_TRUE(samePixels(ahead.surface.get(), now.get())) << error;
            EXPECT_EQ(ahead.opaque, everyPixelOpaque(now.get()));
            EXPECT_EQ(ahead.opaque, job.key != "half") << "only the half-blue picture has transparent pixels";
            EXPECT_EQ(worker.take(job.key).surface, nullptr) << "taken once";
        }
        EXPECT_EQ(worker.heldBytes(), 0u);

        // What is no longer wanted is dropped; a broken picture is left for the caller to report.
        worker.want({jobs[0], {"broken", svgRequest(folder.path() + "/missing.svg", 10, 10)}});
        worker.waitUntilIdle();
        worker.want({jobs[1]});
        worker.waitUntilIdle();
        EXPECT_EQ(worker.take("t1").surface, nullptr);
        EXPECT_EQ(worker.take("broken").surface, nullptr);
        RasterWorker::Raster kept = worker.take("t2");
        EXPECT_NE(kept.surface, nullptr);
    }
}

// Made in steps, a raster goes as far as the time given; one taken half made is finished then,
// and one no longer wanted is given up between its bands.
TEST(RasterWorker, InStepsDrawsABandAtATimeAndFinishesWhatIsTaken) {
    ArtFolder folder;
    folder.write("green.svg", kOpaqueGreenSvg);
    const RasterWorker::Job tall{"green", svgRequest(folder.path() + "/green.svg", 720, 900)};
    const RasterWorker::Job other{"other", svgRequest(folder.path() + "/green.svg", 640, 800)};
    const auto past = std::chrono::steady_clock::now();
    RasterWorker worker(64u * 1024u * 1024u, RasterWorker::Making::InSteps);
    EXPECT_FALSE(worker.makeUntil(past)) << "nothing wanted, nothing to do";

    worker.want({tall, other});
    EXPECT_TRUE(worker.makeUntil(past)) << "one step, more left";
    EXPECT_TRUE(worker.makeUntil(past));
    EXPECT_TRUE(worker.busyWith("green"));
    EXPECT_FALSE(worker.holds("green"));
    const RasterWorker::Raster taken = worker.take("green");
    std::string error;
    EXPECT_TRUE(samePixels(taken.surface.get(), rasterPicture(tall.request, error).get())) << error;
    EXPECT_TRUE(taken.opaque);

    EXPECT_TRUE(worker.makeUntil(past));
    EXPECT_TRUE(worker.busyWith("other"));
    worker.want({});
    EXPECT_FALSE(worker.busyWith("other"));
    worker.waitUntilIdle();
    EXPECT_EQ(worker.made(), 1u) << "the one given up was never finished";
    EXPECT_EQ(worker.take("other").surface, nullptr);

    // Given time, it makes the rest of what is wanted and then stops.
    worker.want({other});
    EXPECT_FALSE(worker.makeUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
    EXPECT_TRUE(worker.holds("other"));
}

// With its budget full, a raster wanted more than those it holds takes their room: the least
// wanted is freed (and made again in its turn), never one wanted more.
TEST(RasterWorker, AFullBudgetMakesRoomForWhatIsWantedMore) {
    ArtFolder folder;
    folder.write("green.svg", kOpaqueGreenSvg);
    auto job = [&](const char* key) { return RasterWorker::Job{key, svgRequest(folder.path() + "/green.svg", 100, 100)}; };
    RasterWorker worker(2u * 100u * 100u * 4u);  // two rasters
    worker.want({job("later"), job("last")});
    worker.waitUntilIdle();
    ASSERT_TRUE(worker.holds("later") && worker.holds("last"));
    worker.want({job("now"), job("sooner"), job("later"), job("last")});
    worker.waitUntilIdle();
    EXPECT_TRUE(worker.holds("now"));
    EXPECT_TRUE(worker.holds("sooner"));
    EXPECT_FALSE(worker.holds("later"));
    EXPECT_FALSE(worker.holds("last"));
    EXPECT_EQ(worker.heldBytes(), 2u * 100u * 100u * 4u);
    worker.take("now");
    worker.waitUntilIdle();
    EXPECT_TRUE(worker.holds("later")) << "made again once there was room";
    EXPECT_FALSE(worker.holds("last"));
    EXPECT_EQ(worker.made(), 5u);
}

TEST(RasterWorker, StopsOnceItsBudgetIsFull) {
    ArtFolder folder;
    folder.write("green.svg", kOpaqueGreenSvg);
    RasterWorker worker(1);  // any one raster fills it
    std::vector<RasterWorker::Job> jobs;
    for (int i = 1; i <= 5; ++i) jobs.push_back({std::to_string(i), svgRequest(folder.path() + "/green.svg", 100 * i, 100 * i)});
    worker.want(jobs);
    worker.waitUntilIdle();
    EXPECT_EQ(worker.made(), 1u);
    EXPECT_EQ(worker.heldBytes(), 100u * 100u * 4u);
    worker.take("1");  // room again: the next most wanted is made
    worker.waitUntilIdle();
    EXPECT_EQ(worker.made(), 2u);
    EXPECT_EQ(worker.heldBytes(), 200u * 200u * 4u);
}

// A scene about to be shown has every picture it shows made ahead, covered ones too, a picture a
// call when given no time: its first frame, and the frame its curtain lifts, make none. With a
// cache budget that one picture fills, making ahead stops there and the rest are made as drawn.
TEST_F(Drawing, AComingScenesPicturesAreMadeAheadOfItsFirstFrame) {
    folder_.write("curtain.svg", kOpaqueGreenSvg);
    folder_.write("view.svg", kTriangleSvg);
    folder_.write("mark.svg", kLeftHalfBlueSvg);
    Scene scene("coming", kCanvas);
    scene.add(pictureNode("view", "view.svg", {0, 90}, {720, 900}));
    scene.add(pictureNode("mark", "mark.svg", {-100, 0}, {200, 100}));
    Node& curtain = scene.add(pictureNode("curtain", "curtain.svg", {0, 0}, {720, 1280}));
    int calls = 1;
    while (!renderer_.makeAhead(scene, 0)) ++calls;
    EXPECT_EQ(calls, 3) << "one picture a call";
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 3u);
    EXPECT_EQ(renderer_.cacheStats().picturesRasterisedWhenShown, 0u) << "made ahead, not when shown";
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().nodesHidden, 2u) << "the curtain covers the view and the mark";
    curtain.setActive(false);
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 3u);
    EXPECT_FALSE(isBlack(atCanvas(-100, 0)));

    Renderer small(target_.renderer(), art_);
    small.setCacheBudget(1);
    EXPECT_TRUE(small.makeAhead(scene, 10));
    EXPECT_EQ(small.cacheStats().picturesMade, 1u);
    small.beginFrame();
    small.drawScene(scene);
    EXPECT_EQ(small.cacheStats().picturesRasterisedWhenShown, 1u) << "the curtain, left out, made as drawn over what it covers";
}

// Looking ahead, the worker rasterises a coming scene's pictures between calls and each call makes
// the textures of those finished. A picture the worker cannot make (its file gone since it was
// checked) does not hold the making up for ever: it is made on the spot, which says why.
// A coming scene's pictures come before what the scene shown now is expected to show, even when
// that alone would fill the look-ahead's budget: the load waits for them, so they are never
// freed to make room for those.
TEST_F(Drawing, AComingScenesPicturesAreNotHeldUpByWhatIsExpected) {
    Scene shown("shown", kCanvas);
    std::vector<const Node*> expected;
    for (int i = 0; i < 3; ++i) {  // three screens, and the budget is two
        const std::string file = "expected" + std::to_string(i) + ".svg";
        folder_.write(file, kOpaqueGreenSvg);
        NodeDef def = pictureNode("expected" + std::to_string(i), file, {0, 0}, {720, 1280});
        def.active = false;
        expected.push_back(&shown.add(def));
    }
    Scene coming("coming", kCanvas);
    for (int i = 0; i < 2; ++i) {
        const std::string file = "coming" + std::to_string(i) + ".svg";
        folder_.write(file, kTriangleSvg);
        coming.add(pictureNode("coming" + std::to_string(i), file, {0, -320.0f + 640.0f * static_cast<float>(i)}, {720, 640}));
    }
    renderer_.lookAhead(true);
    draw(shown);
    renderer_.expect(expected);
    renderer_.present();
    renderer_.waitForLookAhead();
    int calls = 0;
    while (!renderer_.makeAhead(coming, 0) && ++calls < 20) renderer_.waitForLookAhead();
    EXPECT_LT(calls, 20) << "the coming scene's pictures were never all made";
}

TEST_F(Drawing, AComingScenesPicturesAreRasterisedOnTheWorkerAndAFailureEndsTheWait) {
    folder_.write("curtain.svg", kOpaqueGreenSvg);
    folder_.write("view.svg", kTriangleSvg);
    folder_.write("gone.svg", kLeftHalfBlueSvg);
    Scene scene("coming", kCanvas);
    scene.add(pictureNode("view", "view.svg", {0, 90}, {720, 900}));
    scene.add(pictureNode("gone", "gone.svg", {-100, 0}, {200, 100}));
    scene.add(pictureNode("curtain", "curtain.svg", {0, 0}, {720, 1280}));
    std::string error;
    ASSERT_TRUE(art_.check("gone.svg", error)) << error;
    std::filesystem::remove(folder_.path() + "/gone.svg");
    renderer_.lookAhead(true);
    EXPECT_FALSE(renderer_.makeAhead(scene, 10)) << "handed to the worker first";
    int calls = 1;
    while (calls < 20) {
        renderer_.waitForLookAhead();
        ++calls;
        if (renderer_.makeAhead(scene, 10)) break;
    }
    ASSERT_LT(calls, 20) << "making ahead never ended";
    const Renderer::CacheStats made = renderer_.cacheStats();
    EXPECT_EQ(made.picturesAhead, 2u) << "the curtain and the view came from the worker";
    EXPECT_EQ(made.picturesMade, 3u) << "and the gone picture was tried on the spot";
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, 3u);
}

// Where the look-ahead goes in steps, a scene's pictures are ready to draw only once each has its
// texture: until then every call rasterises a band or more and nothing is drawn from scratch;
// a hold gives up after its most frames, and with a thread of its own nothing is ever held.
TEST_F(Drawing, InStepsASceneIsReadyToDrawOnlyOnceItsPicturesAreMade) {
    folder_.write("view.svg", kTriangleSvg);
    folder_.write("mark.svg", kLeftHalfBlueSvg);
    Scene scene("shown", kCanvas);
    scene.add(pictureNode("view", "view.svg", {0, 90}, {720, 900}));
    scene.add(pictureNode("mark", "mark.svg", {-100, 0}, {200, 100}));
    renderer_.lookAhead(true, true);
    int calls = 1;
    // As a window does after every frame: what the game expects next does not displace them.
    while (!renderer_.picturesReady(scene, nullptr, 0) && calls < 100) {
        renderer_.expect({});
        ++calls;
    }
    EXPECT_GT(calls, 3) << "the tall view in one call, not a band at a time";
    EXPECT_LT(calls, 100) << "never ready";
    draw(scene);
    const Renderer::CacheStats made = renderer_.cacheStats();
    EXPECT_EQ(made.picturesMade, 2u);
    EXPECT_EQ(made.picturesAhead, 2u) << "a picture was rasterised as it was drawn";
    EXPECT_TRUE(renderer_.picturesReady(scene, nullptr, 0)) << "made, and nothing more to do";

    scene.add(pictureNode("again", "view.svg", {0, 0}, {600, 1000}));
    DrawingHold hold;
    EXPECT_TRUE(hold.showsTheSceneAsItIs()) << "nothing held yet";
    int held = 0;
    while (!hold.drawNow(renderer_, &scene, nullptr, 0)) {
        ++held;
        // The player still sees the picture before: a tap there must not reach the held scene.
        EXPECT_FALSE(hold.showsTheSceneAsItIs()) << "held frame " << held;
    }
    EXPECT_EQ(held, DrawingHold::kMostFramesHeld) << "a band a frame: the hold gives up first";
    EXPECT_EQ(hold.framesHeld(), 0);
    EXPECT_TRUE(hold.showsTheSceneAsItIs()) << "drawn at last: taps land again";

    // A scene that comes instead (a load) is not kept waiting by what was held for the one before,
    // even when that would fill the look-ahead's budget.
    Scene crowded("crowded", kCanvas);
    for (int i = 0; i < 4; ++i) crowded.add(pictureNode("big" + std::to_string(i), "view.svg", {0, 0}, {700 - 10 * i, 1200}));
    EXPECT_FALSE(renderer_.picturesReady(crowded, nullptr, 0));
    Scene coming("coming", kCanvas);
    coming.add(pictureNode("small", "mark.svg", {0, 0}, {310, 160}));
    int comingCalls = 1;
    while (!renderer_.makeAhead(coming, 0) && comingCalls < 100) {
        renderer_.lookAheadFor(0);
        ++comingCalls;
    }
    EXPECT_LT(comingCalls, 100) << "the coming scene waited for ever behind what was held";

    Renderer onItsThread(target_.renderer(), art_);
    onItsThread.lookAhead(true);
    scene.add(pictureNode("other", "mark.svg", {0, 0}, {300, 150}));
    EXPECT_TRUE(onItsThread.picturesReady(scene, nullptr, 0));
}

// Rasterising leaves freed scraps in the heaps of the threads that helped; the worker hands their
// pages back when asked, and after its own rasters, but only once nothing else can be started,
// and once for a run of rasters rather than after each.
TEST(RasterWorker, HandsFreedPagesBackOnceIdle) {
    ArtFolder folder;
    folder.write("green.svg", kOpaqueGreenSvg);
    RasterWorker worker(64u * 1024u * 1024u);
    worker.waitUntilIdle();
    EXPECT_EQ(worker.pagesReturned(), 0u) << "nothing was asked for";
    worker.returnFreedPagesWhenIdle();
    worker.waitUntilIdle();
    EXPECT_EQ(worker.pagesReturned(), 1u);
    worker.want({{"a", svgRequest(folder.path() + "/green.svg", 300, 300)}, {"b", svgRequest(folder.path() + "/green.svg", 200, 200)}});
    worker.waitUntilIdle();
    EXPECT_EQ(worker.made(), 2u);
    EXPECT_EQ(worker.pagesReturned(), 2u);
    for (const char* key : {"a", "b"}) worker.take(key);
}

// The renderer hands the hidden pictures beside what it draws to the worker; showing one then
// rasterises nothing in the frame, and looks the same as when it is made on the spot.
TEST_F(Drawing, PicturesBesideWhatIsDrawnAreRasterisedAhead) {
    folder_.write("view.svg", kTriangleSvg);
    folder_.write("closeup.svg", kLeftHalfBlueSvg);
    folder_.write("mark.svg", kOpaqueGreenSvg);
    folder_.write("elsewhere.svg", kWhiteSvg);
    auto build = [](Scene& scene) {
        Node& area = scene.add(groupNode("area", {0, 90}, {720, 900}));
        scene.add(pictureNode("view", "view.svg", {0, 0}, {720, 900}), &area);
        NodeDef closeup = pictureNode("closeup", "closeup.svg", {0, 0}, {600, 300});
        closeup.active = false;
        Node& up = scene.add(closeup, &area);
        scene.add(pictureNode("mark", "mark.svg", {-100, 0}, {50, 50}), &up);
        Node& other = scene.add(groupNode("other", {0, 0}, {720, 1280}));
        NodeDef elsewhere = pictureNode("elsewhere", "elsewhere.svg", {0, 0}, {100, 100});
        elsewhere.active = false;
        scene.add(elsewhere, &other);
    };
    Scene scene("s", kCanvas);
    build(scene);
    renderer_.lookAhead(true);
    draw(scene);
    renderer_.present();
    renderer_.waitForLookAhead();
    EXPECT_GT(renderer_.cacheStats().bytesAhead, 0u);
    const size_t made = renderer_.cacheStats().picturesMade;
    scene.find("closeup")->setActive(true);
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesMade, made + 2);
    EXPECT_EQ(renderer_.cacheStats().picturesAhead, 2u) << "the close-up and the mark inside it";
    const std::vector<unsigned char> withLookAhead = pixels_;

    OffscreenTarget plainTarget(720, 1280);
    Renderer plain(plainTarget.renderer(), art_);
    Scene same("s", kCanvas);
    build(same);
    same.find("closeup")->setActive(true);
    plain.beginFrame();
    plain.drawScene(same);
    std::vector<unsigned char> onTheSpot(pixels_.size());
    ASSERT_EQ(SDL_RenderReadPixels(plainTarget.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, onTheSpot.data(), width_ * 4), 0);
    EXPECT_EQ(onTheSpot, withLookAhead);
    EXPECT_EQ(plain.cacheStats().picturesAhead, 0u);

    // Not in the drawn pictures' groups: left for when it is shown, and counted and named as
    // rasterised in the frame that showed it.
    const size_t rasterisedBefore = renderer_.cacheStats().picturesRasterisedWhenShown;
    scene.find("elsewhere")->setActive(true);
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().picturesAhead, 2u);
    EXPECT_EQ(renderer_.cacheStats().picturesRasterisedWhenShown, rasterisedBefore + 1);
    EXPECT_EQ(renderer_.rasterisedWhenShown().back(), "elsewhere.svg 100x100 (frame 3)");
}

// ---- The art library ------------------------------------------------------------------------

TEST(ArtLibraryCheck, RejectsWhatCannotBeDrawnWithAClearReason) {
    ArtFolder folder;
    folder.write("broken.svg", "this is not a picture at all");
    folder.write("empty.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>");
    folder.write("zero.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='10'><rect width='5' height='5'/></svg>");
    folder.write("fake.png", "not png bytes");
    std::filesystem::create_directories(folder.path() + "/dir.svg");
    ArtLibrary art(folder.path());
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.svg", "no such file"},
        {"../x.svg", ".."},
        {"rooms/../../x.svg", ".."},
        {"/etc/passwd", "absolute"},
        {"", "empty"},
        {"rooms\\door.svg", "forward slashes"},
        {"broken.svg", "no <svg> element"},
        {"empty.svg", "no size"},
        {"zero.svg", "zero"},
        {"fake.png", "cannot decode"},
        {"dir.svg", "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(art.check(c.path, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        Vec2 size{7, 7};
        EXPECT_FALSE(art.naturalSize(c.path, size));
        EXPECT_FLOAT_EQ(size.x, 7);
    }
}

TEST(ArtLibraryCheck, GoodPicturesPassAndKnowTheirNaturalSize) {
    ArtFolder folder;
    folder.write("sized.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='120' height='80'><rect width='120' height='80'/></svg>");
    folder.write("rooms/box.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 150'><rect width='300' height='150'/></svg>");
    folder.write("half.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='50' viewBox='0 0 200 100'><rect width='200' height='100'/></svg>");
    folder.write("units.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1in' height='72pt'><rect width='10' height='10'/></svg>");
    folder.write("nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect x='10' y='10' width='40' height='20'/></svg>");
    folder.writePng("photo.png", 30, 20, {10, 20, 30, 255});
    ArtLibrary art(folder.path());
    struct Case {
        const char* path;
        Vec2 size;
    };
    const Case cases[] = {
        {"sized.svg", {120, 80}}, {"rooms/box.svg", {300, 150}}, {"./rooms/box.svg", {300, 150}}, {"half.svg", {50, 25}},
        {"units.svg", {96, 96}},  {"nosize.svg", {40, 20}},      {"photo.png", {30, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_TRUE(art.check(c.path, error)) << error;
        Vec2 size;
        ASSERT_TRUE(art.naturalSize(c.path, size));
        EXPECT_NEAR(size.x, c.size.x, 0.5);
        EXPECT_NEAR(size.y, c.size.y, 0.5);
    }
    // The answer is remembered: it does not read the folder again.
    std::filesystem::remove(folder.path() + "/sized.svg");
    std::string error;
    EXPECT_TRUE(art.check("sized.svg", error));
}

// Pictures a careless or hostile art file could bring: each is refused at load, with the reason,
// before the rasteriser sees it (an empty drawing loses it memory, a huge one is allocated whole).
TEST(ArtLibraryCheck, RefusesHostileSvgsAtLoad) {
    ArtFolder folder;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg'";
    struct Case {
        const char* path;
        std::string document;
        const char* reason;
    };
    const Case cases[] = {
        {"commented.svg", svg + "><!-- <rect width='5' height='5'/> --></svg>", "draws nothing"},
        {"selfclosed.svg", svg + "/>", "draws nothing"},
        {"flatline.svg", svg + "><line x1='0' y1='5' x2='10' y2='5' stroke='red'/></svg>", "draws nothing"},
        {"defsonly.svg", svg + "><defs><rect width='5' height='5'/></defs></svg>", "draws nothing"},
        {"far.svg", svg + "><circle cx='0' cy='0' r='100000'/></svg>", "reaches beyond"},
        {"huge.svg", svg + " width='1e30' height='1'><rect width='1' height='1'/></svg>", "outside"},
        {"nul.svg", svg + std::string(" width='5'") + '\0' + " height='5'><rect width='5' height='5'/></svg>", "NUL"},
        {"nested.svg", svg + " width='5' height='5'><svg width='0' height='0'/></svg>", "inside another"},
        {"opencomment.svg", svg + " width='5' height='5'><!-- <rect width='5' height='5'/></svg>", "never closed"},
        {"badtag.svg", svg + " width='5' height=\"5><rect width='5' height='5'/></svg>", "never closed"},
        {"barevalue.svg", svg + " width=5 height=5><rect width='5' height='5'/></svg>", "without quotes"},
        // The rasteriser would skip a root inside <defs> or behind a stray '<', and size the picture itself.
        {"indefs.svg", "<defs>" + svg + " width='5' height='5'><rect width='5' height='5'/></svg></defs>", "before its <svg>"},
        {"stray.svg", "< " + svg + " width='5' height='5'><rect width='5' height='5'/></svg>", "before its <svg>"},
        // A viewBox of one number stops the rasteriser reading the tag; it is replaced, not trusted.
        {"shortbox.svg", svg + " width='1' viewBox='200'><r/></svg>", "draws nothing"},
    };
    for (const Case& c : cases) folder.write(c.path, c.document);
    ArtLibrary art(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(art.check(c.path, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << "names the file: " << error;
    }
}

TEST(ArtLibraryCheck, AnSvgIsSizedByItsDeclarationsOrElseByWhatItDraws) {
    ArtFolder folder;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg'>";
    folder.write("offset.svg", svg + "<rect x='-30' y='-20' width='40' height='20'/></svg>");
    folder.write("bigcircle.svg", svg + "<circle cx='0' cy='0' r='30000'/></svg>");
    folder.write("afterthought.svg", "<?xml version='1.0'?>\n<!DOCTYPE svg>\n" + svg +
                                         "<!-- a note --><g transform='translate(5 5)'><rect width='10' height='30'/></g></svg>");
    ArtLibrary art(folder.path());
    struct Case {
        const char* path;
        Vec2 size;
    };
    folder.write("shortbox.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20' viewBox='200'><rect width='10' height='20'/></svg>");
    for (const Case& c : {Case{"offset.svg", {40, 20}}, Case{"bigcircle.svg", {60000, 60000}}, Case{"afterthought.svg", {10, 30}},
                          Case{"shortbox.svg", {10, 20}}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_TRUE(art.check(c.path, error)) << error;
        Vec2 size;
        ASSERT_TRUE(art.naturalSize(c.path, size));
        EXPECT_NEAR(size.x, c.size.x, 1);
        EXPECT_NEAR(size.y, c.size.y, 1);
    }
}

TEST(SvgRasterSize, KeepsTheShapeCoversTheNodeAndNeverPassesTheLargestTexture) {
    struct Case {
        Vec2 natural;
        int width, height, largest;
        Vec2 raster;
    };
    const Case cases[] = {
        {{10, 20}, 100, 200, 4096, {100, 200}},                                                   // same shape: exactly the node
        {{20, 10}, 300, 60, 4096, {300, 150}},                                                    // wider node than picture: covers it
        {{60000, 60000}, 720, 1280, 4096, {1280, 1280}}, {{1, 2000}, 680, 510, 4096, {2, 4095}},  // would be 680 x 1,360,000
        {{2000, 1}, 4096, 4096, 16384, {16383, 8}},      {{4, 4}, 8000, 8000, 4096, {4095, 4095}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.natural.x) + " x " + std::to_string(c.natural.y) + " in " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        const Vec2 raster = svgRasterSize(c.natural, c.width, c.height, c.largest);
        EXPECT_FLOAT_EQ(raster.x, c.raster.x);
        EXPECT_FLOAT_EQ(raster.y, c.raster.y);
    }
}

// A picture of one shape drawn into a node of a very different one is rasterised within the
// largest texture, and still drawn.
TEST_F(Drawing, AnOddlyShapedSvgIsRasterisedWithinTheLargestTexture) {
    folder_.write("thin.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='2000'><rect width='1' height='2000' fill='#ffffff'/></svg>");
    folder_.write("bigcircle.svg", "<svg xmlns='http://www.w3.org/2000/svg'><circle cx='0' cy='0' r='30000' fill='#ffffff'/></svg>");
    for (const char* picture : {"thin.svg", "bigcircle.svg"}) {
        SCOPED_TRACE(picture);
        Scene scene("s", kCanvas);
        scene.add(pictureNode("odd", picture, {0, 0}, {680, 510}));
        draw(scene);
        EXPECT_LE(renderer_.cacheStats().bytes, 4096u * 4096u * 4u);
        EXPECT_GT(litPixels(0, 0, width_, height_), 0);
        renderer_.setCacheBudget(0);
    }
}

// A node far larger than the canvas, straight or turned: only its part on the canvas is drawn
// (a software renderer would otherwise stretch the picture into a buffer of the node's size).
TEST_F(Drawing, AHugeNodeDrawsOnlyWhatReachesTheCanvas) {
    folder_.write("white.svg", kWhiteSvg);
    for (float rotation : {0.0f, 30.0f}) {
        SCOPED_TRACE(rotation);
        Scene scene("s", kCanvas);
        NodeDef huge = pictureNode("huge", "white.svg", {0, 0}, {60000, 60000});
        huge.rotation = rotation;
        scene.add(huge);
        draw(scene);
        EXPECT_TRUE(colourIs(atCanvas(0, 0), kWhite));
        EXPECT_TRUE(colourIs(atCanvas(-350, 630), kWhite));
    }
}

// ---- Text -----------------------------------------------------------------------------------

TEST(Fonts, FontconfigFindsBothFamilies) {
    for (const char* family : {"sans", "gothic"}) {
        SCOPED_TRACE(family);
        FontLibrary::Located found;
        std::string error;
        ASSERT_TRUE(FontLibrary::locate(family, found, error)) << error;
        EXPECT_EQ(found.family, FontLibrary::systemFamily(family));
        EXPECT_TRUE(std::filesystem::exists(found.file)) << found.file;
    }
    FontLibrary::Located found;
    std::string error;
    EXPECT_FALSE(FontLibrary::locate("comic", found, error));
    EXPECT_NE(error.find("comic"), std::string::npos);
}

TEST_F(Drawing, TextDrawsJapaneseAndLatinInsideItsNode) {
    Scene scene("s", kCanvas);
    NodeDef hint = textNode("hint", "ヒント", "gothic", {0, 300}, {400, 100});
    hint.textStyle.size = 60;
    scene.add(hint);
    NodeDef latin = textNode("latin", "Hint", "sans", {0, -300}, {400, 100});
    latin.textStyle.size = 60;
    latin.textStyle.colour = kRed;
    scene.add(latin);
    draw(scene);
    // Canvas rectangle (−200..200, 250..350) is pixels x 160..560, y 290..390.
    const int japanese = litPixels(160, 290, 560, 390);
    EXPECT_GT(japanese, 500);
    EXPECT_EQ(japanese, litPixels(0, 0, 720, 640)) << "nothing outside its box";
    const int english = litPixels(160, 890, 560, 990);
    EXPECT_GT(english, 300);
    int redder = 0, total = 0;
    for (int y = 890; y < 990; ++y)
        for (int x = 160; x < 560; ++x)
            if (!isBlack(at(x, y))) {
                ++total;
                if (at(x, y).g < 4 && at(x, y).b < 4) ++redder;
            }
    EXPECT_EQ(redder, total) << "text is drawn in its colour";
}

TEST_F(Drawing, TextWrapsToItsWidthAndAligns) {
    Scene scene("s", kCanvas);
    const std::string words = "The lantern flickers in the hallway";
    NodeDef left = textNode("left", words, "sans", {0, 300}, {300, 400});
    left.textStyle.align = TextStyle::Align::Left;
    scene.add(left);
    NodeDef right = textNode("right", words, "sans", {0, -300}, {300, 400});
    right.textStyle.align = TextStyle::Align::Right;
    scene.add(right);
    NodeDef japanese = textNode("jp", "廊下の奥で古い時計が鳴っている。扉の鍵はどこだろう。", "gothic", {0, 0}, {300, 100});
    scene.add(japanese);
    draw(scene);

    auto litRows = [&](int y0, int y1) {
        int rows = 0, first = -1, last = -1;
        for (int y = y0; y < y1; ++y)
            if (litPixels(0, y, 720, y + 1) > 0) {
                ++rows;
                if (first < 0) first = y;
                last = y;
            }
        return std::pair{rows, last - first};
    };
    auto litColumns = [&](int y0, int y1) {
        int first = -1, last = -1;
        for (int x = 0; x < 720; ++x)
            if (litPixels(x, y0, x + 1, y1) > 0) {
                if (first < 0) first = x;
                last = x;
            }
        return std::pair{first, last};
    };
    // Pixels 140..440 wide; several lines of 32-unit text over 400 units of height (y 140..540).
    EXPECT_GT(litRows(140, 540).second, 3 * 32) << "wrapped into lines";
    const auto [leftFirst, leftLast] = litColumns(140, 540);
    EXPECT_GE(leftFirst, 210);
    EXPECT_LT(leftFirst, 220) << "left aligned starts at the node's left edge";
    EXPECT_LE(leftLast, 510);
    const auto [rightFirst, rightLast] = litColumns(740, 1140);
    EXPECT_GT(rightLast, 500) << "right aligned ends at the node's right edge";
    EXPECT_LE(rightLast, 510);
    EXPECT_GE(rightFirst, 210);
    // Japanese has no spaces, and still wraps within its 300 units.
    const auto [jpFirst, jpLast] = litColumns(540, 740);
    EXPECT_GE(jpFirst, 210);
    EXPECT_LE(jpLast, 510);
    EXPECT_GT(litRows(540, 740).second, 2 * 32);
}

TEST_F(Drawing, TextIsRenderedOnceAndOnlyAgainWhenItChanges) {
    Scene scene("s", kCanvas);
    Node& label = scene.add(textNode("label", "Door", "sans", {0, 0}, {300, 100}));
    draw(scene);
    ASSERT_EQ(renderer_.cacheStats().textsMade, 1u);
    label.setColour({1, 0, 0, 0.5f});
    label.setPosition({50, 50});
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().textsMade, 1u) << "tint and place need no new texture";
    EXPECT_GT(litPixels(0, 0, 720, 1280), 0);
    label.setText("Doors");
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().textsMade, 2u);
    label.setText("Door");
    draw(scene);
    EXPECT_EQ(renderer_.cacheStats().textsMade, 2u) << "the earlier text is still held";
    label.setText("");
    draw(scene);
    EXPECT_EQ(litPixels(0, 0, 720, 1280), 0);
}

// ---- Speed ----------------------------------------------------------------------------------

// A busy room: 800 nodes, 300 of them SVG pictures. Once everything is made, a frame makes
// nothing new; the time a frame takes is printed for tuning.
TEST_F(Drawing, BusySceneDrawsFromTheCacheAfterTheFirstFrame) {
    for (int i = 0; i < 30; ++i)
        folder_.write(
            "icon" + std::to_string(i) + ".svg",
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><circle cx='32' cy='32' r='" + std::to_string(10 + i) +
                "' fill='#88aacc' stroke='#223344' stroke-width='3'/><path d='M8 8 L56 20 L30 56 Z' fill='#aa5533' opacity='0.7'/></svg>");
    Scene scene("busy", kCanvas);
    for (int i = 0; i < 300; ++i) {
        const float size = 32.0f + static_cast<float>((i / 30) % 4) * 16.0f;
        scene.add(pictureNode("p" + std::to_string(i), "icon" + std::to_string(i % 30) + ".svg",
                              {-320.0f + static_cast<float>(i % 15) * 45.0f, -600.0f + static_cast<float>(i / 15) * 60.0f}, {size, size}));
    }
    for (int i = 0; i < 400; ++i) {
        const auto kind = static_cast<ShapeDef::Kind>(1 + i % 3);
        NodeDef def =
            shapeNode("s" + std::to_string(i), {-300.0f + static_cast<float>(i % 20) * 30.0f, -500.0f + static_cast<float>(i / 20) * 50.0f},
                      {28, 28}, {0.3f, 0.5f, 0.7f, 0.8f}, kind);
        def.shape.radius = 6;
        scene.add(def);
    }
    for (int i = 0; i < 100; ++i)
        scene.add(textNode("t" + std::to_string(i), "Item " + std::to_string(i % 25), i % 2 ? "gothic" : "sans",
                           {-300.0f + static_cast<float>(i % 10) * 60.0f, static_cast<float>(i / 10) * 100.0f - 500.0f}, {120, 40}));
    ASSERT_EQ(scene.nodeCount(), 801u);

    draw(scene);
    const Renderer::CacheStats warm = renderer_.cacheStats();
    EXPECT_EQ(warm.picturesMade, 120u);  // 30 files at 4 sizes
    EXPECT_EQ(warm.textsMade, 50u);      // 25 texts in 2 fonts

    const int frames = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        renderer_.beginFrame();
        renderer_.drawScene(scene);
        renderer_.present();
    }
    SDL_RenderFlush(target_.renderer());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    std::printf("[ speed    ] %zu nodes: %.2f ms a frame on the software target, from the cache\n", scene.nodeCount(), ms);
    const Renderer::CacheStats after = renderer_.cacheStats();
    EXPECT_EQ(after.picturesMade, warm.picturesMade);
    EXPECT_EQ(after.textsMade, warm.textsMade);
}

}  // namespace
}  // namespace gv
