// The details window and the marks it shares with the main window: opening
// it with Command6, following the runs, the size factor that passes, the
// figures in the message line's tooltip, the amber marks of likely unit
// slips, tables a screen reader can walk, and the buttons that keep the
// design and hand it over, whose dialogs and notices stand over it.

#include "ui/details_window/details_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "design/box_names.h"
#include "design/messages.h"
#include "report/window_report.h"
#include "tests/ui/window_driver.h"
#include "ui/controls/amber_mark.h"
#include "ui/controls/focus_frame.h"
#include "ui/controls/text_box.h"
#include "ui/details_window/details_placement.h"
#include "ui/drawings/scale_drawing_view.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/twips.h"

using namespace window_driver;

namespace {

// The message the design run writes into Text6, without the blanks around it.
QString Message(std::string_view text) { return Utf8(text).trimmed(); }

// The tooltip as it shows when the pointer rests on the widget.
QString ShownToolTip(QWidget& widget) {
  QHelpEvent event(QEvent::ToolTip, widget.rect().center(),
                   widget.mapToGlobal(widget.rect().center()));
  QApplication::sendEvent(&widget, &event);
  return widget.toolTip();
}

QTableWidget* ChecksTable(const DetailsWindow& details) {
  return details.findChild<QTableWidget*>("checks");
}

// Answers the modal dialog that the next action opens, once it shows; the
// action returns when the answer closes it.
template <typename Dialog>
void WhenDialogShows(bool& seen, std::function<void(Dialog&)> answer) {
  seen = false;
  QTimer::singleShot(0, [&seen, answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = true;
    answer(*dialog);
  });
}

// A file dialog over `over` answered with `path`.
void ChooseInFileDialog(bool& seen, QWidget& over, QFileDialog::AcceptMode mode,
                        const QString& path) {
  WhenDialogShows<QFileDialog>(seen, [&over, mode, path](QFileDialog& dialog) {
    if (dialog.parentWidget() != &over || dialog.acceptMode() != mode) return dialog.reject();
    dialog.selectFile(path);
    static_cast<QDialog&>(dialog).accept();
  });
}

bool TitleNames(const QWidget& details, const QString& fileName) {
  return details.windowTitle().startsWith(Utf8("جزئیات محاسبات")) &&
         details.windowTitle().endsWith(QStringLiteral(" \u2014 \u2068") + fileName +
                                        QChar(0x2069));
}

}  // namespace

class DetailsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { window_.reset(); }

  void command6OpensOneWindowOfItsOwn();
  void placementBesideOrOverTheRightPart_data();
  void placementBesideOrOverTheRightPart();
  void escapeClosesIt();
  void command6BringsBackAMinimisedWindow();
  void titleNamesTheOpenDesignFile();
  void aRunUpdatesTheOpenWindow();
  void useThisFactorWritesTheSizeFactorAndDesigns();
  void methodsWallToScaleFollowsTheRun();
  void messageLineTooltipGivesTheDecidingFigures();
  void sizeFactorTooltipAddsTheSmallestFactor();
  void unitSlipGetsAnAmberMarkAfterTheBoxsOwnTooltip();
  void tablesAreReadCellByCell();
  void actionButtonsSitInRowsAtTheFoot();
  void opensWideEnoughForEveryTitle();
  void remembersItsSizeAndPlace();
  void pagesMenuOpensEveryPage();
  void tabBarIsNamedByItsPage();
  void fileButtonsActOverTheDetailsWindow();
  void reportButtonsActOverTheDetailsWindow();

 private:
  void MakeWindow();
  DetailsWindow& Open();
  std::unique_ptr<MainWindow> window_;
};

void DetailsWindowTest::init() {
  // Each test opens the window at its first place.
  QSettings().remove(kDetailsGeometryKey);
  MakeWindow();
}

void DetailsWindowTest::MakeWindow() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

DetailsWindow& DetailsWindowTest::Open() {
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  if (!details) qFatal("Command6 made no details window");
  if (!QTest::qWaitForWindowExposed(details)) qFatal("the details window is not shown");
  return *details;
}

