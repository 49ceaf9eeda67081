// The translation unit holding nanosvg's rasteriser (its parser is in nanosvg.cpp).
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// SDL2_image's copy names the calling convention of the sort's comparison; none is needed here.
#define SDLCALL

#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
