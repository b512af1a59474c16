#include "ui/designer_window/designer_window.h"

#include <QLabel>
#include <QTimer>

#include "ui/designer_window/designer_window_layout.h"
#include "ui/desktop/taskbar.h"
#include "ui/drawings/designer_picture.h"
#include "ui/main_window/control_factory.h"

DesignerWindow::DesignerWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  BuildWindow(kDesignerWindow, *this);
  auto* picture = findChild<QLabel*>("Image1");
  picture->setPixmap(DesignerPicture(picture->size(), picture->devicePixelRatioF()));
  setModal(true);
  // The client area centred on the owner's; placing it now also keeps Qt
  // from guessing at frame sizes when it first shows the window.
  setGeometry(QRect(owner->geometry().center() - rect().center(), size()));
}

void DesignerWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The show event comes before the window is mapped; the request waits
  // for the next turn of the event loop, when it is.
  QTimer::singleShot(0, this, [this] { KeepOffTaskbar(*this); });
}
