// Room 1: counting eyes opens the curtain; the wisps at the window open the upper drawer (the
// black pen); the face drawn on the faceless ghost opens the lower drawer (the five-colour pen).
#include "game/controller/house_rest.h"

#include <array>

#include "game/mechanics/shared_steps.h"
#include "game/controller/started_sequences.h"

namespace gloamvale {

// Registers the scene's pictures, tap handlers and timed sequences by name. The list reaches well
// past room 1, with names such as kitchensinkgawa, rouka2kai and heya5obake, so removing an entry
// can affect another area. It has to run before the first tap, because the handlers below use the
// node members directly and do not check them.
void HouseRest::bind(gv::Binder& binder) {
    GV_NODE(heya1doorgawa); GV_NODE(heya1doorgawakartenopen); GV_NODE(heya2doorgawa);
    GV_NODE(heya2doorgawakartenopen); GV_NODE(heya2kitchengawa); GV_NODE(heya2kitchengawayogorenasi);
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
    GV_NODE(nopperaboukaoup); GV_NODE(heya1madohukinup); GV_NODE(heya1madohukinupkartenopen);
    GV_NODE(heya1hikidasiup); GV_NODE(dartsbordup); GV_NODE(tableup); GV_NODE(forkspoonup); GV_NODE(kabotyapaneruup);
    GV_NODE(heya2hikidasiup); GV_NODE(heya2hikidasiupyogorenasi); GV_NODE(hukurouup); GV_NODE(hukurouupue);
    GV_NODE(hukurouupsita); GV_NODE(hukurouuphidari); GV_NODE(hukurouupmigi); GV_NODE(kabotyapaneruuraup);
    GV_NODE(reizoukoup); GV_NODE(kitchendoorup); GV_NODE(kitchendoorupnaihumoti); GV_NODE(kitchendoorupusiromuki);
    GV_NODE(kitchendoorupyayaue); GV_NODE(kitchendoorupkutiyogore); GV_NODE(konroup); GV_NODE(roukakagamiup);
    GV_NODE(roukakagamiupup); GV_NODE(rouka2kaimigidoorup); GV_NODE(utiwanadoeup); GV_NODE(kappatenguitiup);
    GV_NODE(kappatenguitiupkaiganasi); GV_NODE(kaiga1up); GV_NODE(kaiga2up); GV_NODE(kaiga3up); GV_NODE(uekibatiup);
    GV_NODE(uekibatiuphappakirigo); GV_NODE(tanukiup); GV_NODE(tanukiuphappanose); GV_NODE(heya4kagamiup);
    GV_NODE(tvhukinup); GV_NODE(tvhukinuptvon); GV_NODE(tvupon); GV_NODE(asiatoup1); GV_NODE(asiatoup2);
    GV_NODE(asiatoup3); GV_NODE(asiatoup4); GV_NODE(asiatoup5); GV_NODE(asiatoup6); GV_NODE(asiatoup7);
    GV_NODE(asiatoup8); GV_NODE(asiatoup9); GV_NODE(asiatoup10); GV_NODE(asiatoup11); GV_NODE(asiatoup12);
    GV_NODE(asiatoup13); GV_NODE(asiatoup14); GV_NODE(asiatoup15); GV_NODE(asiatoup16); GV_NODE(asiatoup17);
    GV_NODE(heya5tanaup); GV_NODE(takarabakoup); GV_NODE(heya1madonyuryoku); GV_NODE(heya1hikidasiuenyuryoku);
    GV_NODE(heya1hikidasisitanyuryoku); GV_NODE(heya2madonyuryoku); GV_NODE(heya2obakenyuryoku);
    GV_NODE(heya2hikidasiuenyuryoku); GV_NODE(heya2hikidasisitanyuryokudai); GV_NODE(heya2hikidasisitanyuryoku);
    GV_NODE(heya2hikidasisitanyuryokuyogorenasi); GV_NODE(reizoukouenyuryoku); GV_NODE(reizoukositanyuryoku);
    GV_NODE(konrositatonyuryoku); GV_NODE(rouka2kaihidaridoornyuryoku); GV_NODE(rouka2kaiobakenyuryoku);
    GV_NODE(rouka2kaiokudoornyuryoku); GV_NODE(tvhikidasisitanyuryoku); GV_NODE(tvhikidasimannakanyuryoku);
    GV_NODE(tvhikidasiuenyuryoku); GV_NODE(tvhikidasiuenyuryokutvon); GV_NODE(migikanokenyuryoku);
    GV_NODE(hidarikanokenyuryoku); GV_NODE(heya1hikidasiueopenitemari); GV_NODE(heya1hikidasiueopenitemnasi);
    GV_NODE(heya1hikidasisitaopenitemari); GV_NODE(heya1hikidasisitaopenitemnasi);
    GV_NODE(heya2hikidasiueopenitemari); GV_NODE(heya2hikidasiueopenitemnasi); GV_NODE(heya2hikidasisitaopenitemari);
    GV_NODE(heya2hikidasisitaopenitemnasi); GV_NODE(reizoukoueopenitemari); GV_NODE(reizoukoueopenitemnasi);
    GV_NODE(reizoukositaopenitemari); GV_NODE(reizoukositaopenitemnasi); GV_NODE(kitchendooropenitemari);
    GV_NODE(kitchendooropenitemnasi); GV_NODE(konrositatoopenitemari); GV_NODE(konrositatoopenitemnasi);
    GV_NODE(tvhikidasisitaopenitemari); GV_NODE(tvhikidasisitaopenitemnasi); GV_NODE(tvhikidasimannakaopenitemari);
    GV_NODE(tvhikidasimannakaopenitemnasi); GV_NODE(tvhikidasiueopenitemari); GV_NODE(tvhikidasiueopenitemnasi);
    GV_NODE(migikanokeopenitemari); GV_NODE(migikanokeopenitemnasi); GV_NODE(heya5tanaopenitemari);
    GV_NODE(heya5tanaopenitemnasi); GV_NODE(takarabakoopenitemari); GV_NODE(takarabakoopenitemnasi);
    // The first digit in menokazu10 to menokazu49 is the counter, 1 to 4, and the second is the
    // digit it shows, 0 to 9: menokazu33 is counter 3 showing 3. The order of these lines does not
    // matter to the panel; the order that counts is the one in eyeCountDigits().
    GV_NODE(menokazu10); GV_NODE(menokazu11); GV_NODE(menokazu12); GV_NODE(menokazu13); GV_NODE(menokazu14);
    GV_NODE(menokazu15); GV_NODE(menokazu16); GV_NODE(menokazu17); GV_NODE(menokazu18); GV_NODE(menokazu19);
    GV_NODE(menokazu20); GV_NODE(menokazu21); GV_NODE(menokazu22); GV_NODE(menokazu23); GV_NODE(menokazu24);
    GV_NODE(menokazu25); GV_NODE(menokazu26); GV_NODE(menokazu27); GV_NODE(menokazu28); GV_NODE(menokazu29);
    GV_NODE(menokazu30); GV_NODE(menokazu31); GV_NODE(menokazu32); GV_NODE(menokazu33); GV_NODE(menokazu34);
    GV_NODE(menokazu35); GV_NODE(menokazu36); GV_NODE(menokazu37); GV_NODE(menokazu38); GV_NODE(menokazu39);
    GV_NODE(menokazu40); GV_NODE(menokazu41); GV_NODE(menokazu42); GV_NODE(menokazu43); GV_NODE(menokazu44);
    GV_NODE(menokazu45); GV_NODE(menokazu46); GV_NODE(menokazu47); GV_NODE(menokazu48); GV_NODE(menokazu49);
    GV_NODE(awasesuuji10); GV_NODE(awasesuuji11); GV_NODE(awasesuuji12); GV_NODE(awasesuuji13); GV_NODE(awasesuuji14);
    GV_NODE(awasesuuji15); GV_NODE(awasesuuji16); GV_NODE(awasesuuji17); GV_NODE(awasesuuji18); GV_NODE(awasesuuji19);
    GV_NODE(awasesuuji20); GV_NODE(awasesuuji21); GV_NODE(awasesuuji22); GV_NODE(awasesuuji23); GV_NODE(awasesuuji24);
    GV_NODE(awasesuuji25); GV_NODE(awasesuuji26); GV_NODE(awasesuuji27); GV_NODE(awasesuuji28); GV_NODE(awasesuuji29);
    GV_NODE(awasesuuji30); GV_NODE(awasesuuji31); GV_NODE(awasesuuji32); GV_NODE(awasesuuji33); GV_NODE(awasesuuji34);
    GV_NODE(awasesuuji35); GV_NODE(awasesuuji36); GV_NODE(awasesuuji37); GV_NODE(awasesuuji38); GV_NODE(awasesuuji39);
    GV_NODE(awasesuuji40); GV_NODE(awasesuuji41); GV_NODE(awasesuuji42); GV_NODE(awasesuuji43); GV_NODE(awasesuuji44);
    GV_NODE(awasesuuji45); GV_NODE(awasesuuji46); GV_NODE(awasesuuji47); GV_NODE(awasesuuji48); GV_NODE(awasesuuji49);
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
    GV_NODE(alfabet3x); GV_NODE(alfabet3y); GV_NODE(alfabet3z); GV_NODE(nopperaboukaoari); GV_NODE(nopperabounamida);
    // A wisp picture is named by wisp number and turn, four turns for each of four wisps. A
    // further turn would need a line here, a place in that wisp's ring in its tap handler, and an
    // entry in the hiding list of heya1hikidasiupnimodoru().
    GV_NODE(heya1madonosoto); GV_NODE(hitodamaugoki1tate); GV_NODE(hitodamaugoki1migi45); GV_NODE(hitodamaugoki1yoko);
    GV_NODE(hitodamaugoki1hidari45); GV_NODE(hitodamaugoki2tate); GV_NODE(hitodamaugoki2migi45);
    GV_NODE(hitodamaugoki2yoko); GV_NODE(hitodamaugoki2hidari45); GV_NODE(hitodamaugoki3tate);
    GV_NODE(hitodamaugoki3migi45); GV_NODE(hitodamaugoki3yoko); GV_NODE(hitodamaugoki3hidari45);
    GV_NODE(hitodamaugoki4tate); GV_NODE(hitodamaugoki4migi45); GV_NODE(hitodamaugoki4yoko);
    // The face has four parts, me1, me2, hana and kuti, with four shapes each. These sixteen names
    // return in the rings of the face handlers and in heya1hikidasiupnimodoru(), and the three
    // places have to stay in step.
    GV_NODE(hitodamaugoki4hidari45); GV_NODE(me1maru); GV_NODE(me1batu); GV_NODE(me1sankaku); GV_NODE(me1sikaku);
    GV_NODE(me2maru); GV_NODE(me2batu); GV_NODE(me2sankaku); GV_NODE(me2sikaku); GV_NODE(hanamaru); GV_NODE(hanabatu);
    GV_NODE(hanasankaku); GV_NODE(hanasikaku); GV_NODE(kutimaru); GV_NODE(kutibatu); GV_NODE(kutisankaku);
    GV_NODE(kutisikaku); GV_NODE(bousiumu1); GV_NODE(bousiumu2); GV_NODE(bousiumu3); GV_NODE(bousiumu4);
    GV_NODE(bousiumu5); GV_NODE(bousiumu6); GV_NODE(bousiumu7); GV_NODE(bousiumu8); GV_NODE(bousiumu9);
    GV_NODE(heya2madonosoto); GV_NODE(akuma1); GV_NODE(akuma2); GV_NODE(akuma3); GV_NODE(toriao); GV_NODE(toriorenji);
    GV_NODE(bikkuri1); GV_NODE(bikkuri2); GV_NODE(toriaotobu); GV_NODE(toriorenjitobu); GV_NODE(torimidoritobu);
    GV_NODE(heya2obake); GV_NODE(heya2obakeidou); GV_NODE(aohidariue); GV_NODE(aomigiue); GV_NODE(aohidarisita);
    GV_NODE(aomigisita); GV_NODE(orenjihidariue); GV_NODE(orenjimigiue); GV_NODE(orenjihidarisita);
    GV_NODE(orenjimigisita); GV_NODE(midorihidariue); GV_NODE(midorimigiue); GV_NODE(midorihidarisita);
    GV_NODE(midorimigisita); GV_NODE(darts1koumori); GV_NODE(darts1kuroneko); GV_NODE(darts1dokuro);
    GV_NODE(darts1obake); GV_NODE(darts1huranken); GV_NODE(darts1kanoke); GV_NODE(darts1hone); GV_NODE(darts1rousoku);
    GV_NODE(darts2koumori); GV_NODE(darts2kuroneko); GV_NODE(darts2dokuro); GV_NODE(darts2obake);
    GV_NODE(darts2huranken); GV_NODE(darts2kanoke); GV_NODE(darts2hone); GV_NODE(darts2rousoku);
    GV_NODE(darts3koumori); GV_NODE(darts3kuroneko); GV_NODE(darts3dokuro); GV_NODE(darts3obake);
    GV_NODE(darts3huranken); GV_NODE(darts3kanoke); GV_NODE(darts3hone); GV_NODE(darts3rousoku);
    GV_NODE(darts4koumori); GV_NODE(darts4kuroneko); GV_NODE(darts4dokuro); GV_NODE(darts4obake);
    GV_NODE(darts4huranken); GV_NODE(darts4kanoke); GV_NODE(darts4hone); GV_NODE(darts4rousoku);
    GV_NODE(reizoukouemojikakudai); GV_NODE(reizoukositamojikakudai); GV_NODE(konroniflypan);
    GV_NODE(konroniflypanbekonegg); GV_NODE(rouka2kaiobake); GV_NODE(yajirusi1ue); GV_NODE(yajirusi1sita);
    GV_NODE(yajirusi1hidari); GV_NODE(yajirusi1migi); GV_NODE(yajirusi2ue); GV_NODE(yajirusi2sita);
    GV_NODE(yajirusi2hidari); GV_NODE(yajirusi2migi); GV_NODE(yajirusi3ue); GV_NODE(yajirusi3sita);
    GV_NODE(yajirusi3hidari); GV_NODE(yajirusi3migi); GV_NODE(yajirusi4ue); GV_NODE(yajirusi4sita);
    GV_NODE(yajirusi4hidari); GV_NODE(yajirusi4migi); GV_NODE(yajirusi5ue); GV_NODE(yajirusi5sita);
    GV_NODE(yajirusi5hidari); GV_NODE(yajirusi5migi); GV_NODE(rouka2kaiobakeidou); GV_NODE(marumetakami);
    GV_NODE(kappa); GV_NODE(tengu); GV_NODE(kappaidou); GV_NODE(tenguidou); GV_NODE(sekizou); GV_NODE(heya4obake1);
    GV_NODE(heya4obake2); GV_NODE(heya4obake3); GV_NODE(kemuri); GV_NODE(tora); GV_NODE(panda); GV_NODE(ningen);
    GV_NODE(koara); GV_NODE(usi); GV_NODE(heya4kagamidriversiyou); GV_NODE(heya4kagamitottaato); GV_NODE(tvbar1aka);
    GV_NODE(tvbar1ao); GV_NODE(tvbar1kiiro); GV_NODE(tvbar1midori); GV_NODE(tvbar1pink); GV_NODE(tvbar1siro);
    GV_NODE(tvbar2aka); GV_NODE(tvbar2ao); GV_NODE(tvbar2kiiro); GV_NODE(tvbar2midori); GV_NODE(tvbar2pink);
    GV_NODE(tvbar2siro); GV_NODE(tvbar3aka); GV_NODE(tvbar3ao); GV_NODE(tvbar3kiiro); GV_NODE(tvbar3midori);
    GV_NODE(tvbar3pink); GV_NODE(tvbar3siro); GV_NODE(hidarityoutinsita); GV_NODE(migityoutinsita);
    GV_NODE(heya5obake); GV_NODE(heya5obakeidou); GV_NODE(heya5obakeranpu1); GV_NODE(heya5obakeranpu2);
    // From here on the entries are functions: GV_HANDLER for the plain void methods that answer a
    // tap, GV_SEQUENCE for the coroutines returning Sequence, which the handlers start through a
    // constant in started::.
    GV_NODE(tenmetukoumori); GV_NODE(sinigami); GV_HANDLER(heya1madohukintap); GV_HANDLER(heya1doorgawanimodoru);
    GV_HANDLER(heya1madopanerutap); GV_HANDLER(menokazu1tap); GV_HANDLER(menokazu2tap); GV_HANDLER(menokazu3tap);
    GV_HANDLER(menokazu4tap); GV_SEQUENCE(heya1kartenhiraku); GV_HANDLER(heya1madotap);
    GV_SEQUENCE(yuureiarawarerunomatu); GV_HANDLER(heya1hikidasitap); GV_HANDLER(heya1madohukinnimodoru);
    GV_HANDLER(heya1hikidasiuetap); GV_HANDLER(heya1hikidasisitatap); GV_HANDLER(hitodamaugoki1tap);
    GV_HANDLER(hitodamaugoki2tap); GV_HANDLER(hitodamaugoki3tap); GV_HANDLER(hitodamaugoki4tap);
    GV_SEQUENCE(heya1hikidasiuehiraku); GV_HANDLER(me1tap); GV_HANDLER(me2tap); GV_HANDLER(hanatap);
    GV_HANDLER(kutitap); GV_SEQUENCE(heya1hikidasisitahiraku); GV_HANDLER(heya1hikidasiupnimodoru);
    GV_HANDLER(nopperaboutap); GV_SEQUENCE(nopperaboukaokaku); GV_HANDLER(heya1gyakugawanimodoru);
    GV_HANDLER(heya2madopanerutap); GV_HANDLER(bousium1tap); GV_HANDLER(bousium2tap); GV_HANDLER(bousium3tap);
    GV_HANDLER(bousium4tap); GV_HANDLER(bousium5tap); GV_HANDLER(bousium6tap); GV_HANDLER(bousium7tap);
    GV_HANDLER(bousium8tap); GV_HANDLER(bousium9tap); GV_SEQUENCE(heya2kartenhiraku); GV_HANDLER(heya2madotap);
    GV_HANDLER(torinikulacker); GV_SEQUENCE(toritobitatu); GV_HANDLER(dartsbordtap); GV_HANDLER(tabletap);
    GV_HANDLER(tablekaramodoru); GV_HANDLER(forkspoontap); GV_HANDLER(tableupnimodoru);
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

// ---- Close-ups and their way back ----

void HouseRest::heya1madohukintap() {
    // The five-colour pen comes from the lower drawer, whose panel counts only after the black pen
    // has been used. Once it is found, the curtain, the wisps and the upper drawer have nothing
    // left to give, so the window's close-up no longer opens.
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    // The close-up has one picture for each state of the curtain. heya1kartenhiraku() swaps the
    // same two while the close-up is on screen, so this choice matters for later visits.
    show(state.heya1kartenaketa ? heya1madohukinupkartenopen : heya1madohukinup);
}

void HouseRest::heya1madopanerutap() {
    // The panel's only prize is the open curtain. With the flag set it can no longer be shown, so
    // the eye count cannot be entered again and heya1kartenhiraku() is not started a second time.
    if (state.heya1kartenaketa) return;
    show(heya1madonyuryoku);
}

// The chest's close-up stays within reach until the lower drawer's pen is found, not the upper
// one's. With the black pen found and the five-colour pen still missing, this tap works while
// heya1hikidasiuetap() already refuses.
void HouseRest::heya1hikidasitap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasiup);
}

