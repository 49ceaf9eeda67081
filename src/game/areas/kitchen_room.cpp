// The kitchen: the owl's eyes open the fridge's upper door (the egg), the eye shapes behind the
// pumpkin panel open the lower door (the bacon); holding both as one, the lock under the stove
// gives the pan; fried on the stove, bacon and egg feeds the back door's ghost, who leaves the ladder.
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Ties scene nodes, tap handlers and sequences to the members of the same name. The list goes well
// beyond the kitchen handlers below: the names beginning with rouka2kai, heya3, heya4 and heya5
// are bound here too, so a line that no method below uses may still be needed. Each name has to
// match its member exactly.
void HouseRest::bind(gv::Binder& binder) {
    GV_NODE(kitchendoorgawa); GV_NODE(kitchendoorgawaobakenasi); GV_NODE(kitchensinkgawa);
    GV_NODE(kitchensinkgawaflypanari); GV_NODE(rouka2kai); GV_NODE(rouka2kaikagamiari); GV_NODE(rouka2kaihasigogawa);
    GV_NODE(rouka2kaihasigogawaobakenasi); GV_NODE(heya3doorgawa); GV_NODE(heya3doorgawakappatengunasi);
    GV_NODE(heya3gyakugawa); GV_NODE(heya3gyakugawakaigaari); GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa);
    GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa); GV_NODE(heya4gyakugawahappanose);
    GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi); GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa);
    GV_NODE(heya5doorgawaasiato1); GV_NODE(heya5doorgawaasiato2); GV_NODE(heya5doorgawaasiato3);
    GV_NODE(heya5doorgawaasiato4); GV_NODE(heya5doorgawaasiato5); GV_NODE(heya5doorgawaasiato6);
    GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi); GV_NODE(heya5kanokegawa);
    GV_NODE(heya5kanokegawasinigamiari); GV_NODE(heya5kanokegawadorakyuraari); GV_NODE(heya5kanokegawatakarabakoopen);
    GV_NODE(hukurouup); GV_NODE(hukurouupue); GV_NODE(hukurouupsita); GV_NODE(hukurouuphidari);
    GV_NODE(hukurouupmigi); GV_NODE(kabotyapaneruuraup); GV_NODE(reizoukoup); GV_NODE(kitchendoorup);
    GV_NODE(kitchendoorupnaihumoti); GV_NODE(kitchendoorupusiromuki); GV_NODE(kitchendoorupyayaue);
    GV_NODE(kitchendoorupkutiyogore); GV_NODE(konroup); GV_NODE(roukakagamiup); GV_NODE(roukakagamiupup);
    GV_NODE(rouka2kaimigidoorup); GV_NODE(utiwanadoeup); GV_NODE(kappatenguitiup); GV_NODE(kappatenguitiupkaiganasi);
    GV_NODE(kaiga1up); GV_NODE(kaiga2up); GV_NODE(kaiga3up); GV_NODE(uekibatiup); GV_NODE(uekibatiuphappakirigo);
    GV_NODE(tanukiup); GV_NODE(tanukiuphappanose); GV_NODE(heya4kagamiup); GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon);
    // The footprints' close-up has seventeen frames, asiatoup1 to asiatoup17, each a node of its
    // own.
    GV_NODE(tvupon); GV_NODE(asiatoup1); GV_NODE(asiatoup2); GV_NODE(asiatoup3); GV_NODE(asiatoup4);
    GV_NODE(asiatoup5); GV_NODE(asiatoup6); GV_NODE(asiatoup7); GV_NODE(asiatoup8); GV_NODE(asiatoup9);
    GV_NODE(asiatoup10); GV_NODE(asiatoup11); GV_NODE(asiatoup12); GV_NODE(asiatoup13); GV_NODE(asiatoup14);
    GV_NODE(asiatoup15); GV_NODE(asiatoup16); GV_NODE(asiatoup17); GV_NODE(heya5tanaup); GV_NODE(takarabakoup);
    GV_NODE(reizoukouenyuryoku); GV_NODE(reizoukositanyuryoku); GV_NODE(konrositatonyuryoku);
    GV_NODE(rouka2kaihidaridoornyuryoku); GV_NODE(rouka2kaiobakenyuryoku); GV_NODE(rouka2kaiokudoornyuryoku);
    GV_NODE(tvhikidasisitanyuryoku); GV_NODE(tvhikidasimannakanyuryoku); GV_NODE(tvhikidasiuenyuryoku);
    GV_NODE(tvhikidasiuenyuryokutvon); GV_NODE(migikanokenyuryoku); GV_NODE(hidarikanokenyuryoku);
    GV_NODE(reizoukoueopenitemari); GV_NODE(reizoukoueopenitemnasi); GV_NODE(reizoukositaopenitemari);
    GV_NODE(reizoukositaopenitemnasi); GV_NODE(kitchendooropenitemari); GV_NODE(kitchendooropenitemnasi);
    GV_NODE(konrositatoopenitemari); GV_NODE(konrositatoopenitemnasi); GV_NODE(tvhikidasisitaopenitemari);
    GV_NODE(tvhikidasisitaopenitemnasi); GV_NODE(tvhikidasimannakaopenitemari);
    GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari); GV_NODE(tvhikidasiueopenitemnasi);
    GV_NODE(migikanokeopenitemari); GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari);
    GV_NODE(heya5tanaopenitemnasi); GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi);
    // The stove lock's forty digits. The first figure is the wheel, 1 to 4, and the second the
    // digit it shows, 0 to 9: awasesuuji36 is the 6 on the third wheel. lockDigits() lists them in
    // the same order.
    GV_NODE(awasesuuji10); GV_NODE(awasesuuji11); GV_NODE(awasesuuji12); GV_NODE(awasesuuji13); GV_NODE(awasesuuji14);
    GV_NODE(awasesuuji15); GV_NODE(awasesuuji16); GV_NODE(awasesuuji17); GV_NODE(awasesuuji18); GV_NODE(awasesuuji19);
    GV_NODE(awasesuuji20); GV_NODE(awasesuuji21); GV_NODE(awasesuuji22); GV_NODE(awasesuuji23); GV_NODE(awasesuuji24);
    GV_NODE(awasesuuji25); GV_NODE(awasesuuji26); GV_NODE(awasesuuji27); GV_NODE(awasesuuji28); GV_NODE(awasesuuji29);
    GV_NODE(awasesuuji30); GV_NODE(awasesuuji31); GV_NODE(awasesuuji32); GV_NODE(awasesuuji33); GV_NODE(awasesuuji34);
    GV_NODE(awasesuuji35); GV_NODE(awasesuuji36); GV_NODE(awasesuuji37); GV_NODE(awasesuuji38); GV_NODE(awasesuuji39);
    GV_NODE(awasesuuji40); GV_NODE(awasesuuji41); GV_NODE(awasesuuji42); GV_NODE(awasesuuji43); GV_NODE(awasesuuji44);
    GV_NODE(awasesuuji45); GV_NODE(awasesuuji46); GV_NODE(awasesuuji47); GV_NODE(awasesuuji48); GV_NODE(awasesuuji49);
    // Three rings of 26 letters, a to z, one node for each letter: alfabet1a to alfabet3z, 78 in
    // all.
    GV_NODE(alfabet1a); GV_NODE(alfabet1b); GV_NODE(alfabet1c); GV_NODE(alfabet1d); GV_NODE(alfabet1e);
    GV_NODE(alfabet1f); GV_NODE(alfabet1g); GV_NODE(alfabet1h); GV_NODE(alfabet1i); GV_NODE(alfabet1j);
    GV_NODE(alfabet1k); GV_NODE(alfabet1l); GV_NODE(alfabet1m); GV_NODE(alfabet1n); GV_NODE(alfabet1o);
    GV_NODE(alfabet1p); GV_NODE(alfabet1q); GV_NODE(alfabet1r); GV_NODE(alfabet1s); GV_NODE(alfabet1t);
    GV_NODE(alfabet1u); GV_NODE(alfabet1v); GV_NODE(alfabet1w); GV_NODE(alfabet1x); GV_NODE(alfabet1y);
    GV_NODE(alfabet1z); GV_NODE(alfabet2a); GV_NODE(alfabet2b); GV_NODE(alfabet2c); GV_NODE(alfabet2d);
    GV_NODE(alfabet2e); GV_NODE(alfabet2f); GV_NODE(alfabet2g); GV_NODE(alfabet2h); GV_NODE(alfabet2i);
    GV_NODE(alfabet2j); GV_NODE(alfabet2k); GV_NODE(alfabet2l); GV_NODE(alfabet2m); GV_NODE(alfabet2n);
    GV_NODE(alfabet2o); GV_NODE(alfabet2p); GV_NODE(alfabet2q); GV_NODE(alfabet2r); GV_NODE(alfabet2s);
    GV_NODE(alfabet2t); GV_NODE(alfabet2u); GV_NODE(alfabet2v); GV_NODE(alfabet2w); GV_NODE(alfabet2x);
    GV_NODE(alfabet2y); GV_NODE(alfabet2z); GV_NODE(alfabet3a); GV_NODE(alfabet3b); GV_NODE(alfabet3c);
    GV_NODE(alfabet3d); GV_NODE(alfabet3e); GV_NODE(alfabet3f); GV_NODE(alfabet3g); GV_NODE(alfabet3h);
    GV_NODE(alfabet3i); GV_NODE(alfabet3j); GV_NODE(alfabet3k); GV_NODE(alfabet3l); GV_NODE(alfabet3m);
    GV_NODE(alfabet3n); GV_NODE(alfabet3o); GV_NODE(alfabet3p); GV_NODE(alfabet3q); GV_NODE(alfabet3r);
    GV_NODE(alfabet3s); GV_NODE(alfabet3t); GV_NODE(alfabet3u); GV_NODE(alfabet3v); GV_NODE(alfabet3w);
    GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(reizoukouemojikakudai);
    GV_NODE(reizoukositamojikakudai); GV_NODE(konroniflypan); GV_NODE(konroniflypanbekonegg); GV_NODE(rouka2kaiobake);
    // Five arrows with four directions each, so twenty nodes: ue, sita, hidari and migi for each
    // number.
    GV_NODE(yajirusi1ue); GV_NODE(yajirusi1sita); GV_NODE(yajirusi1hidari); GV_NODE(yajirusi1migi);
    GV_NODE(yajirusi2ue); GV_NODE(yajirusi2sita); GV_NODE(yajirusi2hidari); GV_NODE(yajirusi2migi);
    GV_NODE(yajirusi3ue); GV_NODE(yajirusi3sita); GV_NODE(yajirusi3hidari); GV_NODE(yajirusi3migi);
    GV_NODE(yajirusi4ue); GV_NODE(yajirusi4sita); GV_NODE(yajirusi4hidari); GV_NODE(yajirusi4migi);
    GV_NODE(yajirusi5ue); GV_NODE(yajirusi5sita); GV_NODE(yajirusi5hidari); GV_NODE(yajirusi5migi);
    GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou);
    GV_NODE(tenguidou); GV_NODE(sekizou); GV_NODE(heya4obake1); GV_NODE(heya4obake2); GV_NODE(heya4obake3);
    GV_NODE(kemuri); GV_NODE(tora); GV_NODE(panda); GV_NODE(ningen); GV_NODE(koara); GV_NODE(usi);
    // Three bars with the same six colours each, eighteen nodes in all.
    GV_NODE(heya4kagamidriversiyou); GV_NODE(heya4kagamitottaato); GV_NODE(tvbar1aka); GV_NODE(tvbar1ao);
    GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori); GV_NODE(tvbar1pink); GV_NODE(tvbar1siro); GV_NODE(tvbar2aka);
    GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro); GV_NODE(tvbar2midori); GV_NODE(tvbar2pink); GV_NODE(tvbar2siro);
    GV_NODE(tvbar3aka); GV_NODE(tvbar3ao); GV_NODE(tvbar3kiiro); GV_NODE(tvbar3midori); GV_NODE(tvbar3pink);
    GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita); GV_NODE(migityoutinsita); GV_NODE(heya5obake);
    GV_NODE(heya5obakeidou); GV_NODE(heya5obakeranpu1); GV_NODE(heya5obakeranpu2); GV_NODE(tenmetukoumori);
    // From here on handlers and sequences are mixed. The six sequences that the kitchen's handlers
    // start by their started:: names each have a GV_SEQUENCE line: the owl, the two fridge doors,
    // the lock's cupboard, the cooking and the back door.
    GV_NODE(sinigami); GV_HANDLER(hukuroutap); GV_HANDLER(hukurouuptap); GV_SEQUENCE(huuroumeugoku);
    GV_HANDLER(kabotyapaneruuratap); GV_HANDLER(kitchenheya2gawamodoru); GV_HANDLER(reizoukotap);
    GV_HANDLER(reizoukouetap); GV_HANDLER(reizoukositatap); GV_HANDLER(hukuroumeuetap); GV_HANDLER(hukuroumesitatap);
    GV_HANDLER(hukuroumehidaritap); GV_HANDLER(hukuroumemigitap); GV_SEQUENCE(reizoukouehiraku);
    GV_HANDLER(reizoukouemojitap); GV_HANDLER(reizoukouenimodoru); GV_HANDLER(menokatati1tap);
    GV_HANDLER(menokatati2tap); GV_HANDLER(menokatati3tap); GV_SEQUENCE(reizoukositahiraku);
    GV_HANDLER(reizoukositamojitap); GV_HANDLER(reizoukositanimodoru); GV_HANDLER(reizoukoupnimodoru);
    GV_HANDLER(kitchendoortap); GV_HANDLER(kitchendoorobaketap); GV_SEQUENCE(kitchendoorhiraku);
    GV_HANDLER(kitchendoorgawahemodoru); GV_HANDLER(konrositatodanatap); GV_HANDLER(awasesuuji1tap);
    GV_HANDLER(awasesuuji2tap); GV_HANDLER(awasesuuji3tap); GV_HANDLER(awasesuuji4tap);
    GV_SEQUENCE(konrositatodanahiraku); GV_HANDLER(konrotap); GV_HANDLER(konrouptap); GV_HANDLER(flypantap);
    GV_SEQUENCE(bekoneggtukuru); GV_HANDLER(kitchensinkugawanimodoru); GV_HANDLER(roukakagamitap);
    GV_HANDLER(roukakagamiuptap); GV_HANDLER(roukakagamiupnimodoru); GV_HANDLER(rouka2kaimigidoortap);
    GV_HANDLER(rouka2kaimigidooretap); GV_HANDLER(rouka2kaimigidoorupnimodru); GV_HANDLER(rouka2kaimigidooruptap);
    GV_HANDLER(rouka2kaihidaridoortap); GV_HANDLER(hakasankakutap); GV_HANDLER(hakajyujitap);
    GV_HANDLER(hakakagianatap); GV_SEQUENCE(heya4doorhiraku); GV_HANDLER(rouka2kainimodoru);
    GV_HANDLER(rouka2kaiobaketap); GV_HANDLER(yajirusi1tap); GV_HANDLER(yajirusi2tap); GV_HANDLER(yajirusi3tap);
    GV_HANDLER(yajirusi4tap); GV_HANDLER(yajirusi5tap); GV_SEQUENCE(rouka2kaiobakekieru); GV_SEQUENCE(otitakamihirou);
    GV_HANDLER(rouka2kaiokudoortap); GV_HANDLER(itemiti1tap); GV_HANDLER(itemiti2tap); GV_HANDLER(itemiti3tap);
    GV_HANDLER(itemiti4tap); GV_HANDLER(itemiti5tap); GV_HANDLER(itemiti6tap); GV_SEQUENCE(heya5doorhiraku);
    GV_HANDLER(rouka2kaihasigogawanimodoru); GV_HANDLER(heya3doortap); GV_HANDLER(sofatap); GV_HANDLER(kappatap);
    GV_HANDLER(tengutap); GV_SEQUENCE(kappaugoku); GV_SEQUENCE(tenguugoku); GV_SEQUENCE(kappatengutobu);
    GV_HANDLER(heya3doorgawanimodoru); GV_HANDLER(kabekaigaititap); GV_HANDLER(kaiga1tap); GV_HANDLER(kaiga2tap);
    GV_HANDLER(kaiga3tap); GV_HANDLER(heya3gyakugawanimodoru); GV_SEQUENCE(sekizouugoki); GV_HANDLER(heya4doortap);
    GV_HANDLER(uekibatitap); GV_HANDLER(uekibatiuptap); GV_SEQUENCE(happakiru); GV_HANDLER(heya4doorgawanimodoru);
    GV_HANDLER(tanukitap); GV_HANDLER(tanukiuptap); GV_SEQUENCE(tanukihensin); GV_HANDLER(heya4kagamitap);
    GV_HANDLER(heya4kagamiuptap); GV_SEQUENCE(kagamihazusu); GV_HANDLER(tvhukintap); GV_HANDLER(tvgamentap);
    GV_HANDLER(tvhikidasisitatap); GV_HANDLER(tvhikidasimannakatap); GV_HANDLER(tvhikidasiuenyuryokutap);
    GV_HANDLER(alfabet1tap); GV_HANDLER(alfabet2tap); GV_HANDLER(alfabet3tap); GV_HANDLER(alfabet1gyakutap);
    GV_HANDLER(alfabet2gyakutap); GV_HANDLER(alfabet3gyakutap); GV_HANDLER(torasippotap); GV_HANDLER(sirosippotap);
    GV_HANDLER(kurosippotap); GV_HANDLER(haisippotap); GV_HANDLER(usisippotap); GV_HANDLER(sipponasitap);
    GV_HANDLER(tvbar1tap); GV_HANDLER(tvbar2tap); GV_HANDLER(tvbar3tap); GV_SEQUENCE(tvhikidasisitahiraku);
    GV_SEQUENCE(tvhikidasimannakahiraku); GV_SEQUENCE(tvhikidasiuehiraku); GV_HANDLER(tvhukinnimodoru);
    GV_HANDLER(hidarityoutintap); GV_HANDLER(migityoutintap); GV_HANDLER(heya4gyakugawanimodoru);
    GV_SEQUENCE(asiatosyutugen); GV_HANDLER(heya5doortap); GV_HANDLER(asiatotap); GV_HANDLER(asiatosusumu);
    GV_HANDLER(asiatomodoru); GV_SEQUENCE(asiatomigini); GV_SEQUENCE(asiatohidarini); GV_HANDLER(migikanoketap);
    GV_HANDLER(asiatohidaritap); GV_HANDLER(asiatomigitap); GV_SEQUENCE(migikanokehiraku); GV_HANDLER(heya5obaketap);
    GV_SEQUENCE(obakeniranpu); GV_HANDLER(hidarikanoketap); GV_HANDLER(iroawaseakatap); GV_HANDLER(iroawaseaotap);
    GV_HANDLER(iroawasekiirotap); GV_HANDLER(iroawasemidoritap); GV_HANDLER(iroawaseorenjitap);
    GV_HANDLER(iroawasemurasakitap); GV_SEQUENCE(hidarikanokehiraku); GV_HANDLER(heya5todanatap);
    GV_HANDLER(kanokekousa1tap); GV_HANDLER(kanokekousa2tap); GV_HANDLER(kanokekousa3tap);
    GV_HANDLER(kanokekousa4tap); GV_HANDLER(kanokekousa5tap); GV_HANDLER(kanokekousa6tap);
    GV_HANDLER(kanokekousa7tap); GV_HANDLER(kanokekousa8tap); GV_HANDLER(kanokekousa9tap);
    GV_SEQUENCE(heya5todanahiraku); GV_HANDLER(takarabakotap); GV_HANDLER(takarabakouptap);
    GV_SEQUENCE(takarabakohiraku); GV_HANDLER(heya5doorgawanimodoru); GV_HANDLER(heya5gyakugawanimodoru);
}

