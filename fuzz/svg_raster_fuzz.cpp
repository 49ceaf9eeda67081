// Feeds arbitrary bytes to the path every picture takes: cleaning, sizing, and the rasteriser we
// keep in the tree. Nothing may crash or leak, and a picture drawn in bands of rows must come out
// exactly as it does drawn whole. The rasteriser is also handed the document with its own sizes,
// as the file wrote them (1e39 wide, say), so its sizing meets every number a file can hold.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/art_library_impl.h"
#include "platform/svg_document.h"
#include "platform/svg_raster.h"

namespace {

// Small enough to draw thousands a second, tall enough for uneven bands.
constexpr int kSide = 96;

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
    return std::memcmp(a->pixels, b->pixels, static_cast<size_t>(a->pitch) * static_cast<size_t>(a->h)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string document(reinterpret_cast<const char*>(data), size);
    std::string error, frame;
    gv::Vec2 natural;
    if (!gv::cleanSvgDocument(document, error)) return 0;
    // Sized by one side or both (by neither, a document could ask for a gigabyte of pixels).
    for (const auto& [w, h] : {std::pair{kSide, 0}, std::pair{0, kSide}, std::pair{kSide, kSide}}) (void)gv::rasterise(document, w, h);
    if (!gv::sizeSvg("fuzz.svg", document, natural, frame, error)) return 0;
    document = gv::withRootSize(document, frame);
    const gv::Vec2 raster = gv::svgRasterSize(natural, kSide, kSide, 4 * kSide);
    const int width = static_cast<int>(raster.x), height = static_cast<int>(raster.y);
    const gv::SurfaceHandle whole = gv::rasterise(document, width, height);

    gv::SvgRaster banded;
    if (!banded.start(document, width, height)) {
        if (whole != nullptr) std::abort();  // parsed once, refused the second time
        return 0;
    }
    const int rows = banded.rows();
    // Bottom first, uneven: a band of one row, one of none, the rest.
    banded.drawRows(rows - 1, rows);
    banded.drawRows(rows / 3, rows / 3);
    banded.drawRows(rows / 3, rows - 1);
    banded.drawRows(0, rows / 3);
    if (!samePixels(banded.finish().get(), whole.get())) std::abort();
    return 0;
}
