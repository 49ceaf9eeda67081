#pragma once

// Room 1's scene names, the one place in code they are written (../../house/names.h turns each list
// into members and bind() lines). The eye counters (menokazu10...menokazu49), the wisps
// (hitodamaugoki1tate...hitodamaugoki4hidari45) and the face's parts (me1maru...kutisikaku) are
// bound from their patterns (heya1_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants.
#define HEYA1_VIEWS(X) X(heya1doorgawa) X(heya1doorgawakartenopen) X(heya1gyakugawa)

// The close-ups, what changes in them, and the face drawn on the faceless ghost.
#define HEYA1_CLOSE_UPS(X)                                                                                   \
    X(heya1madohukinup) X(heya1madohukinupkartenopen) X(heya1madonyuryoku) X(heya1madonosoto) X(heya1hikidasiup) \
    X(nopperaboukaoup) X(nopperaboukaoari) X(nopperabounamida)

// The chest's two drawers: each panel, and the drawer open with its item and empty.
#define HEYA1_DRAWERS(X)                                                                                      \
    X(heya1hikidasiuenyuryoku) X(heya1hikidasiueopenitemari) X(heya1hikidasiueopenitemnasi)                   \
    X(heya1hikidasisitanyuryoku) X(heya1hikidasisitaopenitemari) X(heya1hikidasisitaopenitemnasi)

#define HEYA1_HANDLERS(X)                                                                                      \
    X(heya1doortap) X(heya1doorgawahe) X(heya1gyakugawahe) X(heya1doorgawanimodoru) X(heya1gyakugawanimodoru)  \
    X(heya1madohukintap) X(heya1madohukinnimodoru) X(heya1madopanerutap) X(heya1madotap) X(heya1hikidasitap)   \
    X(heya1hikidasiupnimodoru) X(heya1hikidasiuetap) X(heya1hikidasisitatap) X(menokazu1tap) X(menokazu2tap)   \
    X(menokazu3tap) X(menokazu4tap) X(hitodamaugoki1tap) X(hitodamaugoki2tap) X(hitodamaugoki3tap)             \
    X(hitodamaugoki4tap) X(nopperaboutap) X(me1tap) X(me2tap) X(hanatap) X(kutitap)

// Every sequence of room 1 is started by its own handlers.
#define HEYA1_STARTED_SEQUENCES(X)                                                                               \
    X(heya1kartenhiraku) X(yuureiarawarerunomatu) X(heya1hikidasiuehiraku) X(nopperaboukaokaku)                \
    X(heya1hikidasisitahiraku)

namespace gloamvale::started {
HEYA1_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
