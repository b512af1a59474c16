#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <utility>

#include "bars/bar_calculator.h"
#include "bars/bar_diameters.h"
#include "design/box_names.h"
#include "design/design_record.h"
#include "ui/controls/core_text.h"
#include "ui/controls/screen_reader_roles.h"
#include "ui/controls/text_box.h"
#include "ui/designer_window/designer_window.h"
#include "ui/desktop/keyboard_return.h"
#include "ui/desktop/system_number_format.h"
#include "ui/desktop/taskbar.h"
#include "ui/desktop/window_mover.h"
#include "ui/desktop/window_restore.h"
#include "ui/details_window/details_placement.h"
#include "ui/details_window/details_window.h"
#include "ui/details_window/size_factor_words.h"
#include "ui/drawings/drawing_view.h"
#include "ui/drawings/wall_drawing.h"
#include "ui/main_window/control_factory.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/keys_help.h"
#include "ui/main_window/latest_design.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/recent_files_menu.h"
#include "ui/main_window/recovery_file.h"
#include "ui/main_window/results_follow_inputs.h"
#include "ui/main_window/static_layer.h"
#include "ui/main_window/summary_copy.h"
#include "ui/main_window/twips.h"
#include "ui/main_window/unit_slip_marks.h"
#include "ui/main_window/verdict_speech.h"
#include "ui/main_window/widget_boxes.h"
#include "ui/main_window/written_boxes.h"

