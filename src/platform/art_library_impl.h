#pragma once

#include <string>
#include <string_view>

#include "platform/renderer.h"
#include "platform/string_map.h"

struct SDL_Surface;

namespace gv {

// Whether a path given by a scene stays inside the art folder; fills `error` when not.
bool isSafeArtPath(std::string_view relativePath, std::string& error);

struct ArtLibrary::Impl {
    struct Picture {
        bool ok = false;
        std::string error;
        bool svg = false;
        Vec2 natural;  // {0, 0} when an SVG declares no size and it was not needed yet
    };

    std::string folder;
    StringMap<Picture> checked;

    explicit Impl(std::string artFolder) : folder(std::move(artFolder)) {}

    // Checks a picture once and remembers the answer.
    const Picture& inspect(const std::string& relativePath);
    // Decodes a checked picture for drawing: an SVG rasterised to fit `width` x `height` pixels
    // (stretching to the other side is the caller's business), a PNG at its own size.
    // Returns null with a reason on failure; the caller owns the surface.
    SDL_Surface* decode(const std::string& relativePath, int width, int height, std::string& error);

private:
    Picture examine(const std::string& relativePath);
    std::string fullPath(const std::string& relativePath) const;
};

}  // namespace gv
