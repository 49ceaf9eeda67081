#pragma once

// A tiny game that exercises every engine feature, so the engine can be driven and tested
// before (and apart from) the real game's scenes.
#include "platform/script.h"
#include "platform/stage.h"

namespace gv::testbed {

// The test bed's canvas and clock, for its own program and for the engine tests on its scenes.
inline constexpr Stage kStage{{720, 1280}, 30};

class TestbedController : public Script {
public:
    void bind(Binder& binder) override;
    void awake() override;
    void start() override;
    void update() override;

    // Fields the driver reads and sets.
    bool opened = false;
    bool sawToggleOn = false;
    int taps = 0;
    int ticks = 0;
    int frameCount = 0;
    int awakeOrder = 0;
    int startOrder = 0;
    float speed = 0.0f;
    std::string greeting;

private:
    void doortap();
    void ticktap();
    void stoptap();
    void leavetap();
    void icontap();
    void redtap();
    Sequence dooropens();
    Sequence tick();

    Node* door = nullptr;
    Node* curtain = nullptr;
    Node* hall = nullptr;
    Node* icontoggle = nullptr;
    Clip click;
    Clip chime;
    SoundPlayer* audioSource = nullptr;
    int steps_ = 0;
};

class TestTitleController : public Script {
public:
    void bind(Binder& binder) override;

private:
    void begintap();
    Sequence gotogame();

    Node* cover = nullptr;
    Clip click;
    SoundPlayer* audioSource = nullptr;
};

// Spins its picture by `speed` degrees a frame and counts its start and on-shown steps.
class Spinner : public Script {
public:
    void bind(Binder& binder) override;
    void start() override;
    void onShown() override;
    void update() override;

private:
    float speed = 6.0f;
    int starts = 0;
    int shownCount = 0;
};

}  // namespace gv::testbed
