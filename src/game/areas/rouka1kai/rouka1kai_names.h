#pragma once

// The ground-floor corridor's scene names, the one place in code they are written
// (../../house/names.h turns each list into members and bind() lines).
#include "game/house/names.h"

// Name lists keep their hand layout.
// clang-format off
// Its one view: with the hopping corpse, without it, with the ghost's drawing, with the ladder up.
#define ROUKA1KAI_VIEWS(X) X(rouka1kai) X(rouka1kaikyonsynasi) X(rouka1kaieari) X(rouka1kaihasigoari)

// The ghost drawing on the wall, and the drawing's close-up.
#define ROUKA1KAI_CLOSE_UPS(X) X(rouka1kaiobake) X(roukaeup)

#define ROUKA1KAI_HANDLERS(X) X(roukaetap) X(roukanimodoru) X(hasigooku) X(rouka1kaihe) X(genkanhe)
// clang-format on
