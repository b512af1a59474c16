#include "ui/controls/caption_label.h"

#include <QPainter>
#include <QStyle>

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                        palette(), isEnabled(), text(), foregroundRole());
}
