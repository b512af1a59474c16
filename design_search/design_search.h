#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_inputs.h"
#include "design/number_text.h"
#include "practice_check/check_data.h"

// The design to current practice: the least-cost wall on a grid of
// dimensions that passes every check of the check to current practice
// (static; seismic and water when given), with what keeps each dimension
// from being smaller. It calls the check with figures only and never its
// steps; the grid (design_grid.h) and the cost model (wall_cost.h) are
// files of their own. Per metre of wall; dimensions in m, concrete m3,
// steel kg, cost in the engineer's own currency.

// The seven dimensions sized, in the order of their data in
// kWallDimensionKeys (their boxes, file keys and batch columns).
enum class DesignDimension { B, t, toe, stemTop, stemBase, keyDepth, keyWidth };
inline constexpr std::size_t kDesignDimensionCount = kWallDimensionKeys.size();
static_assert(static_cast<std::size_t>(DesignDimension::keyWidth) + 1 == kDesignDimensionCount);

// What the search takes: what the check takes, but no run of the method.
struct DesignSearchInput {
  // The eleven design data as read (ReadDesignInputs); the surcharge is read
  // here from its text.
  DesignInputs inputs;
  // The check's data in kCheckData order, "" for a default, with the prices.
  // A dimension whose text is not empty is fixed at it, as typed (also off
  // the grid); one whose text is empty is free. (A dimension the last
  // search found, shown in its box, is passed as "" to be sized again.)
  // A key dimension fixed at 0 means no key.
  CheckDataTexts texts;
  NumberFormat format;  // the grammar of the texts
  // The grid's step, cm: 5; the tests take a coarser grid (10, 20) to set the
  // search against every wall of it.
  double stepCm = 5;
};

enum class DesignOutcome {
  Complete,   // the wall of least cost is found
  None,       // no wall of the grid passes every check
  Data,       // a datum of the check or of the design is refused
  Cancelled,  // stopped by the caller: no wall
};

// The batch's word of an outcome: "complete", "none", "data", "cancelled".
std::string_view DesignOutcomeWord(DesignOutcome outcome);

// What keeps a free dimension from being one step smaller: the batch word
// of the first failing check of that wall ("sliding", "heel_shear", "key"
// ...), "cost" when it passes (the found wall is the cheaper), "range" when
// the step leaves the grid's range or the wall's geometry; empty for a
// fixed dimension and for the key's two.
inline constexpr std::string_view kGovernedByCost = "cost";
inline constexpr std::string_view kGovernedByRange = "range";

struct DesignResult {
  DesignOutcome outcome = DesignOutcome::Data;
  std::string notice;  // Persian: a refused datum, or why no wall passes; empty when complete

  // The designed wall (outcome Complete), m; a key of 0 and 0 is none.
  std::array<double, kDesignDimensionCount> dimensions{};
  std::array<bool, kDesignDimensionCount> free{};  // sized by the search (else fixed as typed)
  std::array<std::string_view, kDesignDimensionCount> governing{};  // see kGovernedByCost

  double concrete = 0;  // m3 per metre of wall
  double steel = 0;     // kg per metre of wall
  double cost = 0;      // price of concrete x concrete + price of steel x steel

  // Outcome None: the batch words of the checks that no wall tried meets, in
  // the order of the check's list, and their Persian names.
  std::vector<std::string_view> unmetChecks;
  std::vector<std::string_view> unmetNames;

  long wallsChecked = 0;  // how many walls the check was run for
};

// How the caller follows and stops a search run off its own thread.
struct DesignSearchControl {
  // Fraction done, 0 to 1, never falling; called on the searching thread.
  std::function<void(double)> progress;
  // Read now and then; true stops the search with DesignOutcome::Cancelled.
  const std::atomic<bool>* cancel = nullptr;
};

// The wall of least cost on the grid. Ties go to the smaller concrete, then
// the smaller B, t, stem base, stem top, toe, key depth, key width. Never
// throws.
DesignResult DesignToCurrentPractice(const DesignSearchInput& input,
                                     const DesignSearchControl& control = {});
