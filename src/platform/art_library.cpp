#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/art_library_impl.h"
#include "platform/picture_raster.h"
#include "platform/sdl_handles.h"
#include "platform/svg_document.h"
#include "platform/svg_raster.h"
#include "platform/svg_size.h"
#include "platform/whole_file.h"

namespace gv {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string svgNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// How far a drawing with no declared size may reach from the origin to be measured.
constexpr int kMeasuredReach = 65536;

// One edge of a drawing that declares no size, found without letting the rasteriser size the
// picture from an empty or a huge drawing: a point that draws nothing (a path with neither fill
// nor stroke) is put far out on the axis, so the extent of the drawing with it is never zero and
// is read off a one-pixel-wide strip. With the point at -reach, that extent is the far edge plus
// the reach; with it at +reach, the reach minus the near edge. Empty when the strip is not tall
// enough (the drawing reaches too far).
std::optional<float> measureEdge(const std::string& cleanDocument, bool horizontal, bool farEdge) {
    const int reach = kMeasuredReach;
    const int at = farEdge ? -reach : reach - 1;
    const std::string point = horizontal ? "M" + std::to_string(at) + " 0 L" + std::to_string(at + 1) + " 0"
                                         : "M0 " + std::to_string(at) + " L0 " + std::to_string(at + 1);
    // The other axis is pinned to one pixel; on this one the rasteriser sizes the picture itself.
    const std::string size = horizontal ? "width=\"0\" height=\"1\"" : "width=\"1\" height=\"0\"";
    const std::string document =
        "<path d=\"" + point + "\" fill=\"none\" stroke=\"none\"/>" + withRootSize(cleanDocument, size + " viewBox=\"0 0 0 0\"");
    const int strip = 2 * reach + 2;
    const SurfaceHandle surface = horizontal ? rasterise(document, strip, 1) : rasterise(document, 1, strip);
    if (surface == nullptr) return std::nullopt;
    const int extent = horizontal ? surface->w : surface->h;
    if (extent >= strip) return std::nullopt;
    return farEdge ? static_cast<float>(extent - reach) : static_cast<float>(reach - extent);
}

// The box a drawing with no declared size covers, in its own units; false with a reason when it
// draws nothing or reaches too far to measure.
bool measureDrawing(const std::string& cleanDocument, float box[4], std::string& why) {
    const std::optional<float> left = measureEdge(cleanDocument, true, false), right = measureEdge(cleanDocument, true, true);
    const std::optional<float> top = measureEdge(cleanDocument, false, false), bottom = measureEdge(cleanDocument, false, true);
    const float limit = static_cast<float>(kMeasuredReach - 1);
    for (const std::optional<float>& edge : {left, right, top, bottom}) {
        if (!edge || *edge < -limit || *edge > limit) {
            why = "it declares no size and its drawing reaches beyond " + std::to_string(kMeasuredReach - 1) + " px from the origin";
            return false;
        }
    }
    if (*right <= *left || *bottom <= *top) {
        why = "it declares no size and draws nothing";
        return false;
    }
    box[0] = *left, box[1] = *top, box[2] = *right - *left, box[3] = *bottom - *top;
    return true;
}

std::string viewBoxAttribute(const float box[4]) {
    return " viewBox=\"" + svgNumber(box[0]) + " " + svgNumber(box[1]) + " " + svgNumber(box[2]) + " " + svgNumber(box[3]) + "\"";
}

// Declared sizes outside these are refused rather than rasterised at absurd scales.
constexpr float kSmallestDeclaredSide = 0.01f;
constexpr float kLargestDeclaredSide = 1e6f;

}  // namespace

// Reads an SVG file and cleans it for the rasteriser.
bool readCleanSvg(const std::string& path, std::string& document, std::string& error) {
    if (std::string why; !readWholeFile(path, FileKind::Art, document, why)) {
        error = "cannot read " + path + ": " + why;
        return false;
    }
    std::string why;
    if (!cleanSvgDocument(document, why)) {
        error = "cannot use SVG " + path + ": " + why;
        return false;
    }
    return true;
}

// Sizes a cleaned SVG: its natural size, and the root attributes that give the rasteriser that
// size (and, when the file declares none, the box its drawing covers) whatever the file says.
bool sizeSvg(const std::string& path, const std::string& document, Vec2& natural, std::string& frame, std::string& error) {
    std::string why;
    if (!readSvgSize(document, natural, why)) {
        error = "cannot use SVG " + path + ": " + why;
        return false;
    }
    std::string box;
    float declared[4];
    if (natural.x > 0 && readSvgViewBox(document, declared)) box = viewBoxAttribute(declared);
    if (natural.x <= 0) {
        float drawn[4];
        if (!measureDrawing(document, drawn, why)) {
            error = "cannot use SVG " + path + ": " + why;
            return false;
        }
        natural = {drawn[2], drawn[3]};
        box = viewBoxAttribute(drawn);
    }
    for (float side : {natural.x, natural.y}) {
        if (!(side >= kSmallestDeclaredSide && side <= kLargestDeclaredSide)) {
            error = "cannot use SVG " + path + ": its size " + svgNumber(natural.x) + " x " + svgNumber(natural.y) + " is outside " +
                    svgNumber(kSmallestDeclaredSide) + " to " + svgNumber(kLargestDeclaredSide) + " px";
            return false;
        }
    }
    frame = "width=\"" + svgNumber(natural.x) + "\" height=\"" + svgNumber(natural.y) + "\"" + box;
    return true;
}

