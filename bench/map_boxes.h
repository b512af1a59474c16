#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/boxes.h"

// The window's boxes as the benchmarks stand them in for: texts found by
// name in a map, as the window's own adapter finds its widgets, and nothing
// recorded, so that a write costs what storing the text costs.
class MapBoxes final : public Boxes {
 public:
  using Texts = std::vector<std::pair<std::string, std::string>>;  // box, text

  explicit MapBoxes(const Texts& texts, int selectedIndex = -1) : selectedIndex_(selectedIndex) {
    for (const auto& [box, text] : texts) texts_[box] = text;
  }

  std::string Text(std::string_view box) const override {
    const auto found = texts_.find(box);
    return found == texts_.end() ? std::string() : found->second;
  }
  void SetText(std::string_view box, std::string_view text) override {
    const auto found = texts_.find(box);
    if (found != texts_.end()) {
      found->second.assign(text);
    } else {
      texts_.emplace(box, text);
    }
  }
  int SelectedIndex() const override { return selectedIndex_; }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  int selectedIndex_;
};
