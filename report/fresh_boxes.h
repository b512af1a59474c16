#pragma once

#include <map>
#include <string>
#include <string_view>

#include "design/boxes.h"

// The main window's boxes in memory, as a window just started holds them:
// every box empty but those the design sets, one item of the diameter list
// selected or none. The report runs the design afresh in these, so that it
// never shows a text the window's boxes were left with.
class FreshBoxes final : public Boxes {
 public:
  explicit FreshBoxes(int selectedIndex = -1) : selectedIndex_(selectedIndex) {}

  std::string Text(std::string_view box) const override {
    const auto found = texts_.find(box);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view box, std::string_view text) override {
    texts_.insert_or_assign(std::string(box), std::string(text));
  }
  int SelectedIndex() const override { return selectedIndex_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  int selectedIndex_;
};
