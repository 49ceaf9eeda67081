#pragma once

// The entrance hall's scene names, the one place in code they are written (../../house/names.h
// turns each list into members and bind() lines). The right door's bars (bar1takasa1...bar4takasa3)
// are bound from their pattern (genkan_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its one view: the hall, the hall once the ghost has left the left door, and its two doors open.
#define GENKAN_VIEWS(X) X(genkan) X(genkanhidaridoorobakenasi) X(genkanhidaridooropen) X(genkandooropen)

// The demon at the front door: standing, angry, fleeing, and hopping away without the beans
// (genkan_motions.cpp).
#define GENKAN_DEMON(X) X(oni) X(okottaoni) X(nigeruoni) X(nigeruonimamenasi)

// The left door's ghost and its way out, and the two doors' panels.
#define GENKAN_CLOSE_UPS(X) \
    X(genkanhidaridoorup) X(genkanhidaridoorupobakeidou) X(genkanmigidoornyuryoku) X(genkanhidaridoornyuryoku)

#define GENKAN_HANDLERS(X)                                                                                         \
    X(onitap) X(genkandoortap) X(genkanmigidoortap) X(bar1tap) X(bar2tap) X(bar3tap) X(bar4tap)                   \
    X(genkanhidaridoortap) X(genkanhidaridoorobaketap) X(marujyun1tap) X(marujyun2tap) X(marujyun3tap)            \
    X(marujyun4tap) X(marujyun5tap) X(genkannimodoru)

// Every sequence of the hall is started by its own handlers.
#define GENKAN_STARTED_SEQUENCES(X) \
    X(onisakebu) X(oninigeru) X(heya1doorhiraku) X(genkanhidaridoorobakeidousuru) X(heya2doorhiraku)

namespace gloamvale::started {
GENKAN_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
