/*
 * Converts seconds into whole clock frames and checks that a stage's canvas and frame rate are
 * within limits. Stage::framesIn passes its own rate to wholeFramesIn, while requirePlayableStage
 * throws whatever line stageProblem returns, so an empty string is the sign of a playable stage.
 */
#include "platform/stage.h"

#include <cmath>
#include <stdexcept>

namespace gv {

namespace {
// std::to_string writes six decimals, so trailing zeros go first and then a bare point:
// 16384.000000 becomes 16384, and 0.500000 becomes 0.5.
std::string describe(double value) {
    if (std::isnan(value)) return "NaN";
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool usableSide(float side) { return std::isfinite(side) && side > 0 && side <= kLargestCanvasSide; }
}  // namespace

// The edges count as on the canvas: a width of 1920 admits x from -960 to 960.
bool Stage::onCanvas(Vec2 p) const { return std::fabs(p.x) <= canvas.x / 2 && std::fabs(p.y) <= canvas.y / 2; }

long long Stage::framesIn(double seconds) const { return wholeFramesIn(seconds, framesPerSecond); }

long long wholeFramesIn(double seconds, int framesPerSecond) {
    // 0.2 * 30 is 6.000000000000001 in binary: a hair of tolerance keeps whole frames whole.
    const double frames = std::ceil(seconds * framesPerSecond - 1e-6);
    // Written as a negation so that NaN, which fails every comparison, gives 0 as negative times
    // do.
    if (!(frames > 0)) return 0;
    constexpr double kLongest = 9.0e18;  // a wait of ages stays a very large count, never a wrap
    return frames >= kLongest ? static_cast<long long>(kLongest) : static_cast<long long>(frames);
}

// The canvas is checked before the clock, and only the first problem found is reported.
std::string stageProblem(const Stage& stage) {
    if (!usableSide(stage.canvas.x) || !usableSide(stage.canvas.y))
        return "the game's canvas must be wider and taller than 0 and at most " + describe(kLargestCanvasSide) +
               " layout units each way, not " + describe(stage.canvas.x) + " x " + describe(stage.canvas.y);
    if (stage.framesPerSecond < 1 || stage.framesPerSecond > kFastestFrameRate)
        return "the game's clock must run 1 to " + std::to_string(kFastestFrameRate) + " frames a second, not " +
               std::to_string(stage.framesPerSecond);
    return {};
}

void requirePlayableStage(const Stage& stage) {
    if (const std::string problem = stageProblem(stage); !problem.empty()) throw std::invalid_argument(problem);
}

}  // namespace gv