namespace {

// What a screen reader speaks after a run: the texts of `boxes` that are
// not empty, blanks collapsed.
template <std::size_t N>
QString VerdictOf(const WidgetBoxes& boxes, const char* const (&names)[N]) {
  QStringList texts;
  for (const char* name : names) {
    const QString text = boxes.Box(name).text().simplified();
    if (!text.isEmpty()) texts << text;
  }
  return texts.join(QStringLiteral("، "));
}

// A design run's verdict: the message line, and the shear key's when the
// wall needs one.
constexpr const char* kSpokenAfterDesign[] = {box::kMessageLine, box::kShearKeyMessage};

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

// The actions on the whole design: the main window's shortcuts, and buttons
// at the foot of the details window under the same keys, with their dialogs
// and notices over the window they were asked from.
struct DesignAction {
  const char* name;
  const char* caption;
  QKeyCombination keys;
  void (*act)(MainWindow& window, QWidget& over);
};
constexpr DesignAction kDesignActions[] = {
    {"saveDesign", "ذخیره", Qt::CTRL | Qt::Key_S,
     [](MainWindow& window, QWidget& over) { window.Files().Save(&over); }},
    {"saveDesignAs", "ذخیره با نام دیگر", Qt::CTRL | Qt::SHIFT | Qt::Key_S,
     [](MainWindow& window, QWidget& over) { window.Files().SaveAs(&over); }},
    {"openDesign", "باز کردن", Qt::CTRL | Qt::Key_O,
     [](MainWindow& window, QWidget& over) { window.Files().Open(&over); }},
    {"printReport", "چاپ گزارش", Qt::CTRL | Qt::Key_P,
     [](MainWindow& window, QWidget& over) { window.PrintReport(&over); }},
    {"exportReport", "گزارش PDF", Qt::CTRL | Qt::Key_E,
     [](MainWindow& window, QWidget& over) { window.ExportReport(&over); }},
};

void AddDesignActions(MainWindow& window, DetailsWindow& details) {
  for (const DesignAction& action : kDesignActions) {
    auto* button = new QPushButton(QString::fromUtf8(action.caption));
    button->setObjectName(QString::fromUtf8(action.name));
    button->setShortcut(QKeySequence(action.keys));
    details.AddAction(button);
    QObject::connect(button, &QPushButton::clicked, &details,
                     [&window, &details, act = action.act] { act(window, details); });
  }
  details.AddAction(MakeRecentFilesButton(window.Files(), details));
}

// The keys F1 tells of: the actions above, under their captions.
QList<KeyLine> DesignActionKeys() {
  QList<KeyLine> keys;
  for (const DesignAction& action : kDesignActions)
    keys.append({QString::fromUtf8(action.caption), QKeySequence(action.keys)});
  return keys;
}

void ShowKeysOnF1(QWidget& window) {
  new QShortcut(QKeySequence(Qt::Key_F1), &window,
                [&window] { ShowKeysHelp(window, DesignActionKeys()); });
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, StaticPainting painting)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), format_(SystemNumberFormat()) {
  // Screen readers announce the window as a window with its title; Qt
  // would offer a plain top-level widget as a client area.
  InstallScreenReaderRoles();
  // At a large scale factor the window as laid out can outgrow the
  // screen's free area: it is then laid out smaller, to fit, every control
  // in reach.
  zoom_ = FitZoom(WindowPixelRect(kMainWindow.client).size(), screen()->availableGeometry().size());
  // What never changes is painted first, behind everything, by a worker
  // while the controls are made; or, when asked, by the controls and a
  // view of the drawing as they always could.
  QWidget* behind =
      painting == StaticPainting::ByLayerBehind
          ? static_cast<QWidget*>(new StaticLayer(kMainWindow, kWallDrawing, *this, zoom_))
          : new DrawingView(kWallDrawing, this, zoom_);
  BuildWindow(kMainWindow, *this, painting, zoom_);
  // The section of the wall is a picture; its figures are the result
  // boxes, which are read.
  SetReadAs(*behind, ReadAs::Nothing);
  behind->setGeometry(rect());
  behind->lower();
  NameScrollBars(*this);
  boxes_ = std::make_unique<WidgetBoxes>(*this);
  // The list shows its diameters as drawn figures ("    Ø   8"); a screen
  // reader says each with its unit.
  if (auto* diameters = findChild<QListWidget*>(box::kDiameterList)) {
    for (int i = 0; i < diameters->count(); ++i) {
      if (const std::optional<short> mm = DiameterAt(i)) {
        diameters->item(i)->setData(Qt::AccessibleTextRole, QStringLiteral("Ø %1 mm").arg(*mm));
      }
    }
  }

  const auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
  latest_ = new LatestDesign(format_, this);
  slips_ = new UnitSlipMarks(*boxes_, format_, this);
  follow_ = new ResultsFollowInputs(
      *boxes_, *latest_, [this] { Design(); }, [this] { OnBarsClicked(); }, this);
  connect(button("Command1"), &QPushButton::clicked, this, &MainWindow::OnDesignClicked);
  connect(button("Command2"), &QPushButton::clicked, this, &MainWindow::OnBarsClicked);
  connect(button("Command3"), &QPushButton::clicked, this, &MainWindow::OnDesignerClicked);
  connect(button("Command4"), &QPushButton::clicked, this, &MainWindow::OnExitClicked);
  connect(button("Command6"), &QPushButton::clicked, this, &MainWindow::OnDetailsClicked);
  // Command5 is a banner: it reacts to nothing.
  // The defaults go in before the design's file watches the boxes: what a
  // save would write is then worked out once below, not once per default.
  OnLoad();
  files_ = new DesignFiles(*this, *boxes_, format_, [this] { Design(); });
  CopySummaryOnCopyKey(*this, *boxes_);
  for (const DesignAction& action : kDesignActions) {
    new QShortcut(QKeySequence(action.keys), this, [this, act = action.act] { act(*this, *this); });
  }
  ShowKeysOnF1(*this);
  // F6 goes to the details window while it is open, and back.
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] {
    if (details_ && details_->isVisible()) RestoreWindow(*details_);
  });

  // The figures behind the verdict, and the size factor that would pass,
  // made when the tooltip shows.
  boxes_->Box(box::kMessageLine).SetFiguresTip([this] {
    if (!latest_->HasRun()) return QString();
    return QString::fromStdString(DecidingFigures(latest_->Record(), format_));
  });
  boxes_->Box(box::kSizeFactor).SetFiguresTip([this] {
    if (!latest_->HasRun()) return QString();
    return SmallestFactorWords(latest_->SmallestFactor(), format_);
  });

  // What a save would write now is the design as it starts: not changed.
  files_->MarkUnchanged();
  recovery_ = new RecoveryFile(*files_, this);
  // The mark of a changed design in the title, for window lists and
  // screen readers (the window has no frame to show it).
  setWindowTitle(windowTitle() + QStringLiteral("[*]"));
  boxes_->Box(box::kHeight).setFocus();
  ReturnKeyboardWhenDialogsClose(*this);
  KeepWindowInView(*this);
  MoveByBannerAndKeys(*this);
}

MainWindow::~MainWindow() {
  // Before the boxes go: closing the details window moves the focus, and
  // the marks look at the box that loses it.
  delete slips_;
  delete details_;
}

