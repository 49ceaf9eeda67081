#pragma once

#include <string>
#include <vector>

namespace gv {

// How long each frame of a driven run took, from the end of one to the end of the next (the
// game's step, the drawing and the driver's own work between them).
class FrameTimes {
public:
    void frameEnded();
    // "FRAMES n=N worst=A,B,C,D,E ms over33=K": the five slowest, slowest first, and how many
    // missed a 30 fps frame.
    std::string summary() const;

private:
    std::vector<double> milliseconds_;
    double lastEnd_ = -1;
};

}  // namespace gv