using progress::baconFound;
using progress::eggFound;

// ---- Close-ups and their way back ----

void HouseRest::hukuroutap() {
    // The owl's only use is the egg, so its close-up stays shut once the egg has been found.
    if (eggFound(state)) return;
    show(hukurouup);
}

void HouseRest::kabotyapaneruuratap() {
    // With the bacon found, the panel's back is no longer needed and does not open.
    if (baconFound(state)) return;
    show(kabotyapaneruuraup);
    // Set as soon as the back is shown. eyeShapeCode() takes it as its condition, so shapes tapped
    // before this do not count.
    state.kabotyapaneruuramita = true;
}

void HouseRest::reizoukotap() {
    // The pan comes only after the egg and the bacon, so the fridge is finished once it has been
    // found. This test also stands in for the doors' own after cooking, when neither the single
    // items nor the joined one is held.
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(reizoukoup);
}

// The doors test only the egg (or bacon) and the two joined, not the cooked dish.
void HouseRest::reizoukouetap() {
    // With neither the egg nor the joined item held, the door is still locked and shows its panel
    // of owl eyes.
    if (!on(state.tamagoaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukouenyuryoku);
        return;
    }
    // The item has already been taken, so the door opens straight onto the empty view, with no
    // waits and no pop-up.
    play(sounds.reizoukoakeruoto);
    show(reizoukoueopenitemnasi);
}

