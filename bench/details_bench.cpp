// The details window against one frame (16 ms): from a click on Command6 to
// the window on the X server with its checks drawn, made the first time
// and shown again after it was closed; and, with it open, from a click on
// Command1 to the main window's results and the window's checks repainted.
// Beside them, a repaint of the open window with nothing changed. Medians,
// in ms, on the window's defaults.
#include <qguiapplication_platform.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <vector>

#include "bench/paint_watch.h"
#include "design/box_names.h"
#include "ui/desktop/program_faces.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"

namespace {

constexpr int kOpens = 31;     // each in a new main window: the window is made once per window
constexpr int kReopens = 101;  // closed and shown again
constexpr int kRuns = 201;     // design runs with the window open
constexpr int kWarmUp = 3;
constexpr double kFrameMs = 16;

QWidget* Viewport(DetailsWindow& details) {
  return details.findChild<QTableWidget*>("checks")->viewport();
}

// A click on Command6 until the checks are on the server.
double TimeOpening(MainWindow& window, PaintWatch& watch, bool first) {
  QPushButton* open = window.findChild<QPushButton*>("Command6");
  QElapsedTimer timer;
  watch.painted.clear();
  timer.start();
  QTest::mouseClick(open, Qt::LeftButton);
  DetailsWindow* details = window.Details();
  if (first) Viewport(*details)->installEventFilter(&watch);
  ProcessUntilPainted(watch, {Viewport(*details)});
  return Ms(timer);
}

void Report(const char* what, double ms) {
  std::printf("  %-52s %7.3f ms  %s\n", what, ms, ms <= kFrameMs ? "within a frame" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  // As the program starts: its own faces, chosen before Qt reads any font.
  UseProgramFaces();
  QApplication app(argc, argv);
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    std::fprintf(stderr, "details_bench: run it on an X server (xcb), for example under Xvfb\n");
    return 2;
  }
  PaintWatch watch;

  // Made on first use: each main window makes its own details window once.
  std::vector<double> opens;
  double veryFirst = 0;
  for (int i = 0; i < kWarmUp + kOpens; ++i) {
    MainWindow window;
    window.ShowCentred();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    QTest::mouseClick(window.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The run's results painted and on the server before the clock starts.
    QCoreApplication::processEvents();
    RoundTrip();
    const double ms = TimeOpening(window, watch, true);
    if (i == 0) veryFirst = ms;
    if (i >= kWarmUp) opens.push_back(ms);
  }

  MainWindow window;
  window.ShowCentred();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  QPushButton* design = window.findChild<QPushButton*>("Command1");
  QTest::mouseClick(design, Qt::LeftButton);
  TimeOpening(window, watch, true);
  DetailsWindow& details = *window.Details();

  std::vector<double> reopens;
  for (int i = 0; i < kWarmUp + kReopens; ++i) {
    details.close();
    QCoreApplication::processEvents();
    RoundTrip();
    const double ms = TimeOpening(window, watch, false);
    if (i >= kWarmUp) reopens.push_back(ms);
  }

  // Every result box of the main window and the checks of the details window.
  std::vector<QObject*> watched = {Viewport(details)};
  std::vector<QLineEdit*> results;
  for (const char* name : box::kDesignResults) {
    auto* box = window.findChild<QLineEdit*>(name);
    box->installEventFilter(&watch);
    watched.push_back(box);
    results.push_back(box);
  }
  std::vector<double> runs, repaints;
  QElapsedTimer timer;
  for (int i = 0; i < kWarmUp + kRuns; ++i) {
    const double runMs = TimeDesignClick(window, design, results, watch, watched);
    timer.start();
    details.repaint();
    RoundTrip();
    const double repaintMs = Ms(timer);
    if (i >= kWarmUp) {
      runs.push_back(runMs);
      repaints.push_back(repaintMs);
    }
  }

  // The floor of any opening: a window of the same size with nothing in it,
  // shown again after a close, mapped and painted.
  QWidget bare(&window, Qt::Window);
  bare.resize(details.size());
  bare.installEventFilter(&watch);
  bare.show();
  if (!QTest::qWaitForWindowExposed(&bare)) return 2;
  std::vector<double> bares;
  for (int i = 0; i < kWarmUp + kReopens; ++i) {
    bare.close();
    QCoreApplication::processEvents();
    RoundTrip();
    watch.painted.clear();
    timer.start();
    bare.show();
    ProcessUntilPainted(watch, {&bare});
    if (i >= kWarmUp) bares.push_back(Ms(timer));
  }
  const double bareOpen = Median(bares);

  const double repaint = Median(repaints);
  std::printf("Details window, medians (defaults):\n");
  Report("first opening in the program (one sample)", veryFirst);
  Report("first opening in a main window", Median(opens));
  Report("opening again after a close", Median(reopens));
  Report("click on Command1 to results and checks repainted", Median(runs));
  std::printf("  %-52s %7.3f ms\n", "bare repaint of the open details window", repaint);
  std::printf("  %-52s %7.3f ms\n", "an empty window of its size shown again", bareOpen);
  std::printf("  %-52s %7.2f\n", "ratio, first opening to the empty window",
              Median(opens) / bareOpen);
  std::printf("  %-52s %7.2f\n", "ratio, opening again to the empty window",
              Median(reopens) / bareOpen);
  std::printf("  %-52s %7.2f\n", "ratio, run and update to bare repaint", Median(runs) / repaint);
  return 0;
}
