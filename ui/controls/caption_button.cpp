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

void PaintButtonFace(QPainter& painter, const QRect& rect, const QColor& face, const QColor& text,
                     const QFont& font, const QString& caption, bool sunken, bool down, int ring) {
  const QBrush fill(face);
  const QRect edge = rect.adjusted(ring, ring, -ring, -ring);
  qDrawWinButton(&painter, edge, EdgeColours(face), sunken, &fill);
  // The caption moves with the face when it is pressed in.
  QRect area = rect.adjusted(3, 2, -3, -2);
  if (down) area.translate(1, 1);
  // Shaping the caption is most of the cost, and a clip to the edge shows
  // none of it.
  if (painter.hasClipping() && !painter.clipBoundingRect().intersects(area)) return;
  painter.setPen(text);
  painter.setFont(font);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight, caption);
}

void CaptionButton::LeaveUpFaceBehind(const QRegion& overControls) {
  faceBehind_ = true;
  behind_ = Now();
  overControls_ = overControls;
}

CaptionButton::Face CaptionButton::Now() const {
  return {text(), palette().color(QPalette::Button), palette().color(QPalette::ButtonText), font()};
}

void CaptionButton::paintEvent(QPaintEvent*) {
  const bool sunken = isDown() || isChecked();
  const bool behind = faceBehind_ && !sunken && !hasFocus() && Now() == behind_;
  if (behind && overControls_.isEmpty()) return;
  QPainter painter(this);
  if (behind) painter.setClipRegion(overControls_);
  // The focus frame covers the outer ring of a focused button (a press
  // gives the focus too), so its edge is drawn just inside that ring, where
  // it still shows the button raised or pressed in.
  const int ring = hasFocus() ? focus_frame::kWidth : 0;
  PaintButtonFace(painter, rect(), palette().color(QPalette::Button),
                  palette().color(QPalette::ButtonText), font(), text(), sunken, isDown(), ring);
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
