#pragma once

#include <atomic>
#include <string>

#include "platform/sdl_handles.h"

struct NSVGimage;

namespace gv {

// The most an SVG may ask of the rasteriser. Its cost grows with the segments each row crosses: 20,000
// segments zigzagging across the picture take about 2 s at 1024 pixels, where 1.5 million took
// hours. Ours have at most 1,824 segments and 380 paths.
constexpr long kMostSvgSegments = 20000;
constexpr long kMostSvgPaths = 10000;
// No raster passes these, however the document is sized. A picture that declares no size is
// measured on a strip 131,074 pixels long and one wide.
constexpr int kLargestRasterSide = 1 << 20;
constexpr double kMostRasterPixels = 16384.0 * 16384.0;

// False, with why, when a parsed image has more paths or segments than the budget.
bool withinDrawingBudget(const NSVGimage& image, std::string& why);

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
