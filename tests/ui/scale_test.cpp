// The windows at a scale factor (QT_SCALE_FACTOR, 2 unless the environment
// names another, set before the application is made): every control keeps
// its place in the layout in device-independent pixels, so on the screen it
// is the layout's rectangle times the scale, exactly at a whole factor; the
// window's own surface grows with it; every text still fits its box; and the pictures
// are drawn at the screen's resolution rather than enlarged. The details
// window, laid out by Qt's layouts rather than by a table of places, is
// compared with itself at scale 1 (this program run again at that scale):
// every control the same in device-independent pixels, within the pixel a
// layout rounds to, and every text fitting its control.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/designer_window/designer_window.h"
#include "ui/designer_window/designer_window_layout.h"
#include "ui/details_window/details_window.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/main_window/twips.h"

using namespace window_driver;

namespace {

qreal ScaleFactor() {
  bool ok = false;
  const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

// The layout's rectangle in device-independent pixels.
QRectF LayoutPixels(const TwipRect& box) {
  return QRectF(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
                TwipsToPixels(box.height));
}

QRectF Times(const QRectF& r, qreal k) {
  return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

QString ShownText(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

// Where a control lays out its text, and whether it wraps it there.
struct TextRoom {
  QRectF box;
  bool wraps = false;
};

TextRoom RoomFor(const QWidget& control) {
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    // The buttons draw their captions wrapped, inside the style's contents.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), true};
  }
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    return {label->contentsRect(), label->wordWrap()};
  }
  return {control.contentsRect(), false};
}

// The details window at a size of its own, whatever the screen: the
// offscreen screen at scale 2 is only 400 x 300 device-independent pixels.
constexpr QSize kDetailsSize(640, 560);

// Each shown control of the details window by its place in the tree of
// widgets (the same in every run), with its rectangle in the window.
QMap<QString, QRect> ControlPlaces(const QWidget& details) {
  QMap<QString, QRect> places;
  const std::function<void(const QWidget&, const QString&)> walk = [&](const QWidget& widget,
                                                                       const QString& path) {
    int index = 0;
    for (QObject* child : widget.children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control || control->isWindow() || !control->isVisible()) continue;
      const QString place = path + '/' + control->metaObject()->className() + '#' +
                            QString::number(index++) + ':' + control->objectName();
      places.insert(place, QRect(control->mapTo(&details, QPoint(0, 0)), control->size()));
      walk(*control, place);
    }
  };
  walk(details, QString());
  return places;
}

QString PlacesText(const QMap<QString, QRect>& places) {
  QString text;
  for (auto place = places.begin(); place != places.end(); ++place) {
    const QRect r = place.value();
    text += QString("%1 %2 %3 %4 %5\n")
                .arg(place.key())
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
  }
  return text;
}

QMap<QString, QRect> PlacesFromText(const QString& text) {
  QMap<QString, QRect> places;
  for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(' ');
    if (parts.size() != 5) continue;
    places.insert(parts[0],
                  QRect(parts[1].toInt(), parts[2].toInt(), parts[3].toInt(), parts[4].toInt()));
  }
  return places;
}

// Whether `text` fits `room` with `metrics`, wrapped or on one line.
bool Fits(const QFontMetricsF& metrics, const QRectF& room, const QString& text, bool wraps) {
  if (wraps) {
    const QRectF lines = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    return lines.width() <= room.width() && lines.height() <= room.height();
  }
  return metrics.horizontalAdvance(text) <= room.width() &&
         metrics.tightBoundingRect(text).height() <= room.height();
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 public:
  // Before the application is made: twice the scale unless the environment
  // names another (the test also runs at 1.5).
  static void initMain() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  }

 private slots:
  void initTestCase();
  void screenIsAtTheScale();
  void controlsAreTheLayoutTimesTheScale_data();
  void controlsAreTheLayoutTimesTheScale();
  void theWindowsSurfaceGrowsWithTheScale();
  void textsFitTheirBoxes_data();
  void textsFitTheirBoxes();
  void designerPictureIsDrawnAtTheScreensResolution();
  void detailsWindowIsItsLayoutAtScaleOneTimesTheScale();
  void detailsWindowsTextsFit();
  // Run by the test above in a second run at scale 1, with the file to
  // write in WALL_DETAILS_PLACES; skipped otherwise.
  void writeDetailsPlaces();

 private:
  DetailsWindow& OpenDetails();
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<DesignerWindow> designer_;
};

void ScaleTest::initTestCase() {
  window_ = std::make_unique<MainWindow>();
  window_->ShowCentred();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // Results in every box the design run writes, and the bar calculator's.
  Click(*window_, "Command1");
  ChooseDiameter(*window_, 6);
  Click(*window_, "Command2");
  designer_ = std::make_unique<DesignerWindow>(window_.get());
}

void ScaleTest::screenIsAtTheScale() {
  QCOMPARE(window_->devicePixelRatioF(), ScaleFactor());
  QCOMPARE(designer_->devicePixelRatioF(), ScaleFactor());
}

