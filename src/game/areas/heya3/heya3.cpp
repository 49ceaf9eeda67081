// Room 3: the kappa and the tengu on the sofa hop in the fan picture's order and fly off, leaving
// the painting; hung on the far wall, it lets the statue's walk be read.
#include "game/areas/heya3/heya3.h"

#include "game/house/shared_steps.h"
#include "game/house/started_sequences.h"

namespace gloamvale {

void Room3::bind(gv::Binder& binder) {
    GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi); GV_NODE(heya3gyakugawa);
    GV_NODE(heya3gyakugawakaigaari); GV_NODE(kappatenguitiup); GV_NODE(kappatenguitiupkaiganasi); GV_NODE(kaiga1up);
    GV_NODE(kaiga2up); GV_NODE(kaiga3up); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou); GV_NODE(tenguidou);
    GV_NODE(sekizou);
    GV_HANDLER(heya3doortap); GV_HANDLER(sofatap); GV_HANDLER(kappatap); GV_HANDLER(tengutap);
    GV_SEQUENCE(kappaugoku); GV_SEQUENCE(tenguugoku); GV_SEQUENCE(kappatengutobu); GV_HANDLER(heya3doorgawanimodoru);
    GV_HANDLER(kabekaigaititap); GV_HANDLER(kaiga1tap); GV_HANDLER(kaiga2tap); GV_HANDLER(kaiga3tap);
    GV_HANDLER(heya3gyakugawanimodoru); GV_SEQUENCE(sekizouugoki); GV_HANDLER(heya3doorgawahe);
    GV_HANDLER(heya3gyakugawahe);
}

void Room3::heya3doortap() {
    play(sounds.dooropen);
    hide(heya3doorgawa);
    hide(heya3doorgawakappatengunasi);
    house.views.showRouka2Variant();
}

void Room3::sofatap() {
    if (found(state.kaigaaikon, state.siyougokaiga)) return;
    show(kappatenguitiup);
}

// Tengu and Kappa.
OrderedCode Room3::figureCode() {
    return {"TTKKT", {&state.kappatengumotimono1kaime, &state.kappatengumotimono2kaime, &state.kappatengumotimono3kaime,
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
// side is shown; leaving that side stops it and puts it back (heya3doorgawahe).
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

// ---- Moves into and within its views ----

void Room3::heya3doorgawahe() {
    hideAll({heya3gyakugawa, heya3gyakugawakaigaari, sekizou});
    stopSequence(started::sekizouugoki);
    resetStatue();
    house.views.showHeya3DoorSide();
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

void Room3::heya3gyakugawahe() {
    hideAll({heya3doorgawa, heya3doorgawakappatengunasi});
    show(sekizou);
    startSequence(started::sekizouugoki);
    house.views.showHeya3OppositeSide();
}

}  // namespace gloamvale
