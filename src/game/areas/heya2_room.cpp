// Room 2: the pumpkins' hats open the curtain; the devils and the cutlery give the order of the
// upper drawer (the rag); the rag wipes the lower drawer, whose darts open it (the cracker); the
// cracker scares the birds, and their flight is the answer that sends the ghost away.
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/state/progress_table.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Binds the pictures, tap handlers and sequences of several rooms to one class, then plays room
// 2's puzzles. Handlers read progress flags in state, show a close-up or take puzzle input, and
// start a sequence once the input is right. Hats, darts and birds keep their input as the set of
// pictures shown, the cutlery as flags in state. Solving runs in a chain: hats, curtain, window,
// cutlery, rag, darts, cracker, birds, ghost. Handlers that hold the Action overlay themselves
// rely on the sequence they start to release it. The node members are used unchecked, so binding
// has to come before the first tap.
void HouseRest::bind(gv::Binder& binder) {
    // Whole views of the rooms. A changed view is a node of its own, not an edit of the first one,
    // so a change is a hide and a show: heya2kartenhiraku() swaps heya2doorgawa for
    // heya2doorgawakartenopen.
    GV_NODE(heya2doorgawa); GV_NODE(heya2doorgawakartenopen); GV_NODE(heya2kitchengawa);
    GV_NODE(heya2kitchengawayogorenasi); GV_NODE(kitchendoorgawa); GV_NODE(kitchendoorgawaobakenasi);
    GV_NODE(kitchensinkgawa); GV_NODE(kitchensinkgawaflypanari); GV_NODE(rouka2kai); GV_NODE(rouka2kaikagamiari);
    GV_NODE(rouka2kaihasigogawa); GV_NODE(rouka2kaihasigogawaobakenasi); GV_NODE(heya3doorgawa);
    GV_NODE(heya3doorgawakappatengunasi); GV_NODE(heya3gyakugawa); GV_NODE(heya3gyakugawakaigaari);
    GV_NODE(heya4doorgawadai); GV_NODE(heya4doorgawa); GV_NODE(heya4doorgawahappakirigo); GV_NODE(heya4gyakugawa);
    GV_NODE(heya4gyakugawahappanose); GV_NODE(heya4gyakugawatvon); GV_NODE(heya4gyakugawakagaminasi);
    GV_NODE(heya5doorgawadai); GV_NODE(heya5doorgawa); GV_NODE(heya5doorgawaasiato1); GV_NODE(heya5doorgawaasiato2);
    GV_NODE(heya5doorgawaasiato3); GV_NODE(heya5doorgawaasiato4); GV_NODE(heya5doorgawaasiato5);
    GV_NODE(heya5doorgawaasiato6); GV_NODE(heya5doorgawakoumoritenmetu); GV_NODE(heya5doorgawaobakekakusi);
    GV_NODE(heya5kanokegawa); GV_NODE(heya5kanokegawasinigamiari); GV_NODE(heya5kanokegawadorakyuraari);
    // Close-ups start within this run. Room 2's chest has two, with and without the stain, and
    // heya2hikidasitap() picks one by whether the rag was used.
    GV_NODE(heya5kanokegawatakarabakoopen); GV_NODE(dartsbordup); GV_NODE(tableup); GV_NODE(forkspoonup);
    GV_NODE(kabotyapaneruup); GV_NODE(heya2hikidasiup); GV_NODE(heya2hikidasiupyogorenasi); GV_NODE(hukurouup);
    GV_NODE(hukurouupue); GV_NODE(hukurouupsita); GV_NODE(hukurouuphidari); GV_NODE(hukurouupmigi);
    GV_NODE(kabotyapaneruuraup); GV_NODE(reizoukoup); GV_NODE(kitchendoorup); GV_NODE(kitchendoorupnaihumoti);
    GV_NODE(kitchendoorupusiromuki); GV_NODE(kitchendoorupyayaue); GV_NODE(kitchendoorupkutiyogore); GV_NODE(konroup);
    GV_NODE(roukakagamiup); GV_NODE(roukakagamiupup); GV_NODE(rouka2kaimigidoorup); GV_NODE(utiwanadoeup);
    GV_NODE(kappatenguitiup); GV_NODE(kappatenguitiupkaiganasi); GV_NODE(kaiga1up); GV_NODE(kaiga2up);
    GV_NODE(kaiga3up); GV_NODE(uekibatiup); GV_NODE(uekibatiuphappakirigo); GV_NODE(tanukiup);
    GV_NODE(tanukiuphappanose); GV_NODE(heya4kagamiup); GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon); GV_NODE(tvupon);
    GV_NODE(asiatoup1); GV_NODE(asiatoup2); GV_NODE(asiatoup3); GV_NODE(asiatoup4); GV_NODE(asiatoup5);
    GV_NODE(asiatoup6); GV_NODE(asiatoup7); GV_NODE(asiatoup8); GV_NODE(asiatoup9); GV_NODE(asiatoup10);
    GV_NODE(asiatoup11); GV_NODE(asiatoup12); GV_NODE(asiatoup13); GV_NODE(asiatoup14); GV_NODE(asiatoup15);
    // From heya2madonyuryoku on come nodes that take puzzle input. The lower drawer has three of
    // them: heya2hikidasisitanyuryokudai is shown together with one of the other two.
    GV_NODE(asiatoup16); GV_NODE(asiatoup17); GV_NODE(heya5tanaup); GV_NODE(takarabakoup); GV_NODE(heya2madonyuryoku);
    GV_NODE(heya2obakenyuryoku); GV_NODE(heya2hikidasiuenyuryoku); GV_NODE(heya2hikidasisitanyuryokudai);
    GV_NODE(heya2hikidasisitanyuryoku); GV_NODE(heya2hikidasisitanyuryokuyogorenasi); GV_NODE(reizoukouenyuryoku);
    GV_NODE(reizoukositanyuryoku); GV_NODE(konrositatonyuryoku); GV_NODE(rouka2kaihidaridoornyuryoku);
    GV_NODE(rouka2kaiobakenyuryoku); GV_NODE(rouka2kaiokudoornyuryoku); GV_NODE(tvhikidasisitanyuryoku);
    GV_NODE(tvhikidasimannakanyuryoku); GV_NODE(tvhikidasiuenyuryoku); GV_NODE(tvhikidasiuenyuryokutvon);
    // Opened containers come in pairs, itemari and itemnasi. The opening sequences show the first
    // of a pair and later hand both to itemTakenOut().
    GV_NODE(migikanokenyuryoku); GV_NODE(hidarikanokenyuryoku); GV_NODE(heya2hikidasiueopenitemari);
    GV_NODE(heya2hikidasiueopenitemnasi); GV_NODE(heya2hikidasisitaopenitemari);
    GV_NODE(heya2hikidasisitaopenitemnasi); GV_NODE(reizoukoueopenitemari); GV_NODE(reizoukoueopenitemnasi);
    GV_NODE(reizoukositaopenitemari); GV_NODE(reizoukositaopenitemnasi); GV_NODE(kitchendooropenitemari);
    GV_NODE(kitchendooropenitemnasi); GV_NODE(konrositatoopenitemari); GV_NODE(konrositatoopenitemnasi);
    GV_NODE(tvhikidasisitaopenitemari); GV_NODE(tvhikidasisitaopenitemnasi); GV_NODE(tvhikidasimannakaopenitemari);
    GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari); GV_NODE(tvhikidasiueopenitemnasi);
    GV_NODE(migikanokeopenitemari); GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari);
    GV_NODE(heya5tanaopenitemnasi); GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi);
    // Forty names in four groups of ten: the first digit is the group, the second runs from 0 to
    // 9.
    GV_NODE(awasesuuji10); GV_NODE(awasesuuji11); GV_NODE(awasesuuji12); GV_NODE(awasesuuji13); GV_NODE(awasesuuji14);
    GV_NODE(awasesuuji15); GV_NODE(awasesuuji16); GV_NODE(awasesuuji17); GV_NODE(awasesuuji18); GV_NODE(awasesuuji19);
    GV_NODE(awasesuuji20); GV_NODE(awasesuuji21); GV_NODE(awasesuuji22); GV_NODE(awasesuuji23); GV_NODE(awasesuuji24);
    GV_NODE(awasesuuji25); GV_NODE(awasesuuji26); GV_NODE(awasesuuji27); GV_NODE(awasesuuji28); GV_NODE(awasesuuji29);
    GV_NODE(awasesuuji30); GV_NODE(awasesuuji31); GV_NODE(awasesuuji32); GV_NODE(awasesuuji33); GV_NODE(awasesuuji34);
    GV_NODE(awasesuuji35); GV_NODE(awasesuuji36); GV_NODE(awasesuuji37); GV_NODE(awasesuuji38); GV_NODE(awasesuuji39);
    GV_NODE(awasesuuji40); GV_NODE(awasesuuji41); GV_NODE(awasesuuji42); GV_NODE(awasesuuji43); GV_NODE(awasesuuji44);
    GV_NODE(awasesuuji45); GV_NODE(awasesuuji46); GV_NODE(awasesuuji47); GV_NODE(awasesuuji48); GV_NODE(awasesuuji49);
    // Three groups of 26, one node for each letter a to z.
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
    // The hats are numbered from 1 here and from 0 in tapHat(), so bousiumu9 is index 8.
    GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(bousiumu1); GV_NODE(bousiumu2);
    GV_NODE(bousiumu3); GV_NODE(bousiumu4); GV_NODE(bousiumu5); GV_NODE(bousiumu6); GV_NODE(bousiumu7);
    GV_NODE(bousiumu8); GV_NODE(bousiumu9); GV_NODE(heya2madonosoto); GV_NODE(akuma1); GV_NODE(akuma2);
    GV_NODE(akuma3); GV_NODE(toriao); GV_NODE(toriorenji); GV_NODE(bikkuri1); GV_NODE(bikkuri2); GV_NODE(toriaotobu);
    GV_NODE(toriorenjitobu); GV_NODE(torimidoritobu); GV_NODE(heya2obake); GV_NODE(heya2obakeidou);
    // Three birds with four corners each. birdPictures() lists them in this same order and
    // birdTap() cuts its slices from that list.
    GV_NODE(aohidariue); GV_NODE(aomigiue); GV_NODE(aohidarisita); GV_NODE(aomigisita); GV_NODE(orenjihidariue);
    GV_NODE(orenjimigiue); GV_NODE(orenjihidarisita); GV_NODE(orenjimigisita); GV_NODE(midorihidariue);
    // Four darts with eight pictures each, 32 nodes in all, repeated in the same order by
    // dartPictures().
    GV_NODE(midorimigiue); GV_NODE(midorihidarisita); GV_NODE(midorimigisita); GV_NODE(darts1koumori);
    GV_NODE(darts1kuroneko); GV_NODE(darts1dokuro); GV_NODE(darts1obake); GV_NODE(darts1huranken);
    GV_NODE(darts1kanoke); GV_NODE(darts1hone); GV_NODE(darts1rousoku); GV_NODE(darts2koumori);
    GV_NODE(darts2kuroneko); GV_NODE(darts2dokuro); GV_NODE(darts2obake); GV_NODE(darts2huranken);
    GV_NODE(darts2kanoke); GV_NODE(darts2hone); GV_NODE(darts2rousoku); GV_NODE(darts3koumori);
    GV_NODE(darts3kuroneko); GV_NODE(darts3dokuro); GV_NODE(darts3obake); GV_NODE(darts3huranken);
    GV_NODE(darts3kanoke); GV_NODE(darts3hone); GV_NODE(darts3rousoku); GV_NODE(darts4koumori);
    GV_NODE(darts4kuroneko); GV_NODE(darts4dokuro); GV_NODE(darts4obake); GV_NODE(darts4huranken);
    GV_NODE(darts4kanoke); GV_NODE(darts4hone); GV_NODE(darts4rousoku); GV_NODE(reizoukouemojikakudai);
    GV_NODE(reizoukositamojikakudai); GV_NODE(konroniflypan); GV_NODE(konroniflypanbekonegg); GV_NODE(rouka2kaiobake);
    GV_NODE(yajirusi1ue); GV_NODE(yajirusi1sita); GV_NODE(yajirusi1hidari); GV_NODE(yajirusi1migi);
    GV_NODE(yajirusi2ue); GV_NODE(yajirusi2sita); GV_NODE(yajirusi2hidari); GV_NODE(yajirusi2migi);
    GV_NODE(yajirusi3ue); GV_NODE(yajirusi3sita); GV_NODE(yajirusi3hidari); GV_NODE(yajirusi3migi);
    GV_NODE(yajirusi4ue); GV_NODE(yajirusi4sita); GV_NODE(yajirusi4hidari); GV_NODE(yajirusi4migi);
    GV_NODE(yajirusi5ue); GV_NODE(yajirusi5sita); GV_NODE(yajirusi5hidari); GV_NODE(yajirusi5migi);
    GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami); GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou);
    GV_NODE(tenguidou); GV_NODE(sekizou); GV_NODE(heya4obake1); GV_NODE(heya4obake2); GV_NODE(heya4obake3);
    GV_NODE(kemuri); GV_NODE(tora); GV_NODE(panda); GV_NODE(ningen); GV_NODE(koara); GV_NODE(usi);
    GV_NODE(heya4kagamidriversiyou); GV_NODE(heya4kagamitottaato); GV_NODE(tvbar1aka); GV_NODE(tvbar1ao);
    GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori); GV_NODE(tvbar1pink); GV_NODE(tvbar1siro); GV_NODE(tvbar2aka);
    GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro); GV_NODE(tvbar2midori); GV_NODE(tvbar2pink); GV_NODE(tvbar2siro);
    GV_NODE(tvbar3aka); GV_NODE(tvbar3ao); GV_NODE(tvbar3kiiro); GV_NODE(tvbar3midori); GV_NODE(tvbar3pink);
    GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita); GV_NODE(migityoutinsita); GV_NODE(heya5obake);
    GV_NODE(heya5obakeidou); GV_NODE(heya5obakeranpu1); GV_NODE(heya5obakeranpu2); GV_NODE(tenmetukoumori);
    // The callable names start here. Room 2's void tap handlers go through GV_HANDLER and its
    // coroutines, which return Sequence, through GV_SEQUENCE; a new method needs the macro that
    // fits its return type.
    GV_NODE(sinigami); GV_HANDLER(heya2madopanerutap); GV_HANDLER(bousium1tap); GV_HANDLER(bousium2tap);
    GV_HANDLER(bousium3tap); GV_HANDLER(bousium4tap); GV_HANDLER(bousium5tap); GV_HANDLER(bousium6tap);
    GV_HANDLER(bousium7tap); GV_HANDLER(bousium8tap); GV_HANDLER(bousium9tap); GV_SEQUENCE(heya2kartenhiraku);
    GV_HANDLER(heya2madotap); GV_HANDLER(torinikulacker); GV_SEQUENCE(toritobitatu); GV_HANDLER(dartsbordtap);
    GV_HANDLER(tabletap); GV_HANDLER(tablekaramodoru); GV_HANDLER(forkspoontap); GV_HANDLER(tableupnimodoru);
    GV_HANDLER(heya2doorgawanimodoru); GV_HANDLER(heya2hikidasitap); GV_HANDLER(heya2hikidasiuetap);
    GV_HANDLER(heya2hikidasisitatap); GV_HANDLER(forkspoonnaihuhidaritap); GV_HANDLER(forkspoonnaihumannakatap);
    GV_HANDLER(forkspoonnaihumigitap); GV_SEQUENCE(heya2hikidasiuehiraku); GV_HANDLER(hikidasiyogoretap);
    GV_SEQUENCE(hikidasiyogoreotosu); GV_HANDLER(dartse1tap); GV_HANDLER(dartse2tap); GV_HANDLER(dartse3tap);
    GV_HANDLER(dartse4tap); GV_SEQUENCE(heya2hikidasisitahiraku); GV_HANDLER(heya2hikidasiupnimodoru);
    GV_HANDLER(kabotyapanerutap); GV_HANDLER(heya2obaketap); GV_HANDLER(toriugoki1tap); GV_HANDLER(toriugoki2tap);
    GV_HANDLER(toriugoki3tap); GV_SEQUENCE(heya2obakekieru); GV_HANDLER(heya2kitchengawanimodoru);
    GV_HANDLER(hukuroutap); GV_HANDLER(hukurouuptap); GV_SEQUENCE(huuroumeugoku); GV_HANDLER(kabotyapaneruuratap);
    GV_HANDLER(kitchenheya2gawamodoru); GV_HANDLER(reizoukotap); GV_HANDLER(reizoukouetap);
    GV_HANDLER(reizoukositatap); GV_HANDLER(hukuroumeuetap); GV_HANDLER(hukuroumesitatap);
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

