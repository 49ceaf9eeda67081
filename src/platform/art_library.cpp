#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/art_library_impl.h"
#include "platform/svg_size.h"

namespace gv {
namespace {

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

bool readWholeFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = std::move(buffer).str();
    return !in.bad();
}

// The SVG rasteriser reads from memory; the document stays owned by the caller.
SDL_Surface* rasterise(const std::string& document, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (source == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    return surface;
}

// The shapes the SVG rasteriser draws. A document with none and no declared size has nothing to
// show, and is turned away before the rasteriser sees it (which also loses a little memory on it).
bool drawsAnything(std::string_view document) {
    for (std::string_view tag : {"<rect", "<circle", "<ellipse", "<line", "<polyline", "<polygon", "<path"})
        if (document.find(tag) != std::string_view::npos) return true;
    return false;
}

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
    auto it = checked.find(relativePath);
    if (it == checked.end()) it = checked.emplace(relativePath, examine(relativePath)).first;
    return it->second;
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
        std::string document;
        if (!readWholeFile(path, document)) {
            picture.error = "cannot read " + path;
            return picture;
        }
        std::string why;
        if (!readSvgSize(document, picture.natural, why)) {
            picture.error = "cannot use SVG " + path + ": " + why;
            return picture;
        }
        if (picture.natural.x <= 0 && !drawsAnything(document)) {
            picture.error = "cannot use SVG " + path + ": it declares no size and draws nothing";
            return picture;
        }
        // A small raster proves the rasteriser takes it; with no declared size, its own size is the natural one.
        SDL_Surface* probe = picture.natural.x > 0 ? rasterise(document, 32, 32) : rasterise(document, 0, 0);
        if (probe == nullptr || probe->w <= 0 || probe->h <= 0) {
            picture.error = "cannot decode SVG " + path + " (" + (probe == nullptr ? sdlError() : "it has no size") + ")";
            SDL_FreeSurface(probe);
            return picture;
        }
        if (picture.natural.x <= 0) picture.natural = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
        SDL_FreeSurface(probe);
    } else {
        SDL_Surface* surface = IMG_Load(path.c_str());
        if (surface == nullptr) {
            picture.error = "cannot decode picture " + path + " (" + sdlError() + ")";
            return picture;
        }
        picture.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
        if (picture.natural.x <= 0 || picture.natural.y <= 0) {
            picture.error = "picture " + path + " has no pixels";
            return picture;
        }
    }
    picture.ok = true;
    return picture;
}

SDL_Surface* ArtLibrary::Impl::decode(const std::string& relativePath, int width, int height, std::string& error) {
    const Picture& picture = inspect(relativePath);
    if (!picture.ok) {
        error = picture.error;
        return nullptr;
    }
    const std::string path = fullPath(relativePath);
    SDL_Surface* surface = nullptr;
    if (picture.svg) {
        std::string document;
        if (!readWholeFile(path, document)) {
            error = "cannot read " + path;
            return nullptr;
        }
        // The rasteriser keeps the picture's shape and fits it in the box it is given. Ask for the
        // side that needs the larger scale so the texture is never enlarged when stretched to the node.
        int askW = width, askH = height;
        if (picture.natural.x > 0 && picture.natural.y > 0) {
            const float sx = static_cast<float>(width) / picture.natural.x;
            const float sy = static_cast<float>(height) / picture.natural.y;
            const float fitW = picture.natural.x * std::min(sx, sy), fitH = picture.natural.y * std::min(sx, sy);
            const bool fills = std::fabs(fitW - static_cast<float>(width)) < 1.0f && std::fabs(fitH - static_cast<float>(height)) < 1.0f;
            if (!fills) {
                if (sx >= sy) askH = 0;
                else askW = 0;
            }
        }
        surface = rasterise(document, askW, askH);
    } else {
        surface = IMG_Load(path.c_str());
    }
    if (surface == nullptr) error = "cannot decode " + path + " (" + sdlError() + ")";
    return surface;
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
