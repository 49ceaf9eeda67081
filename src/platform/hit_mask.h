#pragma once

// Where a picture draws something, for taps: a tap on a picture's transparent corners reaches
// what the player sees there instead.
#include <SDL.h>

#include <vector>

#include "platform/geometry.h"

namespace gv {

struct ShapeDef;

// One cell per kHitMaskCell layout units of the node a picture is drawn over (coarser for a
// picture so large that its longest side would pass kLongestSide cells: a view is rasterised for
// its mask in a fraction of the time, and a finger is far wider than its cells), set where its
// raster's alpha reaches kHitAlpha: faint anti-aliased edges and shadows do not catch taps.
struct HitMask {
    static constexpr float kHitMaskCell = 2.0f;
    static constexpr float kLongestSide = 128.0f;
    static constexpr Uint8 kHitAlpha = 24;

    int width = 0;
    int height = 0;
    std::vector<bool> drawn;  // row by row, the top row first

    // Made from a raster of any size: the picture is stretched over its node when drawn.
    static HitMask of(SDL_Surface* surface);
    // `local` in the node's own units: its rectangle of `size` centred on 0,0, y up.
    bool drawsAt(Vec2 local, Vec2 size) const;
};

// Whether a filled shape of `size` covers a point of its own rectangle (`local` as above): the
// rounded corners of a round rectangle and the outside of an ellipse do not.
bool shapeCovers(const ShapeDef& shape, Vec2 local, Vec2 size);

}  // namespace gv
