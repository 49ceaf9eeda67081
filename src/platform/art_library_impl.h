#pragma once

#include <SDL.h>

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "platform/hit_mask.h"
#include "platform/renderer.h"
#include "platform/sdl_handles.h"
#include "platform/string_map.h"
#include "platform/svg_raster.h"

namespace gv {

// Whether a path given by a scene stays inside the art folder; fills `error` when not.
bool isSafeArtPath(std::string_view relativePath, std::string& error);

// The pixel size an SVG of `natural` size is rasterised at for a node drawn `width` x `height`
// pixels: the picture's own shape, covering the node, no side over `largestSide`.
Vec2 svgRasterSize(Vec2 natural, int width, int height, int largestSide);

// Reads an SVG file and cleans it for the rasteriser (its size goes into its root tag with
// withRootSize). Touches no shared state.
bool readCleanSvg(const std::string& path, std::string& document, std::string& error);
// Sizes a cleaned SVG: its natural size, and the root attributes that give the rasteriser that
// size (and, when the file declares none, the box its drawing covers) whatever the file says.
bool sizeSvg(const std::string& path, const std::string& document, Vec2& natural, std::string& frame, std::string& error);

struct ArtLibrary::Impl {
    struct Picture {
        bool ok = false;
        std::string error;
        bool svg = false;
        Vec2 natural;       // an SVG that declares no size: the box its drawing covers
        std::string frame;  // an SVG's root attributes that give the rasteriser that size
    };

    std::string folder;
    // A scene being prepared checks its art on another thread while the game draws; an answer,
    // once given, is never changed, so the reference inspect() returns stays good.
    std::mutex checkedLock;
    StringMap<Picture> checked;
    // Where each picture draws, by path and the node size it is drawn over (hit_mask.h).
    StringMap<std::shared_ptr<const HitMask>> hitMasks;
    // Pictures a renderer has drawn opaque in every pixel: they draw all over any node they are
    // stretched across, so a tap needs no mask of them. Told and read on the engine's thread.
    std::set<std::string, std::less<>> opaque;
    void drawnOpaque(const std::string& relativePath) { opaque.insert(relativePath); }

    explicit Impl(std::string artFolder) : folder(std::move(artFolder)) {}

    // Checks a picture once and remembers the answer. Safe from any thread.
    const Picture& inspect(const std::string& relativePath);
    // Where a picture below the art folder lies.
    std::string fullPath(const std::string& relativePath) const;
    // Decodes a checked picture for drawing: an SVG rasterised in its own shape for a node of
    // `width` x `height` pixels, no side over `largestSide` (stretching to the node is the caller's
    // business), a PNG at its own size. Returns null with a reason on failure.
    SurfaceHandle decode(const std::string& relativePath, int width, int height, int largestSide, std::string& error);

private:
    Picture examine(const std::string& relativePath);
};

}  // namespace gv
