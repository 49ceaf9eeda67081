// Room 3's handlers and sequences: the figures on the sofa, the painting, the statue's walk.
#include "game/areas/heya3/heya3.h"

#include "game/areas/heya3/heya3_panels.h"

#include "game/house/motion_steps.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Room3::bind(gv::Binder& binder) {
    HEYA3_VIEWS(GV_BIND_NODE)
    HEYA3_CLOSE_UPS(GV_BIND_NODE)
    HEYA3_MOVING(GV_BIND_NODE)
    HEYA3_HANDLERS(GV_BIND_HANDLER)
    HEYA3_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
}

// The start places, taken from the scene before the first frame.
void Room3::recordMovingPictures() {
    record(kappa, state.kappax, state.kappay);
    record(tengu, state.tengux, state.tenguy);
    recordStart(sekizou, state.sekizousyokitix, state.sekizousyokitiy, state.sekizoux, state.sekizouy);
}

void Room3::sofatap() {
    if (found(state.kaigaaikon, state.siyougokaiga)) return;
    show(kappatenguitiup);
}

// Tengu and Kappa.
OrderedCode Room3::figureCode() {
    return {heya3::kFiguresOrder,
            {&state.kappatengumotimono1kaime, &state.kappatengumotimono2kaime, &state.kappatengumotimono3kaime,
             &state.kappatengumotimono4kaime}};
}

// A figure hops up 10 and lands a tenth of a second later; the hop holds the overlay. The tap
// that completes the order sends both flying instead.
void Room3::kappatap() {
    holdOverlay(Action);
    play(sounds.jumpon);
    kappa->setPosition({state.kappax, state.kappay + 10.0f});
    startSequence(started::kappaugoku);
    figureCode().tap('K');
}

void Room3::tengutap() {
    holdOverlay(Action);
    play(sounds.jumpon);
    if (figureCode().tap('T') == CodeTap::Opened) {
        startSequence(started::kappatengutobu);
        hide(kappa);
        hide(tengu);
        show(kappaidou);
        show(tenguidou);
        return;
    }
    tengu->setPosition({state.tengux, state.tenguy + 10.0f});
    startSequence(started::tenguugoku);
}

Sequence Room3::kappaugoku() {
    co_await wait(0.1);
    kappa->setPosition({state.kappax, state.kappay});
    releaseOverlay(Action);
}

Sequence Room3::tenguugoku() {
    co_await wait(0.1);
    tengu->setPosition({state.tengux, state.tenguy});
    releaseOverlay(Action);
}

// The flight is the two flying pictures' own motion; the painting is what they leave behind.
Sequence Room3::kappatengutobu() {
    co_await wait(2.0);
    play(sounds.itemgetnado);
    hide(heya3doorgawa);
    show(heya3doorgawakappatengunasi);
    hide(kappatenguitiup);
    show(kappatenguitiupkaiganasi);
    show(state.kaigaget);
}

void Room3::heya3doorgawanimodoru() {
    hide(kappatenguitiup);
    hide(kappatenguitiupkaiganasi);
    figureCode().clear();
}

void Room3::kabekaigaititap() {
    if (!selected(state.kaigaaikon, state.kaigatoggle)) return;
    play(sounds.karuimonookuoto);
    hide(heya3gyakugawa);
    show(heya3gyakugawakaigaari);
    use(state.kaigaaikon, state.siyougokaiga);
}

void Room3::showPaintingCloseUp(Node* closeUp) {
    if (!on(state.siyougokaiga) || state.heya4dooraketa) return;
    show(closeUp);
}

void Room3::kaiga1tap() { showPaintingCloseUp(kaiga1up); }
void Room3::kaiga2tap() { showPaintingCloseUp(kaiga2up); }
void Room3::kaiga3tap() { showPaintingCloseUp(kaiga3up); }

void Room3::heya3gyakugawanimodoru() {
    hide(kaiga1up);
    hide(kaiga2up);
    hide(kaiga3up);
}

// ---- The statue ----

// It walks along the wall in six legs, rocking at every half-step, for as long as the opposite
// side is shown; leaving that side stops it and puts it back (heya3_views.cpp).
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

// The statue goes back to its start: in place, facing right, upright.
void Room3::resetStatue() {
    state.sekizoux = state.sekizousyokitix;
    state.sekizouy = state.sekizousyokitiy;
    sekizou->setPosition({state.sekizoux, state.sekizouy});
    sekizou->setScale({1, 1});
    if (!state.sekizousyokikakudo) {
        sekizou->rotate(state.sekizouhanten ? -10.0f : 10.0f);
        state.sekizousyokikakudo = true;
    }
    state.sekizouhanten = false;
}

}  // namespace gloamvale
