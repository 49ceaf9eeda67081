#include "platform/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/art_library_impl.h"

namespace gv {

SDL_Surface* rasterPicture(const RasterRequest& request, std::string& error) {
    SDL_Surface* surface = nullptr;
    if (request.svg) {
        Vec2 natural;
        std::string document;
        if (!prepareSvg(request.file, natural, document, error)) return nullptr;
        const Vec2 raster = svgRasterSize(natural, request.width, request.height, request.largestSide);
        surface = rasterise(document, static_cast<int>(raster.x), static_cast<int>(raster.y));
    } else {
        surface = IMG_Load(request.file.c_str());
    }
    if (surface == nullptr) {
        const char* why = SDL_GetError();
        error = "cannot decode " + request.file + " (" + (why != nullptr && *why != '\0' ? why : "unknown reason") + ")";
    }
    return surface;
}

bool everyPixelOpaque(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return false;
    const SDL_PixelFormat* format = surface->format;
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
