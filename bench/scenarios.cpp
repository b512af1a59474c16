#include "bench/scenarios.h"

#include <map>

#include "bars/bar_calculator.h"
#include "design/design_run.h"
#include "design/messages.h"

const std::vector<Scenario>& Scenarios() {
  // A tall wall on soft ground whose stem passes at half height and fails in
  // shear at 0.8 of it.
  static const BoxTexts kStemStop = {{"Text1", "8.12"}, {"Text2", "2.2"},  {"Text3", "153"},
                                     {"Text4", "3570"}, {"Text5", "4.1"},  {"Text7", "3.53"},
                                     {"Text8", "2"},    {"Text9", "29"},   {"Text10", "0.60"},
                                     {"Text11", "1"},   {"Text39", "0.38"}};
  static const std::vector<Scenario> kScenarios = {
      {"CompleteDesignRun", &RunDesign, {}, -1},
      {"DesignRunStoppingAtStemSection", &RunDesign, kStemStop, -1},
      {"BarCalculator", &RunBarCalculator, {}, 6},  // 20 mm bars
  };
  return kScenarios;
}

BoxTexts StartTexts(const Scenario& scenario) {
  const RecordingBoxes defaults = RecordingBoxes::WithDefaults();
  std::map<std::string, std::string> texts(defaults.texts.begin(), defaults.texts.end());
  for (const auto& [box, text] : scenario.changes) texts[box] = text;
  return BoxTexts(texts.begin(), texts.end());
}

std::vector<RecordingBoxes::Write> WritesOf(const Scenario& scenario) {
  RecordingBoxes boxes;
  for (const auto& [box, text] : StartTexts(scenario)) boxes.texts[box] = text;
  boxes.selectedIndex = scenario.selectedIndex;
  scenario.procedure(boxes, NumberFormat{});
  return boxes.writes;
}

bool ScenariosHoldTrue() {
  const auto complete = WritesOf(Scenarios()[0]);
  const auto stem = WritesOf(Scenarios()[1]);
  const auto bars = WritesOf(Scenarios()[2]);
  // Heel, toe and the upper stem section pass; the next fails in shear.
  return complete.size() == 35 && stem.size() == 9 && stem.back().second == wall_text::MsgShear &&
         bars.size() == 4;
}