void HouseRest::heya1hikidasiuetap() {
    // Tests the pen that this drawer holds, so the wisp panel stays shut after its prize is taken
    // while the lower drawer can still be tried.
    if (found(state.kuropenaikon, state.siyougokuropen)) return;
    show(heya1hikidasiuenyuryoku);
}

// Uses the same test as heya1hikidasitap(). It still matters here, because the chest's close-up
// remains on screen after the lower drawer has been emptied, and without it a tap would bring the
// solved panel back.
void HouseRest::heya1hikidasisitatap() {
    if (found(state.gosyokupenaikon, state.siyougogosyokupen)) return;
    show(heya1hikidasisitanyuryoku);
}

// Hides both variants of the window's close-up without asking which one is up. The curtain may
// have opened while the close-up was showing, and this way the handler does not depend on the
// flag.
void HouseRest::heya1doorgawanimodoru() {
    hide(heya1madohukinup);
    hide(heya1madohukinupkartenopen);
}

// Every panel forgets its input when it is left: on return no picture of it is shown.
void HouseRest::heya1madohukinnimodoru() {
    hide(heya1madonyuryoku);
    // A counter's input is nothing but the digit picture it shows, since eyeCounterTap() passes
    // nodes and no stored numbers. Hiding all forty is therefore what clears the entry: after 1
    // and 0 on the first two counters, this takes away menokazu11 and menokazu20.
    for (Node* digit : eyeCountDigits()) hide(digit);
    hide(heya1madonosoto);
    // One handler serves three ways back: from the eye panel, from the view outside and from the
    // chest's close-up. The window's own close-up is left alone, so leaving the panel returns to
    // it; heya1doorgawanimodoru() is the step that closes it.
    hide(heya1hikidasiup);
}