void ScaleTest::controlsAreTheLayoutTimesTheScale_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRectF>("layout");
  for (const ControlRow& row : kMainWindow.controls) {
    const QString name = Utf8(row.name);
    QTest::newRow(qPrintable("main " + name)) << "main" << name << LayoutPixels(row.box);
  }
  for (const ControlRow& row : kDesignerWindow.controls) {
    const QString name = Utf8(row.name);
    QTest::newRow(qPrintable("designer " + name)) << "designer" << name << LayoutPixels(row.box);
  }
}

void ScaleTest::controlsAreTheLayoutTimesTheScale() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  QFETCH(QRectF, layout);
  const QWidget& parent = window == "main" ? static_cast<QWidget&>(*window_) : *designer_;
  const auto* control = parent.findChild<QWidget*>(name);
  QVERIFY(control);
  const qreal scale = control->devicePixelRatioF();
  QCOMPARE(Times(QRectF(control->geometry()), scale), Times(layout, ScaleFactor()));
}

void ScaleTest::theWindowsSurfaceGrowsWithTheScale() {
  // What the window draws, in the screen's own pixels: 15975 x 9735 twips
  // (1065 x 649 at 96 dots per inch) times the scale.
  const QPixmap surface = window_->grab();
  QCOMPARE(surface.devicePixelRatio(), ScaleFactor());
  QCOMPARE(surface.size(), QSize(qRound(1065 * ScaleFactor()), qRound(649 * ScaleFactor())));
}

void ScaleTest::textsFitTheirBoxes_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  for (const ControlRow& row : kMainWindow.controls) {
    QTest::newRow(qPrintable("main " + Utf8(row.name))) << "main" << Utf8(row.name);
  }
  for (const ControlRow& row : kDesignerWindow.controls) {
    QTest::newRow(qPrintable("designer " + Utf8(row.name))) << "designer" << Utf8(row.name);
  }
}

void ScaleTest::textsFitTheirBoxes() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  const QWidget& parent = window == "main" ? static_cast<QWidget&>(*window_) : *designer_;
  const auto* control = parent.findChild<QWidget*>(name);
  QVERIFY(control);
  const QString text = ShownText(*control);
  if (text.isEmpty()) return;
  // Laid out with the font engine the control paints with at this scale.
  const QFontMetricsF metrics(control->font(), control);
  const TextRoom room = RoomFor(*control);
  if (room.wraps) {
    const QRectF lines = metrics.boundingRect(room.box, Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY2(lines.width() <= room.box.width() && lines.height() <= room.box.height(),
             qPrintable(QString("%1 x %2 in %3 x %4")
                            .arg(lines.width())
                            .arg(lines.height())
                            .arg(room.box.width())
                            .arg(room.box.height())));
  } else {
    // One line: its advance across, its ink up and down (a line's leading
    // may run past a box sized for the letters).
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.tightBoundingRect(text).height();
    QVERIFY2(width <= room.box.width() && height <= room.box.height(),
             qPrintable(QString("%1 x %2 in %3 x %4")
                            .arg(width)
                            .arg(height)
                            .arg(room.box.width())
                            .arg(room.box.height())));
  }
}

void ScaleTest::designerPictureIsDrawnAtTheScreensResolution() {
  const auto* picture = designer_->findChild<QLabel*>("Image1");
  QVERIFY(picture);
  const QPixmap pixmap = picture->pixmap();
  QCOMPARE(pixmap.devicePixelRatio(), ScaleFactor());
  QCOMPARE(pixmap.size(), picture->size() * ScaleFactor());
}

DetailsWindow& ScaleTest::OpenDetails() {
  Click(*window_, "Command6");
  DetailsWindow* details = window_->Details();
  if (!details) qFatal("Command6 made no details window");
  details->resize(kDetailsSize);
  if (!QTest::qWaitForWindowExposed(details)) qFatal("the details window is not shown");
  // The rows out of view are fitted to their texts once it has painted.
  if (!QTest::qWaitFor([details] { return !details->findChild<QObject*>("laterRowFitter"); }))
    qFatal("the rows of the details window were never fitted");
  return *details;
}

void ScaleTest::writeDetailsPlaces() {
  const QString path = qEnvironmentVariable("WALL_DETAILS_PLACES");
  if (path.isEmpty()) QSKIP("run by detailsWindowIsItsLayoutAtScaleOneTimesTheScale");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(PlacesText(ControlPlaces(OpenDetails())).toUtf8());
}

