/*
 * Chooses where a notice stands by measuring how much button area each candidate spot would hide,
 * and counts frames until the notice comes down. The node's own active flag records whether it is
 * up, so placing and counting both stop once the node is inactive. Showing therefore activates the
 * node before placing it.
 */
#include "game/house/passing_notice.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/scene.h"

namespace gloamvale {

float coveredButtonArea(gv::Vec2 centre, gv::Vec2 size, const std::vector<gv::Node*>& buttons, gv::Vec2 canvas) {
    const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
    const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
    float covered = 0.0f;
    for (const gv::Node* button : buttons) {
        const gv::Vec2 s = button->size();
        if (s.x * s.y >= canvas.x * canvas.y * 0.9f) continue;
        const gv::Affine world = button->worldTransform();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        // All four corners are transformed, so a turned button counts as the upright box around
        // it.
        for (float fx : {-0.5f, 0.5f})
            for (float fy : {-0.5f, 0.5f}) {
                const gv::Vec2 p = world.apply({fx * s.x, fy * s.y});
                minX = std::min(minX, p.x);
                maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y);
                maxY = std::max(maxY, p.y);
            }
        const float w = std::min(maxX, right) - std::max(minX, left);
        const float h = std::min(maxY, top) - std::max(minY, bottom);
        // Both must be positive: a button apart on both axes gives two negatives, whose product
        // would count as cover.
        if (w > 0 && h > 0) covered += w * h;
    }
    return covered;
}

void PassingNotice::show(std::span<const gv::Vec2> spots, const std::vector<gv::Node*>& buttons, int framesPerSecond, bool clockRunning) {
    notice_->setActive(true);
    // Cleared first, or startClock would return early and a notice shown again would keep its old
    // count.
    clockRunning_ = false;
    if (clockRunning) startClock(framesPerSecond);
    place(spots, buttons);
}

void PassingNotice::startClock(int framesPerSecond) {
    if (clockRunning_) return;
    clockRunning_ = true;
    // Rounded up to whole frames: 2.51 seconds at 30 a second is 75.3, so 76.
    framesLeft_ = static_cast<int>(std::ceil(secondsShown_ * framesPerSecond));
}

void PassingNotice::place(std::span<const gv::Vec2> spots, const std::vector<gv::Node*>& buttons) {
    if (!shown() || spots.empty()) return;
    const gv::Vec2 canvas = notice_->scene().root().size();
    gv::Vec2 best = spots.front();
    float leastCovered = -1.0f;
    for (gv::Vec2 spot : spots) {
        const float covered = coveredButtonArea(spot, size_, buttons, canvas);
        // Negative means nothing measured yet; the strict comparison leaves ties with the earlier
        // spot.
        if (leastCovered < 0.0f || covered < leastCovered) {
            best = spot;
            leastCovered = covered;
        }
        if (covered == 0.0f) break;
    }
    notice_->setPosition(best);
}

void PassingNotice::hide() {
    framesLeft_ = 0;
    clockRunning_ = false;
    if (notice_ != nullptr && notice_->activeSelf()) notice_->setActive(false);
}

bool PassingNotice::shown() const { return notice_ != nullptr && notice_->activeSelf(); }

void PassingNotice::frame() {
    if (!shown() || !clockRunning_) return;
    if (--framesLeft_ <= 0) hide();
}

}  // namespace gloamvale
