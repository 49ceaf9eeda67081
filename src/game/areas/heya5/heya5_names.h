#pragma once

// Room 5's scene names, the one place in code they are written (../../house/names.h turns each list
// into members and bind() lines). The footprints' trail on the door side (heya5doorgawaasiato1...6)
// and their walk in the close-up (asiatoup1...17) are bound from their patterns.
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants (the trail of footprints aside).
#define HEYA5_VIEWS(X)                                                                                           \
    X(heya5doorgawadai) X(heya5doorgawa) X(heya5doorgawakoumoritenmetu) X(heya5doorgawaobakekakusi)             \
    X(heya5kanokeegawadai) X(heya5kanokegawa) X(heya5kanokegawasinigamiari) X(heya5kanokegawadorakyuraari)      \
    X(heya5kanokegawatakarabakoopen)

// The cupboard's and the treasure box's close-ups; the coffins' panels; each container open with its
// item and empty.
#define HEYA5_CLOSE_UPS(X)                                                                                       \
    X(heya5tanaup) X(takarabakoup) X(migikanokenyuryoku) X(hidarikanokenyuryoku) X(migikanokeopenitemari)       \
    X(migikanokeopenitemnasi) X(heya5tanaopenitemari) X(heya5tanaopenitemnasi) X(takarabakoopenitemari)         \
    X(takarabakoopenitemnasi)

// Who is in the room: the ghost (and the ghost on its way to the lamps), its two lamps and their
// light, the reaper in the right coffin, the blinking bat.
#define HEYA5_FIGURES(X)                                                                                         \
    X(heya5obake) X(heya5obakeidou) X(heya5obakeranpu1) X(heya5obakeranpu2) X(ranpu1akari) X(ranpu2akari)       \
    X(sinigami) X(tenmetukoumori)

#define HEYA5_HANDLERS(X)                                                                                        \
    X(heya5doortap) X(heya5doorgawahe) X(heya5kanokegawahe) X(heya5doorgawanimodoru) X(heya5gyakugawanimodoru)  \
    X(asiatotap) X(asiatosusumu) X(asiatomodoru) X(migikanoketap) X(asiatohidaritap) X(asiatomigitap)           \
    X(heya5obaketap) X(hidarikanoketap) X(iroawaseakatap) X(iroawaseaotap) X(iroawasekiirotap)                  \
    X(iroawasemidoritap) X(iroawaseorenjitap) X(iroawasemurasakitap) X(heya5todanatap) X(kanokekousa1tap)       \
    X(kanokekousa2tap) X(kanokekousa3tap) X(kanokekousa4tap) X(kanokekousa5tap) X(kanokekousa6tap)              \
    X(kanokekousa7tap) X(kanokekousa8tap) X(kanokekousa9tap) X(takarabakotap) X(takarabakouptap)

// Every sequence of room 5 is started by its own handlers.
#define HEYA5_STARTED_SEQUENCES(X)                                                                    \
    X(asiatosyutugen) X(asiatomigini) X(asiatohidarini) X(migikanokehiraku) X(obakeniranpu)          \
    X(hidarikanokehiraku) X(heya5todanahiraku) X(takarabakohiraku)

namespace gloamvale::started {
HEYA5_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
