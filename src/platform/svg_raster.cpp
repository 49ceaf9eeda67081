/*
 * Parses an SVG, picks one scale for it and draws it into a surface in bands of rows. start must
 * succeed first, then drawRows must cover every row, and finish comes last, after all bands have
 * ended. The bands share the parsed image, the scale and the surface, but each writes its own
 * rows.
 */
#include "platform/svg_raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "nanosvg.h"
#include "nanosvgrast.h"

namespace gv {

SvgRaster::~SvgRaster() {
    if (image_ != nullptr) nsvgDelete(image_);
}

// Call it once per object: image_ is released only in the destructor.
bool SvgRaster::start(const std::string& document, int width, int height) {
    // The parser writes into the text it reads.
    std::vector<char> text(document.begin(), document.end());
    text.push_back('\0');
    // Lengths without units are pixels at 96 to the inch, as browsers take them.
    image_ = nsvgParse(text.data(), "px", 96.0f);
    if (image_ == nullptr || !(image_->width > 0.0f) || !(image_->height > 0.0f)) {
        SDL_SetError("Couldn't parse SVG image");
        return false;
    }
    // The smaller ratio makes both sides fit: a 200 x 100 document in a 100 x 100 box gets scale
    // 0.5 and a 100 x 50 surface.
    if (width > 0 && height > 0)
        scale_ = std::min(static_cast<float>(width) / image_->width, static_cast<float>(height) / image_->height);
    else if (width > 0)
        scale_ = static_cast<float>(width) / image_->width;
    else if (height > 0)
        scale_ = static_cast<float>(height) / image_->height;
    // Rounding up keeps a last, partly covered row or column of pixels.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(image_->width * scale_)), static_cast<int>(std::ceil(image_->height * scale_)), 32,
                                                  SDL_PIXELFORMAT_RGBA32));
    return surface_ != nullptr;
}

void SvgRaster::drawRows(int first, int end) {
    if (surface_ == nullptr) return;
    // Each band its own rasteriser: it holds the band's edges and coverage while it draws.
    const std::unique_ptr<NSVGrasterizer, void (*)(NSVGrasterizer*)> rasteriser(nsvgCreateRasterizer(), nsvgDeleteRasterizer);
    if (rasteriser == nullptr) {
        // Bands may run on several threads, so failure is only flagged here, atomically, and
        // finish reports it.
        bandFailed_ = true;
        return;
    }
    nsvgRasterizeRows(rasteriser.get(), image_, 0.0f, 0.0f, scale_, static_cast<unsigned char*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch,
                      first, end);
}

SurfaceHandle SvgRaster::finish() {
    if (bandFailed_) {
        SDL_SetError("out of memory rasterising an SVG image");
        surface_.reset();
    }
    // This pass covers the whole surface, so it must run once, after the last band.
    if (surface_ != nullptr) nsvgFinishRows(static_cast<unsigned char*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch);
    return std::move(surface_);
}

SurfaceHandle rasterise(const std::string& document, int width, int height) {
    SvgRaster raster;
    if (!raster.start(document, width, height)) return nullptr;
    raster.drawRows(0, raster.rows());
    return raster.finish();
}

}  // namespace gv
