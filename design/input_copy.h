#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/boxes.h"

// The eleven design data copied out of the window's boxes, for runs of the
// method on other data than the window shows (a size factor tried, a datum
// varied). Writes go nowhere: such a run is judged by its record alone.
class InputCopy final : public Boxes {
 public:
  explicit InputCopy(const Boxes& typed);

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override { return -1; }

  // Replaces one input's text; `box` is an input box of box_names.h.
  void Set(std::string_view box, std::string_view text);

 private:
  std::array<std::string, 11> texts_;
};
