// Creation steps: the start values of the moving pictures, and the hall of a new game.
#include "game/controller/gloamvalehomescript.h"

namespace gloamvale {

namespace {
// Start value and current value both take the picture's position.
void recordStart(const Node* picture, float& startX, float& startY, float& x, float& y) {
    // One read position goes to both values, so a picture at x 120 gets 120 as its start and its
    // current place.
    startX = x = picture->position().x;
    startY = y = picture->position().y;
}
// For pictures that keep no separate start value, only the current place.
void record(const Node* picture, float& x, float& y) {
    x = picture->position().x;
    y = picture->position().y;
}
}  // namespace

// Takes the pictures as they stand at the moment of the call, so it has to run before anything
// moves them; otherwise a shifted place would be kept as the start.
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
    // For these two the opacity of the colour is recorded, not the position.
    ranpu1alfa = ranpu1akari->colour().a;
    ranpu2alfa = ranpu2akari->colour().a;
    record(nigeruonimamenasi, nigeruonix, nigeruoniy);
}

// Only shows and hides nothing, so it relies on the other views being off already.
void gloamvalehomescript::showNewGameHall() {
    show(genkan);
    show(oni);
}

}  // namespace gloamvale
