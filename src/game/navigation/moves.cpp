// Moving through the house: each move hides every variant of what it leaves and shows the one
// variant of its target that the items and flags call for. Views are never stored.
#include "game/navigation/moves.h"

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Views binds many of the same names. There they serve to choose the variant to show, here mostly
// to hide whatever is being left.
void Navigation::bind(gv::Binder& binder) {
    GV_NODE(rouka1kai); GV_NODE(rouka1kaikyonsynasi); GV_NODE(rouka1kaieari); GV_NODE(rouka1kaihasigoari);
    GV_NODE(heya1doorgawa); GV_NODE(heya1doorgawakartenopen); GV_NODE(heya1gyakugawa); GV_NODE(heya2doorgawa);
    GV_NODE(heya2doorgawakartenopen); GV_NODE(heya2kitchengawa); GV_NODE(heya2kitchengawayogorenasi);
    GV_NODE(heya2kitchengawadoorobakenasi); GV_NODE(kitchendoorgawa); GV_NODE(kitchendoorgawaobakenasi);
    GV_NODE(kitchensinkgawa); GV_NODE(kitchensinkgawaflypanari); GV_NODE(kitchenheya2gawa); GV_NODE(rouka2kai);
    GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa); GV_NODE(rouka2kaihasigogawaobakenasi);
    GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi); GV_NODE(heya3gyakugawa);
    GV_NODE(heya3gyakugawakaigaari); GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa);
    GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa); GV_NODE(heya4gyakugawahappanose);
    GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi); GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa);
    GV_NODE(heya5doorgawaasiato6); GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi);
    GV_NODE(heya5kanokeegawadai); GV_NODE(heya5kanokegawa); GV_NODE(heya5kanokegawasinigamiari);
    GV_NODE(heya5kanokegawadorakyuraari); GV_NODE(heya5kanokegawatakarabakoopen); GV_NODE(genkanhidaridoorup);
    GV_NODE(genkanmigidoornyuryoku); GV_NODE(genkanhidaridoornyuryoku); GV_NODE(bar1takasa1); GV_NODE(bar1takasa2);
    GV_NODE(bar1takasa3); GV_NODE(bar2takasa1); GV_NODE(bar2takasa2); GV_NODE(bar2takasa3); GV_NODE(bar3takasa1);
    GV_NODE(bar3takasa2); GV_NODE(bar3takasa3); GV_NODE(bar4takasa1); GV_NODE(bar4takasa2); GV_NODE(bar4takasa3);
    GV_NODE(nopperaboukaoari); GV_NODE(nopperabounamida); GV_NODE(heya2obake); GV_NODE(sekizou); GV_NODE(heya4obake1);
    GV_NODE(heya4obake2); GV_NODE(heya4obake3); GV_NODE(heya5obake); GV_NODE(heya5obakeranpu1);
    GV_NODE(heya5obakeranpu2); GV_NODE(tenmetukoumori); GV_NODE(sinigami);
    GV_HANDLER(genkanhe); GV_HANDLER(rouka1kaihe); GV_HANDLER(heya1doorgawahe); GV_HANDLER(heya1gyakugawahe);
    GV_HANDLER(heya2doorgawahe); GV_HANDLER(heya2kitchengawahe); GV_HANDLER(kitchendoorgawahe);
    GV_HANDLER(kitchensinkgawahe); GV_HANDLER(kitchenheya2gawahe); GV_HANDLER(rouka2kaihe);
    GV_HANDLER(rouka2kaihasigogawahe); GV_HANDLER(heya3doorgawahe); GV_HANDLER(heya3gyakugawahe);
    GV_HANDLER(heya4doorgawahe); GV_HANDLER(heya4gyakugawahe); GV_HANDLER(heya5doorgawahe);
    GV_HANDLER(heya5kanokegawahe); GV_HANDLER(genkannimodoru); GV_HANDLER(heya1doortap); GV_HANDLER(heya2doortap);
}

// ---- The moves ----

void Navigation::genkanhe() {
    // All four corridor variants are hidden without asking which one is on. The hall needs no such
    // step, because showHallVariant hides the pictures it does not choose.
    hideAll({rouka1kai, rouka1kaikyonsynasi, rouka1kaieari, rouka1kaihasigoari});
    house.views.showHallVariant();
}

// Reached from the hall and from the ladder side of the upper corridor, so it clears both.
// showCorridorVariant only shows a picture and hides none.
void Navigation::rouka1kaihe() {
    state.kyonsymita = true;
    house.views.leaveHall();
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    house.views.showCorridorVariant();
}

// The two nopperabou nodes belong to the opposite side and are hidden whether or not they were
// shown.
void Navigation::heya1doorgawahe() {
    hideAll({heya1gyakugawa, nopperaboukaoari, nopperabounamida});
    house.views.showHeya1DoorSide();
}

