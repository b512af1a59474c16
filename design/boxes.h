#pragma once

#include <string>
#include <string_view>

// The main window's box operations as the design run and the bar calculator
// see them. Texts are UTF-8. SelectedIndex is the selected item of List1,
// 0 to 15, or -1 when nothing is selected.
class Boxes {
 public:
  virtual ~Boxes() = default;
  virtual std::string Text(std::string_view box) const = 0;
  virtual void SetText(std::string_view box, std::string_view text) = 0;
  virtual int SelectedIndex() const = 0;
};