void HouseRest::reizoukositatap() {
    // The lower door follows the upper one, with the bacon in place of the egg. The joined item
    // counts for both doors, because joining replaces the two single icons.
    if (!on(state.bekonaikon) && !on(state.tamagotobekonaikon)) {
        show(reizoukositanyuryoku);
        return;
    }
    play(sounds.reizoukoakeruoto);
    show(reizoukositaopenitemnasi);
}

void HouseRest::reizoukouemojitap() { show(reizoukouemojikakudai); }
void HouseRest::reizoukositamojitap() { show(reizoukositamojikakudai); }

void HouseRest::kitchendoortap() {
    // With the ladder found, the ghost is gone and its close-up must not come back.
    if (found(state.hasigoaikon, state.siyougohasigo)) return;
    show(kitchendoorup);
}

void HouseRest::konrositatodanatap() {
    // Once the pan has been found, the cupboard under the stove stays shut.
    if (found(state.flypanaikon, state.siyougoflypan)) return;
    show(konrositatonyuryoku);
}

void HouseRest::konrotap() {
    // After the dish has been made, the stove has no further use.
    if (found(state.bekoneggaikon, state.siyougobekonegg)) return;
    // siyougoflypan tells whether the pan is on the stove: if it is, the close-up starts with the
    // pan, where the egg and bacon can go; if not, with the bare stove.
    show(on(state.siyougoflypan) ? konroniflypan : konroup);
}

