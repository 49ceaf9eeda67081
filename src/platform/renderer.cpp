#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "platform/art_library_impl.h"
#include "platform/debug_log.h"
#include "platform/font_library.h"
#include "platform/picture_raster.h"
#include "platform/pixel_memory.h"
#include "platform/raster_worker.h"
#include "platform/scene.h"
#include "platform/shape_mesh.h"
#include "platform/text_layout.h"
#include "platform/texture_cache.h"
#include "platform/threads.h"

namespace gv {

// ---- Letterbox ------------------------------------------------------------------------------

Letterbox Letterbox::fit(Vec2 canvas, int windowWidth, int windowHeight) {
    // A minimised window reports no pixels; keep the maths finite.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    Letterbox box;
    box.canvas = {std::max(canvas.x, 1.0f), std::max(canvas.y, 1.0f)};
    box.scale = std::min(w / box.canvas.x, h / box.canvas.y);
    box.offsetX = (w - box.canvas.x * box.scale) * 0.5f;
    box.offsetY = (h - box.canvas.y * box.scale) * 0.5f;
    return box;
}

Vec2 Letterbox::toPixels(Vec2 p) const { return {offsetX + (p.x + canvas.x * 0.5f) * scale, offsetY + (canvas.y * 0.5f - p.y) * scale}; }

Vec2 Letterbox::toCanvas(Vec2 p) const { return {(p.x - offsetX) / scale - canvas.x * 0.5f, canvas.y * 0.5f - (p.y - offsetY) / scale}; }

namespace {

// Textures kept, and rasters made ahead, in full screens of the target's pixels: a frame shows
// about one screen of pictures, and the rest keeps what was seen lately and what comes next.
constexpr size_t kScreensCached = 3;
constexpr size_t kScreensAhead = 2;
constexpr int kLargestTexture = 4096;
// SDL's software renderer draws a triangle from a larger texture out of bounds.
constexpr int kLargestSoftwareTexture = 2048;
constexpr float kSelectionFrameWidth = 4.0f;
constexpr Colour kSelectionFrameColour{1.0f, 0.80f, 0.25f, 1.0f};
constexpr int kLargestFontPixels = 1024;
constexpr Colour kPressLightColour{1.0f, 0.95f, 0.80f, 0.28f};
constexpr Colour kPressRimColour{1.0f, 0.85f, 0.45f, 0.85f};
constexpr float kPressRimWidth = 4.0f;
// What a tap can reach, outlined over everything: a dark band under a bright one, so the outline
// reads on light and dark art alike.
constexpr Colour kOutlineShadowColour{0.05f, 0.03f, 0.08f, 0.85f};
constexpr Colour kOutlineColour{1.0f, 0.86f, 0.25f, 1.0f};
constexpr Colour kOutlineGlowColour{1.0f, 0.92f, 0.55f, 0.16f};
constexpr float kOutlineWidth = 5.0f;

// Canvas layout units to target pixels, as an affine map (pixel y grows downwards).
Affine letterboxMap(const Letterbox& box) {
    return {box.scale, 0, 0, -box.scale, box.offsetX + box.canvas.x * 0.5f * box.scale, box.offsetY + box.canvas.y * 0.5f * box.scale};
}

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

size_t screenBytes(int width, int height) { return static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4; }

// A box in target pixels.
struct PixelBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool inside(const PixelBox& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

PixelBox boundsOf(const Affine& m, Vec2 min, Vec2 max) {
    const Vec2 corners[4] = {m.apply(min), m.apply(max), m.apply({min.x, max.y}), m.apply({max.x, min.y})};
    PixelBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& c : corners) {
        box.x0 = std::min(box.x0, c.x), box.x1 = std::max(box.x1, c.x), box.y0 = std::min(box.y0, c.y), box.y1 = std::max(box.y1, c.y);
    }
    return box;
}

// Where a picture is drawn: its transform to pixels and its rectangle.
struct Placement {
    Affine m;
    Vec2 min, max;
    int pixelWidth = 0, pixelHeight = 0;  // on-screen side lengths, whole pixels
};

// The key a picture's texture is held under: an SVG per drawn pixel size, a PNG once.
TextureKey pictureKey(const std::string& path, bool svg, int width, int height) {
    return {TextureKey::Kind::Picture, path, {}, svg ? width : 0, svg ? height : 0, 0};
}

std::string rasterKey(const std::string& path, int width, int height) {
    return path + '\n' + std::to_string(width) + 'x' + std::to_string(height);
}

// PNG bytes are made in memory and then written to the file with every error checked: the PNG
// writer does not pass on a failed write, and a full disk often shows only at the flush or close.
size_t appendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
size_t readNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
Sint64 bufferPosition(SDL_RWops* rw, Sint64 offset, int whence) {
    if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("the PNG buffer only grows");
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 unknownSize(SDL_RWops*) { return -1; }
int freeBuffer(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* surface, std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->write = appendToBuffer;
    rw->read = readNothing;
    rw->seek = bufferPosition;
    rw->size = unknownSize;
    rw->close = freeBuffer;
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !bytes.empty();
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    int why = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (!ok) error = "cannot write " + path + " (" + std::strerror(why) + ")";
    return ok;
}

}  // namespace

// ---- Renderer -------------------------------------------------------------------------------

struct Renderer::Impl {
    SDL_Renderer* sdl;
    ArtLibrary::Impl& art;
    FontLibrary fonts;
    TextureCache cache{0};
    bool budgetFollowsTarget = true;
    std::unique_ptr<RasterWorker> worker;            // while looking ahead
    std::vector<RasterWorker::Job> ahead;            // what this frame's pictures lead to, most likely first
    std::vector<RasterWorker::Job> expected;         // what the game says the player sees next: before all else
    std::vector<RasterWorker::Job> heldFor;          // but what a frame held for its pictures still needs
    std::vector<RasterWorker::Job> lastAhead;        // what the last frame drawn led to
    std::vector<std::string> aheadSent;              // the keys last handed to the worker
    bool makingAhead = false;                        // the worker is making a coming scene's pictures
    std::unordered_set<std::string> handedToWorker;  // of them, the keys it was given
    std::vector<PixelBox> hiding;                    // opaque pictures drawn later in this frame
    std::vector<const Node*> shown;
    std::vector<char> hidden;  // per entry of `shown`: covered, not drawn
    size_t picturesAhead = 0;
    size_t nodesHidden = 0;
    ShapeMesh mesh;
    SDL_Rect clip{0, 0, 0, 0};
    Affine toPixels;
    int largestTexture = kLargestTexture;
    bool software = false;
    size_t picturesMade = 0;
    bool drawing = false;  // within drawScene: what is rasterised now is rasterised in the frame that shows it
    size_t frames = 0;     // beginFrame calls
    size_t picturesRasterisedWhenShown = 0;
    size_t picturesWaitedFor = 0;
    std::vector<std::string> rasterisedWhenShown;  // the first of them, named
    size_t rasterisedHereAtLastPresent = 0;        // picturesMade less picturesAhead
    size_t textsMade = 0;
    std::unordered_set<std::string> reported;  // problems already in the debug log

