#pragma once

#include "ui/drawings/drawing.h"

// The static section of the cantilever wall on the main window: the black
// panel, stem, footing, ground, soil hatching, surcharge, bars, leaders to
// the result boxes and dimension lines. The backfill is on the right.
extern const Drawing kWallDrawing;
