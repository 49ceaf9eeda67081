// Room 3: the kappa and the tengu on the sofa hop in the fan picture's order and fly off, leaving the painting; hung on the far wall, it lets the
// statue's walk be read. The statue itself is in heya3_statue.cpp.
#include "game/controller/house_rest.h"

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

void HouseRest::heya3doortap() {
    play(sounds.dooropen);
    hide(heya3doorgawa);
    hide(heya3doorgawakappatengunasi);
    house.views.showRouka2Variant();
}

void HouseRest::sofatap() {
    if (found(state.kaigaaikon, state.siyougokaiga)) return;
    show(kappatenguitiup);
}

// Tengu and Kappa.
OrderedCode HouseRest::figureCode() {
    return {"TTKKT", {&state.kappatengumotimono1kaime, &state.kappatengumotimono2kaime, &state.kappatengumotimono3kaime,
                      &state.kappatengumotimono4kaime}};
}

// A figure hops up 10 and lands a tenth of a second later; the hop holds the overlay. The tap
// that completes the order sends both flying instead.
void HouseRest::kappatap() {
    holdOverlay(Action);
    play(sounds.jumpon);
    kappa->setPosition({state.kappax, state.kappay + 10.0f});
    startSequence(started::kappaugoku);
    figureCode().tap('K');
}

void HouseRest::tengutap() {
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

Sequence HouseRest::kappaugoku() {
    co_await wait(0.1);
    kappa->setPosition({state.kappax, state.kappay});
    releaseOverlay(Action);
}

Sequence HouseRest::tenguugoku() {
    co_await wait(0.1);
    tengu->setPosition({state.tengux, state.tenguy});
    releaseOverlay(Action);
}

// The flight is the two flying pictures' own motion; the painting is what they leave behind.
Sequence HouseRest::kappatengutobu() {
    co_await wait(2.0);
    play(sounds.itemgetnado);
    hide(heya3doorgawa);
    show(heya3doorgawakappatengunasi);
    hide(kappatenguitiup);
    show(kappatenguitiupkaiganasi);
    show(state.kaigaget);
}

void HouseRest::heya3doorgawanimodoru() {
    hide(kappatenguitiup);
    hide(kappatenguitiupkaiganasi);
    figureCode().clear();
}

void HouseRest::kabekaigaititap() {
    if (!selected(state.kaigaaikon, state.kaigatoggle)) return;
    play(sounds.karuimonookuoto);
    hide(heya3gyakugawa);
    show(heya3gyakugawakaigaari);
    use(state.kaigaaikon, state.siyougokaiga);
}

void HouseRest::showPaintingCloseUp(Node* closeUp) {
    if (!on(state.siyougokaiga) || state.heya4dooraketa) return;
    show(closeUp);
}

void HouseRest::kaiga1tap() { showPaintingCloseUp(kaiga1up); }
void HouseRest::kaiga2tap() { showPaintingCloseUp(kaiga2up); }
void HouseRest::kaiga3tap() { showPaintingCloseUp(kaiga3up); }

void HouseRest::heya3gyakugawanimodoru() {
    hide(kaiga1up);
    hide(kaiga2up);
    hide(kaiga3up);
}

}  // namespace gloamvale
