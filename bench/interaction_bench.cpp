// From a click on Command1 to every result box of the design run repainted
// and on the X server, on the window's defaults; beside it, a repaint of the
// whole window with nothing changed. Medians of many clicks, in ms.
#include <qguiapplication_platform.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "bench/paint_watch.h"
#include "design/box_names.h"
#include "ui/main_window/main_window.h"

namespace {

constexpr int kClicks = 201;
constexpr int kWarmUp = 5;
constexpr double kFrameMs = 16;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    std::fprintf(stderr,
                 "interaction_bench: run it on an X server (xcb), for example under Xvfb\n");
    return 2;
  }
  MainWindow window;
  window.ShowCentred();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;

  PaintWatch watch;
  std::vector<QLineEdit*> boxes;
  for (const char* name : box::kDesignResults) {
    QLineEdit* box = window.findChild<QLineEdit*>(name);
    if (!box) {
      std::fprintf(stderr, "interaction_bench: no box %s\n", name);
      return 2;
    }
    box->installEventFilter(&watch);
    boxes.push_back(box);
  }
  const std::vector<QObject*> watched(boxes.begin(), boxes.end());
  QPushButton* design = window.findChild<QPushButton*>("Command1");

  std::vector<double> clicks, repaints;
  QElapsedTimer timer;
  for (int i = 0; i < kWarmUp + kClicks; ++i) {
    const double clickMs = TimeDesignClick(window, design, boxes, watch, watched);

    timer.start();
    window.repaint();
    RoundTrip();
    const double repaintMs = Ms(timer);
    if (i >= kWarmUp) {
      clicks.push_back(clickMs);
      repaints.push_back(repaintMs);
    }
  }
  const double click = Median(clicks), repaint = Median(repaints);
  std::printf("Interaction, median of %d clicks on Command1 (defaults):\n", kClicks);
  std::printf("  click to every result box repainted  %7.3f ms\n", click);
  std::printf("  bare repaint of the whole window     %7.3f ms\n", repaint);
  std::printf("  ratio                                %7.2f\n", click / repaint);
  std::printf("  target: within one frame (%.0f ms): %s\n", kFrameMs,
              click <= kFrameMs ? "met" : "missed");
  return 0;
}
