#pragma once

#include <cstddef>

// How many wider walls fail the middle third as a wall does whose resultant
// falls behind it, for a search that walks B up by equal steps with the
// stem, key and toe held (the static case without the surcharge's weight;
// a level backfill and no water, where a step adds a strip of footing and
// soil at the heel's end and nothing else changes).
//
// With V and N = MR - MO about the toe, the resultant stands at x = N / V
// and behind the middle third where x > 2B/3 (e = B/2 - x < -B/6). A step d
// adds the strip's weight q d at B + d/2, and
//   N' - 2 (B + d) V' / 3 = (N - 2 B V / 3) + d (q B / 3 - q d / 6 - 2 V / 3),
// so the resultant stays behind while q B >= 2 V + q d / 2; each step lowers
// q B - 2 V by q d. q is the rate of V per B between two walls a step apart.
//
// B0 < B1 = B0 + d, m; V0, V1 t/m; e1 m, the wall at B1's, towards the toe
// positive. 0 where the wall at B1 is not behind the middle third or a
// figure is missing; one fewer than the arithmetic gives, for round-off.
std::size_t WallsBehindTheMiddleThird(double B0, double V0, double B1, double V1, double e1);
