#include "platform/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/art_library_impl.h"
#include "platform/svg_document.h"
#include "platform/svg_size.h"

namespace gv {
namespace {

// A picture this tall or more is rasterised in bands of rows at once, one thread each: the
// rasteriser takes time in proportion to the pixels it fills, and a full view would take most
// of a frame on one core.
constexpr int kSmallestBandedHeight = 192;
constexpr int kLeastRowsInABand = 64;
constexpr int kMostBands = 8;

std::string svgNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// The box the document's drawing is seen through, in its own units, when one scale maps those
// units onto its pixels both ways; only then can a band of rows be cut out by moving the box.
// Lengths in percent depend on the box's size, so such documents are drawn whole.
bool uniformlyScaledBox(const std::string& document, Vec2 natural, float box[4]) {
    if (document.find('%') != std::string::npos || document.find("preserveAspectRatio") != std::string::npos) return false;
    if (!readSvgViewBox(document, box)) {
        box[0] = 0, box[1] = 0, box[2] = natural.x, box[3] = natural.y;
        return true;
    }
    if (!(box[2] > 0 && box[3] > 0)) return false;
    const float unitsPerPixelX = box[2] / natural.x, unitsPerPixelY = box[3] / natural.y;
    return std::fabs(unitsPerPixelX - unitsPerPixelY) <= 1e-5f * unitsPerPixelX;
}

int bandsFor(int rows) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(rows / kLeastRowsInABand, 1, std::min(kMostBands, cores));
}

// Rasterises `document` as the rasteriser would whole (the same scale and pixel size), a band of
// rows per thread: each band is the document seen through a box moved down to its first row.
SurfaceHandle rasteriseInBands(const std::string& document, Vec2 natural, const float box[4], int width, int height) {
    const float scale = std::min(static_cast<float>(width) / natural.x, static_cast<float>(height) / natural.y);
    const int outWidth = static_cast<int>(std::ceil(natural.x * scale)), outHeight = static_cast<int>(std::ceil(natural.y * scale));
    const int bands = bandsFor(outHeight);
    if (outHeight < kSmallestBandedHeight || bands < 2) return rasterise(document, width, height);
    SurfaceHandle whole(SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (whole == nullptr) return nullptr;
    const double unitsPerPixel = static_cast<double>(box[3]) / natural.y / scale;
    std::vector<char> drawn(static_cast<size_t>(bands), 0);
    auto drawBand = [&](int band) {
        const int first = outHeight * band / bands, last = outHeight * (band + 1) / bands;
        // One row more than needed, so rounding in the rasteriser never leaves the last one out.
        const int rows = last - first + 1;
        const std::string seen = "width=\"" + svgNumber(natural.x) + "\" height=\"" + svgNumber(rows / static_cast<double>(scale)) + "\" viewBox=\"" + svgNumber(box[0]) + " " +
                                 svgNumber(box[1] + first * unitsPerPixel) + " " + svgNumber(box[2]) + " " + svgNumber(rows * unitsPerPixel) + "\"";
        const SurfaceHandle part = rasterise(withRootSize(document, seen), width, rows);
        if (part == nullptr || part->format->format != SDL_PIXELFORMAT_RGBA32 || part->h < last - first) return;
        const size_t rowBytes = static_cast<size_t>(std::min(part->w, outWidth)) * 4;
        for (int y = 0; y < last - first; ++y)
            std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<ptrdiff_t>(first + y) * whole->pitch,
                        static_cast<const Uint8*>(part->pixels) + static_cast<ptrdiff_t>(y) * part->pitch, rowBytes);
        drawn[static_cast<size_t>(band)] = 1;
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back(drawBand, band);
        } catch (const std::system_error&) {
            drawBand(band);  // no thread to be had (a browser build has none): draw it here
        }
    }
    drawBand(0);
    for (std::thread& helper : helpers) helper.join();
    if (std::find(drawn.begin(), drawn.end(), 0) != drawn.end()) {
        // A band the rasteriser refused: draw it whole, which reports why if it fails too.
        return rasterise(document, width, height);
    }
    return whole;
}

}  // namespace

SurfaceHandle rasterPicture(const RasterRequest& request, std::string& error) {
    SurfaceHandle surface;
    if (request.svg) {
        const Vec2 natural = request.natural;
        std::string document;
        if (!readCleanSvg(request.file, document, error)) return nullptr;
        document = withRootSize(document, request.frame);
        const Vec2 raster = svgRasterSize(natural, request.width, request.height, request.largestSide);
        const int width = static_cast<int>(raster.x), height = static_cast<int>(raster.y);
        float box[4];
        surface = uniformlyScaledBox(document, natural, box) ? rasteriseInBands(document, natural, box, width, height)
                                                             : rasterise(document, width, height);
    } else {
        surface.reset(IMG_Load(request.file.c_str()));
    }
    if (surface == nullptr) {
        const char* why = SDL_GetError();
        error = "cannot decode " + request.file + " (" + (why != nullptr && *why != '\0' ? why : "unknown reason") + ")";
    }
    return surface;
}

bool everyPixelOpaque(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return false;
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) return false;                  // a colour drawn as transparent
    if (format->Amask == 0) return format->palette == nullptr;  // no alpha channel: opaque throughout
    if (format->BytesPerPixel != 4) return false;                // rare formats: never assumed opaque
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const Uint32 alpha = format->Amask;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace gv
