#pragma once

#include <string>

#include "detailing/section_drawing.h"

// The section's drawing as a DXF (AutoCAD 2000, ASCII), written by dxflib:
// millimetres ($INSUNITS 4), the layers CONCRETE, REBAR, DIMENSIONS, TEXT
// and SOIL; the concrete as closed polylines, each set of bars a block named
// by its mark (its bars as polylines or circles on REBAR) inserted once,
// the texts as TEXT entities in the style Standard of the font txt, which
// every CAD program has (Ø written %%c, ± %%p).
std::string SectionDxf(const SectionDrawing& drawing);