// This side has a single picture. The two nopperabou nodes join it only when siyougokuropen is on,
// so a visit before that shows the picture alone.
void Navigation::heya1gyakugawahe() {
    hideAll({heya1doorgawa, heya1doorgawakartenopen});
    show(heya1gyakugawa);
    state.obakenomemita = true;
    if (on(state.siyougokuropen)) {
        show(nopperaboukaoari);
        show(nopperabounamida);
    }
}

// Hides kitchenheya2gawa along with the kitchen side of room 2, so the same move serves the turn
// inside the room and the way out of the kitchen.
void Navigation::heya2doorgawahe() {
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, heya2obake, kitchenheya2gawa});
    house.views.showHeya2DoorSide();
}

void Navigation::heya2kitchengawahe() {
    hideAll({heya2doorgawa, heya2doorgawakartenopen});
    // siyougobekonegg outranks the other two flags: once it is on, the early return skips both the
    // ghost and the choice made by siyougozoukin.
    if (on(state.siyougobekonegg)) {
        show(heya2kitchengawadoorobakenasi);
        return;
    }
    // The ghost and the picture are decided separately. With siyougozoukin on and siyougokulacker
    // off, heya2obake appears together with heya2kitchengawayogorenasi.
    if (!on(state.siyougokulacker)) show(heya2obake);
    showFirst({{on(state.siyougozoukin), heya2kitchengawayogorenasi}}, heya2kitchengawa);
}

// Serves the way in from room 2 and the turn inside the kitchen; the ghost bars it until the cracker.
void Navigation::kitchendoorgawahe() {
    // Checked before anything is hidden, so a barred tap leaves the present view standing rather
    // than nothing in its place.
    if (!on(state.siyougokulacker)) return;
    hideAll({heya2kitchengawa, heya2kitchengawayogorenasi, heya2kitchengawadoorobakenasi, kitchensinkgawa,
             kitchensinkgawaflypanari, kitchenheya2gawa});
    showFirst({{on(state.siyougobekonegg), kitchendoorgawaobakenasi}}, kitchendoorgawa);
}

// Serves the turn from either of the other two kitchen sides, hence both variants of the door side
// and the single picture of the room 2 side.
void Navigation::kitchensinkgawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchenheya2gawa});
    house.views.showKitchenSinkSide();
}

// This side has one picture whatever the flags say, so it is shown directly and not through Views.
void Navigation::kitchenheya2gawahe() {
    hideAll({kitchendoorgawa, kitchendoorgawaobakenasi, kitchensinkgawa, kitchensinkgawaflypanari});
    show(kitchenheya2gawa);
}

void Navigation::rouka2kaihe() {
    hideAll({rouka2kaihasigogawa, rouka2kaihasigogawaobakenasi});
    house.views.showRouka2Variant();
}

// Serves the climb up the ladder and the turn inside the upper corridor.
void Navigation::rouka2kaihasigogawahe() {
    // Of the corridor variants only rouka1kaihasigoari is hidden, as the climb starts from the
    // picture with the ladder. showCorridorVariant tests siyougohasigo first, so that picture wins
    // over the others.
    hideAll({rouka1kaihasigoari, rouka2kai, rouka2kaikagamiari});
    house.views.showRouka2LadderSide();
}

void Navigation::heya3doorgawahe() {
    hideAll({heya3gyakugawa, heya3gyakugawakaigaari, sekizou});
    // Stopped before the reset, so that no later step of the sequence moves the statue away from
    // its start again.
    stopSequence(started::sekizouugoki);
    resetStatue();
    house.views.showHeya3DoorSide();
}

// The statue goes back to its start: in place, facing right, upright.
void Navigation::resetStatue() {
    state.sekizoux = state.sekizousyokitix;
    state.sekizouy = state.sekizousyokitiy;
    sekizou->setPosition({state.sekizoux, state.sekizouy});
    sekizou->setScale({1, 1});
    // The turn is relative, so it is made only while sekizousyokikakudo is off; a second one would
    // tilt an upright statue. sekizouhanten picks the direction: -10 when it is on, 10 when it is
    // off.
    if (!state.sekizousyokikakudo) {
        sekizou->rotate(state.sekizouhanten ? -10.0f : 10.0f);
        state.sekizousyokikakudo = true;
    }
    // Cleared last, because the sign of the turn above depends on it.
    state.sekizouhanten = false;
}

void Navigation::heya3gyakugawahe() {
    hideAll({heya3doorgawa, heya3doorgawakappatengunasi});
    show(sekizou);
    // The counterpart of heya3doorgawahe, which stops this sequence, hides the statue and puts it
    // back at its start.
    startSequence(started::sekizouugoki);
    house.views.showHeya3OppositeSide();
}