// ---- Close-ups and their way back ----

void HouseRest::heya2madopanerutap() {
    // With the curtain open the pumpkins' hats have done their work, so the input panel no longer
    // comes up.
    if (state.heya2kartenaketa) return;
    show(heya2madonyuryoku);
}

void HouseRest::dartsbordtap() {
    // The board only serves the lower drawer. Once the cracker from that drawer is found, the tap
    // does nothing.
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    // Half of the condition dartTap() passes on; the other half is the used rag. Opening the board
    // is enough to set it.
    state.dartsbordmita = true;
    show(dartsbordup);
}

void HouseRest::tabletap() {
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    // One of the two clues cutleryCode() asks for. The other, akumamotimonomita, is set at the
    // window, and the two may come in either order.
    state.tablenaihunadomita = true;
    show(tableup);
}

void HouseRest::forkspoontap() { show(forkspoonup); }

void HouseRest::heya2hikidasitap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    // Chosen at every opening, so a chest closed before the wiping and opened after it shows the
    // right picture.
    show(on(state.siyougozoukin) ? heya2hikidasiupyogorenasi : heya2hikidasiup);
}

void HouseRest::heya2hikidasiuetap() {
    // The upper drawer closes to input when the rag is found, the lower one only when the cracker
    // is. Between the two finds the chest still opens, but just its lower drawer reacts.
    if (found(state.zoukinaikon, state.siyougozoukin)) return;
    show(heya2hikidasiuenyuryoku);
}

