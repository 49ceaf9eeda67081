// Room 3's statue walks along the wall in six legs, rocking at every half-step, for as long as
// the opposite side is shown; leaving that side stops it and puts it back (navigation/moves.cpp).
#include "game/areas/heya3_room.h"

#include "game/controller/started_sequences.h"

namespace gloamvale {

namespace {
constexpr double kHalfStepWait = 0.5;
constexpr double kLegEndWait = 1.5;
constexpr double kTurnWait = 1.5;
constexpr double kLastTurnWait = 1.0;
constexpr float kLean = 10.0f;
}  // namespace

// One half-step: leaning ones tilt away from the way of walking, upright ones tilt back.
void Room3::statueHalfStep(int direction, bool leaning) {
    play(sounds.tiisaioto);
    state.sekizoux += static_cast<float>(direction) * state.sekizouspeed;
    sekizou->setPosition({state.sekizoux, state.sekizouy});
    sekizou->rotate(static_cast<float>(direction) * (leaning ? -kLean : kLean));
    state.sekizousyokikakudo = !leaning;
}

void Room3::statueFace(int direction) {
    sekizou->setScale({static_cast<float>(direction), 1});
    state.sekizouhanten = direction < 0;
}

Sequence Room3::sekizouugoki() {
    struct Leg {
        int direction;
        int steps;
    };
    static const Leg route[] = {{+1, 6}, {-1, 4}, {+1, 2}, {-1, 2}, {+1, 4}, {-1, 6}};
    constexpr int kPaintingLeg = 4;  // the fifth leg: watched with the painting hung, it counts as seen

    co_await wait(kHalfStepWait);
    for (int leg = 0; leg < 6; ++leg) {
        const Leg& l = route[leg];
        for (int step = 0; step < l.steps; ++step) {
            statueHalfStep(l.direction, true);
            co_await wait(kHalfStepWait);
            statueHalfStep(l.direction, false);
            const bool legEnds = step == l.steps - 1;
            if (legEnds && leg == kPaintingLeg && on(state.siyougokaiga)) state.sekizouugokimita = true;
            co_await wait(legEnds ? kLegEndWait : kHalfStepWait);
        }
        statueFace(-l.direction);
        co_await wait(leg == 5 ? kLastTurnWait : kTurnWait);
    }
    startSequence(started::sekizouugoki);
}

}  // namespace gloamvale