// Leads back to the chest's close-up from either drawer, whether its panel or its emptied picture
// is up, so heya1hikidasiup itself must stay shown. The two pictures with the item still inside
// are not in the list; the opening sequences hand those to itemTakenOut().
void HouseRest::heya1hikidasiupnimodoru() {
    hide(heya1hikidasiuenyuryoku);
    // Four wisps by four turns, sixteen pictures. One left out would still be showing on the next
    // visit and would count as input already made.
    for (Node* wisp : {hitodamaugoki1tate, hitodamaugoki1migi45, hitodamaugoki1yoko, hitodamaugoki1hidari45,
                       hitodamaugoki2tate, hitodamaugoki2migi45, hitodamaugoki2yoko, hitodamaugoki2hidari45,
                       hitodamaugoki3tate, hitodamaugoki3migi45, hitodamaugoki3yoko, hitodamaugoki3hidari45,
                       hitodamaugoki4tate, hitodamaugoki4migi45, hitodamaugoki4yoko, hitodamaugoki4hidari45})
        hide(wisp);
    hide(heya1hikidasiueopenitemnasi);
    hide(heya1hikidasisitanyuryoku);
    // The face panel is cleared in the same way, four parts by four shapes. Both panels are
    // cleared whichever drawer was open, so the handler need not know where the player came from.
    for (Node* part : {me1maru, me1batu, me1sankaku, me1sikaku, me2maru, me2batu, me2sankaku, me2sikaku, hanamaru,
                       hanabatu, hanasankaku, hanasikaku, kutimaru, kutibatu, kutisankaku, kutisikaku})
        hide(part);
    hide(heya1hikidasisitaopenitemnasi);
}