void DetailsWindowTest::command6OpensOneWindowOfItsOwn() {
  // Made on first use only.
  QVERIFY(!window_->Details());
  DetailsWindow& details = Open();
  QVERIFY(details.isWindow());
  QVERIFY(!details.isModal());
  // A frame of its own, to move it by.
  QVERIFY(!details.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(details.layoutDirection(), Qt::RightToLeft);
  // "[*]" stands for the mark of unsaved changes, shown only when there are.
  QCOMPARE(details.windowTitle(), Utf8("جزئیات محاسبات") + "[*]");
  // Where it goes on this screen.
  DetailsPlacement placement;
  placement.mainWindow = window_->frameGeometry();
  placement.screenArea = window_->screen()->availableGeometry();
  placement.client = QSize(std::max(640, details.WidthForEveryTitle()), window_->height() - 32);
  placement.coverFrom = 409;
  placement.coverUpTo = 928;
  QCOMPARE(details.frameGeometry().topLeft(), PlaceDetails(placement).topLeft());

  // A second press raises the same window; the main window stays usable.
  details.move(details.pos() + QPoint(30, 20));
  const QPoint moved = details.pos();
  Click(*window_, "Command6");
  QCOMPARE(window_->Details(), &details);
  QCOMPARE(window_->findChildren<DetailsWindow*>().size(), 1);
  QCOMPARE(details.pos(), moved);
  Click(*window_, "Command1");
  QCOMPARE(BoxText(*window_, box::kMessageLine).trimmed(), Message(wall_text::MsgComplete));
}

void DetailsWindowTest::placementBesideOrOverTheRightPart_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("expected");
  // A main window of 1065 x 649 at x = 400; details 640 wide with a frame
  // of 4 and a title bar of 24.
  QTest::newRow("room on the right") << QRect(0, 0, 2560, 1440) << QRect(1473, 100, 648, 645);
  QTest::newRow("room on the left only")
      << QRect(-300, 0, 1800, 1080) << QRect(-256, 100, 648, 645);
  // No room on either side (447 and 392): over the main window, its 648
  // ending before the buttons at 400 + 928 - 8 = 1320, from 672 (the room
  // after the inputs, from 400 + 409 + 8 = 817, is only 503).
  QTest::newRow("no room: over the drawing and the inputs, before the buttons")
      << QRect(0, 0, 1920, 1080) << QRect(672, 100, 648, 645);
  QTest::newRow("a short screen cuts the height")
      << QRect(0, 0, 1920, 600) << QRect(672, 0, 648, 600);
  QTest::newRow("a narrow screen cuts the width, at its left edge")
      << QRect(0, 0, 600, 1080) << QRect(0, 100, 600, 645);
  QTest::newRow("the main window mostly beyond the screen's left edge")
      << QRect(1200, 0, 700, 1080) << QRect(1200, 100, 648, 645);
}

void DetailsWindowTest::placementBesideOrOverTheRightPart() {
  QFETCH(QRect, screen);
  QFETCH(QRect, expected);
  DetailsPlacement placement;
  placement.mainWindow = QRect(400, 100, 1065, 649);
  placement.screenArea = screen;
  placement.client = QSize(640, 617);
  placement.frame = QMargins(4, 24, 4, 4);
  placement.coverFrom = 409;
  placement.coverUpTo = 928;
  QCOMPARE(PlaceDetails(placement), expected);
}

void DetailsWindowTest::escapeClosesIt() {
  DetailsWindow& details = Open();
  QTest::keyClick(&details, Qt::Key_Escape);
  QVERIFY(!details.isVisible());
  // And it opens again, the same window.
  QCOMPARE(&Open(), &details);
  QVERIFY(details.isVisible());
}

void DetailsWindowTest::command6BringsBackAMinimisedWindow() {
  DetailsWindow& details = Open();
  details.setWindowState(Qt::WindowMinimized);
  QVERIFY(details.isMinimized());
  Click(*window_, "Command6");
  QVERIFY(!details.isMinimized());
  QVERIFY(details.isVisible());
}

