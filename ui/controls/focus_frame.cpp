#include "ui/controls/focus_frame.h"

#include <QColor>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/controls/ring_overlay.h"

namespace focus_frame {

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window's background and the drawing's black panel are both this dark.
const QColor kDarkAround(0x00, 0x00, 0x40);

// Saturated colours, so the frame reads as a mark and not as a border.
const QColor kCandidates[] = {
    QColor(0xFF, 0x00, 0xFF),  // magenta
    QColor(0xFF, 0xFF, 0x00),  // yellow
    QColor(0x00, 0xFF, 0xFF),  // cyan
    QColor(0xE0, 0x00, 0x00),  // red
    QColor(0xFF, 0x60, 0x00),  // orange
};

// The frame over its control, shown while the control has the focus.
class Frame : public RingOverlay {
 public:
  Frame(QWidget& control, const QColor& colour) : RingOverlay(control, colour, kWidth) { hide(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      setGeometry(parentWidget()->rect());
      show();
      raise();
    } else if (event->type() == QEvent::FocusOut) {
      hide();
    }
    return RingOverlay::eventFilter(watched, event);
  }
};

}  // namespace

QColor ColourFor(const QColor& face) {
  QColor best = kCandidates[0];
  double bestContrast = 0;
  for (const QColor& candidate : kCandidates) {
    const double contrast = std::min(Contrast(candidate, face), Contrast(candidate, kDarkAround));
    if (contrast > bestContrast) {
      best = candidate;
      bestContrast = contrast;
    }
  }
  return best;
}

void Add(QWidget& control, const QColor& face) { new Frame(control, ColourFor(face)); }

}  // namespace focus_frame
