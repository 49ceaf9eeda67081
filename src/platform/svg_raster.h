#pragma once

#include <atomic>
#include <string>

#include "platform/sdl_handles.h"

struct NSVGimage;

namespace gv {

// One SVG document rasterised into an RGBA surface, whole or a band of rows at a time. However
// it is cut, the pixels are those of one drawing whole, so bands can be drawn on several threads
// at once or a few in each frame of a thread with other work.
class SvgRaster {
public:
    SvgRaster() = default;
    ~SvgRaster();
    SvgRaster(const SvgRaster&) = delete;
    SvgRaster& operator=(const SvgRaster&) = delete;

    // Parses a prepared document and makes the surface it is drawn into: `width` x `height`
    // keeps the document's shape within that box, and a side of 0 follows the other (both 0:
    // the document's own size). False with SDL's error set when the document cannot be parsed
    // or the surface cannot be had.
    bool start(const std::string& document, int width, int height);
    int rows() const { return surface_ != nullptr ? surface_->h : 0; }
    // Draws rows [first, end). Disjoint bands may be drawn at once from different threads.
    void drawRows(int first, int end);
    // Once every row is drawn: the finished surface (the raster's alpha no longer premultiplied);
    // null with SDL's error set when a band could not be drawn.
    SurfaceHandle finish();

private:
    NSVGimage* image_ = nullptr;
    float scale_ = 1.0f;
    SurfaceHandle surface_;
    std::atomic<bool> bandFailed_{false};
};

// Rasterises a prepared document whole (sized as SvgRaster::start); null with SDL's error set.
SurfaceHandle rasterise(const std::string& document, int width, int height);

}  // namespace gv