// Closes only the ghost's close-up. The drawn face and the tears belong to the wall behind it and
// remain.
void HouseRest::heya1gyakugawanimodoru() { hide(nopperaboukaoup); }

// ---- The eye count: 1, 0, 3, 2, once the ghosts' eyes have been seen ----

std::array<Node*, 40> HouseRest::eyeCountDigits() const {
    // The order is a rule: counter times 10 plus digit gives the index, with counters numbered
    // from 0. menokazu33 belongs to counter 2 and shows 3, so it sits at 23. eyeCounterTap() cuts
    // its rings out by this arithmetic, and a swapped pair would give a counter a wrong digit
    // without any error.
    return {menokazu10, menokazu11, menokazu12, menokazu13, menokazu14, menokazu15, menokazu16, menokazu17,
            menokazu18, menokazu19, menokazu20, menokazu21, menokazu22, menokazu23, menokazu24, menokazu25,
            menokazu26, menokazu27, menokazu28, menokazu29, menokazu30, menokazu31, menokazu32, menokazu33,
            menokazu34, menokazu35, menokazu36, menokazu37, menokazu38, menokazu39, menokazu40, menokazu41,
            menokazu42, menokazu43, menokazu44, menokazu45, menokazu46, menokazu47, menokazu48, menokazu49};
}

