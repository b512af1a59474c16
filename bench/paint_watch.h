#pragma once

// What the window benchmarks share: knowing when watched widgets have
// painted themselves and their image is on the X server.
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

// Notes which of the watched widgets have painted themselves.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    return false;
  }
  QSet<QObject*> painted;
};

// Waits until the server has handled every request sent so far, the image
// of the last flush among them.
inline void RoundTrip() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Handles events until every watched widget has painted, then the flush
// that follows the paints, and waits for the server.
inline void ProcessUntilPainted(const PaintWatch& watch, const std::vector<QObject*>& watched) {
  const auto allPainted = [&] {
    return std::all_of(watched.begin(), watched.end(),
                       [&](QObject* object) { return watch.painted.contains(object); });
  };
  while (!allPainted()) QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  RoundTrip();
}

inline double Ms(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One click on the design button, in ms, until every watched widget has
// painted and is on the server. The result boxes get another text first, as
// an earlier run on other data would leave them, so that the click changes
// every box, the shear-key boxes too; the window is repainted with them
// before the clock starts.
inline double TimeDesignClick(QWidget& window, QPushButton* design,
                              const std::vector<QLineEdit*>& results, PaintWatch& watch,
                              const std::vector<QObject*>& watched) {
  for (QLineEdit* box : results) box->setText("-");
  window.repaint();
  RoundTrip();
  watch.painted.clear();
  QElapsedTimer timer;
  timer.start();
  QTest::mouseClick(design, Qt::LeftButton);
  ProcessUntilPainted(watch, watched);
  return Ms(timer);
}

// The middle value, in the values' unit.
inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