void DetailsWindowTest::titleNamesTheOpenDesignFile() {
  DetailsWindow& details = Open();
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QCOMPARE(window_->Files().SaveTo(folder.filePath("station 12.rwall")), QString());
  QVERIFY2(details.windowTitle().startsWith(Utf8("جزئیات محاسبات")) &&
               details.windowTitle().endsWith(u"\u2068station 12.rwall\u2069"),
           qPrintable(details.windowTitle()));
}

void DetailsWindowTest::aRunUpdatesTheOpenWindow() {
  Click(*window_, "Command1");
  DetailsWindow& details = Open();
  auto* summary = details.findChild<QLabel*>("summary");
  const QString complete = summary->text();
  QTableWidget* checks = ChecksTable(details);
  QVERIFY(checks->rowCount() > 20);

  // Too small a size factor: the heel fails in shear, and the window shows it.
  Box(*window_, box::kSizeFactor)->setText("0.3");
  Click(*window_, "Command1");
  QCOMPARE(BoxText(*window_, box::kMessageLine).trimmed(), Message(wall_text::MsgShear));
  QVERIFY(summary->text() != complete);
  QVERIFY(summary->text().contains(Utf8("برش پاشنه")));
  int decided = -1;
  for (int r = 0; r < checks->rowCount(); ++r) {
    if (checks->item(r, 0)->font().bold()) {
      QCOMPARE(decided, -1);  // one row stands out
      decided = r;
    }
  }
  QVERIFY(decided >= 0);
  QCOMPARE(checks->item(decided, 0)->text(), Utf8("برش پاشنه"));
  QVERIFY(checks->item(decided, 1)->text().startsWith("vu = Vu/(85*d) = "));
  QCOMPARE(checks->item(decided, 4)->foreground().color(), QColor(0xC8, 0x00, 0x00));
  QCOMPARE(checks->item(decided - 1, 4)->foreground().color(), QColor(0x00, 0x80, 0x00));
  QCOMPARE(checks->item(decided + 1, 4)->foreground().color(), QColor(0x80, 0x80, 0x80));
}

void DetailsWindowTest::useThisFactorWritesTheSizeFactorAndDesigns() {
  Box(*window_, box::kSizeFactor)->setText("0.3");
  Click(*window_, "Command1");
  QCOMPARE(BoxText(*window_, box::kMessageLine).trimmed(), Message(wall_text::MsgShear));
  DetailsWindow& details = Open();
  auto* pages = details.findChild<QTabWidget*>();
  pages->setCurrentIndex(3);
  auto* use = details.findChild<QPushButton*>("useSmallestFactor");
  QVERIFY(use->isVisible());
  const QString words = details.findChild<QLabel*>("smallestFactor")->text();
  QTest::mouseClick(use, Qt::LeftButton);
  const QString factor = BoxText(*window_, box::kSizeFactor);
  QVERIFY(factor != "0.3");
  QVERIFY2(words.contains("k = " + factor), qPrintable(words));
  // Designed at once with it: complete, and the window follows.
  QCOMPARE(BoxText(*window_, box::kMessageLine).trimmed(), Message(wall_text::MsgComplete));
  QCOMPARE(details.findChild<QLabel*>("summary")->text(), Utf8("طرح کامل است."));
}

// The page of the wall drawn to scale shows the run's wall, the report's
// painter on it: the defaults' footing 2.52 m wide (B = 0.6 x 4.2), then,
// with mu = 0.2, the key of 27 cm the run asks for.
void DetailsWindowTest::methodsWallToScaleFollowsTheRun() {
  Click(*window_, "Command1");
  DetailsWindow& details = Open();
  auto* pages = details.findChild<QTabWidget*>();
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->tabText(i) == Utf8("دیوار به مقیاس")) pages->setCurrentIndex(i);
  }
  auto* view = details.findChild<ScaleDrawingView*>("methodScaleDrawing");
  QVERIFY(view && view->isVisible());
  QVERIFY(view->Drawing().HasWall());
  QCOMPARE(view->Drawing().geometry.footing[1].x, 0.6 * static_cast<double>(3.0f + 1.2f));
  QVERIFY(view->Drawing().geometry.key.empty());
  Box(*window_, box::kBaseFriction)->setText("0.2");
  Click(*window_, "Command1");
  QCOMPARE(view->Drawing().geometry.key.size(), 4u);
  QVERIFY(std::fabs(view->Drawing().geometry.key[2].y + 0.27) < 1e-9);
}

