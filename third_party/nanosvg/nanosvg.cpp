// The translation unit holding nanosvg's parser, which also sizes each image. Its rasteriser is in
// nanosvg_raster.cpp, so that the fuzz build can check the parser and sizing for undefined
// behaviour without slowing the rasteriser's pixel loops.
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
