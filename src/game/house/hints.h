#pragma once

// Hints: the panel, its languages and answers, and the stage the route has reached.
#include <array>
#include <iterator>

#include "game/house/house.h"
#include "game/house/names.h"
#include "game/house/passing_notice.h"

// The panel's own pictures and buttons, and the handlers its buttons call by name. The hints'
// texts are named by a pattern and bound from it (see Hints::bind).
// clang-format off
#define HINTS_PICTURES(X)                                                                                       \
    X(hintkakunin) X(hintmadatext) X(hintkotaekirikaebotan) X(nihongokotaebotan) X(nihongohintbotan)            \
    X(eigokotaebotan) X(eigohintbotan) X(gengobotan) X(eigobotan) X(nihongobotan) X(hintkesubotan)
// clang-format on
#define HINTS_HANDLERS(X) X(hintbotantap) X(hintyes) X(hintno) X(hintkotaekirikaetap) X(gengobotantap) X(hintkesu)

namespace gloamvale {

// Every hint, one row each: row n - 1 is hint n, the one stage n of the route shows
// (progress::kHintStages; the last once the route is all done). A hint's texts are hintN, hintNja
// and hintNen; one with an answer side has tipNja and tipNen too. Its flag hintNmita says it is
// unlocked for the rest of the game scene.
struct HintData {
    bool answered;
};

inline constexpr bool kAnswered = true;
inline constexpr bool kNoAnswer = false;

inline constexpr HintData kHintData[] = {
    {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered},
    {kAnswered}, {kAnswered}, {kAnswered}, {kNoAnswer}, {kNoAnswer}, {kAnswered}, {kAnswered}, {kAnswered}, {kNoAnswer},
    {kAnswered}, {kAnswered}, {kAnswered}, {kNoAnswer}, {kAnswered}, {kAnswered}, {kAnswered}, {kAnswered}, {kNoAnswer},
};

class Hints : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void hintSection();
    // The notice that no hint video is ready yet passes by: it goes at the next tap or by itself.
    void beforeTap() { notReady_.beforeTap(); }
    void noticeSection() { notReady_.frame(); }
    bool sayingNotReady() const { return notReady_.shown(); }

    static constexpr int kHints = static_cast<int>(std::size(kHintData));

private:
    // Called by name from the scene's buttons.
    HINTS_HANDLERS(GV_HANDLER_MEMBER)

    // The texts of one hint: its card, Japanese, English, and the answer in both (null without one).
    struct HintTexts {
        Node* card = nullptr;
        Node* ja = nullptr;
        Node* en = nullptr;
        Node* tipJa = nullptr;
        Node* tipEn = nullptr;
    };

    int currentHintStage() const;
    bool& hintSeen(int hint);
    void openHintPanel(int hint);

    static constexpr gv::Vec2 kNotReadySize{620, 150};
    PassingNotice notReady_{kNotReadySize, 4.0};

    // The scene objects this unit shows, hides and moves.
    HINTS_PICTURES(GV_NODE_MEMBER)
    std::array<HintTexts, kHints> hints_{};
    std::array<bool, kHints> seen_{};  // hint<n>mita
};

}  // namespace gloamvale