void DetailsWindowTest::messageLineTooltipGivesTheDecidingFigures() {
  auto& line = static_cast<TextBox&>(*Box(*window_, box::kMessageLine));
  QCOMPARE(ShownToolTip(line), QString());
  // The defaults complete; sliding, with FSs about 4.05 by hand, is the
  // check nearest its limit.
  Click(*window_, "Command1");
  QCOMPARE(ShownToolTip(line), QString("FSs = 4.05 >= 1.5"));
  // A run that stops: the check that stopped it, in one line.
  Box(*window_, box::kAllowablePressure)->setText("0.5");
  Click(*window_, "Command1");
  const QString tip = ShownToolTip(line);
  QVERIFY2(tip.startsWith("max(qmax, qmin)/10000 = ") && tip.endsWith(" > qa = 0.5"),
           qPrintable(tip));
  QVERIFY(!tip.contains('\n'));
}

void DetailsWindowTest::sizeFactorTooltipAddsTheSmallestFactor() {
  auto& factor = static_cast<TextBox&>(*Box(*window_, box::kSizeFactor));
  QCOMPARE(ShownToolTip(factor), QString());
  Box(*window_, box::kBaseFriction)->setText("0.2");  // the wall slides: a key
  Click(*window_, "Command1");
  const QString tip = ShownToolTip(factor);
  QVERIFY2(tip.contains(Utf8("با زبانه برشی")) && tip.contains("k = "), qPrintable(tip));
  // A height outside its range stops every candidate: the tip names it.
  Box(*window_, box::kHeight)->setText("-3");
  Click(*window_, "Command1");
  const QString blocked = ShownToolTip(factor);
  QVERIFY2(blocked.contains(Utf8(wall_text::kHeightName)) && !blocked.contains("k = "),
           qPrintable(blocked));
}

void DetailsWindowTest::unitSlipGetsAnAmberMarkAfterTheBoxsOwnTooltip() {
  auto& fy = static_cast<TextBox&>(*Box(*window_, box::kYieldStress));
  const QString ownTip("AIII Fy=4000, AII Fy=3000 kg/cm²");
  QCOMPARE(fy.toolTip(), ownTip);
  const auto render = [&] { return fy.grab().toImage().convertToFormat(QImage::Format_RGB32); };
  fy.setText("400");  // MPa, where the program takes kg/cm2
  const QImage unmarked = render();
  // Marked when the box loses the focus.
  fy.setFocus(Qt::OtherFocusReason);
  Box(*window_, box::kCohesion)->setFocus(Qt::OtherFocusReason);
  QVERIFY(amber_mark::IsShown(fy));
  const QStringList lines = fy.toolTip().split('\n');
  QCOMPARE(lines.size(), 2);
  QCOMPARE(lines[0], ownTip);
  QVERIFY(lines[1].contains(Utf8("مگاپاسکال")));
  const QImage marked = render();
  for (const QPoint at : {QPoint(1, fy.height() / 2), QPoint(fy.width() / 2, 2),
                          QPoint(fy.width() - 3, fy.height() / 2)}) {
    QCOMPARE(marked.pixelColor(at), amber_mark::kAmber);
  }
  // Inside the mark the text is drawn as without it.
  const QRect inside = fy.rect().adjusted(amber_mark::kWidth, amber_mark::kWidth,
                                          -amber_mark::kWidth, -amber_mark::kWidth);
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      QCOMPARE(marked.pixelColor(x, y), unmarked.pixelColor(x, y));
    }
  }
  // With the focus too, both frames show, and they differ.
  fy.setFocus(Qt::TabFocusReason);
  const QImage both = render();
  const QColor focus = both.pixelColor(0, fy.height() / 2);
  QVERIFY(focus != amber_mark::kAmber);
  QCOMPARE(both.pixelColor(2, fy.height() / 2), amber_mark::kAmber);

  // A run never stops for it; a right value takes the mark away, at the
  // next run as when the box loses the focus.
  Click(*window_, "Command1");
  QVERIFY(amber_mark::IsShown(fy));
  fy.setText("4000");
  Click(*window_, "Command1");
  QVERIFY(!amber_mark::IsShown(fy));
  QCOMPARE(fy.toolTip(), ownTip);

  // The other side of the same box, and a box whose only rule is above:
  // an extra zero, a frost depth in centimetres.
  fy.setText("40000");
  fy.setFocus(Qt::OtherFocusReason);
  Box(*window_, box::kCohesion)->setFocus(Qt::OtherFocusReason);
  QVERIFY(amber_mark::IsShown(fy));
  QVERIFY(fy.toolTip().contains(Utf8("صفری اضافه")));
  auto& frost = static_cast<TextBox&>(*Box(*window_, box::kFrostDepth));
  frost.setText("120");
  Click(*window_, "Command1");
  QVERIFY(amber_mark::IsShown(fy));
  QVERIFY(amber_mark::IsShown(frost));
  fy.setText("4000");
  frost.setText("1.2");
  Click(*window_, "Command1");
  QVERIFY(!amber_mark::IsShown(fy));
  QVERIFY(!amber_mark::IsShown(frost));
}

