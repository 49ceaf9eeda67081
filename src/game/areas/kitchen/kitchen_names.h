#pragma once

// The kitchen's scene names, the one place in code they are written (../../house/names.h turns each
// list into members and bind() lines). The stove lock's digits (awasesuuji10...awasesuuji49) are
// bound from their pattern (kitchen_panels.h).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its three views: the back door side (with the ghost, then without), the sink side (without the
// pan on the stove, then with), and the side of the door to room 2.
#define KITCHEN_VIEWS(X)                                                                                  \
    X(kitchendoorgawa) X(kitchendoorgawaobakenasi) X(kitchensinkgawa) X(kitchensinkgawaflypanari) \
    X(kitchenheya2gawa)

// The close-ups: the owl and where it looks, the pumpkin panel's back, the fridge and its labels
// enlarged, the back door's ghost eating, the stove with and without the pan.
#define KITCHEN_CLOSE_UPS(X)                                                                                    \
    X(hukurouup) X(hukurouupue) X(hukurouupsita) X(hukurouuphidari) X(hukurouupmigi) X(kabotyapaneruuraup)     \
    X(reizoukoup) X(reizoukouemojikakudai) X(reizoukositamojikakudai) X(kitchendoorup) X(kitchendoorupnaihumoti) \
    X(kitchendoorupusiromuki) X(kitchendoorupyayaue) X(kitchendoorupkutiyogore) X(konroup) X(konroniflypan)     \
    X(konroniflypanbekonegg)

// The three containers (the fridge's two doors, the cupboard under the stove) and the back door:
// each panel, and open with its item and empty.
#define KITCHEN_CONTAINERS(X)                                                                              \
    X(reizoukouenyuryoku) X(reizoukoueopenitemari) X(reizoukoueopenitemnasi) X(reizoukositanyuryoku)     \
    X(reizoukositaopenitemari) X(reizoukositaopenitemnasi) X(konrositatonyuryoku) X(konrositatoopenitemari) \
    X(konrositatoopenitemnasi) X(kitchendooropenitemari) X(kitchendooropenitemnasi)

#define KITCHEN_HANDLERS(X)                                                                                        \
    X(hukuroutap) X(hukurouuptap) X(kabotyapaneruuratap) X(kitchenheya2gawamodoru) X(reizoukotap)                 \
    X(reizoukouetap) X(reizoukositatap) X(hukuroumeuetap) X(hukuroumesitatap) X(hukuroumehidaritap)               \
    X(hukuroumemigitap) X(reizoukouemojitap) X(reizoukouenimodoru) X(menokatati1tap) X(menokatati2tap)            \
    X(menokatati3tap) X(reizoukositamojitap) X(reizoukositanimodoru) X(reizoukoupnimodoru) X(kitchendoortap)      \
    X(kitchendoorobaketap) X(kitchendoorgawahemodoru) X(konrositatodanatap) X(awasesuuji1tap) X(awasesuuji2tap)   \
    X(awasesuuji3tap) X(awasesuuji4tap) X(konrotap) X(konrouptap) X(flypantap) X(kitchensinkugawanimodoru)        \
    X(kitchendoorgawahe) X(kitchensinkgawahe) X(kitchenheya2gawahe)

// Every sequence of the kitchen is started by its own handlers.
#define KITCHEN_STARTED_SEQUENCES(X)                                                                  \
    X(huuroumeugoku) X(reizoukouehiraku) X(reizoukositahiraku) X(konrositatodanahiraku) X(bekoneggtukuru) \
    X(kitchendoorhiraku)

namespace gloamvale::started {
KITCHEN_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
