#pragma once

#include "design/boxes.h"
#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/number_text.h"
#include "design/stability.h"

// Puts the texts of a complete run on the drawing once every section has
// passed: fixed steel values, footing dimensions, footing steel (AsHeel and
// AsToe in cm2/m) and the labels, in that order. Nothing here can fail.
void WriteResultTexts(Boxes& boxes, const DesignInputs& inputs, const EarthPressure& pressure,
                      const Stability& stability, double AsHeel, double AsToe,
                      const NumberFormat& format);