// One way back serves both the owl and the pumpkin panel, so it hides both, whichever was open.
void HouseRest::kitchenheya2gawamodoru() {
    hide(hukurouup);
    hide(kabotyapaneruuraup);
}

// Shared by the fridge and the back door. The doors' inner views are left to reizoukoupnimodoru(),
// which is the step back before this one.
void HouseRest::kitchendoorgawahemodoru() {
    hide(reizoukoup);
    hide(kitchendoorup);
    hide(kitchendooropenitemnasi);
}

void HouseRest::reizoukoupnimodoru() {
    // Either door may have been left on its panel or on its empty view, so all four are hidden.
    for (Node* n : {reizoukouenyuryoku, reizoukoueopenitemnasi, reizoukositanyuryoku, reizoukositaopenitemnasi}) hide(n);
    // Taps in progress are dropped: after right, up, right, leaving the fridge means starting
    // again from the first right. The flags are written one by one, so a flag added to owlCode()
    // or eyeShapeCode() must be added here as well. hukuroumemita and kabotyapaneruuramita are
    // kept.
    state.hukuroume1kaime = state.hukuroume2kaime = state.hukuroume3kaime = state.hukuroume4kaime = false;
    state.menokatati1kaime = state.menokatati2kaime = state.menokatati3kaime = state.menokatati4kaime = false;
}

