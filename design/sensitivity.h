#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "design/boxes.h"
#include "design/number_text.h"

// How the wall's margins move with the soil data: for phi, gamma, q, c, mu
// and qa, three factors with that datum 10 % lower and 10 % higher, all else
// as typed, each from a run of the method itself.

enum class SafetyFactor {
  Overturning,  // MR/MO
  Sliding,      // FSs
  Bearing,      // max(qmax, qmin)/10000 / qa: the largest soil pressure over qa
};
inline constexpr int kSafetyFactorCount = 3;

// The factor as the formulas write it ("MR/MO", "FSs",
// "max(qmax, qmin)/10000/qa") and its name in Persian.
std::string_view SafetyFactorSymbol(SafetyFactor factor);
std::string_view SafetyFactorName(SafetyFactor factor);

// A run's three factors; one the run did not reach is empty (shown "—").
using SafetyFactors = std::array<std::optional<double>, kSafetyFactorCount>;

struct DatumSensitivity {
  std::string_view box;     // box_names.h: box::kFrictionAngle, ...
  std::string_view symbol;  // "phi", "gamma", "q", "c", "mu", "qa"
  double typed = 0;         // the datum as typed, in its box's unit
  SafetyFactors lower;      // with 0.9 x typed
  SafetyFactors higher;     // with 1.1 x typed
};

struct Sensitivity {
  SafetyFactors typed;                 // at the data as typed
  std::vector<DatumSensitivity> data;  // the varied data, in the order phi, gamma, q, c, mu, qa
  std::vector<std::string_view> zero;  // boxes of data left out because they are 0
};

// At most 12 design runs, and one at the data as typed; the boxes given are
// only read. Data that are no number are left out silently (the run says so).
Sensitivity ComputeSensitivity(const Boxes& typed, const NumberFormat& format);

// How far a factor moves across the datum's two runs: |higher - lower|, or
// the one side's distance from the typed value when the other is missing;
// 0 when neither is known.
double Spread(const DatumSensitivity& datum, SafetyFactor factor, const SafetyFactors& typed);

// The data in tornado order for one factor: the largest spread first.
std::vector<const DatumSensitivity*> TornadoOrder(const Sensitivity& sensitivity,
                                                  SafetyFactor factor);
