#pragma once

// A notice of our own that never stands in the player's way: it takes no tap, lies where no
// button a tap can reach is, and goes by itself after a few seconds or at the next tap, which
// still does what it would have done without it. So a player, or a script, that taps at once
// plays exactly as if it had never been shown.
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace gv {
class Node;
}

namespace gloamvale {

class PassingNotice {
public:
    // `notice` is a node at the top of the scene (its position is canvas units) whose pictures
    // all let taps through; `size` is the rectangle it covers.
    PassingNotice(gv::Vec2 size, double secondsShown) : size_(size), secondsShown_(secondsShown) {}

    void attach(gv::Node* notice) { notice_ = notice; }
    // Shows it at the first of `spots` (canvas centres, in order of preference) where it covers
    // none of `buttons`; where it covers least of them when it would cover one everywhere.
    // Its time starts at once, or, with `clockRunning` false, at startClock.
    void show(std::span<const gv::Vec2> spots, const std::vector<gv::Node*>& buttons, int framesPerSecond, bool clockRunning = true);
    void startClock(int framesPerSecond);
    // Moves a shown notice to the first free spot again (after the screen under it changed).
    void place(std::span<const gv::Vec2> spots, const std::vector<gv::Node*>& buttons);
    void hide();
    bool shown() const;

    // A tap has come: the notice goes before the tap is looked at.
    void beforeTap() { hide(); }
    // One frame: the notice goes once its time is up.
    void frame();

private:
    gv::Vec2 size_;
    double secondsShown_;
    int framesLeft_ = 0;
    bool clockRunning_ = false;
    gv::Node* notice_ = nullptr;
};

// How much of `buttons` (their upright bounds on the canvas) a rectangle of `size` centred on
// `centre` covers, in square units; buttons nearly the size of the canvas (a curtain) do not count.
float coveredButtonArea(gv::Vec2 centre, gv::Vec2 size, const std::vector<gv::Node*>& buttons, gv::Vec2 canvas);

}  // namespace gloamvale
