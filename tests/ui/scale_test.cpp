// The windows at a scale factor (QT_SCALE_FACTOR, 2 unless the environment
// names another, set before the application is made): every control keeps
// its place in the layout in device-independent pixels, so on the screen it
// is the layout's rectangle times the scale, exactly at a whole factor; the
// window's own surface grows with it; every text still fits its box; the
// window that outgrows the screen starts at its top left; and the pictures
// are drawn at the screen's resolution rather than enlarged.

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "tests/ui/window_driver.h"
#include "ui/designer_window.h"
#include "ui/designer_window_layout.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/twips.h"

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
  void aWindowLargerThanTheScreenStartsAtItsTopLeft();
  void textsFitTheirBoxes_data();
  void textsFitTheirBoxes();
  void designerPictureIsDrawnAtTheScreensResolution();

 private:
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

void ScaleTest::aWindowLargerThanTheScreenStartsAtItsTopLeft() {
  // The offscreen screen is 800 x 600 pixels: the window outgrows it.
  const QRect area = window_->screen()->availableGeometry();
  QVERIFY(window_->width() > area.width() || window_->height() > area.height());
  QCOMPARE(window_->pos(), area.topLeft());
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

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
