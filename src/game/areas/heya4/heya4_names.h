#pragma once

// Room 4's scene names, the one place in code they are written (../../house/names.h turns each list
// into members and bind() lines). The letter dials (alfabet1a...alfabet3z) and the colour bars
// (tvbar1aka...tvbar3siro) are bound from their patterns (heya4_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants.
#define HEYA4_VIEWS(X)                                                                                         \
    X(heya4doorgawadai) X(heya4doorgawa) X(heya4doorgawahappakirigo) X(heya4gyakugawa) X(heya4gyakugawahappanose) \
    X(heya4gyakugawatvon) X(heya4gyakugawakagaminasi)

// The close-ups, what changes in them, and the tanuki's five shapes.
#define HEYA4_CLOSE_UPS(X)                                                                                        \
    X(uekibatiup) X(uekibatiuphappakirigo) X(tanukiup) X(tanukiuphappanose) X(kemuri) X(tora) X(panda) X(ningen) \
    X(koara) X(usi) X(heya4kagamiup) X(heya4kagamidriversiyou) X(heya4kagamitottaato) X(tvhukinup)             \
    X(tvhukinuptvon) X(tvupon)

// The TV cabinet's three drawers: each panel, and the drawer open with its item and empty.
#define HEYA4_DRAWERS(X)                                                                                         \
    X(tvhikidasisitanyuryoku) X(tvhikidasisitaopenitemari) X(tvhikidasisitaopenitemnasi)                       \
    X(tvhikidasimannakanyuryoku) X(tvhikidasimannakaopenitemari) X(tvhikidasimannakaopenitemnasi)              \
    X(tvhikidasiuenyuryoku) X(tvhikidasiuenyuryokutvon) X(tvhikidasiueopenitemari) X(tvhikidasiueopenitemnasi)

// What moves frame by frame: the three ghosts (the first and third spin, the third rises again)
// and the lanterns' tongues.
#define HEYA4_MOVING(X)                                                                                       \
    X(heya4obake1) X(heya4obake1a) X(heya4obake1asaki) X(heya4obake2) X(heya4obake3) X(heya4obake3a)          \
    X(heya4obake3asaki) X(heya4obake3b) X(hidarityoutinsita) X(migityoutinsita)

#define HEYA4_HANDLERS(X)                                                                                          \
    X(heya4doortap) X(heya4doorgawahe) X(heya4gyakugawahe) X(heya4doorgawanimodoru) X(heya4gyakugawanimodoru)     \
    X(uekibatitap) X(uekibatiuptap) X(tanukitap) X(tanukiuptap) X(heya4kagamitap) X(heya4kagamiuptap)             \
    X(tvhukintap) X(tvgamentap) X(tvhukinnimodoru) X(tvhikidasisitatap) X(tvhikidasimannakatap)                   \
    X(tvhikidasiuenyuryokutap) X(alfabet1tap) X(alfabet2tap) X(alfabet3tap) X(alfabet1gyakutap)                   \
    X(alfabet2gyakutap) X(alfabet3gyakutap) X(torasippotap) X(sirosippotap) X(kurosippotap) X(haisippotap)        \
    X(usisippotap) X(sipponasitap) X(tvbar1tap) X(tvbar2tap) X(tvbar3tap) X(hidarityoutintap) X(migityoutintap)

// Every sequence of room 4 is started by its own handlers.
#define HEYA4_STARTED_SEQUENCES(X)                                                                   \
    X(happakiru) X(tanukihensin) X(kagamihazusu) X(tvhikidasisitahiraku) X(tvhikidasimannakahiraku) \
    X(tvhikidasiuehiraku)

namespace gloamvale::started {
HEYA4_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
