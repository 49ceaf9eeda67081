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
    if (std::string why; !withinDrawingBudget(*image_, why)) {
        SDL_SetError("%s", why.c_str());
        return false;
    }
    if (width > 0 && height > 0) scale_ = std::min(static_cast<float>(width) / image_->width, static_cast<float>(height) / image_->height);
    else if (width > 0) scale_ = static_cast<float>(width) / image_->width;
    else if (height > 0) scale_ = static_cast<float>(height) / image_->height;
    // A side of 1e39 is infinite as a float and gives a scale of 0, and their product is no number:
    // each side is checked as a float before it becomes an int.
    const float columns = std::ceil(image_->width * scale_), rows = std::ceil(image_->height * scale_);
    if (!(columns >= 1.0f && columns <= kLargestRasterSide && rows >= 1.0f && rows <= kLargestRasterSide &&
          static_cast<double>(columns) * rows <= kMostRasterPixels)) {
        SDL_SetError("an SVG image of %g x %g drawn at %g is not 1 to %d pixels a side, or has too many pixels",
                     static_cast<double>(image_->width), static_cast<double>(image_->height), static_cast<double>(scale_),
                     kLargestRasterSide);
        return false;
    }
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(columns), static_cast<int>(rows), 32, SDL_PIXELFORMAT_RGBA32));
    return surface_ != nullptr;
}

void SvgRaster::drawRows(int first, int end) {
    if (surface_ == nullptr) return;
    // Each band its own rasteriser: it holds the band's edges and coverage while it draws.
    const std::unique_ptr<NSVGrasterizer, void (*)(NSVGrasterizer*)> rasteriser(nsvgCreateRasterizer(), nsvgDeleteRasterizer);
    if (rasteriser == nullptr) {
        bandFailed_ = true;
        return;
    }
    nsvgRasterizeRows(rasteriser.get(), image_, 0.0f, 0.0f, scale_, static_cast<unsigned char*>(surface_->pixels), surface_->w, surface_->h,
                      surface_->pitch, first, end);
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

bool withinDrawingBudget(const NSVGimage& image, std::string& why) {
    long paths = 0, segments = 0;
    for (const NSVGshape* shape = image.shapes; shape != nullptr; shape = shape->next) {
        for (const NSVGpath* path = shape->paths; path != nullptr; path = path->next) {
            ++paths;
            segments += path->npts > 1 ? (path->npts - 1) / 3 : 0;  // a start point, then 3 per cubic
            if (paths > kMostSvgPaths || segments > kMostSvgSegments) {
                why = "an SVG image of more than " + std::to_string(kMostSvgPaths) + " paths or " + std::to_string(kMostSvgSegments) +
                      " segments";
                return false;
            }
        }
    }
    return true;
}

}  // namespace gv
