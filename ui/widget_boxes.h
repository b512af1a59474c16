#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "design/boxes.h"

class QLineEdit;
class QListWidget;
class QWidget;

// The box operations of the design run and the bar calculator, on a
// window's widgets: the text boxes by their names, and the list List1.
// UTF-8 on the core's side, QString on the widgets'.
class WidgetBoxes final : public Boxes {
 public:
  explicit WidgetBoxes(QWidget& window);

  std::string Text(std::string_view box) const override;
  void SetText(std::string_view box, std::string_view text) override;
  int SelectedIndex() const override;

 private:
  QLineEdit* Find(std::string_view box) const;

  std::map<std::string, QLineEdit*, std::less<>> boxes_;
  QListWidget* list_ = nullptr;
};
