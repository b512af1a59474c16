#include "ui/details_window/details_window.h"

#include <QActionGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <string>

#include "design/box_names.h"
#include "design/design_inputs.h"
#include "design/messages.h"
#include "design_file/isolated_text.h"
#include "ui/controls/core_text.h"
#include "ui/controls/screen_reader_roles.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/details_window/detailing_page.h"
#include "ui/details_window/details_caption.h"
#include "ui/details_window/details_placement.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/method_verdict.h"
#include "ui/details_window/paragraph.h"
#include "ui/details_window/practice_page.h"
#include "ui/details_window/project_page.h"
#include "ui/details_window/size_factor_words.h"
#include "ui/details_window/tornado_chart.h"
#include "ui/drawings/scale_drawing_view.h"
#include "ui/main_window/latest_design.h"

namespace {

// The warnings' page's title, with their count once a run has any.
QString WarningsTitle(std::size_t count) {
  return count > 0 ? QStringLiteral("هشدارها (%1)").arg(count) : QStringLiteral("هشدارها");
}

// A count of two digits: more than the table of unit slips holds.
constexpr std::size_t kWidestWarningsCount = 99;

}  // namespace

DetailsWindow::DetailsWindow(LatestDesign& latest, DesignExtras& extras, QWidget& mainWindow)
    : QWidget(&mainWindow, Qt::Window), latest_(latest), extras_(extras) {
  InstallScreenReaderRoles();
  setObjectName(QStringLiteral("DetailsWindow"));
  setLayoutDirection(Qt::RightToLeft);
  setFont(MakeFont({9.0, false, Script::Persian}));
  SetFileName({});

  auto* layout = new QVBoxLayout(this);
  // Shown while the main window's inputs differ from those of the run
  // whose figures these are.
  earlierNote_ = Paragraph(this);
  earlierNote_->setObjectName(QStringLiteral("earlierNote"));
  earlierNote_->setText(QStringLiteral(
      "داده‌ها پس از این طراحی تغییر کرده‌اند: این اعداد از داده‌های پیشین‌اند. "
      "برای اعداد تازه دوباره طراحی کنید."));
  earlierNote_->setAccessibleName(earlierNote_->text());
  earlierNote_->hide();
  layout->addWidget(earlierNote_);
  summary_ = Paragraph(this);
  summary_->setObjectName(QStringLiteral("summary"));
  QFont bold = font();
  bold.setBold(true);
  summary_->setFont(bold);
  layout->addWidget(summary_);

  // Each page is made when it first comes into view.
  pages_ = new QTabWidget(this);
  // No frame of its own around the pages: each page is a table with one.
  pages_->setDocumentMode(true);
  // Titles are whole, eliding would measure each at every paint; those past
  // the bar's end are reached by its arrows and the pages menu.
  pages_->setElideMode(Qt::ElideNone);
  const QString titles[kPageCount] = {QStringLiteral("کنترل‌ها"),
                                      QStringLiteral("مقطع‌ها"),
                                      QStringLiteral("مقادیر"),
                                      QStringLiteral("ضریب پایه"),
                                      QStringLiteral("حساسیت"),
                                      QStringLiteral("هشدارها"),
                                      QStringLiteral("دیوار به مقیاس"),
                                      QStringLiteral("ضوابط روز"),
                                      QStringLiteral("جزئیات آرماتور"),
                                      QStringLiteral("پروژه")};
  for (int page = 0; page < kPageCount; ++page) {
    auto* holder = new QWidget(pages_);
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    pages_->addTab(holder, titles[page]);
  }
  // The tab bar's arrows only scroll it; the arrow keys on the bar already
  // change pages, so Tab passes them by.
  for (QToolButton* arrow : pages_->tabBar()->findChildren<QToolButton*>())
    arrow->setFocusPolicy(Qt::NoFocus);
  AddPagesMenu();
  layout->addWidget(pages_, 1);
  connect(pages_, &QTabWidget::currentChanged, this, &DetailsWindow::FillPage);
  // A screen reader names the bar by the page it shows.
  connect(pages_, &QTabWidget::currentChanged, this, &DetailsWindow::NameTabBar);
  NameTabBar();

  actions_ = new QGridLayout;
  close_ = new QPushButton(QStringLiteral("بستن"), this);
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  actions_->addWidget(close_, 0, 0);
  layout->addLayout(actions_);

  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  connect(&latest_, &LatestDesign::Changed, this, &DetailsWindow::Follow);
  connect(&latest_, &LatestDesign::BecameEarlier, this, [this] {
    if (isVisible()) FillSummary();
  });
  Follow();
}

