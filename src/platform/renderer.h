#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl_handles.h"

namespace gv {

class Scene;
class Node;

// How a canvas sits in a window: scaled to fit, centred, black bars around it.
struct Letterbox {
    Vec2 canvas;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static Letterbox fit(Vec2 canvas, int windowWidth, int windowHeight);
    Vec2 toPixels(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 pixelPoint) const;
};

// Pictures by path below the art folder: SVG rasterised at the size it is drawn, PNG as is.
struct HitMask;

class ArtLibrary {
public:
    explicit ArtLibrary(std::string artDir);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    const std::string& folder() const { return folder_; }
    // Whether the file is a picture that can be drawn: a safe path to a readable file, for an SVG a
    // document the rasteriser may be given with a size it declares (or a drawing it can be
    // measured by), for a PNG one that decodes. Fills `error` when not. Results are remembered,
    // and any thread may ask.
    bool check(const std::string& relativePath, std::string& error);
    // The picture's own size in layout units (an SVG's width/height or viewBox, a PNG's pixels).
    // Leaves `size` alone and returns false when the picture does not check out.
    bool naturalSize(const std::string& relativePath, Vec2& size);
    // Where the picture draws something when drawn over a node of `size` layout units, for taps
    // (hit_mask.h). Made the first time it is asked for and remembered (a picture a renderer has
    // drawn opaque needs none: it draws everywhere); null when the picture cannot be drawn. For
    // the engine's thread, which is the renderer's.
    std::shared_ptr<const HitMask> hitMask(const std::string& relativePath, Vec2 size);

    struct Impl;

private:
    std::string folder_;
    std::unique_ptr<Impl> impl_;
    friend class Renderer;
};

// Draws scenes onto an SDL renderer (a window's or an off-screen software one).
class Renderer {
public:
    Renderer(SDL_Renderer* sdl, ArtLibrary& art);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the whole target to black and fits the canvas into it.
    void beginFrame();
    // Draws the shown nodes of a scene in draw order, clipped to its canvas (the size of its root),
    // which is fitted into the target and becomes the letterbox. A node wholly under
    // opaque pictures drawn after it (every pixel of their raster opaque) is not drawn.
    void drawScene(const Scene& scene);
    // Shows the frame, then hands what it leads to over to the look-ahead worker, if any.
    void present();
    // Rasterises, on a worker thread (in lookAheadFor's steps where there is none), the pictures the player can reach next from what is
    // drawn: the hidden pictures beside each drawn one in its group, nearest first. Off by default. `inSteps`: in lookAheadFor's steps even
    // where a thread could be had, as without threads.
    void lookAhead(bool on, bool inSteps = false);
    // While looking ahead: the nodes the game expects to show next (Engine::picturesComing), most
    // urgent first, hidden or not, are rasterised before anything else the look-ahead would
    // make, from the next present on, placed as they stand; until the next call.
    void expect(const std::vector<const Node*>& nodes);
    // Blocks until the look-ahead worker has made all it can (for tests).
    void waitForLookAhead();
    // Where there are no threads, the look-ahead worker makes its rasters in time given it here:
    // a band of rows at a time for about `seconds` (at least one band when there is work), so
    // the picture a tap shows next is ready, or nearly, when it is shown. Returns whether work
    // is left. With a thread of its own the worker needs none of this, and nothing is done.
    bool lookAheadFor(double seconds);
    // Makes, before a scene's first frame, the textures of every picture it shows as it stands,
    // covered ones too (a new scene opens under a curtain that lifts within frames), so that the
    // window can go on showing the scene before it meanwhile. While looking ahead, the worker
    // rasterises them between frames and each call makes the textures of those it has finished,
    // otherwise each call rasterises them; either for about `seconds`, at least one. Keeps what earlier
    // calls made: call it again, with no frame drawn in between other than of the scene before,
    // until it returns true. Stops there once the pictures would fill the cache's budget; the
    // rest are made as the scene draws them.
    bool makeAhead(const Scene& coming, double seconds);
    // Where the look-ahead has no thread of its own (a browser page): whether every picture the
    // scene shows has its texture, so that drawing it rasterises nothing. If not, those the
    // look-ahead holds finished are made into textures (at least one, then for about `seconds`) and
    // those still to rasterise go to the front of its list, its bands drawn meanwhile: a front end
    // can keep showing its last picture until this turns true, instead of one long frame. With a
    // thread of its own (or without looking ahead) always true: drawing waits for the worker.
    // An overlay drawn over the scene counts with it.
    bool picturesReady(const Scene& scene, const Scene* overlay, double seconds);
    // Saves what was drawn last as PNG, at the target's pixel size.
    bool saveScreenshot(const std::string& path, std::string& error);

    const Letterbox& letterbox() const { return letterbox_; }

    // What the texture cache holds and how often it had to make a texture, for tests and tuning.
    struct CacheStats {
        size_t pictures = 0;       // picture textures held, one per path and drawn pixel size
        size_t texts = 0;          // text textures held
        size_t bytes = 0;          // their pixel memory
        size_t budget = 0;         // the most pixel memory kept between frames
        size_t picturesMade = 0;   // picture textures made since the renderer was made
        size_t textsMade = 0;      // texts rendered since the renderer was made
        size_t picturesAhead = 0;  // of picturesMade, those rasterised ahead by the worker
        // Of picturesMade, those the drawing of a scene rasterised itself because nothing had
        // made them ahead (drawScene, not makeAhead): each cost the frame that showed it a raster.
        size_t picturesRasterisedWhenShown = 0;
        size_t picturesWaitedFor = 0;  // of picturesAhead, still being made when drawn: the frame waited
        size_t nodesHidden = 0;        // shown nodes not drawn because opaque pictures covered them
        size_t bytesAhead = 0;         // rasters the worker holds, not yet made into textures
    };
    CacheStats cacheStats() const;
    // The pictures counted in picturesRasterisedWhenShown, in the order they were drawn, each as
    // "path WxH (frame N)", N counting beginFrame calls from 1; the first kRasterisedWhenShownKept.
    static constexpr size_t kRasterisedWhenShownKept = 100;
    const std::vector<std::string>& rasterisedWhenShown() const;
    // The most pixel memory the cache keeps between frames (least recently drawn go first).
    // Until this is called it is a few screens of the target's pixel size.
    void setCacheBudget(size_t bytes);

private:
    // Fits the scene's canvas into the target as it is now: the letterbox, the map to pixels, the clip.
    void fitCanvas(const Scene& scene);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    ArtLibrary& art_;
    SDL_Renderer* sdl_;
    Letterbox letterbox_;
};

// For a front end that can keep showing its last picture (a browser page's canvas keeps it): whether
// to draw a changed scene, and the overlay over it, now, or to hold it while its pictures are made
// (Renderer::picturesReady, `seconds` of it a frame), at most kMostFramesHeld frames in a row.
class DrawingHold {
public:
    static constexpr int kMostFramesHeld = 6;
    bool drawNow(Renderer& renderer, const Scene* scene, const Scene* overlay, double seconds);
    int framesHeld() const { return framesHeld_; }
    // Whether what the player sees is the scene as it is now. While a changed scene is held the
    // player still sees the one before, so a tap there is aimed at buttons that are gone (or at
    // places where the held scene has buttons not yet shown): a player's tap is not passed on.
    bool showsTheSceneAsItIs() const { return framesHeld_ == 0; }

private:
    int framesHeld_ = 0;
};

// An off-screen software target, for headless screenshots (no display).
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    SurfaceHandle surface_;  // what the renderer draws into: made first, freed last
    RendererHandle renderer_;
};

}  // namespace gv
