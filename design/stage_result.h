#pragma once

#include <optional>
#include <string>

// What a stage of the design run hands on: its named quantities, or the text
// that ends the run in the message line (a failed check's message, or a
// notice that the data cannot be computed).
template <typename Quantities>
struct StageResult {
  Quantities quantities{};
  std::optional<std::string> stop;

  bool Stopped() const { return stop.has_value(); }
};

template <typename Quantities>
StageResult<Quantities> Continue(const Quantities& quantities) {
  return {quantities, std::nullopt};
}

template <typename Quantities, typename Text>
StageResult<Quantities> StopWith(const Text& message) {
  return {Quantities{}, std::string(message)};
}
