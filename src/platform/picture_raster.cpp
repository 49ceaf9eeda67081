#include "platform/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/art_library_impl.h"
#include "platform/svg_document.h"
#include "platform/svg_raster.h"
#include "platform/svg_size.h"
#include "platform/threads.h"
#include "platform/whole_file.h"

namespace gv {
namespace {

// A picture this tall or more is rasterised in bands of rows, one thread each (or, where a
// thread must share its time, a band a step): the rasteriser takes time in proportion to the
// pixels it fills, and a full view would take most of a frame on one core.
constexpr int kSmallestBandedHeight = 192;
constexpr int kLeastRowsInABand = 64;
constexpr int kMostBands = 8;

int bandsFor(int rows, int most) {
    if (rows < kSmallestBandedHeight) return 1;
    return std::clamp(rows / kLeastRowsInABand, 1, most);
}

int firstRowOfBand(int rows, int bands, int band) { return static_cast<int>(static_cast<long>(rows) * band / bands); }

void drawBand(SvgRaster& raster, int bands, int band) {
    raster.drawRows(firstRowOfBand(raster.rows(), bands, band), firstRowOfBand(raster.rows(), bands, band + 1));
}

// Rasterises `document` a band of rows per thread, as many threads as there are cores.
SurfaceHandle rasteriseInBands(const std::string& document, int width, int height) {
    SvgRaster raster;
    if (!raster.start(document, width, height)) return nullptr;
    const int cores = static_cast<int>(usableCores());
    const int bands = bandsFor(raster.rows(), std::min(kMostBands, cores));
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        try {
            helpers.emplace_back([&raster, bands, band] { drawBand(raster, bands, band); });
        } catch (const std::system_error&) {
            drawBand(raster, bands, band);  // no thread to be had (a browser build has none): draw it here
        }
    }
    drawBand(raster, bands, 0);
    for (std::thread& helper : helpers) helper.join();
    return raster.finish();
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
        surface = rasteriseInBands(document, width, height);
    } else {
        if (std::string why; !checkReadableFile(request.file, FileKind::Art, why)) {
            error = "cannot read " + request.file + ": " + why;
            return nullptr;
        }
        surface.reset(IMG_Load(request.file.c_str()));
    }
    if (surface == nullptr) explainFailure(request, error);
    return surface;
}

// ---- BandedRaster ---------------------------------------------------------------------------

struct BandedRaster::Impl {
    std::unique_ptr<SvgRaster> raster;  // once read, when drawn in bands
    int bands = 1;
    int next = 0;  // the next band to draw
};

BandedRaster::BandedRaster(RasterRequest request) : request_(std::move(request)), impl_(std::make_unique<Impl>()) {}

BandedRaster::~BandedRaster() = default;

bool BandedRaster::step() {
    if (done_) return true;
    Impl& d = *impl_;
    if (d.raster == nullptr) {
        // The first step reads the file, and draws it whole when it is too short to cut.
        std::string document;
        int width = 0, height = 0;
        if (!request_.svg) {
            surface_ = rasterPicture(request_, error_);
            done_ = true;
            return true;
        }
        auto raster = std::make_unique<SvgRaster>();
        if (!readRequestedSvg(request_, document, width, height, error_) || !raster->start(document, width, height)) {
            if (error_.empty()) explainFailure(request_, error_);
            done_ = true;
            return true;
        }
        // As many bands as the rows allow, whatever the cores: they are drawn one a step.
        d.bands = bandsFor(raster->rows(), kMostBands);
        d.raster = std::move(raster);
        if (d.bands > 1) return false;
    } else {
        drawBand(*d.raster, d.bands, d.next++);
        if (d.next < d.bands) return false;
    }
    if (d.bands == 1) d.raster->drawRows(0, d.raster->rows());
    surface_ = d.raster->finish();
    if (surface_ == nullptr) explainFailure(request_, error_);
    d.raster.reset();
    done_ = true;
    return true;
}

SurfaceHandle BandedRaster::take(std::string& error) {
    while (!step()) {}
    error = error_;
    return std::move(surface_);
}

bool everyPixelOpaque(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return false;
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) return false;                 // a colour drawn as transparent
    if (format->Amask == 0) return format->palette == nullptr;  // no alpha channel: opaque throughout
    if (format->BytesPerPixel != 4) return false;               // rare formats: never assumed opaque
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const Uint32 alpha = format->Amask;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch);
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