    Impl(SDL_Renderer* renderer, ArtLibrary::Impl& library) : sdl(renderer), art(library) {
        returnLargeBuffersWhenFreed();
        SDL_RendererInfo info;
        if (sdl != nullptr && SDL_GetRendererInfo(sdl, &info) == 0) {
            software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            if (software) largestTexture = kLargestSoftwareTexture;
            if (info.max_texture_width > 0) largestTexture = std::min(largestTexture, info.max_texture_width);
            if (info.max_texture_height > 0) largestTexture = std::min(largestTexture, info.max_texture_height);
        }
    }

    // Drawing problems show up every frame; say each one once.
    void reportOnce(const std::string& what) {
        if (reported.insert(what).second) debugLog("renderer: " + what);
    }

    void flush(SDL_Texture* texture) {
        if (mesh.empty()) return;
        // SDL's software renderer copies two triangles that make a rectangle as one stretched
        // picture through a buffer of the whole rectangle's size, and draws turned pictures that
        // reach past the target out of bounds; it is given only what lies on the canvas.
        if (software) {
            // Its triangle drawing overflows when the texture's side times the triangle's area
            // passes about 2^29: pieces are kept well under that.
            int w = 0, h = 0;
            if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            const float piece =
                texture != nullptr ? std::floor(std::sqrt(static_cast<float>(1 << 27) / static_cast<float>(std::max({w, h, 1})))) : 0.0f;
            mesh.fitForSoftware(static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
                                static_cast<float>(clip.y + clip.h), piece);
        }
        SDL_RenderGeometry(sdl, texture, mesh.vertices(), mesh.vertexCount(), mesh.indices(), mesh.indexCount());
        mesh.clear();
    }

    // Whether the pixel box of a quad misses the canvas, so nothing needs making or drawing.
    bool outsideClip(const Affine& m, Vec2 min, Vec2 max) const {
        const PixelBox b = boundsOf(m, min, max);
        return b.x1 <= static_cast<float>(clip.x) || b.y1 <= static_cast<float>(clip.y) || b.x0 >= static_cast<float>(clip.x + clip.w) ||
               b.y0 >= static_cast<float>(clip.y + clip.h);
    }

    TextureHandle makeTexture(SDL_Surface* surface) {
        TextureHandle texture(SDL_CreateTextureFromSurface(sdl, surface));
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        return texture;
    }

