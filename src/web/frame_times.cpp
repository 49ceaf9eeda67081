/*
 * Gathers one duration per frame and reports the slowest. Both ways of timing share lastEnd_:
 * frameEnded() measures from it and then moves it to now, while frameStarted() overwrites it so
 * that the wait before the frame is left out.
 */
#include "web/frame_times.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

namespace gv {

void FrameTimes::frameStarted() { lastEnd_ = emscripten_get_now(); }

void FrameTimes::frameEnded() {
    const double now = emscripten_get_now();
    // Negative means there is no starting point yet: without frameStarted(), the first call only
    // sets one.
    if (lastEnd_ >= 0) frames_.push_back({now - lastEnd_, place_});
    lastEnd_ = now;
}

std::string FrameTimes::summary() const {
    std::vector<Frame> sorted = frames_;
    // Sorts a copy, so frames_ keeps its play order; equal times stay in that order too.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.milliseconds > b.milliseconds; });
    std::string worst, places;
    for (size_t i = 0; i < sorted.size() && i < 5; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.1f", i == 0 ? "" : ",", sorted[i].milliseconds);
        worst += number;
        places += (i == 0 ? "" : ",") + sorted[i].place;
    }
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](const Frame& f) { return f.milliseconds > 1000.0 / 30; });
    return "FRAMES n=" + std::to_string(sorted.size()) + " worst=" + worst + " ms over33=" + std::to_string(over) + " at=" + places;
}

}  // namespace gv
