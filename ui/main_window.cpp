#include "ui/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>

#include "bars/bar_calculator.h"
#include "design/box_names.h"
#include "design/design_run.h"
#include "ui/control_factory.h"
#include "ui/design_files.h"
#include "ui/designer_window.h"
#include "ui/drawing_view.h"
#include "ui/main_window_layout.h"
#include "ui/summary_copy.h"
#include "ui/system_number_format.h"
#include "ui/taskbar.h"
#include "ui/text_box.h"
#include "ui/wall_drawing.h"
#include "ui/widget_boxes.h"
#include "ui/written_boxes.h"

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
    {box::kHeight, 3},         {box::kUnitWeight, 1.7},        {box::kConcreteStrength, 210},
    {box::kYieldStress, 4000}, {box::kAllowablePressure, 2.4}, {box::kSizeFactor, 1},
    {box::kSurcharge, 0},      {box::kFrostDepth, 1.2},        {box::kRequiredArea, 5},
    {box::kFrictionAngle, 35}, {box::kBaseFriction, 0.6},      {box::kCohesion, 0.2},
};

// Screen readers announce the main window as a window with its title; Qt
// would offer a plain top-level widget as a client area.
QAccessibleInterface* AccessibleMainWindow(const QString& className, QObject* object) {
  if (className != QLatin1String("MainWindow") || !object || !object->isWidgetType()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), format_(SystemNumberFormat()) {
  static const bool accessibleAsWindow = (QAccessible::installFactory(AccessibleMainWindow), true);
  Q_UNUSED(accessibleAsWindow);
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
  files_ = new DesignFiles(*this, *boxes_, format_, [this] { OnDesignClicked(); });
  CopySummaryOnCopyKey(*this, *boxes_);

  OnLoad();
  boxes_->Box(box::kHeight).setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowCentred() {
  const QRect screenArea = screen()->availableGeometry();
  // At a large scale factor the window can outgrow the screen's free area;
  // centred, it would lose its top and left edges (the title, the inputs)
  // beyond the screen, so it starts at the area's top left instead.
  const bool fits = width() <= screenArea.width() && height() <= screenArea.height();
  move(fits ? screenArea.center() - rect().center() : screenArea.topLeft());
  // The first figure typed replaces the height, whatever wrote it (the
  // defaults or a design file), rather than adding to it.
  TextBox& height = boxes_->Box(box::kHeight);
  height.setFocus();
  height.selectAll();
  show();
  KeepOffTaskbar(*this);
  // Without a window manager nobody gives the new window the keyboard; with
  // one, this asks for what it does for a new window anyway.
  activateWindow();
}

void MainWindow::OnLoad() {
  for (const Default& entry : kDefaults) {
    boxes_->SetText(entry.box, DoubleText(entry.value, format_));
  }
}

void MainWindow::OnDesignClicked() {
  WrittenBoxes run(*boxes_);
  RunDesign(run, format_);
  // A run that stops leaves the boxes it did not reach as they were: what
  // they hold belongs to an earlier design, and looks it.
  for (const char* name : box::kDesignResults) {
    TextBox& result = boxes_->Box(name);
    result.SetEarlier(!run.Wrote(name) && !result.text().isEmpty());
  }
}

void MainWindow::OnBarsClicked() { RunBarCalculator(*boxes_, format_); }

void MainWindow::OnDesignerClicked() {
  DesignerWindow designer(this);
  designer.exec();
}

// The program ends here and nowhere else: nothing to save, nothing to ask.
void MainWindow::OnExitClicked() { QCoreApplication::exit(0); }