// Common part of the four counters. counter runs from 0 to 3, answer is the right digit's index
// within that counter's ten, and otherAnswers holds the right pictures of the other three, so
// whichever counter is set last can complete the code. A counter above 3 would reach past the end
// of the array.
void HouseRest::eyeCounterTap(int counter, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    // Keeps the copy in a local because the span below only points into it. The span is good for
    // the length of this call and must not be stored.
    const auto digits = eyeCountDigits();
    // Takes ten digits starting at counter times 10: counter 1 gives indices 10 to 19, menokazu20
    // to menokazu29. The ghosts' eyes having been seen goes along as a condition, so the right
    // digits alone are not enough.
    house.ringPanelTap(std::span<Node* const>(digits).subspan(static_cast<size_t>(counter) * 10, 10), answer, otherAnswers,
                 state.obakenomemita, started::heya1kartenhiraku);
}

// The code 1, 0, 3, 2 is spread over these four handlers, each naming its own digit by index and
// the other three by picture. To change the third digit to 5, menokazu3tap() needs answer 5 and
// the other three handlers need menokazu35 in place of menokazu33.
void HouseRest::menokazu1tap() { eyeCounterTap(0, 1, {menokazu20, menokazu33, menokazu42}); }
// Zero is an entry like any other here: index 0 is the picture menokazu20, which is not the same
// as a counter showing nothing.
void HouseRest::menokazu2tap() { eyeCounterTap(1, 0, {menokazu11, menokazu33, menokazu42}); }
// Answer 3 in the third ring is index 2 * 10 + 3 = 23 of eyeCountDigits(), the menokazu33 that the
// other handlers list.
void HouseRest::menokazu3tap() { eyeCounterTap(2, 3, {menokazu11, menokazu20, menokazu42}); }
// Answer 2 in the last ring is index 3 * 10 + 2 = 32, menokazu42.
void HouseRest::menokazu4tap() { eyeCounterTap(3, 2, {menokazu11, menokazu20, menokazu33}); }