void HouseRest::heya2hikidasisitatap() {
    if (found(state.kulackeraikon, state.siyougokulacker)) return;
    // This node is shown whether the drawer is stained or wiped, and the other panel goes with it.
    // It has to be hidden separately, both on the way back and when the drawer opens.
    show(heya2hikidasisitanyuryokudai);
    show(on(state.siyougozoukin) ? heya2hikidasisitanyuryokuyogorenasi : heya2hikidasisitanyuryoku);
}

void HouseRest::kabotyapanerutap() {
    if (baconFound(state)) return;
    show(kabotyapaneruup);
    // tapHat() starts the curtain only with this flag set. It is set on the kitchen side, while
    // the hats are on the door side, so the player has to have seen both.
    state.kabotyabousimita = true;
}

// The panel opens even before the birds have flown. The flight matters later, when birdTap()
// passes toritobuhoukoumita along with each tap.
void HouseRest::heya2obaketap() { show(heya2obakenyuryoku); }

void HouseRest::heya2doorgawanimodoru() {
    // The hats are nodes of their own, listed beside their panel. Hiding them is also the reset,
    // because tapHat() reads the pattern from what is shown.
    for (Node* n : {heya2madonyuryoku, bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7,
                    bousiumu8, bousiumu9, heya2madonosoto, akuma1, akuma2, akuma3, dartsbordup})
        hide(n);
}