// A window narrowed below the row of titles: the last pages lie past
// the bar's end, reached only by its scroll arrows. A button at the bar's
// end lists every page by its title and opens the one chosen.
void DetailsWindow::AddPagesMenu() {
  auto* all = new QToolButton(pages_);
  all->setObjectName(QStringLiteral("allPages"));
  const QString name = QStringLiteral("همه صفحه‌ها");
  all->setAccessibleName(name);
  all->setToolTip(name);
  all->setArrowType(Qt::DownArrow);
  all->setPopupMode(QToolButton::InstantPopup);
  all->setFocusPolicy(Qt::StrongFocus);
  auto* menu = new QMenu(all);
  all->setMenu(menu);
  // One page shows at a time: the mark of the one shown is a radio's.
  auto* shown = new QActionGroup(menu);
  // Made as it opens: the warnings' title carries their count of the run.
  connect(menu, &QMenu::aboutToShow, this, [this, menu, shown] {
    menu->clear();
    for (int page = 0; page < pages_->count(); ++page) {
      QAction* open = menu->addAction(pages_->tabText(page));
      open->setCheckable(true);
      shown->addAction(open);
      open->setChecked(page == pages_->currentIndex());
      connect(open, &QAction::triggered, pages_, [this, page] { pages_->setCurrentIndex(page); });
    }
  });
  pages_->setCornerWidget(all, Qt::TopRightCorner);
  // Tab reaches it from the tab bar, before the page.
  setTabOrder(pages_->tabBar(), all);
}

DetailsWindow::~DetailsWindow() {
  // The program ends with the window open: its place is kept too.
  if (isVisible()) QSettings().setValue(kDetailsGeometryKey, saveGeometry());
}

int DetailsWindow::WidthForEveryTitle() const {
  const QMargins margins = layout()->contentsMargins();
  const QWidget* all = pages_->cornerWidget(Qt::TopRightCorner);
  // The bar's own hint is every title whole (they are never elided). The
  // window is sized before its pages are filled: room for the warnings'
  // count their title gains then.
  const QFontMetrics metrics = pages_->tabBar()->fontMetrics();
  const int count = std::max(0, metrics.horizontalAdvance(WarningsTitle(kWidestWarningsCount)) -
                                    metrics.horizontalAdvance(pages_->tabText(kWarnings)));
  return pages_->tabBar()->sizeHint().width() + count + (all ? all->sizeHint().width() : 0) +
         margins.left() + margins.right();
}

void DetailsWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Not when it is only minimised.
  if (!event->spontaneous()) QSettings().setValue(kDetailsGeometryKey, saveGeometry());
}

void DetailsWindow::NameTabBar() {
  pages_->tabBar()->setAccessibleName(pages_->tabText(pages_->currentIndex()));
}

void DetailsWindow::SetFileName(const QString& name) {
  // "[*]" marks a design with changes that are not saved.
  const QString title = CoreText(kDetailsCaption) + QStringLiteral("[*]");
  setWindowTitle(name.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + Isolated(name));
}

void DetailsWindow::SetDesignPath(const QString& path) {
  designPath_ = path;
  if (detailing_ != nullptr) detailing_->SetDesignPath(path);
}

