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

// A band is the document seen through a box moved down to its first row, at the scale and pixel
// size the rasteriser would give it whole; the bands' rows are copied into one surface.
struct Bands {
    std::string document;
    Vec2 natural;
    float box[4] = {0, 0, 0, 0};
    int width = 0, height = 0;  // what the rasteriser is asked for whole
    float scale = 1.0f;
    int outWidth = 0, outHeight = 0;
    int count = 1;
    double unitsPerPixel = 1.0;
    SurfaceHandle whole;
    std::vector<char> drawn;

    Bands(std::string doc, Vec2 size, const float seenBox[4], int w, int h) : document(std::move(doc)), natural(size), width(w), height(h) {
        std::copy(seenBox, seenBox + 4, box);
        scale = std::min(static_cast<float>(width) / natural.x, static_cast<float>(height) / natural.y);
        outWidth = static_cast<int>(std::ceil(natural.x * scale)), outHeight = static_cast<int>(std::ceil(natural.y * scale));
        unitsPerPixel = static_cast<double>(box[3]) / natural.y / scale;
    }
    // Whether it is worth drawing in `bands` bands; makes the surface they are drawn into.
    bool start(int bands) {
        if (outHeight < kSmallestBandedHeight || bands < 2) return false;
        count = bands;
        drawn.assign(static_cast<size_t>(bands), 0);
        whole.reset(SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_RGBA32));
        return whole != nullptr;
    }
    void draw(int band) {
        const int first = outHeight * band / count, last = outHeight * (band + 1) / count;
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
    }
    // The drawn surface; a band the rasteriser refused is drawn whole instead, which reports why
    // if it fails too.
    SurfaceHandle finish() {
        if (std::find(drawn.begin(), drawn.end(), 0) != drawn.end()) return rasterise(document, width, height);
        return std::move(whole);
    }
};

// Rasterises `document` as the rasteriser would whole, a band of rows per thread.
SurfaceHandle rasteriseInBands(const std::string& document, Vec2 natural, const float box[4], int width, int height) {
    Bands bands(document, natural, box, width, height);
    if (!bands.start(bandsFor(bands.outHeight))) return rasterise(document, width, height);
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands.count; ++band) {
        try {
            helpers.emplace_back([&bands, band] { bands.draw(band); });
        } catch (const std::system_error&) {
            bands.draw(band);  // no thread to be had (a browser build has none): draw it here
        }
    }
    bands.draw(0);
    for (std::thread& helper : helpers) helper.join();
    return bands.finish();
}

// The SVG of a request as it is rasterised, and the pixel size it is asked for; false with a
// reason when the file cannot be read.
bool readRequestedSvg(const RasterRequest& request, std::string& document, int& width, int& height, std::string& error) {
    if (!readCleanSvg(request.file, document, error)) return false;
    document = withRootSize(document, request.frame);
    const Vec2 raster = svgRasterSize(request.natural, request.width, request.height, request.largestSide);
    width = static_cast<int>(raster.x), height = static_cast<int>(raster.y);
    return true;
}

void explainFailure(const RasterRequest& request, std::string& error) {
    const char* why = SDL_GetError();
    error = "cannot decode " + request.file + " (" + (why != nullptr && *why != '\0' ? why : "unknown reason") + ")";
}

}  // namespace

SurfaceHandle rasterPicture(const RasterRequest& request, std::string& error) {
    SurfaceHandle surface;
    if (request.svg) {
        std::string document;
        int width = 0, height = 0;
        if (!readRequestedSvg(request, document, width, height, error)) return nullptr;
        float box[4];
        surface = uniformlyScaledBox(document, request.natural, box) ? rasteriseInBands(document, request.natural, box, width, height)
                                                                     : rasterise(document, width, height);
    } else {
        surface.reset(IMG_Load(request.file.c_str()));
    }
    if (surface == nullptr) explainFailure(request, error);
    return surface;
}

// ---- BandedRaster ---------------------------------------------------------------------------

struct BandedRaster::Impl {
    std::unique_ptr<Bands> bands;  // once read, when drawn in bands
    int next = 0;                  // the next band to draw
};

BandedRaster::BandedRaster(RasterRequest request) : request_(std::move(request)), impl_(std::make_unique<Impl>()) {}

BandedRaster::~BandedRaster() = default;

bool BandedRaster::step() {
    if (done_) return true;
    Impl& d = *impl_;
    if (d.bands == nullptr) {
        // The first step reads the file, and draws it whole when it cannot be cut into bands.
        std::string document;
        int width = 0, height = 0;
        float box[4];
        if (!request_.svg || !readRequestedSvg(request_, document, width, height, error_) || !uniformlyScaledBox(document, request_.natural, box)) {
            if (error_.empty()) surface_ = request_.svg ? rasterise(document, width, height) : rasterPicture(request_, error_);
            if (surface_ == nullptr && error_.empty()) explainFailure(request_, error_);
            done_ = true;
            return true;
        }
        auto bands = std::make_unique<Bands>(std::move(document), request_.natural, box, width, height);
        // As many bands as the rows allow, whatever the cores: they are drawn one a step.
        if (!bands->start(std::clamp(bands->outHeight / kLeastRowsInABand, 1, kMostBands))) {
            surface_ = rasterise(bands->document, width, height);
            if (surface_ == nullptr) explainFailure(request_, error_);
            done_ = true;
            return true;
        }
        d.bands = std::move(bands);
        return false;
    }
    d.bands->draw(d.next++);
    if (d.next < d.bands->count) return false;
    surface_ = d.bands->finish();
    if (surface_ == nullptr) explainFailure(request_, error_);
    d.bands.reset();
    done_ = true;
    return true;
}

SurfaceHandle BandedRaster::take(std::string& error) {
    while (!step()) {
    }
    error = error_;
    return std::move(surface_);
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
