#pragma once

// The upper corridor's scene names, the one place in code they are written (../../house/names.h
// turns each list into members and bind() lines). The ghost's arrows (yajirusi1ue...yajirusi5migi)
// are bound from their pattern (rouka2kai_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants: the doors' side (the mirror frame between the doors of rooms 3
// and 4) and the ladder side (the back door of room 5 at its end).
#define ROUKA2KAI_VIEWS(X) X(rouka2kai) X(rouka2kaikagamiari) X(rouka2kaihasigogawa) X(rouka2kaihasigogawaobakenasi)

// The mirror's close-ups, the right door's fan picture, and the panels of the left door, of the
// ghost and of the back door.
#define ROUKA2KAI_CLOSE_UPS(X)                                                                           \
    X(roukakagamiup) X(roukakagamiupup) X(rouka2kaimigidoorup) X(utiwanadoeup) X(rouka2kaihidaridoornyuryoku) \
    X(rouka2kaiobakenyuryoku) X(rouka2kaiokudoornyuryoku)

// What moves: the ghost in the way, the ghost rising, and the paper it drops.
#define ROUKA2KAI_MOVING(X) X(rouka2kaiobake) X(rouka2kaiobakeidou) X(marumetakami)

#define ROUKA2KAI_HANDLERS(X)                                                                                     \
    X(rouka2kaihe) X(rouka2kaihasigogawahe) X(rouka2kainimodoru) X(rouka2kaihasigogawanimodoru) X(roukakagamitap) \
    X(roukakagamiuptap) X(roukakagamiupnimodoru) X(rouka2kaimigidoortap) X(rouka2kaimigidooretap)                 \
    X(rouka2kaimigidoorupnimodru) X(rouka2kaimigidooruptap) X(rouka2kaihidaridoortap) X(hakasankakutap)          \
    X(hakajyujitap) X(hakakagianatap) X(rouka2kaiobaketap) X(yajirusi1tap) X(yajirusi2tap) X(yajirusi3tap)        \
    X(yajirusi4tap) X(yajirusi5tap) X(rouka2kaiokudoortap) X(itemiti1tap) X(itemiti2tap) X(itemiti3tap)           \
    X(itemiti4tap) X(itemiti5tap) X(itemiti6tap)

// Every sequence of the upper corridor is started by its own handlers and motions.
#define ROUKA2KAI_STARTED_SEQUENCES(X) X(heya4doorhiraku) X(rouka2kaiobakekieru) X(otitakamihirou) X(heya5doorhiraku)

namespace gloamvale::started {
ROUKA2KAI_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
