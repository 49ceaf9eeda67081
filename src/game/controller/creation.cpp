// Creation steps: the start values of the moving pictures and the save-slot mirrors.
#include "game/controller/gloamvalehomescript.h"
#include "platform/key_value_store.h"

namespace gloamvale {

namespace {
// Start value and current value both take the picture's position.
void recordStart(const Node* picture, float& startX, float& startY, float& x, float& y) {
    startX = x = picture->position().x;
    startY = y = picture->position().y;
}
void record(const Node* picture, float& x, float& y) {
    x = picture->position().x;
    y = picture->position().y;
}
}  // namespace

void gloamvalehomescript::recordMovingPictures() {
    record(toriaotobu, toriaox, toriaoy);
    record(toriorenjitobu, toriorenjix, toriorenjiy);
    record(torimidoritobu, torimidorix, torimidoriy);
    record(kappa, kappax, kappay);
    record(tengu, tengux, tenguy);
    recordStart(sekizou, sekizousyokitix, sekizousyokitiy, sekizoux, sekizouy);
    recordStart(heya4obake1, heya4obake1syokitix, heya4obake1syokitiy, heya4obake1x, heya4obake1y);
    recordStart(heya4obake2, heya4obake2syokitix, heya4obake2syokitiy, heya4obake2x, heya4obake2y);
    recordStart(heya4obake3, heya4obake3syokitix, heya4obake3syokitiy, heya4obake3x, heya4obake3y);
    recordStart(heya4obake3b, heya4obake3bsyokitix, heya4obake3bsyokitiy, heya4obake3bx, heya4obake3by);
    recordStart(hidarityoutinsita, hidarityoutinsyokitix, hidarityoutinsyokitiy, hidarityoutinx, hidarityoutiny);
    recordStart(migityoutinsita, migityoutinsyokitix, migityoutinsyokitiy, migityoutinx, migityoutiny);
    record(marumetakami, marumetakamix, marumetakamiy);
    ranpu1alfa = ranpu1akari->colour().a;
    ranpu2alfa = ranpu2akari->colour().a;
    record(nigeruonimamenasi, nigeruonix, nigeruoniy);
}

void gloamvalehomescript::readSaveSlots() {
    gv::KeyValueStore& slots = store();
    const std::pair<const std::string*, int*> mirrors[] = {
        {&velmar1, &kuropenaikon1},        {&velmar2, &gosyokupenaikon1},   {&velmar3, &zoukinaikon1},
        {&velmar4, &kulackeraikon1},       {&velmar5, &bekoneggaikon1},     {&velmar6, &flypanaikon1},
        {&velmar7, &hasigoaikon1},         {&velmar8, &kaigaaikon1},        {&velmar9, &hasamiaikon1},
        {&velmar10, &happaaikon1},         {&velmar11, &rimokonaikon1},     {&velmar12, &driveraikon1},
        {&velmar13, &kagamiaikon1},        {&velmar14, &angoukamiaikon1},   {&velmar15, &mattiaikon1},
        {&velmar16, &kagiaikon1},          {&velmar17, &mameaikon1},        {&velmar18, &kyonsymita1},
        {&velmar19, &heya1dooraketa1},     {&velmar20, &obakenomemita1},    {&velmar21, &heya1kartenaketa1},
        {&velmar22, &hitodamaugokimita1},  {&velmar23, &marujyunmita1},     {&velmar24, &heya2dooraketa1},
        {&velmar25, &kabotyabousimita1},   {&velmar26, &heya2kartenaketa1}, {&velmar27, &akumamotimonomita1},
        {&velmar28, &tablenaihunadomita1}, {&velmar29, &dartsbordmita1},    {&velmar30, &toritobuhoukoumita1},
        {&velmar31, &hukuroumemita1},      {&velmar32, &kabotyapaneruuramita1},
        {&velmar33, &sekizouugokimita1},   {&velmar34, &heya4dooraketa1},
        {&velmar35, &hikidasiobakehidariberomita1}, {&velmar36, &hikidasiobakemigiberomita1},
        {&velmar37, &roukakagamimita1},    {&velmar38, &asiatodeta1},       {&velmar39, &asiatomita1},
        {&velmar40, &dorakyurakanokeaketa1},
    };
    for (const auto& [key, mirror] : mirrors) *mirror = slots.getInt(*key, 0);
}

void gloamvalehomescript::showNewGameHall() {
    show(genkan);
    show(oni);
}

}  // namespace gloamvale
