#pragma once

#include <map>
#include <string>
#include <string_view>

#include "design/boxes.h"

class QListWidget;
class QWidget;
class TextBox;

// The box operations of the design run and the bar calculator, on a
// window's widgets: the text boxes by their names, and the list List1.
// UTF-8 on the core's side, QString on the widgets'. A name the window
// has no box for is a fault of the program, not of the user's data: it
// ends the program at once with the name, in every build.
class WidgetBoxes final : public Boxes {
 public:
  explicit WidgetBoxes(QWidget& window);

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override;

  // The widget of a box.
  TextBox& Box(std::string_view box) const;

 private:
  std::map<std::string, TextBox*, std::less<>> boxes_;
  QListWidget* list_ = nullptr;
};