void HouseRest::reizoukouenimodoru() { hide(reizoukouemojikakudai); }
void HouseRest::reizoukositanimodoru() { hide(reizoukositamojikakudai); }

void HouseRest::kitchensinkugawanimodoru() {
    hide(konrositatonyuryoku);
    // Nothing here records which digits are showing, so all forty are hidden. They are separate
    // nodes and would otherwise stay when the panel goes.
    for (Node* digit : lockDigits()) hide(digit);
    for (Node* n : {konrositatoopenitemnasi, konroup, konroniflypan}) hide(n);
}

// ---- The owl's eyes ----

void HouseRest::hukurouuptap() {
    // The overlay is held before the sequence starts, and huuroumeugoku() releases it as its last
    // step.
    holdOverlay(Action);
    startSequence(started::huuroumeugoku);
}

// The hoot comes after 0.5 s and the first look 1 s later. Six changes with five waits of 1 s
// between them bring the whole to 6.5 s.
Sequence HouseRest::huuroumeugoku() {
    co_await wait(0.5);
    play(sounds.hukurounakigoe);
    co_await wait(1.0);
    // The looks between the two plain views spell the answer: right, up, right, down, left, or
    // RURDL in owlCode(). A change to one must be made in the other. Beginning and ending with
    // hukurouup leaves the close-up as it was.
    Node* const looks[] = {hukurouup, hukurouupmigi, hukurouupue, hukurouupmigi, hukurouupsita, hukurouuphidari, hukurouup};
    // Starts at 1 because each step hides the look before it, and looks[0] is already on the
    // screen.
    for (size_t i = 1; i < std::size(looks); ++i) {
        hide(looks[i - 1]);
        show(looks[i]);
        if (i + 1 < std::size(looks)) co_await wait(1.0);
    }
    // Only now do the eye buttons count, since owlCode() reads this flag on each tap.
    state.hukuroumemita = true;
    releaseOverlay(Action);
}

