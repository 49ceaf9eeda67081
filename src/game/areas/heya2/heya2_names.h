#pragma once

// Room 2's scene names, the one place in code they are written (../../house/names.h turns each list
// into members and bind() lines). The hats (bousiumu1...bousiumu9), the darts (darts1koumori...
// darts4rousoku) and the ghost's birds (aohidariue...midorimigisita) are bound from their patterns
// (heya2_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants.
#define HEYA2_VIEWS(X)                                                                                      \
    X(heya2doorgawa) X(heya2doorgawakartenopen) X(heya2kitchengawa) X(heya2kitchengawayogorenasi)           \
    X(heya2kitchengawadoorobakenasi)

// The close-ups and what changes in them: the window and its devils, the darts board, the table
// and its cutlery, the pumpkins' panel, the chest, the ghost's panel.
#define HEYA2_CLOSE_UPS(X)                                                                                    \
    X(heya2madonyuryoku) X(heya2madonosoto) X(akuma1) X(akuma2) X(akuma3) X(dartsbordup) X(tableup)            \
    X(forkspoonup) X(kabotyapaneruup) X(heya2hikidasiup) X(heya2hikidasiupyogorenasi) X(heya2obakenyuryoku)

// The chest's two drawers: each panel (the lower one under its stain, then wiped), and the drawer
// open with its item and empty.
#define HEYA2_DRAWERS(X)                                                                                     \
    X(heya2hikidasiuenyuryoku) X(heya2hikidasiueopenitemari) X(heya2hikidasiueopenitemnasi)                  \
    X(heya2hikidasisitanyuryokudai) X(heya2hikidasisitanyuryoku) X(heya2hikidasisitanyuryokuyogorenasi)      \
    X(heya2hikidasisitaopenitemari) X(heya2hikidasisitaopenitemnasi)

// The birds at the window and their flight, and the ghost by the kitchen door and its going.
#define HEYA2_MOVING(X)                                                                                      \
    X(toriao) X(toriorenji) X(bikkuri1) X(bikkuri2) X(toriaotobu) X(toriorenjitobu) X(torimidoritobu)          \
    X(heya2obake) X(heya2obakeidou)

#define HEYA2_HANDLERS(X)                                                                                       \
    X(heya2doortap) X(heya2doorgawahe) X(heya2kitchengawahe) X(heya2doorgawanimodoru) X(heya2kitchengawanimodoru) \
    X(heya2madopanerutap) X(heya2madotap) X(torinikulacker) X(dartsbordtap) X(tabletap) X(tablekaramodoru)      \
    X(forkspoontap) X(tableupnimodoru) X(kabotyapanerutap) X(heya2obaketap) X(heya2hikidasitap)                 \
    X(heya2hikidasiupnimodoru) X(heya2hikidasiuetap) X(heya2hikidasisitatap) X(hikidasiyogoretap)               \
    X(bousium1tap) X(bousium2tap) X(bousium3tap) X(bousium4tap) X(bousium5tap) X(bousium6tap) X(bousium7tap)    \
    X(bousium8tap) X(bousium9tap) X(forkspoonnaihuhidaritap) X(forkspoonnaihumannakatap)                        \
    X(forkspoonnaihumigitap) X(dartse1tap) X(dartse2tap) X(dartse3tap) X(dartse4tap) X(toriugoki1tap)           \
    X(toriugoki2tap) X(toriugoki3tap)

// Every sequence of room 2 is started by its own handlers.
#define HEYA2_STARTED_SEQUENCES(X)                                                                            \
    X(heya2kartenhiraku) X(toritobitatu) X(heya2hikidasiuehiraku) X(hikidasiyogoreotosu)                      \
    X(heya2hikidasisitahiraku) X(heya2obakekieru)

namespace gloamvale::started {
HEYA2_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