    const TextureCache::Texture* picture(const std::string& path, int width, int height) {
        const ArtLibrary::Impl::Picture& info = art.inspect(path);
        if (!info.ok) {
            reportOnce("cannot draw " + path + ": " + info.error);
            return nullptr;
        }
        // SVGs are rasterised at the size they are drawn; a PNG has one texture for every size.
        const TextureKey key = pictureKey(path, info.svg, width, height);
        if (const TextureCache::Texture* held = cache.find(key)) return held;
        ++picturesMade;
        std::string error;
        RasterWorker::Raster raster;
        if (worker != nullptr && info.svg) raster = worker->take(rasterKey(path, width, height));
        SurfaceHandle surface = std::move(raster.surface);  // made ahead, or null
        if (surface != nullptr) {
            ++picturesAhead;
            if (raster.waitedFor) ++picturesWaitedFor;
        } else {
            surface = art.decode(path, width, height, largestTexture, error);
            raster.opaque = everyPixelOpaque(surface.get());
            if (drawing) noteRasterisedWhenShown(path, width, height);
        }
        TextureHandle texture = surface != nullptr ? makeTexture(surface.get()) : nullptr;
        if (surface != nullptr && texture == nullptr) error = "cannot make a texture of " + path + " (" + SDL_GetError() + ")";
        if (texture == nullptr) reportOnce("cannot draw " + path + ": " + error);
        const int w = surface != nullptr ? surface->w : 0, h = surface != nullptr ? surface->h : 0;
        // A picture drawn opaque in every pixel takes a tap anywhere: its tap mask need not be made.
        if (surface != nullptr && raster.opaque) art.drawnOpaque(path);
        return cache.add(key, std::move(texture), w, h, raster.opaque);
    }

    // The look-ahead's misses: what a frame had to rasterise to show it.
    void noteRasterisedWhenShown(const std::string& path, int width, int height) {
        ++picturesRasterisedWhenShown;
        if (rasterisedWhenShown.size() < kRasterisedWhenShownKept)
            rasterisedWhenShown.push_back(path + " " + std::to_string(width) + "x" + std::to_string(height) + " (frame " +
                                          std::to_string(frames) + ")");
    }

    // Where a node's picture lands on the target; false when it has no area or misses the canvas.
    bool place(const Node& node, Placement& p) const {
        const Vec2 half = node.size() * 0.5f;
        if (half.x <= 0 || half.y <= 0) return false;
        p.m = toPixels.then(node.worldTransform());
        p.min = {-half.x, -half.y};
        p.max = {half.x, half.y};
        if (outsideClip(p.m, p.min, p.max)) return false;
        // On-screen side lengths: unchanged by moving or turning, so those never rasterise again.
        const Vec2 topLeft = p.m.apply({p.min.x, p.max.y});
        const float w = length(p.m.apply(p.max) - topLeft), h = length(p.m.apply(p.min) - topLeft);
        p.pixelWidth = std::clamp(static_cast<int>(std::lround(w)), 1, largestTexture);
        p.pixelHeight = std::clamp(static_cast<int>(std::lround(h)), 1, largestTexture);
        return true;
    }

    void drawPicture(const Node& node, const std::string& path, SDL_Color colour) {
        Placement p;
        if (!place(node, p)) return;
        const TextureCache::Texture* texture = picture(path, p.pixelWidth, p.pixelHeight);
        if (texture == nullptr || texture->texture == nullptr) return;
        mesh.addRect(p.m, p.min, p.max, colour);
        flush(texture->texture);
    }

    // The text's lines, broken where they fall at its own size in layout units, so a text wraps
    // the same way at every pixel size.
    std::string laidOutLines(const Node& node, int wrapUnits) {
        const TextStyle& style = node.textStyle();
        if (wrapUnits <= 0) return node.text();
        std::string error;
        TTF_Font* layoutFont = fonts.open(style.font, std::clamp(static_cast<int>(std::lround(style.size)), 1, kLargestFontPixels), error);
        if (layoutFont == nullptr) return node.text();
        std::string joined;
        for (const std::string& line : breakLines(layoutFont, node.text(), wrapUnits)) joined += line + '\n';
        joined.pop_back();  // breakLines gives at least one line
        return joined;
    }

    const TextureCache::Texture* text(const Node& node, int pixelSize, int wrapUnits) {
        const TextStyle& style = node.textStyle();
        const TextureKey key{TextureKey::Kind::Text, node.text(), style.font, pixelSize, wrapUnits, static_cast<int>(style.align)};
        if (const TextureCache::Texture* held = cache.find(key)) return held;
        ++textsMade;
        std::string error;
        TextureHandle texture;
        int w = 0, h = 0;
        const std::string lines = laidOutLines(node, wrapUnits);
        if (TTF_Font* font = fonts.open(style.font, pixelSize, error)) {
            TTF_SetFontWrappedAlign(font, style.align == TextStyle::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : style.align == TextStyle::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                   : TTF_WRAPPED_ALIGN_CENTER);
            // Rendered white and tinted when drawn, so a colour change or fade needs no new texture.
            const SDL_Color white{255, 255, 255, 255};
            // Wrapped at its own line breaks only: the lines are already laid out.
            const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, 0));
            if (surface != nullptr) {
                texture = makeTexture(surface.get());
                w = surface->w;
                h = surface->h;
            } else if (node.text().find_first_not_of(" \t\r\n") != std::string::npos) {
                reportOnce("cannot draw the text of " + node.name() + ": " + TTF_GetError());
            }
        } else {
            reportOnce("cannot draw text in " + style.font + ": " + error);
        }
        return cache.add(key, std::move(texture), w, h);
    }

