// Continuing a saved game: the items back into the bar, the flags set again, the hall shown.
// Every other view works out its look from these when the player reaches it.
#include "game/controller/gloamvalehomescript.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
// Code n (1-based) shows the n-th picture; any other code shows nothing.
void showForm(int code, std::initializer_list<Node*> forms) {
    int n = 1;
    for (Node* form : forms) {
        if (code == n) show(form);
        ++n;
    }
}
}  // namespace

void G::restoreSavedGame() {
    showForm(kuropenaikon1, {kuropenaikon, siyougokuropen});
    showForm(gosyokupenaikon1, {gosyokupenaikon, siyougogosyokupen});
    showForm(zoukinaikon1, {zoukinaikon, siyougozoukin});
    showForm(kulackeraikon1, {kulackeraikon, siyougokulacker});
    showForm(bekoneggaikon1, {tamagoaikon, bekonaikon, tamagotobekonaikon, bekoneggaikon, siyougobekonegg});
    showForm(flypanaikon1, {flypanaikon, siyougoflypan});
    showForm(hasigoaikon1, {hasigoaikon, siyougohasigo});
    showForm(kaigaaikon1, {kaigaaikon, siyougokaiga});
    showForm(hasamiaikon1, {hasamiaikon, siyougohasami});
    showForm(happaaikon1, {happaaikon, siyougohappa});
    showForm(rimokonaikon1, {rimokonaikon, siyougorimokon});
    showForm(driveraikon1, {driveraikon, siyougodriver});
    showForm(kagamiaikon1, {kagamiaikon, siyougokagami});
    showForm(angoukamiaikon1, {marumetakamiaikon, angoukamiaikon, siyougoangoukami});
    showForm(mattiaikon1, {mattiaikon, siyougomatti});
    showForm(kagiaikon1, {kagiaikon, siyougokagi});
    showForm(mameaikon1, {mameaikon, siyougomame});

    const std::pair<int G::*, bool G::*> flags[] = {
        {&G::kyonsymita1, &G::kyonsymita},
        {&G::heya1dooraketa1, &G::heya1dooraketa},
        {&G::obakenomemita1, &G::obakenomemita},
        {&G::heya1kartenaketa1, &G::heya1kartenaketa},
        {&G::hitodamaugokimita1, &G::hitodamaugokimita},
        {&G::marujyunmita1, &G::marujyunmita},
        {&G::heya2dooraketa1, &G::heya2dooraketa},
        {&G::kabotyabousimita1, &G::kabotyabousimita},
        {&G::heya2kartenaketa1, &G::heya2kartenaketa},
        {&G::akumamotimonomita1, &G::akumamotimonomita},
        {&G::tablenaihunadomita1, &G::tablenaihunadomita},
        {&G::dartsbordmita1, &G::dartsbordmita},
        {&G::toritobuhoukoumita1, &G::toritobuhoukoumita},
        {&G::hukuroumemita1, &G::hukuroumemita},
        {&G::kabotyapaneruuramita1, &G::kabotyapaneruuramita},
        {&G::sekizouugokimita1, &G::sekizouugokimita},
        {&G::heya4dooraketa1, &G::heya4dooraketa},
        {&G::hikidasiobakehidariberomita1, &G::hikidasiobakehidariberomita},
        {&G::hikidasiobakemigiberomita1, &G::hikidasiobakemigiberomita},
        {&G::roukakagamimita1, &G::roukakagamimita},
        {&G::asiatodeta1, &G::asiatodeta},
        {&G::asiatomita1, &G::asiatomita},
        {&G::dorakyurakanokeaketa1, &G::dorakyurakanokeaketa},
    };
    for (const auto& [mirror, flag] : flags)
        if (this->*mirror == 1) this->*flag = true;

    // The hall as it really is: chosen by the pen, as every move into the hall chooses it, so a
    // ghost that has left the left door is not brought back; the demon only while the beans are
    // still to be thrown.
    showHallVariant();
    if (on(siyougomame)) hide(oni);
}

}  // namespace gloamvale
