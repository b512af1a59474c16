#include "ui/controls/caption_button.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QPainter>

#include "ui/controls/focus_frame.h"

namespace {

// The edge of a raised button: white light from the top left, grey and
// dark grey shade at the bottom right, two pixels in all.
QPalette EdgeColours(const QColor& face) {
  QPalette edge;
  edge.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
  edge.setColor(QPalette::Midlight, face.lighter(125));
  edge.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  edge.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
  edge.setColor(QPalette::Button, face);
  return edge;
}

bool IsEnter(const QKeyEvent& event) {
  return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same key event with Space in place of Enter or Return.
QKeyEvent AsSpace(const QKeyEvent& event) {
  return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers(), QStringLiteral(" "),
                   event.isAutoRepeat());
}

}  // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : CaptionButton(parent) {
  setText(caption);
}

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor face = palette().color(QPalette::Button);
  const QBrush fill(face);
  // The focus frame covers the outer ring of a focused button (a press
  // gives the focus too), so its edge is drawn just inside that ring, where
  // it still shows the button raised or pressed in.
  const int ring = hasFocus() ? focus_frame::kWidth : 0;
  const QRect edge = rect().adjusted(ring, ring, -ring, -ring);
  qDrawWinButton(&painter, edge, EdgeColours(face), isDown() || isChecked(), &fill);
  // The caption moves with the face when it is pressed in.
  QRect area = rect().adjusted(3, 2, -3, -2);
  if (isDown()) area.translate(1, 1);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight, text());
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyPressEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyPressEvent(&space);
  event->setAccepted(space.isAccepted());
}

void CaptionButton::keyReleaseEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QPushButton::keyReleaseEvent(event);
  QKeyEvent space = AsSpace(*event);
  QPushButton::keyReleaseEvent(&space);
  event->setAccepted(space.isAccepted());
}