void DetailsWindow::AddAction(QPushButton* button) {
  button->setParent(this);
  button->setAutoDefault(false);
  // The button takes the close button's cell, and the close button moves on.
  const int index = actions_->count() - 1;
  actions_->removeWidget(close_);
  actions_->addWidget(button, index / kActionColumns, index % kActionColumns);
  actions_->addWidget(close_, (index + 1) / kActionColumns, (index + 1) % kActionColumns);
  KeepActionsLast();
}

// Tab follows the screen: the page's controls, then the buttons under them
// row by row as they read, the close button last. A control joins the Tab
// chain at its end when it is made, so a page made on first view would
// otherwise come after the buttons.
void DetailsWindow::KeepActionsLast() {
  QList<QWidget*> buttons;
  for (int i = 0; i < actions_->count(); ++i) buttons << actions_->itemAt(i)->widget();
  QWidget* last = nullptr;
  for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
    if (w->focusPolicy() != Qt::NoFocus && !buttons.contains(w)) last = w;
  }
  for (QWidget* button : buttons) {
    if (last) setTabOrder(last, button);
    last = button;
  }
}

void DetailsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FillSummary();
  FillPage(pages_->currentIndex());
}

void DetailsWindow::Follow() {
  stale_.fill(true);
  // Hidden, it only notes that its pages are out of date.
  if (!isVisible()) return;
  FillSummary();
  FillPage(pages_->currentIndex());
}

void DetailsWindow::FillSummary() {
  earlierNote_->setVisible(latest_.HasRun() && latest_.IsEarlier());
  const QString warnings = WarningsTitle(latest_.HasRun() ? latest_.Warnings().size() : 0);
  // A new title lays the tab bar out again: only when it changes.
  if (pages_->tabText(kWarnings) != warnings) {
    pages_->setTabText(kWarnings, warnings);
    NameTabBar();
  }
  if (!latest_.HasRun()) {
    summary_->setText(QStringLiteral(
        "هنوز طراحی‌ای انجام نشده است: پس از طراحی، کنترل‌ها و اعداد آن اینجا می‌آیند."));
    return;
  }
  summary_->setText(MethodVerdictWords(latest_.Record()));
}

void DetailsWindow::MakePage(int page) {
  QWidget* holder = pages_->widget(page);
  if (!holder->layout()->isEmpty()) return;
  QWidget* content = nullptr;
  switch (static_cast<Page>(page)) {
    case kChecks:
      checks_ = details_tables::MakeChecks(holder);
      checks_->setObjectName(QStringLiteral("checks"));
      content = checks_;
      break;
    case kSections:
      sections_ = details_tables::MakeSections(holder);
      sections_->setObjectName(QStringLiteral("sections"));
      content = sections_;
      break;
    case kQuantities: {
      content = new QWidget(holder);
      auto* layout = new QVBoxLayout(content);
      layout->addWidget(new QLabel(QStringLiteral("بتن در هر متر طول دیوار"), content));
      volumes_ = details_tables::MakeVolumes(content);
      volumes_->setObjectName(QStringLiteral("volumes"));
      layout->addWidget(volumes_);
      layout->addWidget(new QLabel(QStringLiteral("همه مقادیر محاسبه"), content));
      quantities_ = details_tables::MakeQuantities(content);
      quantities_->setObjectName(QStringLiteral("quantities"));
      layout->addWidget(quantities_, 1);
      break;
    }
    case kSizeFactor:
      content = MakeSizeFactorPage(holder);
      break;
    case kSensitivity:
      content = MakeSensitivityPage(holder);
      break;
    case kWarnings:
      warnings_ = new QListWidget(holder);
      warnings_->setWordWrap(true);
      warnings_->setAccessibleName(QStringLiteral("هشدارهای یکا"));
      content = warnings_;
      break;
    case kDrawing:
      // The report's painter: the wall as the run proportioned it, fitted
      // to the page whatever its size.
      drawing_ = new ScaleDrawingView(holder);
      drawing_->setObjectName(QStringLiteral("methodScaleDrawing"));
      drawing_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      content = drawing_;
      break;
    case kPractice:
      practice_ = new PracticePage(latest_, extras_, holder);
      content = practice_;
      break;
    case kDetailing:
      detailing_ = new DetailingPage(latest_, extras_, holder);
      detailing_->SetDesignPath(designPath_);
      content = detailing_;
      break;
    case kProject:
      project_ = new ProjectPage(extras_, holder);
      content = project_;
      break;
    case kPageCount:
      return;
  }
  holder->layout()->addWidget(content);
  // Tab moves on to the next control; a table's cells are walked with the
  // arrows.
  for (QAbstractItemView* view : holder->findChildren<QAbstractItemView*>())
    view->setTabKeyNavigation(false);
  // A page that scrolls as a whole takes the focus, for the keys to scroll
  // it; a screen reader then names it by its tab, not as an empty pane.
  for (QScrollArea* area : holder->findChildren<QScrollArea*>()) {
    if (area->accessibleName().isEmpty()) area->setAccessibleName(pages_->tabText(page));
  }
  // The lists first: their popups' scroll bars are named too.
  ReadOptionListsByName(*holder);
  NameScrollBars(*holder);
  // A layout shows a widget added to a shown page only later, and places
  // it only then: the tables are filled at the widths they are drawn at.
  content->show();
  holder->layout()->activate();
  KeepActionsLast();
}

