#include "web/frame_times.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace gv {

void FrameTimes::frameEnded() {
    const double now = emscripten_get_now();
    if (lastEnd_ >= 0) milliseconds_.push_back(now - lastEnd_);
    lastEnd_ = now;
}

std::string FrameTimes::summary() const {
    std::vector<double> sorted = milliseconds_;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string worst;
    for (size_t i = 0; i < sorted.size() && i < 5; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.1f", i == 0 ? "" : ",", sorted[i]);
        worst += number;
    }
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 1000.0 / 30; });
    return "FRAMES n=" + std::to_string(sorted.size()) + " worst=" + worst + " ms over33=" + std::to_string(over);
}

}  // namespace gv
