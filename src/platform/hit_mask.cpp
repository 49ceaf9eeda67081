/*
 * Reduces a surface's alpha channel to a grid of yes/no cells, then answers whether a point lands
 * on a set cell or inside a shape's outline. Both queries measure the point from the node's centre
 * with y up. A mask that could not be built keeps its 0 by 0 size and answers false everywhere.
 */
#include "platform/hit_mask.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/sdl_handles.h"

namespace gv {

HitMask HitMask::of(SDL_Surface* source) {
    HitMask mask;
    if (source == nullptr || source->w <= 0 || source->h <= 0) return mask;
    // RGBA32 fixes the byte order on every platform, so alpha is the fourth byte of each pixel
    // whatever the source format.
    SurfaceHandle converted(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    if (converted == nullptr) return mask;
    SDL_Surface* surface = converted.get();
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return mask;
    mask.width = surface->w;
    mask.height = surface->h;
    mask.drawn.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, since padding can make them longer than width * 4 bytes.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            mask.drawn[static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)] = row[x * 4 + 3] >= kHitAlpha;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return mask;
}

bool HitMask::drawsAt(Vec2 local, Vec2 size) const {
    if (width <= 0 || height <= 0 || size.x <= 0 || size.y <= 0) return false;
    const float u = (local.x + size.x / 2) / size.x;
    const float v = (size.y / 2 - local.y) / size.y;
    // The right edge gives u = 1, one past the last cell: with width 50, the clamp turns 50 into
    // 49.
    const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(width))), 0, width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(height))), 0, height - 1);
    return drawn[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

bool shapeCovers(const ShapeDef& shape, Vec2 local, Vec2 size) {
    const float halfW = size.x / 2;
    const float halfH = size.y / 2;
    switch (shape.kind) {
        case ShapeDef::Kind::None: return false;
        case ShapeDef::Kind::Rect: return std::fabs(local.x) <= halfW && std::fabs(local.y) <= halfH;
        case ShapeDef::Kind::Ellipse: {
            if (halfW <= 0 || halfH <= 0) return false;
            const float nx = local.x / halfW;
            const float ny = local.y / halfH;
            return nx * nx + ny * ny <= 1.0f;
        }
        case ShapeDef::Kind::RoundRect: {
            const float r = std::max(0.0f, std::min({shape.radius, halfW, halfH}));
            // Distance past the inner rectangle, zero along the straight sides. For 100 by 40 with
            // radius 10, (48, 18) gives dx = dy = 8, and 128 > 100 leaves it outside.
            const float dx = std::max(std::fabs(local.x) - (halfW - r), 0.0f);
            const float dy = std::max(std::fabs(local.y) - (halfH - r), 0.0f);
            return std::fabs(local.x) <= halfW && std::fabs(local.y) <= halfH && dx * dx + dy * dy <= r * r;
        }
    }
    return false;
}

}  // namespace gv
