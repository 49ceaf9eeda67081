// Draws the page's app icons from the game's emblem (assets/art/adverts/house_emblem.svg) with the
// game's own rasteriser, as PNG files:
//
//   make-icons [output-folder]      (default: web/app/icons)
//
// icon-192/512 show the emblem whole on a clear ground; the maskable, home-screen (apple-touch)
// and favicon sizes put it on the title's night colour, the maskable one inside the middle
// circle a launcher may cut out of it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "nanosvg.h"
#include "nanosvgrast.h"

namespace {

constexpr const char* kNight = "#14111c";

struct Icon {
    const char* file;
    int size;
    bool onGround;       // on the night colour, corner to corner
    double emblemShare;  // of the icon's width
};

// A launcher keeps at least the middle circle of 80% of a maskable icon: the emblem stays in it.
constexpr Icon kIcons[] = {
    {"icon-192.png", 192, false, 1.0},     {"icon-512.png", 512, false, 1.0},         {"maskable-512.png", 512, true, 0.78},
    {"maskable-192.png", 192, true, 0.78}, {"apple-touch-icon.png", 180, true, 0.86}, {"favicon-32.png", 32, false, 1.0},
    {"favicon-48.png", 48, false, 1.0},
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read '" + path.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the emblem draws: everything inside its root element (its own viewBox is 0 0 100 100).
std::string emblemDrawing(const std::string& svg) {
    const size_t root = svg.find("<svg");
    const size_t open = root == std::string::npos ? root : svg.find('>', root);
    const size_t close = svg.rfind("</svg>");
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw std::runtime_error("the emblem is not an SVG document");
    if (svg.find("viewBox=\"0 0 100 100\"") == std::string::npos) throw std::runtime_error("the emblem's viewBox is no longer 0 0 100 100");
    return svg.substr(open + 1, close - open - 1);
}

std::string iconDocument(const std::string& drawing, const Icon& icon) {
    std::ostringstream doc;
    doc << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.size << "\" height=\"" << icon.size
        << "\" viewBox=\"0 0 100 100\">";
    if (icon.onGround) doc << "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"" << kNight << "\"/>";
    doc << "<g transform=\"translate(50 50) scale(" << icon.emblemShare << ") translate(-50 -50)\">" << drawing << "</g></svg>";
    return doc.str();
}

void writePng(const std::string& document, const Icon& icon, const std::filesystem::path& path) {
    std::vector<char> text(document.begin(), document.end());
    text.push_back('\0');
    NSVGimage* image = nsvgParse(text.data(), "px", 96.0f);
    if (image == nullptr) throw std::runtime_error("cannot parse the icon's drawing");
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    std::vector<unsigned char> pixels(static_cast<size_t>(icon.size) * icon.size * 4);
    // The document is already sized in pixels; the scale only guards against its rounding.
    nsvgRasterize(rasterizer, image, 0, 0, static_cast<float>(icon.size) / image->width, pixels.data(), icon.size, icon.size,
                  icon.size * 4);
    nsvgDeleteRasterizer(rasterizer);
    nsvgDelete(image);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size, icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    const int saved = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error("cannot write '" + path.string() + "': " + IMG_GetError());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::filesystem::path source = std::filesystem::path(GLOAMVALE_SOURCE_ASSETS) / "art/adverts/house_emblem.svg";
        const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::path(GLOAMVALE_SOURCE_ASSETS) / "../web/app/icons";
        std::filesystem::create_directories(folder);
        const std::string drawing = emblemDrawing(readAll(source));
        for (const Icon& icon : kIcons) {
            writePng(iconDocument(drawing, icon), icon, folder / icon.file);
            std::printf("%-22s %4d px\n", icon.file, icon.size);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