void DetailsWindowTest::tablesAreReadCellByCell() {
  Click(*window_, "Command1");
  DetailsWindow& details = Open();
  QTableWidget* checks = ChecksTable(details);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(checks);
  QVERIFY(table);
  QCOMPARE(table->role(), QAccessible::Table);
  QAccessibleTableInterface* cells = table->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->rowCount(), checks->rowCount());
  QCOMPARE(cells->columnCount(), 5);
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{13, 1}, std::pair{13, 2}}) {
    QAccessibleInterface* cell = cells->cellAt(row, column);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), checks->item(row, column)->text());
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QCOMPARE(place->rowIndex(), row);
    QCOMPARE(place->columnIndex(), column);
    const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name),
             checks->horizontalHeaderItem(column)->text());
  }
  QCOMPARE(cells->cellAt(13, 0)->text(QAccessible::Name), Utf8("واژگونی"));
}

void DetailsWindowTest::actionButtonsSitInRowsAtTheFoot() {
  DetailsWindow& details = Open();
  // Right to left, three to a row: the file actions, then the report's two
  // and the recent files, then the close button.
  const char* names[] = {"saveDesign",  "saveDesignAs", "openDesign",
                         "printReport", "exportReport", "recentDesigns"};
  std::vector<QPushButton*> buttons;
  for (const char* name : names) buttons.push_back(details.findChild<QPushButton*>(name));
  const auto all = details.findChildren<QPushButton*>();
  const auto closing = std::find_if(all.begin(), all.end(),
                                    [](const QPushButton* b) { return b->text() == Utf8("بستن"); });
  QVERIFY(closing != all.end());
  buttons.push_back(*closing);
  const int tablesEnd = details.findChild<QTabWidget*>()->geometry().bottom();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QPushButton* button = buttons[i];
    QVERIFY2(button && button->isVisible(), names[std::min<std::size_t>(i, 5)]);
    const QRect at = button->geometry();
    QVERIFY(details.rect().contains(at));
    QVERIFY(at.top() > tablesEnd);
    QVERIFY(button->width() >= button->sizeHint().width());
    if (i % 3 == 0) continue;
    const QRect before = buttons[i - 1]->geometry();
    QCOMPARE(at.top(), before.top());
    QVERIFY(at.right() < before.left());
  }
  QVERIFY(buttons[3]->geometry().top() > buttons[0]->geometry().bottom());
}