void HouseRest::tablekaramodoru() { hide(tableup); }

void HouseRest::tableupnimodoru() { hide(forkspoonup); }

void HouseRest::heya2kitchengawanimodoru() {
    for (Node* n : {heya2hikidasiup, heya2hikidasiupyogorenasi, kabotyapaneruup, heya2obakenyuryoku})
        hide(n);
    // All twelve pictures are hidden, without asking which corner each bird had reached.
    for (Node* bird : birdPictures()) hide(bird);
}

// Every panel forgets its input when it is left.
void HouseRest::heya2hikidasiupnimodoru() {
    // Both the stained and the wiped panel are in the list, so this works whether or not the rag
    // was used in the meantime.
    for (Node* n : {heya2hikidasiuenyuryoku, heya2hikidasiueopenitemnasi, heya2hikidasisitanyuryoku,
                    heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitanyuryokudai})
        hide(n);
    // A dart's position is only the picture it shows, so hiding all 32 forgets the whole
    // combination.
    for (Node* dart : dartPictures()) hide(dart);
    hide(heya2hikidasisitaopenitemnasi);
    // The cutlery leaves nothing on screen to hide. Its progress sits in four flags in state,
    // which the temporary code object points to. Without this, an order begun before leaving could
    // be finished after coming back.
    cutleryCode().clear();
}

