#include "ui/designer_window.h"

#include <QLabel>

#include "ui/control_factory.h"
#include "ui/designer_picture.h"
#include "ui/designer_window_layout.h"
#include "ui/taskbar.h"

DesignerWindow::DesignerWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  BuildWindow(kDesignerWindow, *this);
  auto* picture = findChild<QLabel*>("Image1");
  picture->setPixmap(DesignerPicture(picture->size()));
  setModal(true);
  KeepOffTaskbar(*this);
}