    // An upright text's lines were rendered for whole pixels: a quad that starts between two is
    // drawn blurred where the target filters its textures (a browser's) and sharp where it does
    // not, so it is moved to the nearest whole pixel. Turned text is left where it is.
    static void snapToWholePixels(const Affine& m, Vec2& min, Vec2& max) {
        if (m.b != 0.0f || m.c != 0.0f || m.a == 0.0f || m.d == 0.0f) return;
        const Vec2 corner = m.apply(min);
        const Vec2 shift{(std::round(corner.x) - corner.x) / m.a, (std::round(corner.y) - corner.y) / m.d};
        min = {min.x + shift.x, min.y + shift.y};
        max = {max.x + shift.x, max.y + shift.y};
    }

    void drawText(const Node& node, const Affine& world, const Letterbox& box, Colour tint) {
        const TextStyle& style = node.textStyle();
        const float unitsToPixelsX = length({world.a, world.b}) * box.scale;
        const float unitsToPixelsY = length({world.c, world.d}) * box.scale;
        if (unitsToPixelsX <= 0 || unitsToPixelsY <= 0) return;
        const int pixelSize = static_cast<int>(std::lround(style.size * unitsToPixelsY));
        if (pixelSize < 1) return;
        const float wrapUnits = style.wrapWidth > 0 ? style.wrapWidth : std::max(node.size().x, 0.0f);
        const TextureCache::Texture* texture =
            text(node, std::min(pixelSize, kLargestFontPixels), static_cast<int>(std::lround(wrapUnits)));
        if (texture == nullptr || texture->texture == nullptr) return;
        const float w = static_cast<float>(texture->width) / unitsToPixelsX;
        const float h = static_cast<float>(texture->height) / unitsToPixelsY;
        // Lines sit in the node's rectangle (or around its origin when it has no width), centred vertically.
        const float boxWidth = node.size().x > 0 ? node.size().x : wrapUnits;
        float left = -w * 0.5f;
        if (style.align == TextStyle::Align::Left) left = boxWidth > 0 ? -boxWidth * 0.5f : 0.0f;
        if (style.align == TextStyle::Align::Right) left = boxWidth > 0 ? boxWidth * 0.5f - w : -w;
        Vec2 min{left, -h * 0.5f}, max{left + w, h * 0.5f};
        const Affine m = toPixels.then(world);
        snapToWholePixels(m, min, max);
        if (outsideClip(m, min, max)) return;
        mesh.addRect(m, min, max, toVertexColour(multiply(style.colour, tint)));
        flush(texture->texture);
    }

    struct Rim {
        float width;
        Colour colour;
    };
    // A rounded light over a button's rectangle, with rims drawn in order over it.
    void drawOverButton(const Node& button, float rounding, Colour light, std::initializer_list<Rim> rims) {
        const Vec2 size = button.size();
        if (size.x <= 0 || size.y <= 0) return;
        ShapeDef frame;
        frame.kind = ShapeDef::Kind::RoundRect;
        frame.radius = std::min(size.x, size.y) * rounding;
        const Affine m = toPixels.then(button.worldTransform());
        mesh.addFill(m, frame, size, toVertexColour(light));
        for (const Rim& rim : rims) mesh.addStroke(m, frame, size, rim.width, toVertexColour(rim.colour));
        flush(nullptr);
    }

    // A pressed button: a soft light over its rectangle.
    void drawPress(const Node& button) { drawOverButton(button, 0.2f, kPressLightColour, {{kPressRimWidth, kPressRimColour}}); }

    // A button a tap can reach, outlined over whatever is drawn.
    void drawOutline(const Node& button) {
        drawOverButton(button, 0.15f, kOutlineGlowColour, {{kOutlineWidth * 2, kOutlineShadowColour}, {kOutlineWidth, kOutlineColour}});
    }

    static const std::string& shownArt(const Node& node) {
        const bool selected = node.kind() == NodeKind::Toggle && node.toggleOn();
        return selected && !node.artOn().empty() ? node.artOn() : node.art();
    }

    static bool drawsSomething(const Node& node) {
        const bool selected = node.kind() == NodeKind::Toggle && node.toggleOn();
        return node.colour().a > 0.0f &&
               (node.shape().kind != ShapeDef::Kind::None || !shownArt(node).empty() || !node.text().empty() || selected);
    }