// ---- The hats: on pumpkins 1, 2, 5, 6 and 9, once the pumpkin panel has been seen ----

void HouseRest::tapHat(int pumpkin) {
    // Both arrays are indexed by pumpkin number less one and must keep the same order. The
    // argument has to be 0 to 8, as it is used without a check.
    Node* const hats[9] = {bousiumu1, bousiumu2, bousiumu3, bousiumu4, bousiumu5, bousiumu6, bousiumu7, bousiumu8, bousiumu9};
    constexpr bool kHatOn[9] = {true, true, false, false, true, true, false, false, true};
    play(sounds.selecton);
    Node* hat = hats[pumpkin];
    hat->setActive(!hat->shownInScene());
    // Only the hat just tapped has changed, so if it is now wrong the pattern cannot be complete.
    // Taking the hat off pumpkin 1 gives false against true and ends here; taking a wrong one off
    // pumpkin 3 gives false against false and goes on.
    if (hat->shownInScene() != kHatOn[pumpkin]) return;
    // Hats that must be off count as much as those that must be on: with 1, 2, 5, 6, 9 and also 7
    // on, the scan stops at index 6.
    for (int other = 0; other < 9; ++other)
        if (hats[other]->shownInScene() != kHatOn[other]) return;
    if (!state.kabotyabousimita) return;
    // Held before the sequence starts, since that begins with a wait; heya2kartenhiraku() releases
    // it as its last step.
    holdOverlay(Action);
    startSequence(started::heya2kartenhiraku);
}