// Plays the solved sound after 0.5, removes the panel at 1.8 and opens the curtain at 2.6, counted
// from the start. The sequence releases the Action overlay at its end but does not take it, so the
// hold must already be in place when it starts.
Sequence HouseRest::heya1kartenhiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    hide(heya1madonyuryoku);
    co_await wait(0.8);
    play(sounds.kartenakeruoto);
    // Both the door side and the close-up lying over it change to the open curtain. If only the
    // close-up were swapped, going back with heya1doorgawanimodoru() would uncover the curtain
    // still closed.
    hide(heya1doorgawa);
    show(heya1doorgawakartenopen);
    hide(heya1madohukinup);
    show(heya1madohukinupkartenopen);
    // From here heya1madohukintap() picks the open variant, heya1madopanerutap() refuses and
    // heya1madotap() lets the player look out. The flag is set after the pictures and before the
    // release, so they agree once the overlay is let go.
    state.heya1kartenaketa = true;
    releaseOverlay(Action);
}

// ---- The window: the first look shows a ghost for a moment ----

void HouseRest::heya1madotap() {
    // Two reasons to refuse: the black pen is found, so the wisps have served their purpose, or
    // the curtain is still closed and there is nothing to see.
    if (found(state.kuropenaikon, state.siyougokuropen) || !state.heya1kartenaketa) return;
    // This test has to come before the flag is set at the end of the handler. Later looks skip the
    // sound and the wait and show the view at once.
    if (!state.hitodamaugokimita) {
        play(sounds.yuureinooto);
        // Held here and let go by yuureiarawarerunomatu(). The two belong together: a hold without
        // the sequence would never be released by this path.
        holdOverlay(Action);
        startSequence(started::yuureiarawarerunomatu);
    }
    show(heya1madonosoto);
    // This flag is the condition the four wisp handlers pass on, so the upper drawer's panel
    // starts to count from the first look, without waiting for the sequence to end.
    state.hitodamaugokimita = true;
}