// Where the eyes look: Right, Up, Down, Left; once the owl has been watched.
OrderedCode HouseRest::owlCode() {
    // Five letters need only four flags, because the fifth right tap opens the door and leaves
    // nothing to remember. The object is made anew for every tap; what lasts is the state's flags
    // it points to.
    return {"RURDL", {&state.hukuroume1kaime, &state.hukuroume2kaime, &state.hukuroume3kaime, &state.hukuroume4kaime}, state.hukuroumemita};
}

// Each button sends one letter of owlCode()'s answer, and all four name the same sequence, since
// any of them may be handed the closing tap's work. In RURDL that tap is the left one.
void HouseRest::hukuroumemigitap() { house.codePanelTap(owlCode(), 'R', started::reizoukouehiraku); }
void HouseRest::hukuroumeuetap() { house.codePanelTap(owlCode(), 'U', started::reizoukouehiraku); }
void HouseRest::hukuroumesitatap() { house.codePanelTap(owlCode(), 'D', started::reizoukouehiraku); }
void HouseRest::hukuroumehidaritap() { house.codePanelTap(owlCode(), 'L', started::reizoukouehiraku); }

// ---- The eye shapes ----

// The shapes by their numbers, once the back of the pumpkin panel has been seen.
OrderedCode HouseRest::eyeShapeCode() {
    // The answer is 1, 3, 2, 3, 2. As with the owl, the last tap has no flag of its own.
    return {"13232", {&state.menokatati1kaime, &state.menokatati2kaime, &state.menokatati3kaime, &state.menokatati4kaime},
            state.kabotyapaneruuramita};
}

