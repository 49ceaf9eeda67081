// The one translation unit holding nanosvg's parser and rasteriser.
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// SDL2_image's copy names the calling convention of the sort's comparison; none is needed here.
#define SDLCALL

#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
