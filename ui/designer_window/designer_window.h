#pragma once

#include <QDialog>

// Form_des, the information window opened from the main window: fixed
// size, modal, closed with the window's close command.
class DesignerWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DesignerWindow(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
};