// While the scissors are still to be found, three ghosts drift through the room under the overlay.
void Navigation::heya4doorgawahe() {
    hideAll({heya4gyakugawa, heya4gyakugawahappanose, heya4gyakugawatvon, heya4gyakugawakagaminasi});
    // Both are tested because use() turns an icon off as it turns the marker on; with the icon
    // alone, the ghosts would come back once the scissors were used.
    if (!on(state.hasamiaikon) && !on(state.siyougohasami)) {
        holdOverlay(Action);
        show(heya4obake1);
        show(heya4obake2);
        show(heya4obake3);
    }
    // Shown beside whichever variant is chosen next, so it has to be hidden together with the
    // variants in heya4gyakugawahe.
    show(heya4doorgawadai);
    house.views.showHeya4DoorSide();
}

// The three ghosts are hidden unconditionally, so this move need not know whether the door side
// showed them.
void Navigation::heya4gyakugawahe() {
    hideAll({heya4doorgawadai, heya4doorgawa, heya4doorgawahappakirigo, heya4obake1, heya4obake2, heya4obake3});
    house.views.showHeya4OppositeSide();
}

void Navigation::heya5doorgawahe() {
    hideAll({heya5kanokeegawadai, heya5kanokegawa, heya5kanokegawasinigamiari, heya5kanokegawadorakyuraari,
             heya5kanokegawatakarabakoopen, sinigami});
    show(heya5doorgawadai);
    // The order of the tests matters: with dorakyurakanokeaketa and siyougomatti both on, the
    // koumori layers are shown and heya5doorgawaasiato6 is not.
    if (state.dorakyurakanokeaketa) {
        for (Node* layer : {heya5doorgawakoumoritenmetu, tenmetukoumori, heya5obakeranpu1, heya5obakeranpu2,
                            heya5doorgawaobakekakusi})
            show(layer);
    } else if (on(state.siyougomatti)) {
        for (Node* layer : {heya5doorgawaasiato6, heya5obakeranpu1, heya5obakeranpu2, heya5doorgawaobakekakusi})
            show(layer);
    } else {
        // heya5obake is shown in both cases below, while the two lamp nodes stay hidden until
        // siyougomatti or dorakyurakanokeaketa is on.
        show(heya5obake);
        if (state.asiatodeta) {
            show(heya5doorgawaasiato6);
            show(heya5doorgawaobakekakusi);
        } else {
            // This move does not set asiatodeta itself, so it starts the sequence on each entry
            // that finds the flag still off.
            show(heya5doorgawa);
            holdOverlay(Action);
            startSequence(started::asiatosyutugen);
        }
    }
}

void Navigation::heya5kanokegawahe() {
    hideAll({heya5doorgawadai, heya5doorgawa, heya5doorgawaasiato6, heya5doorgawakoumoritenmetu,
             heya5doorgawaobakekakusi, heya5obake, heya5obakeranpu1, heya5obakeranpu2});
    show(heya5kanokeegawadai);
    // Tested first, so an opened coffin wins over the matches. siyougokagi then decides between
    // the two opened pictures, and sinigami is shown with either.
    if (state.dorakyurakanokeaketa) {
        show(sinigami);
        showFirst({{on(state.siyougokagi), heya5kanokegawatakarabakoopen}}, heya5kanokegawadorakyuraari);
    } else if (on(state.mattiaikon) || on(state.siyougomatti)) {
        show(heya5kanokegawasinigamiari);
        show(sinigami);
    } else {
        show(heya5kanokegawa);
    }
}

// Back from the hall's close-ups and panels; the hall stays shown underneath.
void Navigation::genkannimodoru() {
    hideAll({genkanmigidoornyuryoku, bar1takasa1, bar1takasa2, bar1takasa3, bar2takasa1, bar2takasa2, bar2takasa3,
             bar3takasa1, bar3takasa2, bar3takasa3, bar4takasa1, bar4takasa2, bar4takasa3, genkanhidaridoorup,
             genkanhidaridoornyuryoku});
    // Dropped on every return, whichever close-up was open, so none of the four carries over into
    // the next one.
    state.marujyun1kaime = state.marujyun2kaime = state.marujyun3kaime = state.marujyun4kaime = false;
}

// ---- The doors from rooms 1 and 2 back into the hall ----

void Navigation::heya1doortap() {
    // Only the door side is hidden, since the door is tapped from there; heya1doorgawahe has
    // already put away the nodes of the opposite side.
    play(sounds.dooropen);
    hide(heya1doorgawa);
    hide(heya1doorgawakartenopen);
    house.views.showHallVariant();
}

// The same steps as heya1doortap, for room 2. The ghost needs no hiding here, because
// heya2doorgawahe does that on the turn to this side.
void Navigation::heya2doortap() {
    play(sounds.dooropen);
    hide(heya2doorgawa);
    hide(heya2doorgawakartenopen);
    house.views.showHallVariant();
}

}  // namespace gloamvale
