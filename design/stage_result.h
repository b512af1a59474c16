#pragma once

#include <limits>
#include <optional>
#include <string>

#include "design/notices.h"
#include "design/run_outcome.h"

// The value of a figure that its stage did not reach.
inline constexpr double kNotReached = std::numeric_limits<double>::quiet_NaN();

// What a stage of the design run hands on: its named quantities, or the text
// that ends the run in the message line (a failed check's message, or a
// notice that the data cannot be computed) with the kind of that ending. A
// stage that stops still hands on what it computed before it stopped, so the
// record of the run can show the figures of the check that failed.
template <typename Quantities>
struct StageResult {
  Quantities quantities{};
  std::optional<std::string> stop;
  StopKind kind = StopKind::Complete;
  MethodLimit limit = MethodLimit::None;  // when kind is OutsideMethod

  bool Stopped() const { return stop.has_value(); }
};

template <typename Quantities>
StageResult<Quantities> Continue(const Quantities& quantities) {
  return {quantities, std::nullopt, StopKind::Complete, MethodLimit::None};
}

template <typename Quantities, typename Text>
StageResult<Quantities> StopWith(StopKind kind, const Text& message,
                                 const Quantities& reached = Quantities{}) {
  return {reached, std::string(message), kind, MethodLimit::None};
}

// A stop of a procedure that has no kinds of ending (the bar calculator).
template <typename Quantities, typename Text>
StageResult<Quantities> StopWith(const Text& message) {
  return {Quantities{}, std::string(message), StopKind::OutsideMethod, MethodLimit::None};
}

// Ends the run at a limit of the method, with the notice that names the
// inputs leading there.
template <typename Quantities>
StageResult<Quantities> StopAtLimit(MethodLimit limit, const Quantities& reached = Quantities{}) {
  return {reached, notice::MethodLimitNotice(limit), StopKind::OutsideMethod, limit};
}