void DetailsWindowTest::opensWideEnoughForEveryTitle() {
  // Also when a run's warnings lengthen their page's title ("هشدارها (3)"):
  // the window is sized before its pages are filled.
  for (const bool slips : {false, true}) {
    if (slips) {
      QSettings().remove(kDetailsGeometryKey);
      MakeWindow();
      Box(*window_, box::kYieldStress)->setText("400");
      Box(*window_, box::kConcreteStrength)->setText("21");
      Box(*window_, box::kUnitWeight)->setText("18");
      Click(*window_, "Command1");
    }
    const DetailsWindow& details = Open();
    const auto* bar = details.findChild<QTabWidget*>()->tabBar();
    for (int page = 0; page < bar->count(); ++page) {
      QVERIFY2(bar->rect().contains(bar->tabRect(page)), qPrintable(bar->tabText(page)));
    }
    // No arrows to scroll the bar by.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
  }
}

void DetailsWindowTest::remembersItsSizeAndPlace() {
  DetailsWindow& details = Open();
  const QRect given(details.pos() + QPoint(-40, 30), details.size() + QSize(-20, -50));
  details.setGeometry(given);
  const QRect kept = details.geometry();
  details.close();
  // Opened again, in this run and the next.
  QCOMPARE(Open().geometry(), kept);
  window_.reset();
  MakeWindow();
  QCOMPARE(Open().geometry(), kept);
}

// A window narrower than the row of titles: the last pages were reached
// only by the bar's scroll arrows. The button at the bar's end lists
// every page by its title, in the bar's order, the one shown checked, and
// opens the one chosen.
void DetailsWindowTest::pagesMenuOpensEveryPage() {
  DetailsWindow& details = Open();
  auto* pages = details.findChild<QTabWidget*>();
  QVERIFY(pages);
  auto* all = qobject_cast<QToolButton*>(pages->cornerWidget(Qt::TopRightCorner));
  QVERIFY(all);
  QCOMPARE(all->accessibleName(), QStringLiteral("همه صفحه‌ها"));
  QCOMPARE(all->toolTip(), QStringLiteral("همه صفحه‌ها"));
  QCOMPARE(all->popupMode(), QToolButton::InstantPopup);
  QVERIFY(all->isVisible());
  // The point of it: the window opens wide enough for every title, but
  // narrowed by the user, some title lies past the bar.
  details.resize(400, details.height());
  QTabBar* bar = pages->tabBar();
  bool hidden = false;
  for (int page = 0; page < bar->count(); ++page)
    hidden = hidden || !bar->rect().contains(bar->tabRect(page));
  QVERIFY(hidden);

  for (const int chosen : {pages->count() - 1, pages->count() - 3, 0}) {
    QStringList listed;
    QString checked;
    bool shown = false;
    bool exclusive = true;
    // The menu runs a loop of its own while open: it is read and answered
    // from inside that loop.
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      shown = true;
      for (QAction* action : menu->actions()) {
        listed << action->text();
        if (action->isChecked()) checked = action->text();
        // One page shows at a time: a radio's mark, not a check box's.
        exclusive = exclusive && action->actionGroup() && action->actionGroup()->isExclusive();
      }
      menu->setActiveAction(menu->actions().value(chosen));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    // From the keyboard, as a user who reaches it by Tab opens it.
    all->setFocus(Qt::TabFocusReason);
    const QString before = pages->tabText(pages->currentIndex());
    QTest::keyClick(all, Qt::Key_Space);
    QVERIFY(shown);
    QStringList titles;
    for (int page = 0; page < pages->count(); ++page) titles << pages->tabText(page);
    QCOMPARE(listed, titles);
    QCOMPARE(checked, before);
    QVERIFY(exclusive);
    QCOMPARE(pages->currentIndex(), chosen);
  }
}

// A screen reader named the tab bar by the first page whatever page it
// showed.
void DetailsWindowTest::tabBarIsNamedByItsPage() {
  DetailsWindow& details = Open();
  auto* pages = details.findChild<QTabWidget*>();
  QVERIFY(pages);
  QCOMPARE(pages->tabBar()->accessibleName(), QStringLiteral("کنترل‌ها"));
  pages->setCurrentIndex(pages->count() - 1);
  QCOMPARE(pages->tabBar()->accessibleName(), QStringLiteral("پروژه"));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(pages->tabBar());
  QVERIFY(face);
  QCOMPARE(face->text(QAccessible::Name), QStringLiteral("پروژه"));
}

