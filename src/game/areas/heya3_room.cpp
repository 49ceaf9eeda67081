// Room 3: the kappa and the tengu on the sofa hop in the fan picture's order and fly off, leaving the painting; hung on the far wall, it lets the
// statue's walk be read. The statue itself is in heya3_statue.cpp.
#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

void G::heya3doortap() {
    audioSource->playOneShot(dooropen);
    hide(heya3doorgawa);
    hide(heya3doorgawakappatengunasi);
    showRouka2Variant();
}

void G::sofatap() {
    if (found(kaigaaikon, siyougokaiga)) return;
    show(kappatenguitiup);
}

// Tengu and Kappa.
OrderedCode G::figureCode() {
    return {"TTKKT", {&kappatengumotimono1kaime, &kappatengumotimono2kaime, &kappatengumotimono3kaime,
                      &kappatengumotimono4kaime}};
}

// A figure hops up 10 and lands a tenth of a second later; the hop holds the overlay. The tap
// that completes the order sends both flying instead.
void G::kappatap() {
    holdOverlay(Action);
    audioSource->playOneShot(jumpon);
    kappa->setPosition({kappax, kappay + 10.0f});
    startSequence(started::kappaugoku);
    figureCode().tap('K');
}

void G::tengutap() {
    holdOverlay(Action);
    audioSource->playOneShot(jumpon);
    if (figureCode().tap('T') == CodeTap::Opened) {
        startSequence(started::kappatengutobu);
        hide(kappa);
        hide(tengu);
        show(kappaidou);
        show(tenguidou);
        return;
    }
    tengu->setPosition({tengux, tenguy + 10.0f});
    startSequence(started::tenguugoku);
}

Sequence G::kappaugoku() {
    co_await wait(0.1);
    kappa->setPosition({kappax, kappay});
    releaseOverlay(Action);
}

Sequence G::tenguugoku() {
    co_await wait(0.1);
    tengu->setPosition({tengux, tenguy});
    releaseOverlay(Action);
}

// The flight is the two flying pictures' own motion; the painting is what they leave behind.
Sequence G::kappatengutobu() {
    co_await wait(2.0);
    audioSource->playOneShot(itemgetnado);
    hide(heya3doorgawa);
    show(heya3doorgawakappatengunasi);
    hide(kappatenguitiup);
    show(kappatenguitiupkaiganasi);
    show(kaigaget);
}

void G::heya3doorgawanimodoru() {
    hide(kappatenguitiup);
    hide(kappatenguitiupkaiganasi);
    figureCode().clear();
}

void G::kabekaigaititap() {
    if (!selected(kaigaaikon, kaigatoggle)) return;
    audioSource->playOneShot(karuimonookuoto);
    hide(heya3gyakugawa);
    show(heya3gyakugawakaigaari);
    use(kaigaaikon, siyougokaiga);
}

void G::showPaintingCloseUp(Node* closeUp) {
    if (!on(siyougokaiga) || heya4dooraketa) return;
    show(closeUp);
}

void G::kaiga1tap() { showPaintingCloseUp(kaiga1up); }
void G::kaiga2tap() { showPaintingCloseUp(kaiga2up); }
void G::kaiga3tap() { showPaintingCloseUp(kaiga3up); }

void G::heya3gyakugawanimodoru() {
    hide(kaiga1up);
    hide(kaiga2up);
    hide(kaiga3up);
}

}  // namespace gloamvale
