#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/boxes.h"

// A stand-in for the main window: box texts in a map, every SetText call
// recorded in order so a test can check what was written and when.
class RecordingBoxes : public Boxes {
 public:
  using Write = std::pair<std::string, std::string>;  // box, text

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override { return selectedIndex; }

  // The window's start: the twelve defaults, every other box empty.
  static RecordingBoxes WithDefaults();

  std::map<std::string, std::string, std::less<>> texts;
  std::vector<Write> writes;
  int selectedIndex = -1;
};