// Does nothing but time the hold taken by heya1madotap(). The view outside is not hidden here; it
// stays until heya1madohukinnimodoru().
Sequence HouseRest::yuureiarawarerunomatu() {
    co_await wait(5.0);
    releaseOverlay(Action);
}

// ---- The upper drawer: the wisps flat, leaning right, upright, leaning left ----

void HouseRest::hitodamaugoki1tap() {
    // The ring's order gives the answer its meaning: tate 0, migi45 1, yoko 2, hidari45 3. Answer
    // 2 is yoko, the very picture the other three handlers list for this wisp. Reordering the ring
    // would change the solution unless the index moved with it.
    house.ringPanelTap(std::array{hitodamaugoki1tate, hitodamaugoki1migi45, hitodamaugoki1yoko, hitodamaugoki1hidari45}, 2,
                 {hitodamaugoki2migi45, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
// Answer 1 is migi45. As with the eye counters, a change to this wisp's solution has to be made in
// its own index and in the lists of the other three.
void HouseRest::hitodamaugoki2tap() {
    house.ringPanelTap(std::array{hitodamaugoki2tate, hitodamaugoki2migi45, hitodamaugoki2yoko, hitodamaugoki2hidari45}, 1,
                 {hitodamaugoki1yoko, hitodamaugoki3tate, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
// Answer 0 is tate, the first place in the ring.
void HouseRest::hitodamaugoki3tap() {
    house.ringPanelTap(std::array{hitodamaugoki3tate, hitodamaugoki3migi45, hitodamaugoki3yoko, hitodamaugoki3hidari45}, 0,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki4hidari45}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}
// Answer 3 is hidari45, the last place. The full solution across the four handlers is 2, 1, 0, 3.
void HouseRest::hitodamaugoki4tap() {
    house.ringPanelTap(std::array{hitodamaugoki4tate, hitodamaugoki4migi45, hitodamaugoki4yoko, hitodamaugoki4hidari45}, 3,
                 {hitodamaugoki1yoko, hitodamaugoki2migi45, hitodamaugoki3tate}, state.hitodamaugokimita,
                 started::heya1hikidasiuehiraku);
}

// The solved sound comes at 0.5, the drawer opens at 1.8 and the pen is taken out at 3.3, counted
// from the start.
Sequence HouseRest::heya1hikidasiuehiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    // Takes the panel and the picture of the drawer with its item. This has to come before
    // itemTakenOut(), which starts from that same picture.
    house.containerOpens(heya1hikidasiuenyuryoku, heya1hikidasiueopenitemari);
    co_await wait(1.5);
    // Goes from the full drawer to the empty one and names the black pen's own state entry. The
    // empty picture is later cleared by heya1hikidasiupnimodoru().
    house.itemTakenOut(heya1hikidasiueopenitemari, heya1hikidasiueopenitemnasi, state.kuropenget);
}

// ---- The faceless ghost and the lower drawer: X eyes, a square nose, a triangle mouth ----

void HouseRest::nopperaboutap() {
    // The black pen being used means the face is already drawn. A tap then opens the close-up, for
    // reading the shapes, until the five-colour pen is found. The return stands outside the inner
    // test, so in neither case can the drawing start again.
    if (on(state.siyougokuropen)) {
        if (!found(state.gosyokupenaikon, state.siyougogosyokupen)) show(nopperaboukaoup);
        return;
    }
    // Finding the pen is not enough, it must be the selected item. Otherwise the tap ends here
    // with no sound and no overlay held.
    if (!selected(state.kuropenaikon, state.kuropentoggle)) return;
    // The hold is taken before the sequence starts and lasts through its waits, 3.5 in all, until
    // nopperaboukaokaku() releases it.
    holdOverlay(Action);
    play(sounds.pendekakuoto);
    startSequence(started::nopperaboukaokaku);
}

// The face appears at 1.5, the tears at 3.0, and the overlay is released at 3.5.
Sequence HouseRest::nopperaboukaokaku() {
    co_await wait(1.5);
    // The flag passed here is the one nopperaboutap() and faceTap() test. Until this step it still
    // reads as unused, so during the first wait only the overlay hold stands between a second tap
    // and a second start.
    use(state.kuropenaikon, state.siyougokuropen);
    show(nopperaboukaoari);
    co_await wait(1.5);
    show(nopperabounamida);
    co_await wait(0.5);
    releaseOverlay(Action);
}

// Adds what the four parts have in common: the condition that the black pen has been used, read
// afresh at each tap, and the sequence to start. ring points into a temporary array made in the
// caller's argument, which lives until the call returns, so it must not be kept.
void HouseRest::faceTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers) {
    house.ringPanelTap(ring, answer, otherAnswers, on(state.siyougokuropen), started::heya1hikidasisitahiraku);
}

// Shapes are numbered maru 0, batu 1, sankaku 2, sikaku 3 in all four rings, so answer 1 is
// me1batu. The list names the right pictures of the other three parts.
void HouseRest::me1tap() { faceTap(std::array{me1maru, me1batu, me1sankaku, me1sikaku}, 1, {me2batu, hanasikaku, kutisankaku}); }
// Both eyes have the same answer, yet each must list the other's picture: me1batu here, me2batu
// above. Listing its own would leave the other eye unchecked.
void HouseRest::me2tap() { faceTap(std::array{me2maru, me2batu, me2sankaku, me2sikaku}, 1, {me1batu, hanasikaku, kutisankaku}); }
void HouseRest::hanatap() {
    // Answer 3 is hanasikaku, which the eyes and the mouth list in turn.
    faceTap(std::array{hanamaru, hanabatu, hanasankaku, hanasikaku}, 3, {me1batu, me2batu, kutisankaku});
}
void HouseRest::kutitap() {
    // Answer 2 is kutisankaku. The complete solution in ring indices is 1, 1, 3, 2.
    faceTap(std::array{kutimaru, kutibatu, kutisankaku, kutisikaku}, 2, {me1batu, me2batu, hanasikaku});
}

// Keeps the same timing as heya1hikidasiuehiraku(): sound at 0.5, drawer open at 1.8, item out at
// 3.3. A change of pace in one has to be repeated in the other if the drawers are to match.
Sequence HouseRest::heya1hikidasisitahiraku() {
    co_await wait(0.5);
    play(sounds.itemgetnado);
    co_await wait(1.3);
    house.containerOpens(heya1hikidasisitanyuryoku, heya1hikidasisitaopenitemari);
    co_await wait(1.5);
    // The pen named here is the one whose finding closes the window's close-up, the chest, this
    // drawer's panel and the ghost's close-up to further taps.
    house.itemTakenOut(heya1hikidasisitaopenitemari, heya1hikidasisitaopenitemnasi, state.gosyokupenget);
}

}  // namespace gloamvale