void MainWindow::ShowCentred() {
  const QRect screenArea = screen()->availableGeometry();
  // Laid out to fit (see zoom_); at the least zoom a window still larger
  // starts at the area's top left, its title and inputs in view.
  move(KeptInside(QRect(screenArea.center() - rect().center(), size()), screenArea));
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

void MainWindow::OfferRecovery() { recovery_->OfferBack(*this); }

void MainWindow::SetReportActions(ReportAction exportReport, ReportAction printReport) {
  exportReport_ = std::move(exportReport);
  printReport_ = std::move(printReport);
}

void MainWindow::ExportReport(QWidget* over) {
  if (exportReport_) exportReport_(*this, over ? *over : *this);
}

void MainWindow::PrintReport(QWidget* over) {
  if (printReport_) printReport_(*this, over ? *over : *this);
}

const Boxes& MainWindow::WindowBoxes() const { return *boxes_; }

void MainWindow::OnLoad() {
  for (const Default& entry : kDefaults) {
    boxes_->SetText(entry.box, DoubleText(entry.value, format_));
  }
}

void MainWindow::OnDesignClicked() { Design(); }

void MainWindow::ForgetTyping() {
  const QWidget* focused = QApplication::focusWidget();
  for (TextBox* box : findChildren<TextBox*>()) {
    if (box != focused || box->EditsKept() > TextBox::kMostEditsKept) box->ForgetEdits();
  }
}

void MainWindow::Design() {
  ForgetTyping();
  WrittenBoxes run(*boxes_);
  DesignRecord record = DesignWall(run, format_);
  // A run that stops leaves the boxes it did not reach as they were: what
  // they hold belongs to an earlier design, and looks it.
  for (const char* name : box::kDesignResults) {
    TextBox& result = boxes_->Box(name);
    result.SetEarlier(!run.Wrote(name) && !result.text().isEmpty());
  }
  latest_->Take(std::move(record), *boxes_);
  slips_->MarkAll(latest_->Warnings());
  SpeakVerdict(VerdictOf(*boxes_, kSpokenAfterDesign), boxes_->Box(box::kMessageLine));
}

void MainWindow::OnBarsClicked() {
  ForgetTyping();
  const BarRecord bars = CalculateBars(*boxes_, format_);
  boxes_->Box(box::kBarArrangement).SetNote(CoreText(SpacingNote(bars, format_)));
  follow_->BarsRan();
  SpeakVerdict(VerdictOf(*boxes_, box::kBarResults), boxes_->Box(box::kBarArrangement));
}

void MainWindow::OnDesignerClicked() {
  DesignerWindow designer(this);
  designer.exec();
}

void MainWindow::OnDetailsClicked() {
  if (!details_) {
    details_ = new DetailsWindow(*latest_, files_->Extras(), *this);
    connect(details_, &DetailsWindow::UseSizeFactor, this, &MainWindow::UseSizeFactor);
    AddDesignActions(*this, *details_);
    ShowKeysOnF1(*details_);
    new QShortcut(QKeySequence(Qt::Key_F6), details_, [this] {
      raise();
      activateWindow();
    });
    details_->SetFileName(files_->FileName());
    details_->SetDesignPath(files_->FilePath());
    connect(files_, &DesignFiles::FilePathChanged, details_, [this] {
      details_->SetFileName(files_->FileName());
      details_->SetDesignPath(files_->FilePath());
    });
    details_->setWindowModified(files_->IsChanged());
    connect(files_, &DesignFiles::ChangedStateChanged, details_, &QWidget::setWindowModified);
    // A first place beside the window; later openings, in this run and
    // the next, keep the size and place the user gave it.
    const QByteArray kept = QSettings().value(kDetailsGeometryKey).toByteArray();
    if (!kept.isEmpty() && details_->restoreGeometry(kept)) {
      RestoreWindow(*details_);
      return;
    }
    const QRect screenArea = screen()->availableGeometry();
    DetailsPlacement placement;
    placement.mainWindow = frameGeometry();
    placement.screenArea = screenArea;
    // Wide enough for every page's title, and never narrower than its
    // tables read well at.
    placement.client =
        QSize(std::max(kDetailsLeastWidth, details_->WidthForEveryTitle()), height() - 32);
    placement.coverFrom = qRound(TwipsToPixels(kDetailsCoverFromTwips) * zoom_);
    placement.coverUpTo = qRound(TwipsToPixels(kDetailsCoverUpToTwips) * zoom_);
    const QRect frame = PlaceDetails(placement);
    details_->resize(frame.size());
    details_->move(frame.topLeft());
  }
  // A minimised window comes back too: the button is the way to it.
  RestoreWindow(*details_);
}

void MainWindow::UseSizeFactor(const QString& text) {
  boxes_->SetText(box::kSizeFactor, text.toStdString());
  Design();
}

// The program ends here: at once when nothing is changed, else after the
// question whether to save.
void MainWindow::OnExitClicked() {
  if (files_->MayReplaceDesign(this)) QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (files_->MayReplaceDesign(this)) {
    QWidget::closeEvent(event);
  } else {
    event->ignore();
  }
}
