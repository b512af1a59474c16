#pragma once

#include <string>
#include <utility>
#include <vector>

#include "design/boxes.h"
#include "design/number_text.h"
#include "tests/recording_boxes.h"

// The runs that the engine benchmarks time, each beside its floor: the same
// writes, with the texts already formed, into the same boxes.
using Procedure = void (*)(Boxes&, const NumberFormat&);
using BoxTexts = std::vector<std::pair<std::string, std::string>>;  // box, text

struct Scenario {
  const char* name;
  Procedure procedure;
  BoxTexts changes;  // from the window's defaults
  int selectedIndex;
};

// A complete design run, one that stops at a stem section, the bar calculator.
const std::vector<Scenario>& Scenarios();

// The window's defaults with the scenario's changes.
BoxTexts StartTexts(const Scenario& scenario);

// What the procedure writes, recorded once, to be replayed as the floor.
std::vector<RecordingBoxes::Write> WritesOf(const Scenario& scenario);

// Fails when a scenario no longer ends where its name says.
bool ScenariosHoldTrue();