// The shapes are sent as characters, '1' and not 1, because the answer is a string.
void HouseRest::menokatati1tap() { house.codePanelTap(eyeShapeCode(), '1', started::reizoukositahiraku); }
void HouseRest::menokatati2tap() { house.codePanelTap(eyeShapeCode(), '2', started::reizoukositahiraku); }
void HouseRest::menokatati3tap() { house.codePanelTap(eyeShapeCode(), '3', started::reizoukositahiraku); }

// The fridge's doors open like every container: the item, then its pop-up.
void HouseRest::fridgeDoorOpens(Node* panel, Node* openWithItem) {
    // The sound and the change of view belong to one moment, so there is no wait in here and this
    // can be a plain method. The waits before and after it are the calling sequences' work.
    play(sounds.reizoukoakeruoto);
    hide(panel);
    show(openWithItem);
}

// The item appears 1.8 s after the last tap: 0.5 s of pause and 1.3 s for the chime. It can be
// seen for 1.5 s before it is taken out.
Sequence HouseRest::reizoukouehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukouenyuryoku, reizoukoueopenitemari);
    co_await wait(1.5);
    // The same open view just shown is passed with its empty twin and the egg's pop-up; the three
    // must belong to the same door.
    house.itemTakenOut(reizoukoueopenitemari, reizoukoueopenitemnasi, state.tamagoget);
}

// The same steps and times as the upper door, with the lower door's views and the bacon's pop-up.
Sequence HouseRest::reizoukositahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    fridgeDoorOpens(reizoukositanyuryoku, reizoukositaopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(reizoukositaopenitemari, reizoukositaopenitemnasi, state.bekonget);
}

// ---- The lock under the stove: 2, 9, 6, 8, while holding the egg and bacon as one ----

std::array<Node*, 40> HouseRest::lockDigits() const {
    // The order matters, because lockWheelTap() finds a wheel by its position: the index is ten
    // times the wheel, counted from 0, plus the digit. awasesuuji29 is wheel 1 with digit 9, at
    // index 19.
    return {awasesuuji10, awasesuuji11, awasesuuji12, awasesuuji13, awasesuuji14, awasesuuji15, awasesuuji16, awasesuuji17,
            awasesuuji18, awasesuuji19, awasesuuji20, awasesuuji21, awasesuuji22, awasesuuji23, awasesuuji24, awasesuuji25,
            awasesuuji26, awasesuuji27, awasesuuji28, awasesuuji29, awasesuuji30, awasesuuji31, awasesuuji32, awasesuuji33,
            awasesuuji34, awasesuuji35, awasesuuji36, awasesuuji37, awasesuuji38, awasesuuji39, awasesuuji40, awasesuuji41,
            awasesuuji42, awasesuuji43, awasesuuji44, awasesuuji45, awasesuuji46, awasesuuji47, awasesuuji48, awasesuuji49};
}

// Wheels are counted from 0. answer is the right digit on the tapped wheel, and otherAnswers are
// the nodes of the right digits on the three other wheels, so that one tap can be judged against
// the whole lock.
void HouseRest::lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto digits = lockDigits();
    // Cuts the tapped wheel's ten digits out of the forty: wheel 2 gives indexes 20 to 29,
    // awasesuuji30 to awasesuuji39. The span looks into the local array digits, so it is valid
    // only until this method returns.
    house.ringPanelTap(std::span<Node* const>(digits).subspan(static_cast<size_t>(wheel) * 10, 10), answer, otherAnswers,
                 on(state.tamagotobekonaikon), started::konrositatodanahiraku);
}

// The four calls must agree on 2, 9, 6, 8. Each leaves out its own wheel's node and gives that
// digit as a number instead, so changing one digit of the answer means changing all four lines.
void HouseRest::awasesuuji1tap() { lockWheelTap(0, 2, {awasesuuji29, awasesuuji36, awasesuuji48}); }
void HouseRest::awasesuuji2tap() { lockWheelTap(1, 9, {awasesuuji12, awasesuuji36, awasesuuji48}); }
void HouseRest::awasesuuji3tap() { lockWheelTap(2, 6, {awasesuuji12, awasesuuji29, awasesuuji48}); }
void HouseRest::awasesuuji4tap() { lockWheelTap(3, 8, {awasesuuji12, awasesuuji29, awasesuuji36}); }