namespace {

std::string sdlError() {
    const char* e = SDL_GetError();
    return (e != nullptr && *e != '\0') ? e : "unknown reason";
}

}  // namespace

bool isSafeArtPath(std::string_view path, std::string& error) {
    if (path.empty()) {
        error = "the art path is empty";
        return false;
    }
    if (path.find('\\') != std::string_view::npos) {
        error = "art paths use forward slashes (found a backslash)";
        return false;
    }
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':')) {
        error = "art paths are relative to the art folder (found an absolute path)";
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") {
            error = "art paths may not leave the art folder (found '..')";
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string ArtLibrary::Impl::fullPath(const std::string& relativePath) const {
    return folder.empty() ? relativePath : folder + "/" + relativePath;
}

const ArtLibrary::Impl::Picture& ArtLibrary::Impl::inspect(const std::string& relativePath) {
    {
        std::lock_guard lock(checkedLock);
        if (auto it = checked.find(relativePath); it != checked.end()) return it->second;
    }
    // Examined outside the lock: it reads the file. Should two threads examine the same picture,
    // the first answer stays.
    Picture picture = examine(relativePath);
    std::lock_guard lock(checkedLock);
    return checked.emplace(relativePath, std::move(picture)).first->second;
}

ArtLibrary::Impl::Picture ArtLibrary::Impl::examine(const std::string& relativePath) {
    Picture picture;
    if (!isSafeArtPath(relativePath, picture.error)) return picture;
    const std::string path = fullPath(relativePath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        picture.error = std::filesystem::exists(path, ec) ? "not a file: " + path : "no such file: " + path;
        return picture;
    }
    picture.svg = endsWithIgnoringCase(relativePath, ".svg");
    if (picture.svg) {
        // Reading, cleaning and sizing is all a load needs: it is cheap and bounded, where a probe
        // raster of every picture would cost more than the window's whole start. That each
        // committed picture can be drawn is the art test's business.
        std::string document;
        if (!readCleanSvg(path, document, picture.error) || !sizeSvg(path, document, picture.natural, picture.frame, picture.error))
            return picture;
    } else {
        std::string why;
        if (!checkReadableFile(path, FileKind::Art, why)) {
            picture.error = "cannot read " + path + ": " + why;
            return picture;
        }
        const SurfaceHandle surface(IMG_Load(path.c_str()));
        if (surface == nullptr) {
            picture.error = "cannot decode picture " + path + " (" + sdlError() + ")";
            return picture;
        }
        picture.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        if (picture.natural.x <= 0 || picture.natural.y <= 0) {
            picture.error = "picture " + path + " has no pixels";
            return picture;
        }
    }
    picture.ok = true;
    return picture;
}

SurfaceHandle ArtLibrary::Impl::decode(const std::string& relativePath, int width, int height, int largestSide, std::string& error) {
    const Picture& picture = inspect(relativePath);
    if (!picture.ok) {
        error = picture.error;
        return nullptr;
    }
    return SurfaceHandle(
        rasterPicture({fullPath(relativePath), picture.svg, width, height, largestSide, picture.natural, picture.frame}, error));
}

Vec2 svgRasterSize(Vec2 natural, int width, int height, int largestSide) {
    // The raster keeps the picture's shape. It takes the larger of the two scales, so that it is
    // never enlarged when stretched over the node, but no side may pass the largest texture; one
    // pixel is kept spare for the rasteriser rounding its sides up.
    const float largest = static_cast<float>(std::max(largestSide - 1, 1));
    const float fill = std::max(static_cast<float>(width) / natural.x, static_cast<float>(height) / natural.y);
    const float scale = std::min({fill, largest / natural.x, largest / natural.y});
    auto side = [&](float length) { return std::clamp(std::round(length * scale), 1.0f, largest); };
    return {side(natural.x), side(natural.y)};
}

std::shared_ptr<const HitMask> ArtLibrary::hitMask(const std::string& relativePath, Vec2 size) {
    if (impl_->opaque.contains(relativePath)) {
        static const std::shared_ptr<const HitMask> everywhere = std::make_shared<const HitMask>(HitMask{1, 1, {true}});
        return everywhere;
    }
    const float cell = std::max(HitMask::kHitMaskCell, std::max(size.x, size.y) / HitMask::kLongestSide);
    const int width = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
    const std::string key = relativePath + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = impl_->hitMasks.find(key); it != impl_->hitMasks.end()) return it->second;
    std::string error;
    SurfaceHandle raster = impl_->decode(relativePath, width, height, std::max(width, height) + 1, error);
    std::shared_ptr<const HitMask> mask;
    if (raster != nullptr) mask = std::make_shared<const HitMask>(HitMask::of(raster.get()));
    impl_->hitMasks.emplace(key, mask);
    return mask;
}

ArtLibrary::ArtLibrary(std::string artDir) : folder_(std::move(artDir)), impl_(std::make_unique<Impl>(folder_)) {}

ArtLibrary::~ArtLibrary() = default;

bool ArtLibrary::check(const std::string& relativePath, std::string& error) {
    const Impl::Picture& picture = impl_->inspect(relativePath);
    if (!picture.ok) error = picture.error;
    return picture.ok;
}

bool ArtLibrary::naturalSize(const std::string& relativePath, Vec2& size) {
    const Impl::Picture& picture = impl_->inspect(relativePath);
    if (!picture.ok) return false;
    size = picture.natural;
    return true;
}

}  // namespace gv
