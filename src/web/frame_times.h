#pragma once

#include <string>
#include <vector>

namespace gv {

// How long each frame took: from the end of one to the end of the next (a driven run: the game's
// step, the drawing and the driver's own work between them), or from frameStarted() (live play,
// where the browser waits between frames).
class FrameTimes {
public:
    void frameStarted();
    // The script line playing now, named beside the slowest frames.
    void playing(std::string place) { place_ = std::move(place); }
    void frameEnded();
    // "FRAMES n=N worst=A,B,C,D,E ms over33=K at=PLACE,...": the five slowest, slowest first,
    // how many missed a 30 fps frame, and the script lines (FILE:LINE) they came after.
    std::string summary() const;

private:
    struct Frame {
        double milliseconds;
        std::string place;
    };
    std::vector<Frame> frames_;
    std::string place_;
    double lastEnd_ = -1;
};

}  // namespace gv