// The fridge doors' timing again, but with the cupboard's sound, so fridgeDoorOpens() is not used.
Sequence HouseRest::konrositatodanahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    play(sounds.todanaakeruoto);
    hide(konrositatonyuryoku);
    show(konrositatoopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(konrositatoopenitemari, konrositatoopenitemnasi, state.flypanget);
}

// ---- The stove ----

void HouseRest::konrouptap() {
    // The pan must be selected in the item bar, not just held.
    if (!selected(state.flypanaikon, state.flypantoggle)) return;
    play(sounds.tiisaioto);
    // Marks the pan as used; from now on konrotap() opens the stove's close-up with the pan on it.
    use(state.flypanaikon, state.siyougoflypan);
    // Both the room view and the close-up get the pan in the same step, so they agree when the
    // player goes back.
    hide(kitchensinkgawa);
    show(kitchensinkgawaflypanari);
    hide(konroup);
    show(konroniflypan);
}

void HouseRest::flypantap() {
    // Only the joined egg and bacon can be cooked, and only while selected.
    if (!selected(state.tamagotobekonaikon, state.tamagotobekontoggle)) return;
    play(sounds.tamagoyakuoto);
    // Held through the cooking. bekoneggtukuru() has no release of its own: it ends by showing the
    // dish's pop-up.
    holdOverlay(Action);
    hide(konroniflypan);
    show(konroniflypanbekonegg);
    startSequence(started::bekoneggtukuru);
}

Sequence HouseRest::bekoneggtukuru() {
    // The egg and bacon stay in the pan for 4 s, along with the frying sound that flypantap() has
    // started.
    co_await wait(4.0);
    hide(konroniflypanbekonegg);
    // The empty pan is put back before the pop-up, so it is what remains once the pop-up closes.
    show(konroniflypan);
    play(sounds.itemgetnado);
    show(state.bekoneggget);
}

// ---- The back door's ghost: fed, it eats, and leaves the ladder ----

void HouseRest::kitchendoorobaketap() {
    if (!on(state.bekoneggaikon)) return;  // held is enough: it need not be selected
    holdOverlay(Action);
    // Using the dish up before the sequence starts means that another tap stops at the test above
    // and cannot feed the ghost twice.
    use(state.bekoneggaikon, state.siyougobekonegg);
    startSequence(started::kitchendoorhiraku);
}

// The close-ups replace one another: each step hides the view before it and shows the next, so
// only one is on the screen at a time. Without the sounds' own length the sequence lasts 5.7 s up
// to the ladder being taken out.
Sequence HouseRest::kitchendoorhiraku() {
    co_await wait(0.5);
    play(sounds.kinzokuon);
    hide(kitchendoorup);
    show(kitchendoorupnaihumoti);
    co_await wait(0.5);
    hide(kitchendoorupnaihumoti);
    show(kitchendoorupusiromuki);
    co_await wait(0.5);
    // It eats: the knife goes up five times, a tenth of a second each way.
    for (int raise = 0; raise < 5; ++raise) {
        // The sound is played at the start of each raise, so it is heard five times here, after
        // the one at the beginning of the sequence.
        play(sounds.kinzokuon);
        hide(kitchendoorupusiromuki);
        show(kitchendoorupyayaue);
        co_await wait(0.1);
        hide(kitchendoorupyayaue);
        show(kitchendoorupusiromuki);
        // Raises 0 to 3 are followed by 0.1 s, the last by 0.5 s. The five together take 1.4 s and
        // end on kitchendoorupusiromuki, which the next step hides.
        co_await wait(raise < 4 ? 0.1 : 0.5);
    }
    hide(kitchendoorupusiromuki);
    show(kitchendoorupkutiyogore);
    co_await wait(1.3);
    play(sounds.dooropen);
    // The room view behind changes while the close-up still covers it, so the ghost is already
    // gone when the player steps back.
    hide(kitchendoorgawa);
    show(kitchendoorgawaobakenasi);
    hide(kitchendoorupkutiyogore);
    // The open door with the ladder takes the place of the last close-up and is shown for 1.5 s
    // before the ladder is taken out.
    show(kitchendooropenitemari);
    co_await wait(1.5);
    house.itemTakenOut(kitchendooropenitemari, kitchendooropenitemnasi, state.hasigoget);
}

}  // namespace gloamvale
