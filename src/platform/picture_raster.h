#pragma once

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

// Whether every pixel of the surface is fully opaque, so whatever it is drawn over cannot show.
bool everyPixelOpaque(SDL_Surface* surface);

}  // namespace gv
