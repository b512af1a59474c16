#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/boxes.h"

// The main window's boxes in memory, as a window just started holds them:
// every box empty, one item of the diameter list selected or none. The
// report and each station of a batch run the design afresh in these, so
// that no text of an earlier run is ever shown. A box is found by the
// number of its name ("Text18"), so a run costs no look-up by text.
class MemoryBoxes final : public Boxes {
 public:
  explicit MemoryBoxes(int selectedIndex = -1) : selectedIndex_(selectedIndex) {}

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override { return selectedIndex_; }

  // Every box empty again, keeping the memory of its text.
  void Clear();

 private:
  static constexpr int kBoxCount = 42;  // Text1 ... Text41, by number
  static int Index(std::string_view box);

  std::array<std::string, kBoxCount> texts_;
  int selectedIndex_;
};
