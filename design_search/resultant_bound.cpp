#include "design_search/resultant_bound.h"

#include <cmath>

std::size_t WallsBehindTheMiddleThird(double B0, double V0, double B1, double V1, double e1) {
  const double step = B1 - B0;
  if (!(step > 0) || !(e1 < -B1 / 6)) return 0;
  const double q = (V1 - V0) / step;  // t/m per m
  if (!(q > 0)) return 0;
  // Steps s = 1, 2, ... hold while (q B1 - 2 V1 - q step / 2) - (s - 1) q step >= 0.
  const double margin = q * B1 - 2 * V1 - q * step / 2;
  if (!(margin >= 0)) return 0;
  const double steps = std::floor(margin / (q * step));  // s - 1 at the last step that holds
  if (!(steps >= 1)) return 0;
  return static_cast<std::size_t>(steps);  // (steps + 1) less one for round-off
}