void HouseRest::bousium1tap() { tapHat(0); }
void HouseRest::bousium2tap() { tapHat(1); }
void HouseRest::bousium3tap() { tapHat(2); }
void HouseRest::bousium4tap() { tapHat(3); }
void HouseRest::bousium5tap() { tapHat(4); }
void HouseRest::bousium6tap() { tapHat(5); }
void HouseRest::bousium7tap() { tapHat(6); }
void HouseRest::bousium8tap() { tapHat(7); }
void HouseRest::bousium9tap() { tapHat(8); }

Sequence HouseRest::heya2kartenhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    // The panel goes 1.8 seconds in, and 0.8 seconds later, with the door side in view again, the
    // curtain opens.
    hide(heya2madonyuryoku);
    co_await wait(0.8);
    play(sounds.kartenakeruoto);
    hide(heya2doorgawa);
    show(heya2doorgawakartenopen);
    // Set after the open view is up. From now on heya2madopanerutap() refuses and heya2madotap()
    // lets the player look out.
    state.heya2kartenaketa = true;
    releaseOverlay(Action);
}

// ---- The window: the devils, and the birds ----

void HouseRest::heya2madotap() {
    if (!state.heya2kartenaketa) return;
    // Set before the cases below, so it is recorded even when no picture comes up. It is the
    // second clue for the cutlery.
    state.akumamotimonomita = true;
    // The devils are shown only until the rag is found, because their clue is for the drawer that
    // holds it. The birds are needed for longer and appear in both cases.
    if (!found(state.zoukinaikon, state.siyougozoukin)) {
        for (Node* n : {heya2madonosoto, akuma1, akuma2, akuma3}) show(n);
    } else {
        if (on(state.siyougokulacker)) return;  // the ghost has gone, and the birds with it
        show(heya2madonosoto);
    }
    show(toriao);
    show(toriorenji);
}

void HouseRest::torinikulacker() {
    // Selecting the cracker is not enough: the blue bird must be visible in the scene. The flight
    // hides it, so heya2madotap() has to show it again before another bang.
    if (!selected(state.kulackeraikon, state.kulackertoggle) || !toriao->shownInScene()) return;
    holdOverlay(Action);
    play(sounds.haretuon);
    startSequence(started::toritobitatu);
}

