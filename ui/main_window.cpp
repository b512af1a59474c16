#include "ui/main_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "bars/bar_calculator.h"
#include "design/design_run.h"
#include "ui/control_factory.h"
#include "ui/designer_window.h"
#include "ui/drawing_view.h"
#include "ui/main_window_layout.h"
#include "ui/system_number_format.h"
#include "ui/taskbar.h"
#include "ui/wall_drawing.h"
#include "ui/widget_boxes.h"

namespace {

// The design data a new window starts with, in the order they are written:
// a 3 m wall in 1.7 t/m3 backfill, fc 210 and fy 4000 kg/cm2, qa 2.4
// kg/cm2, size factor 1, no surcharge, 1.2 m frost depth, 5 cm2/m for the
// bar calculator, phi 35 degrees, mu 0.6, cohesion 0.2 kg/cm2.
struct Default {
  const char* box;
  double value;
};
constexpr Default kDefaults[] = {
    {"Text1", 3},   {"Text2", 1.7}, {"Text3", 210},  {"Text4", 4000},
    {"Text5", 2.4}, {"Text11", 1},  {"Text7", 0},    {"Text8", 1.2},
    {"Text24", 5},  {"Text9", 35},  {"Text10", 0.6}, {"Text39", 0.2},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), format_(SystemNumberFormat()) {
  auto* drawing = new DrawingView(kWallDrawing, this);
  BuildWindow(kMainWindow, *this);
  drawing->setGeometry(rect());
  drawing->lower();
  boxes_ = std::make_unique<WidgetBoxes>(*this);

  const auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
  connect(button("Command1"), &QPushButton::clicked, this, &MainWindow::OnDesignClicked);
  connect(button("Command2"), &QPushButton::clicked, this, &MainWindow::OnBarsClicked);
  connect(button("Command3"), &QPushButton::clicked, this, &MainWindow::OnDesignerClicked);
  connect(button("Command4"), &QPushButton::clicked, this, &MainWindow::OnExitClicked);
  // Command5 is a banner: it reacts to nothing.

  OnLoad();
  findChild<QLineEdit*>("Text1")->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowCentred() {
  const QRect screenArea = screen()->availableGeometry();
  move(screenArea.center() - rect().center());
  KeepOffTaskbar(*this);
  show();
}

void MainWindow::OnLoad() {
  for (const Default& entry : kDefaults) {
    boxes_->SetText(entry.box, DoubleText(entry.value, format_));
  }
}

void MainWindow::OnDesignClicked() { RunDesign(*boxes_, format_); }

void MainWindow::OnBarsClicked() { RunBarCalculator(*boxes_, format_); }

void MainWindow::OnDesignerClicked() {
  DesignerWindow designer(this);
  designer.exec();
}

// The program ends here and nowhere else: nothing to save, nothing to ask.
void MainWindow::OnExitClicked() { QCoreApplication::exit(0); }
