#pragma once

// Room 3's scene names, the one place in code they are written (../../house/names.h turns each list
// into members and bind() lines).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its two views and their variants.
#define HEYA3_VIEWS(X) X(heya3doorgawa) X(heya3doorgawakappatengunasi) X(heya3gyakugawa) X(heya3gyakugawakaigaari)

// The sofa's close-up, with and without the painting, and the painting's three close-ups.
#define HEYA3_CLOSE_UPS(X) X(kappatenguitiup) X(kappatenguitiupkaiganasi) X(kaiga1up) X(kaiga2up) X(kaiga3up)

// What moves: the kappa and the tengu that hop, their flying pictures, and the statue.
#define HEYA3_MOVING(X) X(kappa) X(tengu) X(kappaidou) X(tenguidou) X(sekizou)

#define HEYA3_HANDLERS(X)                                                                                     \
    X(heya3doortap) X(heya3doorgawahe) X(heya3gyakugawahe) X(heya3doorgawanimodoru) X(heya3gyakugawanimodoru) \
    X(sofatap) X(kappatap) X(tengutap) X(kabekaigaititap) X(kaiga1tap) X(kaiga2tap) X(kaiga3tap)

// Every sequence of room 3 is started by its own handlers.
#define HEYA3_STARTED_SEQUENCES(X) X(kappaugoku) X(tenguugoku) X(kappatengutobu) X(sekizouugoki)

namespace gloamvale::started {
HEYA3_STARTED_SEQUENCES(GV_STARTED_CONSTANT)
}  // namespace gloamvale::started
// clang-format on
