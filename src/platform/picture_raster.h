#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/sdl_handles.h"

namespace gv {

// What one picture file is to be turned into: an SVG rasterised for a node drawn `width` x
// `height` pixels (in its own shape, no side over `largestSide`), or a PNG decoded at its own size.
struct RasterRequest {
    std::string file;  // full path
    bool svg = false;
    int width = 0;
    int height = 0;
    int largestSide = 0;
    // An SVG's size as worked out when it was checked, and the root attributes that give the
    // rasteriser that size, written in again whatever the file says now.
    Vec2 natural;
    std::string frame;
};

// Reads and rasterises one picture. Touches no shared state, so any thread may call it; the same
// request always gives the same pixels. Returns null with a reason; the caller owns the surface.
SurfaceHandle rasterPicture(const RasterRequest& request, std::string& error);

// One picture rasterised a step at a time, so that a thread with other work (a browser page's
// only one) can spread it over the time frames leave over: the first step reads the file, each
// later one draws a band of rows of a tall SVG. Gives exactly what rasterPicture gives; a
// picture too short to cut, or not an SVG, is made in one step.
class BandedRaster {
public:
    explicit BandedRaster(RasterRequest request);
    ~BandedRaster();
    BandedRaster(const BandedRaster&) = delete;
    BandedRaster& operator=(const BandedRaster&) = delete;

    // Takes the next step; true once the raster is finished (made, or failed).
    bool step();
    // Takes the steps left and hands over the raster: null with a reason when it failed.
    SurfaceHandle take(std::string& error);

private:
    struct Impl;
    RasterRequest request_;
    std::unique_ptr<Impl> impl_;
    SurfaceHandle surface_;
    std::string error_;
    bool done_ = false;
};

// Whether every pixel of the surface is fully opaque, so whatever it is drawn over cannot show.
bool everyPixelOpaque(SDL_Surface* surface);

}  // namespace gv
