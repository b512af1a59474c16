#pragma once

#include <string>
#include <utility>
#include <vector>

#include "design/design_inputs.h"
#include "design/earth_pressure.h"
#include "design/number_text.h"
#include "design/stability.h"

// The texts that a complete run puts on the drawing once every section has
// passed: fixed steel values, footing dimensions, footing steel, labels.
// Each pair is a box and its text, in the order they are written.
using BoxTexts = std::vector<std::pair<const char*, std::string>>;

BoxTexts ResultTexts(const DesignInputs& inputs, const EarthPressure& pressure,
                     const Stability& stability, double AsHeel, double AsToe,
                     const NumberFormat& format);
