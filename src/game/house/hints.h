#pragma once

// Hints: the panel, its languages and answers, and the stage the route has reached.
#include <array>

#include "game/house/house.h"
#include "game/house/passing_notice.h"

namespace gloamvale {

class Hints : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);
    void hintSection();
    // The notice that no hint video is ready yet passes by: it goes at the next tap or by itself.
    void beforeTap() { notReady_.beforeTap(); }
    void noticeSection() { notReady_.frame(); }

    struct HintTexts;
    static constexpr int kHints = 27;

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void hintbotantap();
    void hintyes();
    void hintno();
    void hintkotaekirikaetap();
    void gengobotantap();
    void hintkesu();

    std::array<HintTexts, kHints> hintTexts() const;
    int currentHintStage() const;
    bool& hintSeen(int hint);
    void openHintPanel(int hint);

    static constexpr gv::Vec2 kNotReadySize{620, 150};
    PassingNotice notReady_{kNotReadySize, 4.0};

    // The scene objects this unit shows, hides and moves.
    Node *hintkakunin = nullptr, *hintmadatext = nullptr, *hint1 = nullptr, *hint2 = nullptr, *hint3 = nullptr,
        *hint4 = nullptr, *hint5 = nullptr, *hint6 = nullptr, *hint7 = nullptr, *hint8 = nullptr, *hint9 = nullptr,
        *hint10 = nullptr, *hint11 = nullptr, *hint12 = nullptr, *hint13 = nullptr, *hint14 = nullptr,
        *hint15 = nullptr, *hint16 = nullptr, *hint17 = nullptr, *hint18 = nullptr, *hint19 = nullptr,
        *hint20 = nullptr, *hint21 = nullptr, *hint22 = nullptr, *hint23 = nullptr, *hint24 = nullptr,
        *hint25 = nullptr, *hint26 = nullptr, *hint27 = nullptr, *hint1ja = nullptr, *hint2ja = nullptr,
        *hint3ja = nullptr, *hint4ja = nullptr, *hint5ja = nullptr, *hint6ja = nullptr, *hint7ja = nullptr,
        *hint8ja = nullptr, *hint9ja = nullptr, *hint10ja = nullptr, *hint11ja = nullptr, *hint12ja = nullptr,
        *hint13ja = nullptr, *hint14ja = nullptr, *hint15ja = nullptr, *hint16ja = nullptr, *hint17ja = nullptr,
        *hint18ja = nullptr, *hint19ja = nullptr, *hint20ja = nullptr, *hint21ja = nullptr, *hint22ja = nullptr,
        *hint23ja = nullptr, *hint24ja = nullptr, *hint25ja = nullptr, *hint26ja = nullptr, *hint27ja = nullptr,
        *hint1en = nullptr, *hint2en = nullptr, *hint3en = nullptr, *hint4en = nullptr, *hint5en = nullptr,
        *hint6en = nullptr, *hint7en = nullptr, *hint8en = nullptr, *hint9en = nullptr, *hint10en = nullptr,
        *hint11en = nullptr, *hint12en = nullptr, *hint13en = nullptr, *hint14en = nullptr, *hint15en = nullptr,
        *hint16en = nullptr, *hint17en = nullptr, *hint18en = nullptr, *hint19en = nullptr, *hint20en = nullptr,
        *hint21en = nullptr, *hint22en = nullptr, *hint23en = nullptr, *hint24en = nullptr, *hint25en = nullptr,
        *hint26en = nullptr, *hint27en = nullptr, *tip1ja = nullptr, *tip2ja = nullptr, *tip3ja = nullptr,
        *tip4ja = nullptr, *tip5ja = nullptr, *tip6ja = nullptr, *tip7ja = nullptr, *tip8ja = nullptr,
        *tip9ja = nullptr, *tip10ja = nullptr, *tip11ja = nullptr, *tip12ja = nullptr, *tip15ja = nullptr,
        *tip16ja = nullptr, *tip17ja = nullptr, *tip19ja = nullptr, *tip20ja = nullptr, *tip21ja = nullptr,
        *tip23ja = nullptr, *tip24ja = nullptr, *tip25ja = nullptr, *tip26ja = nullptr, *tip1en = nullptr,
        *tip2en = nullptr, *tip3en = nullptr, *tip4en = nullptr, *tip5en = nullptr, *tip6en = nullptr,
        *tip7en = nullptr, *tip8en = nullptr, *tip9en = nullptr, *tip10en = nullptr, *tip11en = nullptr,
        *tip12en = nullptr, *tip15en = nullptr, *tip16en = nullptr, *tip17en = nullptr, *tip19en = nullptr,
        *tip20en = nullptr, *tip21en = nullptr, *tip23en = nullptr, *tip24en = nullptr, *tip25en = nullptr,
        *tip26en = nullptr, *hintkotaekirikaebotan = nullptr, *nihongokotaebotan = nullptr,
        *nihongohintbotan = nullptr, *eigokotaebotan = nullptr, *eigohintbotan = nullptr, *gengobotan = nullptr,
        *eigobotan = nullptr, *nihongobotan = nullptr, *hintkesubotan = nullptr;
};

}  // namespace gloamvale
