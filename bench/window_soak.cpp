// Ten thousand design runs through the window as a user makes them: a new
// height and friction angle typed into their boxes (walls that pass and
// walls that stop at a check, each with texts of its own), the design
// button clicked with the mouse, and every tenth run the bar calculator's
// area typed and its button clicked.
// The resident memory after the first hundred runs must stay within 1 MB.
//   window_soak [RUNS [--hold]]   (on an X server, for example under Xvfb)
// With --hold it ends without tearing the window down: under a heap
// profiler (heaptrack) every allocation the runs still hold then shows as
// a leak, and two runs of different lengths compared (heaptrack_print
// --diff) name the place that grows.
#include <qguiapplication_platform.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "bench/resident_memory.h"
#include "design/box_names.h"
#include "ui/main_window/main_window.h"

namespace {

constexpr long kRuns = 10'000;
constexpr long kSettled = 100;
constexpr long kReportEvery = 1'000;
constexpr long kToleranceKb = 1024;

void TypeInto(QLineEdit& box, const QString& text) {
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&box, text);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    std::fprintf(stderr, "window_soak: run it on an X server (xcb), for example under Xvfb\n");
    return 2;
  }
  const long runs = argc > 1 ? std::max(kSettled + 1, std::atol(argv[1])) : kRuns;
  MainWindow window;
  window.ShowCentred();
  if (!QTest::qWaitForWindowExposed(&window)) return 2;
  auto* height = window.findChild<QLineEdit*>(box::kHeight);
  auto* area = window.findChild<QLineEdit*>(box::kRequiredArea);
  auto* diameters = window.findChild<QListWidget*>(box::kDiameterList);
  auto* design = window.findChild<QPushButton*>("Command1");
  auto* bars = window.findChild<QPushButton*>("Command2");
  if (!height || !area || !diameters || !design || !bars) {
    std::fprintf(stderr, "window_soak: the window lacks a control it clicks\n");
    return 2;
  }
  auto* angle = window.findChild<QLineEdit*>(box::kFrictionAngle);
  if (!angle) return 2;
  diameters->setCurrentRow(4);
  std::mt19937 random(2024);
  // Heights 2 to 8 m in cm, angles 25 to 40 degrees.
  std::uniform_int_distribution<int> heightCm(200, 800), degrees(25, 40);

  long settledKb = 0, peakKb = 0;
  for (long run = 1; run <= runs; ++run) {
    TypeInto(*height, QString::number(heightCm(random) / 100.0));
    TypeInto(*angle, QString::number(degrees(random)));
    QTest::mouseClick(design, Qt::LeftButton);
    if (run % 10 == 0) {
      TypeInto(*area, QString::number(3 + run % 7));
      QTest::mouseClick(bars, Qt::LeftButton);
    }
    QApplication::processEvents();
    if (run == kSettled) settledKb = ResidentKilobytes();
    if (run > kSettled && run % 100 == 0) peakKb = std::max(peakKb, ResidentKilobytes());
    if (run % kReportEvery == 0)
      std::printf("  after %6ld runs: %ld kB resident\n", run, ResidentKilobytes());
  }
  const long growth = peakKb - settledKb;
  std::printf(
      "Window soak: %ld kB resident after %ld runs, at most %ld kB after %ld runs: growth %ld kB "
      "(%s)\n",
      settledKb, kSettled, peakKb, runs, growth, growth <= kToleranceKb ? "flat" : "GROWS");
  const int status = growth <= kToleranceKb ? 0 : 1;
  if (argc > 2 && std::string_view(argv[2]) == "--hold") {
    std::fflush(stdout);
    std::_Exit(status);
  }
  return status;
}