// The flight itself is the flying birds' own motion; this puts them back for the next time.
Sequence HouseRest::toritobitatu() {
    co_await wait(0.5);
    play(sounds.bikkurioto);
    show(bikkuri1);
    show(bikkuri2);
    co_await wait(0.5);
    play(sounds.torihabatakioto);
    // The sitting birds give way to separate flying nodes one second in. The green bird has a
    // flying node only, so it is first seen here.
    for (Node* n : {toriao, toriorenji, bikkuri1, bikkuri2}) hide(n);
    for (Node* n : {toriaotobu, toriorenjitobu, torimidoritobu}) show(n);
    co_await wait(1.5);
    // Set only after the 1.5 seconds of flight, so the ghost's panel counts the birds' directions
    // as known once they have been watched.
    state.toritobuhoukoumita = true;
    // The flying nodes have moved by themselves. Putting them back at their stored coordinates
    // gives the next flight the same start.
    toriaotobu->setPosition({state.toriaox, state.toriaoy});
    toriorenjitobu->setPosition({state.toriorenjix, state.toriorenjiy});
    torimidoritobu->setPosition({state.torimidorix, state.torimidoriy});
    releaseOverlay(Action);
}

// ---- The upper drawer: the cutlery, once the devils and the table are seen ----

// Right, Left, Middle.
OrderedCode HouseRest::cutleryCode() {
    // The order has two Ls in a row, so progress is kept by position and not by knife. Five
    // letters go with four flags, as the last tap completes the order and needs no memory. The
    // final value holds back the puzzle until both clues were seen.
    return {"RLLMR", {&state.naihufork1kaime, &state.naihufork2kaime, &state.naihufork3kaime, &state.naihufork4kaime},
            state.tablenaihunadomita && state.akumamotimonomita};
}

// The letter must be one used in the order string. Each tap builds the code again, so nothing but
// the flags in state carries over from one tap to the next.
void HouseRest::forkspoonnaihumigitap() { house.codePanelTap(cutleryCode(), 'R', started::heya2hikidasiuehiraku); }
void HouseRest::forkspoonnaihuhidaritap() { house.codePanelTap(cutleryCode(), 'L', started::heya2hikidasiuehiraku); }
void HouseRest::forkspoonnaihumannakatap() { house.codePanelTap(cutleryCode(), 'M', started::heya2hikidasiuehiraku); }

Sequence HouseRest::heya2hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    // The open drawer with the rag in it appears after 1.8 seconds and stays for 1.5 before the
    // empty one follows, which lets the player see what was found.
    house.containerOpens(heya2hikidasiuenyuryoku, heya2hikidasiueopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya2hikidasiueopenitemari, heya2hikidasiueopenitemnasi, state.zoukinget);
}

// ---- The dirt, then the darts: skull, coffin, bat, ghost ----

void HouseRest::hikidasiyogoretap() {
    if (!selected(state.zoukinaikon, state.zoukintoggle)) return;
    play(sounds.pendekakuoto);
    holdOverlay(Action);
    // The rag counts as used before the wiping has played out. The condition for the darts and the
    // choice of wiped pictures both read siyougozoukin.
    use(state.zoukinaikon, state.siyougozoukin);
    startSequence(started::hikidasiyogoreotosu);
}

Sequence HouseRest::hikidasiyogoreotosu() {
    co_await wait(1.5);
    // Three layers are swapped: the drawer's panel, the chest close-up and the room view. Leaving
    // one out would show the stain again when the player steps back to it.
    hide(heya2hikidasisitanyuryoku);
    show(heya2hikidasisitanyuryokuyogorenasi);
    hide(heya2hikidasiup);
    show(heya2hikidasiupyogorenasi);
    hide(heya2kitchengawa);
    show(heya2kitchengawayogorenasi);
    releaseOverlay(Action);
}

std::array<Node*, 32> HouseRest::dartPictures() const {
    // One flat list, dart by dart: picture p of dart d is at d * 8 + p, both from 0. darts2kanoke
    // is at 1 * 8 + 5 = 13. dartTap() depends on this layout.
    return {darts1koumori, darts1kuroneko, darts1dokuro, darts1obake, darts1huranken, darts1kanoke, darts1hone, darts1rousoku,
            darts2koumori, darts2kuroneko, darts2dokuro, darts2obake, darts2huranken, darts2kanoke, darts2hone, darts2rousoku,
            darts3koumori, darts3kuroneko, darts3dokuro, darts3obake, darts3huranken, darts3kanoke, darts3hone, darts3rousoku,
            darts4koumori, darts4kuroneko, darts4dokuro, darts4obake, darts4huranken, darts4kanoke, darts4hone, darts4rousoku};
}

