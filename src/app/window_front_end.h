#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/stage.h"

namespace gv {

class Engine;
class AdvertService;
class ArtLibrary;
class Renderer;

struct WindowOptions {
    std::string title;
    Stage stage;                 // the window takes the canvas's shape and paces the clock
    std::optional<long> frames;  // quit after this many presented frames
};

// A resizable window of the canvas's shape that paces the stage's clock. Returns the exit status;
// prints one line and returns 2 when there is no display.
class Window {
public:
    static std::optional<Window> open(const WindowOptions& options, ArtLibrary& art, std::string& error);
    Window(Window&&) noexcept;
    Window& operator=(Window&&) noexcept;
    ~Window();

    // Runs the game until the window is closed, Escape is pressed or the frame budget is spent.
    // Minimised, hidden or in the background the game is out of sight (Engine::setInSight): no
    // frame runs, and the window sleeps until the system says something. A still view sleeps
    // until its next frame is due or an event comes.
    // Both this and presentDriven also keep the window presenting, frame by frame, while one of
    // the engine's loads waits for its scene to be prepared: the window must outlive the engine.
    int run(Engine& engine, AdvertService& adverts);
    // One frame of `run` without the pacing, for a host that paces frames itself (a browser's
    // main loop): none while the game is out of sight, which a page also learns from its own
    // visibility events. Returns false once the window wants to close or the frame budget is spent.
    bool runOneFrame(Engine& engine, AdvertService& adverts);
    // One paced frame of a driven run (the demo): handle window events, draw, present.
    // Returns false once the window wants to close.
    bool presentDriven(Engine& engine, AdvertService& adverts);
    // What draws the window, for a host that gives it the time frames leave over.
    Renderer& renderer();
    // The name of the scene the window last drew, the one it shows; empty before its first drawing.
    const std::string& shownScene() const;
    // Unset, the window waits for each next frame by the stage's clock. A test that plays as fast
    // as it can sets what it waits for instead (what runs beside the frames, say), called once
    // wherever the window would wait.
    void awaitNextFrameBy(std::function<void()> wait);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace gv