    // Whether what the node draws lies wholly under opaque pictures drawn after it. A text's lines
    // may reach out of its rectangle, so texts are always drawn.
    bool coveredLater(const Node& node) const {
        if (hiding.empty() || !node.text().empty()) return false;
        // Pixels are drawn whose centres lie inside a quad, so a box inside another draws no pixel
        // the other does not cover. Strokes and selection frames lie inside the node's rectangle.
        const Vec2 half = node.size() * 0.5f;
        const PixelBox b = boundsOf(toPixels.then(node.worldTransform()), {-half.x, -half.y}, {half.x, half.y});
        for (const PixelBox& h : hiding)
            if (b.inside(h)) return true;
        return false;
    }

    // Notes a drawn node that hides what lies under it: an upright picture at full alpha whose
    // raster is opaque in every pixel (stretched over the node, it covers its whole rectangle).
    void noteIfHiding(const Node& node) {
        const std::string& path = shownArt(node);
        if (path.empty() || node.colour().a < 1.0f) return;
        Placement p;
        if (!place(node, p) || p.m.b != 0.0f || p.m.c != 0.0f) return;
        const TextureCache::Texture* texture = picture(path, p.pixelWidth, p.pixelHeight);
        if (texture == nullptr || texture->texture == nullptr || !texture->opaque) return;
        hiding.push_back(boundsOf(p.m, p.min, p.max));
    }

    // Decides, from the topmost node down, which shown nodes are hidden by opaque pictures drawn
    // after them.
    void findHidden(const Scene& scene) {
        shown.clear();
        // A pressed button is lit over its rectangle even when it draws nothing itself.
        const Node* pressed = scene.pressed();
        scene.forEachShown([this, pressed](Node& node) {
            if (drawsSomething(node) || &node == pressed) shown.push_back(&node);
        });
        hidden.assign(shown.size(), 0);
        hiding.clear();
        for (size_t i = shown.size(); i-- > 0;) {
            if (coveredLater(*shown[i])) {
                hidden[i] = 1;
                ++nodesHidden;
            } else {
                noteIfHiding(*shown[i]);
            }
        }
    }

