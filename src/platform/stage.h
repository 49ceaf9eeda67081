#pragma once

#include <string>

#include "platform/geometry.h"

namespace gv {

// What a game is laid out in and timed by: the canvas its layout units fill (origin at the centre,
// x right, y up) and how many frames a second its clock ticks. A game declares it once, in its
// definition; the engine, the drawing, the window and the script driver all read it from there,
// so no second clock can drift from the first.
struct Stage {
    Vec2 canvas;
    int framesPerSecond = 0;

    bool onCanvas(Vec2 p) const;
    long long framesIn(double seconds) const;
};

// The first whole frame of a clock in which `seconds` (not negative) have passed; 0 for no time.
long long wholeFramesIn(double seconds, int framesPerSecond);

// The largest canvas side and the fastest clock a stage may ask for: past these the window, the
// textures and the frame arithmetic stop being sensible.
constexpr float kLargestCanvasSide = 16384.0f;
constexpr int kFastestFrameRate = 1000;

// Why a stage cannot be played, in one line; empty when it can.
std::string stageProblem(const Stage& stage);
// Throws std::invalid_argument with stageProblem's line when there is one.
void requirePlayableStage(const Stage& stage);

}  // namespace gv
