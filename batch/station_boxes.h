#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/boxes.h"

// The main window's boxes for one station, in memory: every box starts
// empty, as in a window just started with no earlier run, and nothing is
// selected in the diameter list. A box is found by the number of its name
// ("Text18"), so a run costs no look-up by text.
class StationBoxes final : public Boxes {
 public:
  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override { return -1; }

  // Every box empty again, keeping the memory of its text.
  void Clear();

 private:
  static constexpr int kBoxCount = 42;  // Text1 ... Text41, by number
  static int Index(std::string_view box);

  std::array<std::string, kBoxCount> texts_;
};