    // The pictures a player can reach next from what is drawn: the hidden pictures beside each
    // drawn one in its group (a view's other states, close-ups and panels), and what lies inside
    // them, nearest in the group first.
    void lookAheadFrom(const std::vector<const Node*>& drawn) {
        struct Candidate {
            size_t distance;
            const Node* node;
        };
        std::vector<Candidate> candidates;
        std::unordered_set<const Node*> seen;
        for (const Node* node : drawn) {
            const Node* parent = node->parent();
            if (parent == nullptr || node->art().empty()) continue;
            const std::vector<Node*>& siblings = parent->children();
            const size_t at = static_cast<size_t>(std::find(siblings.begin(), siblings.end(), node) - siblings.begin());
            for (size_t i = 0; i < siblings.size(); ++i) {
                const Node* sibling = siblings[i];
                if (sibling->activeSelf() || !seen.insert(sibling).second) continue;
                candidates.push_back({i > at ? i - at : at - i, sibling});
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        for (const Candidate& c : candidates) addJobs(*c.node, ahead);
    }

    // Rasters for a node's pictures and those of what it holds, as it will be drawn once shown.
    void addJobs(const Node& node, std::vector<RasterWorker::Job>& jobs) {
        for (const std::string* path : {&node.art(), &node.artOn()}) {
            if (path->empty()) continue;
            const ArtLibrary::Impl::Picture& info = art.inspect(*path);
            Placement p;
            if (!info.ok || !info.svg || !place(node, p) || cache.holds(pictureKey(*path, true, p.pixelWidth, p.pixelHeight))) continue;
            jobs.push_back({rasterKey(*path, p.pixelWidth, p.pixelHeight),
                            {art.fullPath(*path), true, p.pixelWidth, p.pixelHeight, largestTexture, info.natural, info.frame}});
        }
        for (const Node* child : node.children())
            if (child->activeSelf()) addJobs(*child, jobs);
    }

    // `first`, then `then`, each raster once.
    static std::vector<RasterWorker::Job> inTurn(const std::vector<RasterWorker::Job>& first, const std::vector<RasterWorker::Job>& then) {
        std::vector<RasterWorker::Job> jobs = first;
        std::unordered_set<std::string> keys;
        for (const RasterWorker::Job& job : jobs) keys.insert(job.key);
        for (const RasterWorker::Job& job : then)
            if (keys.insert(job.key).second) jobs.push_back(job);
        return jobs;
    }

    // A frame that rasterised pictures itself leaves their scraps in the heaps of the threads that
    // made them; the worker hands the freed pages back once it has nothing else to do.
    void returnFreedPagesAfterRasterising() {
        const size_t rasterisedHere = picturesMade - picturesAhead;
        if (worker == nullptr || rasterisedHere == rasterisedHereAtLastPresent) return;
        rasterisedHereAtLastPresent = rasterisedHere;
        worker->returnFreedPagesWhenIdle();
    }

    void sendAhead() {
        if (worker == nullptr) return;
        if (makingAhead) {
            ahead.clear();
            return;
        }
        lastAhead = std::move(ahead);
        ahead.clear();
        wantAhead();
    }

    // Hands the worker what is expected and what the last drawn frame leads to, when that changed.
    void wantAhead() {
        // A frame held for its pictures needs them before anything.
        const std::vector<RasterWorker::Job> jobs = inTurn(inTurn(heldFor, expected), lastAhead);
        std::vector<std::string> keys;
        keys.reserve(jobs.size());
        for (const RasterWorker::Job& job : jobs) keys.push_back(job.key);
        if (keys != aheadSent) {
            worker->want(jobs);
            aheadSent = std::move(keys);
        }
    }

    // A few screens of the target, so a larger window keeps pictures as sharp without thrashing
    // and a small one holds little.
    void sizeBudgetsTo(int width, int height) {
        if (budgetFollowsTarget) cache.setBudget(kScreensCached * screenBytes(width, height));
        if (worker != nullptr) worker->setBudget(kScreensAhead * screenBytes(width, height));
    }

    bool makeAhead(const Scene& scene, double seconds) {
        const auto started = std::chrono::steady_clock::now();
        // A coming scene replaces whatever was held for its pictures: those may never be drawn.
        heldFor.clear();
        std::vector<const Node*> pictures;
        scene.forEachShown([&pictures](Node& node) {
            if (node.colour().a > 0.0f && !shownArt(node).empty()) pictures.push_back(&node);
        });
        size_t bytes = 0;
        bool madeOne = false, done = true;
        std::vector<RasterWorker::Job> forWorker;
        for (const Node* node : pictures) {
            const std::string& path = shownArt(*node);
            const ArtLibrary::Impl::Picture& info = art.inspect(path);
            Placement p;
            if (!info.ok || !place(*node, p)) continue;
            // Found again in every call, so what earlier calls made stays among the most recently drawn.
            const TextureCache::Texture* texture = cache.find(pictureKey(path, info.svg, p.pixelWidth, p.pixelHeight));
            if (texture == nullptr) {
                if (bytes >= cache.budget()) break;
                const std::string key = rasterKey(path, p.pixelWidth, p.pixelHeight);
                // Rasterised on the worker between frames, its texture made in a later call; one
                // the worker is done with but does not hold failed, and is made here to say why.
                if (worker != nullptr && info.svg && !worker->holds(key) && (handedToWorker.insert(key).second || worker->busyWith(key))) {
                    forWorker.push_back(
                        {key, {art.fullPath(path), true, p.pixelWidth, p.pixelHeight, largestTexture, info.natural, info.frame}});
                    bytes += static_cast<size_t>(p.pixelWidth) * static_cast<size_t>(p.pixelHeight) * 4;
                    done = false;
                    continue;
                }
                if (madeOne && std::chrono::steady_clock::now() - started > std::chrono::duration<double>(seconds)) {
                    // Out of time: the worker goes on with what it was given.
                    makingAhead = worker != nullptr;
                    return false;
                }
                texture = picture(path, p.pixelWidth, p.pixelHeight);
                madeOne = true;
            }
            if (texture != nullptr) bytes += static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height) * 4;
        }
        makingAhead = !done;
        if (done) handedToWorker.clear();
        if (worker != nullptr) {
            // What the scene shown now leads to waits until the coming scene's pictures are made;
            // what the game expects next goes after them, never taking their room: the load
            // waits for them.
            worker->want(inTurn(forWorker, expected));
            aheadSent.clear();
            ahead.clear();
            lastAhead.clear();
            // With no thread of its own, the worker draws their bands in what is left of the time.
            if (!done)
                worker->makeUntil(started +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
        }
        return done;
    }

    // `fit` places each scene's canvas on the target, as drawing it would.
    bool picturesReady(std::initializer_list<const Scene*> scenes, double seconds, const std::function<void(const Scene&)>& fit) {
        const auto started = std::chrono::steady_clock::now();
        const auto timeLeft = [&] { return std::chrono::steady_clock::now() - started < std::chrono::duration<double>(seconds); };
        bool ready = true, madeOne = false;
        std::vector<RasterWorker::Job> missing;
        const auto check = [&](Node& node) {
            const std::string& path = shownArt(node);
            if (node.colour().a <= 0.0f || path.empty()) return;
            const ArtLibrary::Impl::Picture& info = art.inspect(path);
            Placement p;
            if (!info.ok || !place(node, p) || cache.holds(pictureKey(path, info.svg, p.pixelWidth, p.pixelHeight))) return;
            const std::string key = rasterKey(path, p.pixelWidth, p.pixelHeight);
            // Finished ahead (or a picture the worker does not make): its texture, while there is time.
            if (!info.svg || worker->holds(key)) {
                if (madeOne && !timeLeft()) {
                    ready = false;
                    return;
                }
                picture(path, p.pixelWidth, p.pixelHeight);
                madeOne = true;
                return;
            }
            ready = false;
            missing.push_back({key, {art.fullPath(path), true, p.pixelWidth, p.pixelHeight, largestTexture, info.natural, info.frame}});
        };
        for (const Scene* scene : scenes) {
            if (scene == nullptr) continue;
            fit(*scene);
            scene->forEachShown(check);
        }
        // First of all, then what the game expects and what the last frame drawn led to.
        if (missing.size() != heldFor.size() ||
            !std::equal(missing.begin(), missing.end(), heldFor.begin(), [](const auto& a, const auto& b) { return a.key == b.key; })) {
            heldFor = std::move(missing);
            wantAhead();
        }
        if (!ready)
            worker->makeUntil(started +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
        return ready;
    }

    void drawScene(const Scene& scene, const Letterbox& box) {
        // Drawn: no longer held for its pictures (those still missing are made as they are drawn).
        heldFor.clear();
        drawing = true;
        findHidden(scene);
        std::vector<const Node*> drawn;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (hidden[i]) continue;
            drawNode(*shown[i], box);
            // The press light goes right over its button, so whatever the tap opened on top covers it.
            if (shown[i] == scene.pressed()) drawPress(*shown[i]);
            drawn.push_back(shown[i]);
        }
        for (const Scene::Outline& outline : scene.outlined()) drawOutline(*outline.button);
        drawing = false;
        if (worker != nullptr) lookAheadFrom(drawn);
    }

    void drawNode(const Node& node, const Letterbox& box) {
        Colour tint = node.colour();
        if (tint.a <= 0.0f) return;
        tint.a = std::min(tint.a, 1.0f);
        const ShapeDef& shape = node.shape();
        const bool selected = node.kind() == NodeKind::Toggle && node.toggleOn();
        const std::string& picture = shownArt(node);
        const bool hasText = !node.text().empty();
        if (!drawsSomething(node)) return;

        const Affine world = node.worldTransform();
        const Affine m = toPixels.then(world);
        if (shape.kind != ShapeDef::Kind::None) {
            if (shape.fill.a > 0) mesh.addFill(m, shape, node.size(), toVertexColour(multiply(shape.fill, tint)));
            if (shape.strokeWidth > 0 && shape.stroke.a > 0)
                mesh.addStroke(m, shape, node.size(), shape.strokeWidth, toVertexColour(multiply(shape.stroke, tint)));
            flush(nullptr);
        }
        if (!picture.empty()) drawPicture(node, picture, toVertexColour(tint));
        if (selected && node.artOn().empty()) {
            mesh.addFrame(m, node.size(), kSelectionFrameWidth, toVertexColour(multiply(kSelectionFrameColour, {1, 1, 1, tint.a})));
            flush(nullptr);
        }
        if (hasText) drawText(node, world, box, tint);
    }
};

Renderer::Renderer(SDL_Renderer* sdl, ArtLibrary& art) : impl_(std::make_unique<Impl>(sdl, *art.impl_)), art_(art), sdl_(sdl) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame() {
    Impl& d = *impl_;
    int w = 0, h = 0;
    if (sdl_ != nullptr) SDL_GetRendererOutputSize(sdl_, &w, &h);
    d.sizeBudgetsTo(w, h);
    d.cache.beginFrame();
    ++d.frames;
    if (sdl_ == nullptr) return;
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
}

void Renderer::fitCanvas(const Scene& scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    const Vec2 canvas = scene.root().size();
    letterbox_ = Letterbox::fit(canvas, w, h);
    Impl& d = *impl_;
    d.toPixels = letterboxMap(letterbox_);
    const Vec2 topLeft = letterbox_.toPixels({-canvas.x * 0.5f, canvas.y * 0.5f});
    const Vec2 bottomRight = letterbox_.toPixels({canvas.x * 0.5f, -canvas.y * 0.5f});
    const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
    d.clip = {x0, y0, static_cast<int>(std::lround(bottomRight.x)) - x0, static_cast<int>(std::lround(bottomRight.y)) - y0};
}

void Renderer::drawScene(const Scene& scene) {
    if (sdl_ == nullptr) return;
    fitCanvas(scene);
    Impl& d = *impl_;
    SDL_RenderSetClipRect(sdl_, &d.clip);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    d.drawScene(scene, letterbox_);
}

void Renderer::present() {
    if (sdl_ != nullptr) SDL_RenderPresent(sdl_);
    // After the frame is out: the worker uses the time to the next one.
    impl_->sendAhead();
    impl_->returnFreedPagesAfterRasterising();
}

void Renderer::lookAhead(bool on, bool inSteps) {
    Impl& d = *impl_;
    if (on && d.worker == nullptr) {
        int w = 0, h = 0;
        if (sdl_ != nullptr) SDL_GetRendererOutputSize(sdl_, &w, &h);
        // A browser build has no threads: the worker makes its rasters in the steps given it.
        const RasterWorker::Making making =
            threadsAvailable() && !inSteps ? RasterWorker::Making::OnItsThread : RasterWorker::Making::InSteps;
        try {
            d.worker = std::make_unique<RasterWorker>(kScreensAhead * screenBytes(w, h), making);
        } catch (const std::system_error&) {
            debugLog("renderer: no thread to rasterise ahead on; pictures are made when first drawn");
        }
    } else if (!on) {
        d.worker.reset();
        d.aheadSent.clear();
        d.ahead.clear();
        d.lastAhead.clear();
    }
}

void Renderer::expect(const std::vector<const Node*>& nodes) {
    Impl& d = *impl_;
    d.expected.clear();
    if (d.worker == nullptr) return;
    for (const Node* node : nodes) d.addJobs(*node, d.expected);
    // A still scene presents nothing, so the worker hears of it now; while a coming scene's
    // pictures are made, makeAhead hands it over with them.
    if (!d.makingAhead) d.wantAhead();
}

bool Renderer::makeAhead(const Scene& coming, double seconds) {
    if (sdl_ == nullptr) return true;
    fitCanvas(coming);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    impl_->sizeBudgetsTo(w, h);
    return impl_->makeAhead(coming, seconds);
}

bool Renderer::picturesReady(const Scene& scene, const Scene* overlay, double seconds) {
    Impl& d = *impl_;
    if (sdl_ == nullptr || d.worker == nullptr || !d.worker->makesInSteps()) return true;
    return d.picturesReady({&scene, overlay}, seconds, [this](const Scene& fitted) { fitCanvas(fitted); });
}

bool DrawingHold::drawNow(Renderer& renderer, const Scene* scene, const Scene* overlay, double seconds) {
    const bool ready = scene == nullptr || renderer.picturesReady(*scene, overlay, seconds);
    if (ready || framesHeld_ >= kMostFramesHeld) {
        framesHeld_ = 0;
        return true;
    }
    ++framesHeld_;
    return false;
}

void Renderer::waitForLookAhead() {
    if (impl_->worker != nullptr) impl_->worker->waitUntilIdle();
}

bool Renderer::lookAheadFor(double seconds) {
    RasterWorker* worker = impl_->worker.get();
    if (worker == nullptr || !worker->makesInSteps()) return false;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    return worker->makeUntil(until);
}

bool Renderer::saveScreenshot(const std::string& path, std::string& error) {
    if (sdl_ == nullptr) {
        error = "there is nothing to draw on";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        error = "no folder " + folder.string() + " to save into";
        return false;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot tell the picture's size (") + SDL_GetError() + ")";
        return false;
    }
    // Read whole, without the canvas clip: the bars are part of what the player sees.
    SDL_Rect kept;
    SDL_RenderGetClipRect(sdl_, &kept);
    const bool clipped = SDL_RenderIsClipEnabled(sdl_) == SDL_TRUE;
    SDL_RenderSetClipRect(sdl_, nullptr);
    const SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    bool ok = shot != nullptr && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the drawn pixels (") + SDL_GetError() + ")";
    std::string png;
    if (ok && !encodePng(shot.get(), png)) {
        ok = false;
        error = std::string("cannot make the PNG (") + SDL_GetError() + ")";
    }
    if (ok) ok = writeWholeFile(path, png, error);
    if (clipped) SDL_RenderSetClipRect(sdl_, &kept);
    return ok;
}

Renderer::CacheStats Renderer::cacheStats() const {
    const Impl& d = *impl_;
    return {d.cache.count(TextureKey::Kind::Picture),
            d.cache.count(TextureKey::Kind::Text),
            d.cache.bytes(),
            d.cache.budget(),
            d.picturesMade,
            d.textsMade,
            d.picturesAhead,
            d.picturesRasterisedWhenShown,
            d.picturesWaitedFor,
            d.nodesHidden,
            d.worker != nullptr ? d.worker->heldBytes() : 0};
}

const std::vector<std::string>& Renderer::rasterisedWhenShown() const { return impl_->rasterisedWhenShown; }

void Renderer::setCacheBudget(size_t bytes) {
    impl_->budgetFollowsTarget = false;
    impl_->cache.setBudget(bytes);
}

// ---- OffscreenTarget ------------------------------------------------------------------------

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_ != nullptr) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        throw std::runtime_error("cannot make an off-screen picture of " + std::to_string(width) + " x " + std::to_string(height) + " (" +
                                 why + ")");
    }
}

OffscreenTarget::~OffscreenTarget() = default;

}  // namespace gv
