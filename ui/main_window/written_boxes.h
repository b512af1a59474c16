#pragma once

#include <set>
#include <string>
#include <string_view>

#include "design/boxes.h"

// Box operations that pass everything on to `boxes` and note which boxes
// were written, so the window can tell the results of the latest run from
// those an earlier run left.
class WrittenBoxes final : public Boxes {
 public:
  explicit WrittenBoxes(Boxes& boxes) : boxes_(boxes) {}

  std::string Text(std::string_view box) const override { return boxes_.Text(box); }
  void SetText(std::string_view box, std::string_view text) override {
    written_.emplace(box);
    boxes_.SetText(box, text);
  }
  int SelectedIndex() const override { return boxes_.SelectedIndex(); }

  bool Wrote(std::string_view box) const { return written_.find(box) != written_.end(); }

 private:
  Boxes& boxes_;
  std::set<std::string, std::less<>> written_;
};