void DetailsWindow::FillPage(int page) {
  if (page < 0 || page >= kPageCount || !stale_[static_cast<std::size_t>(page)]) return;
  if (!isVisible()) return;
  stale_[static_cast<std::size_t>(page)] = false;
  MakePage(page);
  const bool run = latest_.HasRun();
  const NumberFormat& format = latest_.Format();
  switch (static_cast<Page>(page)) {
    case kChecks:
      if (run) details_tables::FillChecks(*checks_, latest_.Record(), format);
      break;
    case kSections:
      if (run) details_tables::FillSections(*sections_, latest_.Record(), format);
      break;
    case kQuantities:
      if (run) {
        details_tables::FillVolumes(*volumes_, latest_.Record(), format);
        details_tables::FillQuantities(*quantities_, latest_.Record(), format);
      }
      break;
    case kSizeFactor:
      FillSizeFactor();
      break;
    case kSensitivity:
      FillSensitivity();
      break;
    case kWarnings:
      FillWarnings();
      break;
    case kDrawing:
      drawing_->SetDrawing(run ? MethodScaleDrawing(latest_.Record(), format) : ScaleDrawing{});
      break;
    // These pages follow the runs and their data themselves.
    case kPractice:
    case kDetailing:
    case kProject:
    case kPageCount:
      break;
  }
}

QWidget* DetailsWindow::MakeSizeFactorPage(QWidget* holder) {
  auto* page = new QWidget(holder);
  auto* layout = new QVBoxLayout(page);
  auto* intro = Paragraph(page);
  const auto factor = [this](int tenths) {
    return QString::fromStdString(SizeFactorText(tenths, latest_.Format()));
  };
  intro->setText(
      QStringLiteral(
          "هر ضریب از %1 تا %2، با گام %1، با دیگر داده‌ها همان‌گونه که وارد شده‌اند "
          "طراحی شد؛ ضریبی می‌گذرد که طراحی را تا پایان ببرد.")
          .arg(factor(1), factor(50)));
  layout->addWidget(intro);
  const auto row = [&](QLabel*& words, QPushButton*& use, QString* text) {
    auto* line = new QHBoxLayout;
    words = Paragraph(page);
    use = new QPushButton(QStringLiteral("به کار بردن این ضریب"), page);
    use->setAutoDefault(false);
    connect(use, &QPushButton::clicked, this, [this, text] { emit UseSizeFactor(*text); });
    line->addWidget(words, 1);
    line->addWidget(use);
    layout->addLayout(line);
  };
  row(smallest_, useSmallest_, &smallestText_);
  smallest_->setObjectName(QStringLiteral("smallestFactor"));
  useSmallest_->setObjectName(QStringLiteral("useSmallestFactor"));
  row(withoutKey_, useWithoutKey_, &withoutKeyText_);
  withoutKey_->setObjectName(QStringLiteral("smallestFactorWithoutKey"));
  useWithoutKey_->setObjectName(QStringLiteral("useFactorWithoutKey"));
  layout->addStretch(1);
  return page;
}