void DetailsWindowTest::fileButtonsActOverTheDetailsWindow() {
  DetailsWindow& details = Open();
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const auto press = [&details](const char* name) {
    QTest::mouseClick(details.findChild<QPushButton*>(name), Qt::LeftButton);
  };
  bool seen = false;

  // Save with no file yet asks for a name, as Save as does.
  const QString north = folder.filePath("north.rwall");
  ChooseInFileDialog(seen, details, QFileDialog::AcceptSave, north);
  press("saveDesign");
  QVERIFY(seen);
  QVERIFY(QFile::exists(north));
  QVERIFY2(TitleNames(details, "north.rwall"), qPrintable(details.windowTitle()));

  // With a file, Save writes it without asking.
  Box(*window_, box::kHeight)->setText("4");
  WhenDialogShows<QDialog>(seen, [](QDialog& dialog) { dialog.reject(); });
  press("saveDesign");
  QCoreApplication::processEvents();
  QVERIFY(!seen);

  const QString south = folder.filePath("south.rwall");
  ChooseInFileDialog(seen, details, QFileDialog::AcceptSave, south);
  press("saveDesignAs");
  QVERIFY(seen);
  QVERIFY(QFile::exists(south));
  QVERIFY2(TitleNames(details, "south.rwall"), qPrintable(details.windowTitle()));

  // Open brings back the height saved into north, and the title follows;
  // the unsaved height 5 is asked about first, over the details window.
  Box(*window_, box::kHeight)->setText("5");
  bool asked = false;
  WhenDialogShows<QMessageBox>(asked, [&](QMessageBox& question) {
    QCOMPARE(question.parentWidget(), &details);
    ChooseInFileDialog(seen, details, QFileDialog::AcceptOpen, north);
    question.button(QMessageBox::Discard)->click();
  });
  press("openDesign");
  QVERIFY(asked);
  QVERIFY(seen);
  QCOMPARE(BoxText(*window_, box::kHeight), QString("4"));
  QVERIFY2(TitleNames(details, "north.rwall"), qPrintable(details.windowTitle()));

  // A file that is not a design: the notice stands over the details window.
  const QString broken = folder.filePath("broken.rwall");
  {
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a design");
  }
  ChooseInFileDialog(seen, details, QFileDialog::AcceptOpen, broken);
  press("openDesign");
  QVERIFY(seen);
  auto* notice = details.findChild<QMessageBox*>();
  QVERIFY(notice);
  QTRY_VERIFY(notice->isVisible());
  QVERIFY2(notice->text().contains("broken.rwall"), qPrintable(notice->text()));
  notice->close();
  QVERIFY2(TitleNames(details, "north.rwall"), qPrintable(details.windowTitle()));

  // The keys of the main window work in the details window too.
  QVERIFY(QFile::remove(north));
  details.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&details));
  QTest::keyClick(&details, Qt::Key_S, Qt::ControlModifier);
  // A button's key presses it as a click would show, a moment later.
  QTRY_VERIFY(QFile::exists(north));
}

void DetailsWindowTest::reportButtonsActOverTheDetailsWindow() {
  ConnectReportActions(*window_);
  Click(*window_, "Command1");
  DetailsWindow& details = Open();
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  bool seen = false;
  const QString pdf = folder.filePath("report.pdf");
  ChooseInFileDialog(seen, details, QFileDialog::AcceptSave, pdf);
  QTest::mouseClick(details.findChild<QPushButton*>("exportReport"), Qt::LeftButton);
  QVERIFY(seen);
  QFile exported(pdf);
  QVERIFY(exported.open(QIODevice::ReadOnly));
  QCOMPARE(exported.read(5), QByteArray("%PDF-"));

  QWidget* printOver = nullptr;
  WhenDialogShows<QPrintDialog>(seen, [&printOver](QPrintDialog& dialog) {
    printOver = dialog.parentWidget();
    dialog.reject();
  });
  QTest::mouseClick(details.findChild<QPushButton*>("printReport"), Qt::LeftButton);
  QVERIFY(seen);
  QCOMPARE(printOver, &details);
}

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
