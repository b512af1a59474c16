#pragma once

#include <vector>

#include "design/number_text.h"
#include "practice_check/check_derivation.h"
#include "practice_check/check_types.h"

// The basis of the check, stated once: the codes and their editions, the
// load combinations and where each applies, the covers and the effective
// depths, the constants of the materials and the strength reduction
// factors, and what the earth pressure, the tension crack, the surcharge,
// the water, the earthquake, the key's passive resistance and the
// cohesion are taken as. Each figure is a constant the arithmetic uses, or
// the check's own datum (the covers).
std::vector<DerivationLine> CheckBasis(const PracticeCheck& check, const NumberFormat& format);