void HouseRest::dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto darts = dartPictures();
    // Passes on only the tapped dart's eight pictures; dart 2 gets entries 16 to 23. The answer
    // counts within that slice, not in the full list. The span looks into a local array, so it
    // must not be kept beyond this call.
    house.ringPanelTap(std::span<Node* const>(darts).subspan(static_cast<size_t>(dart) * 8, 8), answer, otherAnswers,
                 on(state.siyougozoukin) && state.dartsbordmita, started::heya2hikidasisitahiraku);
}

// Index 2 in this dart's slice is darts1dokuro, the node the other three lines name as their
// partner. The solution is thus written four times over, and changing one dart means changing its
// own index and its node in the three other lines.
void HouseRest::dartse1tap() { dartTap(0, 2, {darts2kanoke, darts3koumori, darts4obake}); }
void HouseRest::dartse2tap() { dartTap(1, 5, {darts1dokuro, darts3koumori, darts4obake}); }
void HouseRest::dartse3tap() { dartTap(2, 0, {darts1dokuro, darts2kanoke, darts4obake}); }
void HouseRest::dartse4tap() { dartTap(3, 3, {darts1dokuro, darts2kanoke, darts3koumori}); }

Sequence HouseRest::heya2hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    // The extra node goes at the same moment the drawer opens. containerOpens() is given only the
    // wiped panel, so this one would otherwise stay up.
    hide(heya2hikidasisitanyuryokudai);
    house.containerOpens(heya2hikidasisitanyuryokuyogorenasi, heya2hikidasisitaopenitemari);
    co_await wait(1.5);
    house.itemTakenOut(heya2hikidasisitaopenitemari, heya2hikidasisitaopenitemnasi, state.kulackerget);
}

// ---- The ghost's birds: blue lower right, orange upper left, green upper right ----

std::array<Node*, 12> HouseRest::birdPictures() const {
    // Laid out bird by bird, four corners each: upper left, upper right, lower left, lower right.
    // midorimigiue is at 2 * 4 + 1 = 9.
    return {aohidariue,     aomigiue,     aohidarisita,     aomigisita,     orenjihidariue, orenjimigiue,
            orenjihidarisita, orenjimigisita, midorihidariue, midorimigiue, midorihidarisita, midorimigisita};
}

void HouseRest::birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    const auto birds = birdPictures();
    // Same slicing as for the darts, four to a bird: the orange bird gets entries 4 to 7. The
    // flight flag is the condition, and the started sequence sends the ghost off.
    house.ringPanelTap(std::span<Node* const>(birds).subspan(static_cast<size_t>(bird) * 4, 4), answer, otherAnswers,
                 state.toritobuhoukoumita, started::heya2obakekieru);
}

// Corner 3 of the blue slice is aomigisita, which the next two lines expect as well. As with the
// darts, a bird's own index and its node in the other lines must be changed together.
void HouseRest::toriugoki1tap() { birdTap(0, 3, {orenjihidariue, midorimigiue}); }
void HouseRest::toriugoki2tap() { birdTap(1, 0, {aomigisita, midorimigiue}); }
void HouseRest::toriugoki3tap() { birdTap(2, 1, {aomigisita, orenjihidariue}); }

// The ghost leaves; its going away is its picture's own motion.
Sequence HouseRest::heya2obakekieru() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    // The cracker is used up here, not when it is fired at the window. Until the ghost's panel is
    // solved the player can therefore scare the birds again and check their directions.
    use(state.kulackeraikon, state.siyougokulacker);
    co_await wait(1.3);
    hide(heya2obakenyuryoku);
    // The standing ghost and the leaving one are separate nodes, so the first is hidden as the
    // second appears; otherwise both would be seen.
    hide(heya2obake);
    show(heya2obakeidou);
    // Leaves time for the leaving ghost's own motion before the overlay is released.
    co_await wait(1.5);
    releaseOverlay(Action);
}

}  // namespace gloamvale