void DetailsWindow::FillSizeFactor() {
  const bool run = latest_.HasRun();
  const SmallestSizeFactor found = run ? latest_.SmallestFactor() : SmallestSizeFactor{};
  const NumberFormat& format = latest_.Format();
  smallest_->setText(run ? SmallestFactorWords(found, format) : QString());
  smallestText_ =
      found.tenths ? QString::fromStdString(SizeFactorText(*found.tenths, format)) : QString();
  useSmallest_->setVisible(!smallestText_.isEmpty());
  const QString withoutKey = run ? WithoutKeyWords(found, format) : QString();
  withoutKey_->setText(withoutKey);
  withoutKey_->setVisible(!withoutKey.isEmpty());
  withoutKeyText_ = found.needsKey && found.tenthsWithoutKey
                        ? QString::fromStdString(SizeFactorText(*found.tenthsWithoutKey, format))
                        : QString();
  useWithoutKey_->setVisible(!withoutKeyText_.isEmpty());
}

QWidget* DetailsWindow::MakeSensitivityPage(QWidget* holder) {
  auto* scroll = new QScrollArea(holder);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  auto* layout = new QVBoxLayout(page);
  auto* intro = Paragraph(page);
  intro->setText(QStringLiteral(
      "هر داده خاک یک بار 10% کمتر و یک بار 10% بیشتر، دیگر داده‌ها همان‌گونه که وارد شده‌اند؛ "
      "داده‌ای که ضریب را بیشتر جابه‌جا می‌کند بالاتر است. «\u2014»: طراحی با آن داده به این "
      "ضریب نرسید."));
  layout->addWidget(intro);
  zeroNote_ = Paragraph(page);
  layout->addWidget(zeroNote_);
  const NumberFormat* format = &latest_.Format();
  for (std::size_t i = 0; i < tornadoes_.size(); ++i) {
    tornadoes_[i] = new TornadoChart(
        [format](double v) { return QString::fromStdString(FigureText(v, *format)); }, page);
    layout->addWidget(tornadoes_[i]);
  }
  layout->addStretch(1);
  scroll->setWidget(page);
  return scroll;
}

void DetailsWindow::FillSensitivity() {
  if (!latest_.HasRun()) {
    zeroNote_->clear();
    for (TornadoChart* chart : tornadoes_) chart->SetChart({});
    return;
  }
  const Sensitivity& sensitivity = latest_.SensitivityOfMargins();
  const NumberFormat& format = latest_.Format();
  QStringList zero;
  for (const std::string_view box : sensitivity.zero)
    zero << "«" + CoreText(InputLabelWords(box)) + "»";
  zeroNote_->setText(zero.isEmpty() ? QString()
                                    : QStringLiteral("کنار گذاشته شد، چون صفر است: %1.")
                                          .arg(zero.join(QStringLiteral("، "))));
  zeroNote_->setVisible(!zero.isEmpty());
  for (std::size_t i = 0; i < tornadoes_.size(); ++i) {
    tornadoes_[i]->SetChart(SensitivityChart(sensitivity, kChartedFactors[i], format));
  }
}

void DetailsWindow::FillWarnings() {
  warnings_->clear();
  if (!latest_.HasRun()) return;
  for (const UnitSlipWarning& warning : latest_.Warnings()) {
    warnings_->addItem(QString::fromStdString(warning.text));
  }
  if (latest_.Warnings().empty()) {
    warnings_->addItem(QStringLiteral(
        "هیچ داده‌ای بیرون از اندازه‌های معمول خود نیست."));
  }
}
