// The entrance hall: the demon, the front door, the right door's bar panel, the ghost at the left
// door and its circle panel.
#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

using G = gloamvalehomescript;

// ---- The demon ----

void G::onitap() {
    holdOverlay(Action);
    if (selected(mameaikon, mametoggle)) {
        audioSource->playOneShot(mamemakuoto);
        use(mameaikon, siyougomame);
        startSequence(started::oninigeru);
        return;
    }
    audioSource->playOneShot(onisakebigoe);
    startSequence(started::onisakebu);
    hide(oni);
    show(okottaoni);
}

Sequence G::onisakebu() {
    co_await wait(1.5);
    hide(okottaoni);
    show(oni);
    releaseOverlay(Action);
}

// Hit by the beans, the demon runs out through the left door, which slams behind it.
Sequence G::oninigeru() {
    co_await wait(1.0);
    audioSource->playOneShot(onisakebigoe);
    hide(oni);
    show(nigeruoni);
    co_await wait(0.5);
    hide(nigeruoni);
    show(nigeruonimamenasi);
    co_await wait(1.0);
    audioSource->playOneShot(dooropen);
    hide(genkanhidaridoorobakenasi);
    show(genkanhidaridooropen);
    co_await wait(1.5);
    audioSource->playOneShot(doorclose);
    hide(genkanhidaridooropen);
    show(genkanhidaridoorobakenasi);
    releaseOverlay(Action);
}

// ---- The front door: the way out, once the demon is gone ----

// The door opens once, over the hall that is shown: every hall picture and the demon go first,
// so nothing of the hall is left under the open door and no second ending can start.
void G::genkandoortap() {
    if (!on(siyougomame) || endingBegun()) return;
    audioSource->stop();
    audioSource->playOneShot(dooropen);
    leaveHall();
    show(genkandooropen);
    holdOverlay(Curtain);  // the ending fade lets go of it
    startSequence(started::endhinguhe);
}

// ---- The right door and its bars ----

void G::genkanmigidoortap() {
    if (heya1dooraketa) {
        audioSource->playOneShot(dooropen);
        leaveHall();
        show(heya1kartenaketa ? heya1doorgawakartenopen : heya1doorgawa);
        return;
    }
    show(genkanmigidoornyuryoku);
}

// The bars step through heights 1, 2, 3 and round again; the answer is 3, 2, 1, 3, once the
// talismans on the corridor wall have been seen.
void G::bar1tap() {
    ringPanelTap(std::array{bar1takasa1, bar1takasa2, bar1takasa3}, 2, {bar2takasa2, bar3takasa1, bar4takasa3},
                 kyonsymita, started::heya1doorhiraku);
}
void G::bar2tap() {
    ringPanelTap(std::array{bar2takasa1, bar2takasa2, bar2takasa3}, 1, {bar1takasa3, bar3takasa1, bar4takasa3},
                 kyonsymita, started::heya1doorhiraku);
}
void G::bar3tap() {
    ringPanelTap(std::array{bar3takasa1, bar3takasa2, bar3takasa3}, 0, {bar1takasa3, bar2takasa2, bar4takasa3},
                 kyonsymita, started::heya1doorhiraku);
}
void G::bar4tap() {
    ringPanelTap(std::array{bar4takasa1, bar4takasa2, bar4takasa3}, 2, {bar1takasa3, bar2takasa2, bar3takasa1},
                 kyonsymita, started::heya1doorhiraku);
}

// A door's lock gives way, and a moment later the player walks through into the room.
void G::lockGivesWay(bool& opened) {
    audioSource->playOneShot(itemgetnado);
    opened = true;
}

// Every hall picture goes with the demon, so nothing of the hall is left shown under the next place.
void G::leaveHall() {
    for (Node* hall : {genkan, genkanhidaridoorobakenasi, genkanhidaridooropen, oni}) hide(hall);
}

void G::walkThrough(Node* panel, Node* room) {
    audioSource->playOneShot(dooropen);
    hide(panel);
    leaveHall();
    show(room);
    releaseOverlay(Action);
}

Sequence G::heya1doorhiraku() {
    co_await wait(0.5);
    lockGivesWay(heya1dooraketa);
    co_await wait(1.3);
    walkThrough(genkanmigidoornyuryoku, heya1doorgawa);
}

// ---- The left door: the ghost, then the circles ----

void G::genkanhidaridoortap() {
    if (heya2dooraketa) {
        if (on(siyougomame)) return;  // the demon fled through it; it stays shut
        audioSource->playOneShot(dooropen);
        leaveHall();
        show(heya2kartenaketa ? heya2doorgawakartenopen : heya2doorgawa);
        return;
    }
    show(on(siyougogosyokupen) ? genkanhidaridoornyuryoku : genkanhidaridoorup);
}

void G::genkanhidaridoorobaketap() {
    if (!selected(gosyokupenaikon, gosyokupentoggle)) return;
    holdOverlay(Action);
    use(gosyokupenaikon, siyougogosyokupen);
    startSequence(started::genkanhidaridoorobakeidousuru);
}

// Given a pen, the ghost leaves the door and draws the circles' order on the corridor wall.
Sequence G::genkanhidaridoorobakeidousuru() {
    co_await wait(0.8);
    hide(genkanhidaridoorup);
    show(genkanhidaridoorupobakeidou);
    co_await wait(5.0);
    hide(genkanhidaridoorupobakeidou);
    leaveHall();  // the ghost leads the player out into the corridor
    show(rouka1kaikyonsynasi);
    show(rouka1kaiobake);
    co_await wait(0.8);
    audioSource->playOneShot(pendekakuoto);
    co_await wait(3.0);
    hide(rouka1kaikyonsynasi);
    show(rouka1kaieari);
    co_await wait(3.0);
    releaseOverlay(Action);
}

// The circles are tapped by their numbers, once the drawing has been seen; circle 3 always
// starts the code afresh.
OrderedCode G::circleCode() {
    return {"32514", {&marujyun1kaime, &marujyun2kaime, &marujyun3kaime, &marujyun4kaime}, marujyunmita};
}

void G::marujyun1tap() { codePanelTap(circleCode(), '1', started::heya2doorhiraku); }
void G::marujyun2tap() { codePanelTap(circleCode(), '2', started::heya2doorhiraku); }
void G::marujyun3tap() { codePanelTap(circleCode(), '3', started::heya2doorhiraku); }
void G::marujyun4tap() { codePanelTap(circleCode(), '4', started::heya2doorhiraku); }
void G::marujyun5tap() { codePanelTap(circleCode(), '5', started::heya2doorhiraku); }

Sequence G::heya2doorhiraku() {
    co_await wait(0.5);
    lockGivesWay(heya2dooraketa);
    co_await wait(1.3);
    walkThrough(genkanhidaridoornyuryoku, heya2doorgawa);
}

}  // namespace gloamvale