void ScaleTest::detailsWindowIsItsLayoutAtScaleOneTimesTheScale() {
  if (!qEnvironmentVariableIsEmpty("WALL_DETAILS_PLACES")) QSKIP("the run at scale 1");
  DetailsWindow& details = OpenDetails();
  QCOMPARE(details.devicePixelRatioF(), ScaleFactor());
  const QMap<QString, QRect> scaled = ControlPlaces(details);

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("places.txt");
  QProcess atOne;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_SCALE_FACTOR", "1");
  environment.insert("WALL_DETAILS_PLACES", path);
  atOne.setProcessEnvironment(environment);
  atOne.start(QCoreApplication::applicationFilePath(), {"writeDetailsPlaces"});
  QVERIFY(atOne.waitForFinished(60000));
  QVERIFY2(atOne.exitCode() == 0, atOne.readAllStandardOutput().constData());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QMap<QString, QRect> atScaleOne = PlacesFromText(QString::fromUtf8(file.readAll()));

  // The same controls, shown, at the same places; a layout rounds each
  // edge to a whole device-independent pixel, from text widths that the
  // font engine gives at the screen's resolution.
  QCOMPARE(scaled.keys(), atScaleOne.keys());
  QVERIFY2(scaled.size() > 12, qPrintable(PlacesText(scaled)));
  const qreal s = ScaleFactor();
  for (auto place = scaled.begin(); place != scaled.end(); ++place) {
    const QRectF device = Times(QRectF(place.value()), s);
    const QRectF expected = Times(QRectF(atScaleOne.value(place.key())), s);
    const qreal apart = std::max({std::abs(device.left() - expected.left()),
                                  std::abs(device.top() - expected.top()),
                                  std::abs(device.right() - expected.right()),
                                  std::abs(device.bottom() - expected.bottom())});
    QVERIFY2(apart <= s, qPrintable(QString("%1: %2 %3 %4 %5 against %6 %7 %8 %9 at scale 1")
                                        .arg(place.key())
                                        .arg(place.value().x())
                                        .arg(place.value().y())
                                        .arg(place.value().width())
                                        .arg(place.value().height())
                                        .arg(atScaleOne.value(place.key()).x())
                                        .arg(atScaleOne.value(place.key()).y())
                                        .arg(atScaleOne.value(place.key()).width())
                                        .arg(atScaleOne.value(place.key()).height())));
  }
  // Nothing of the window lies beyond it, and the row of buttons at its
  // foot does not overlap.
  QList<QRect> buttons;
  for (auto place = scaled.begin(); place != scaled.end(); ++place) {
    QVERIFY2(details.rect().contains(place.value()), qPrintable(place.key()));
    if (place.key().count('/') == 1 && place.key().contains("QPushButton"))
      buttons << place.value();
  }
  QVERIFY(buttons.size() >= 6);
  for (int i = 0; i < buttons.size(); ++i) {
    for (int j = i + 1; j < buttons.size(); ++j) QVERIFY(!buttons[i].intersects(buttons[j]));
  }
}

void ScaleTest::detailsWindowsTextsFit() {
  DetailsWindow& details = OpenDetails();
  for (const QPushButton* button : details.findChildren<QPushButton*>()) {
    if (!button->isVisible()) continue;
    const TextRoom room = RoomFor(*button);
    QVERIFY2(Fits(QFontMetricsF(button->font(), button), room.box, button->text(), false),
             qPrintable(button->text()));
  }
  for (const QLabel* label : details.findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const TextRoom room = RoomFor(*label);
    QVERIFY2(Fits(QFontMetricsF(label->font(), label), room.box, label->text(), room.wraps),
             qPrintable(label->text()));
  }
  auto* tabs = details.findChild<QTabBar*>();
  QVERIFY(tabs);
  // The pages menu at the bar's end takes some of its width: a title past
  // the end is scrolled into view when its page is opened, and is whole
  // there.
  for (int t = 0; t < tabs->count(); ++t) {
    tabs->setCurrentIndex(t);
    QApplication::processEvents();
    const QFontMetricsF metrics(tabs->font(), tabs);
    QVERIFY2(metrics.horizontalAdvance(tabs->tabText(t)) <= tabs->tabRect(t).width(),
             qPrintable(tabs->tabText(t)));
    QVERIFY2(tabs->rect().contains(tabs->tabRect(t)), qPrintable(tabs->tabText(t)));
  }
  tabs->setCurrentIndex(0);
  // Every cell's text within its row and column, headers within theirs.
  auto* checks = details.findChild<QTableWidget*>("checks");
  QVERIFY(checks && checks->rowCount() > 20);
  QStyleOptionViewItem option;
  option.initFrom(checks->viewport());
  option.font = checks->font();
  option.widget = checks;
  for (int c = 0; c < checks->columnCount(); ++c) {
    const QString header = checks->horizontalHeaderItem(c)->text();
    const QFontMetricsF metrics(checks->horizontalHeader()->font(), checks->horizontalHeader());
    QVERIFY2(metrics.horizontalAdvance(header) <= checks->columnWidth(c), qPrintable(header));
    for (int r = 0; r < checks->rowCount(); ++r) {
      const QModelIndex cell = checks->model()->index(r, c);
      option.rect = QRect(0, 0, checks->columnWidth(c), checks->rowHeight(r));
      const QSize wanted = checks->itemDelegateForIndex(cell)->sizeHint(option, cell);
      QVERIFY2(wanted.height() <= checks->rowHeight(r) + 1,
               qPrintable(QString("row %1 column %2: %3 in %4")
                              .arg(r)
                              .arg(c)
                              .arg(wanted.height())
                              .arg(checks->rowHeight(r))));
    }
  }
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
