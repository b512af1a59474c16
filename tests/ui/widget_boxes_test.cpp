// The box operations on the main window's widgets: every name the core
// uses has its box, and a name without one ends the program at once,
// saying which name it was, in every build.

#include "ui/main_window/widget_boxes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <csignal>
#include <string>

#include "design/box_names.h"
#include "ui/main_window/main_window.h"

namespace {

// Every name of design/box_names.h but the list's.
constexpr const char* kAllBoxes[] = {
    box::kHeight,          box::kUnitWeight,        box::kConcreteStrength,
    box::kYieldStress,     box::kAllowablePressure, box::kSurcharge,
    box::kFrostDepth,      box::kFrictionAngle,     box::kBaseFriction,
    box::kSizeFactor,      box::kCohesion,          box::kMessageLine,
    box::kShearKeyMessage, box::kStemSteelHalf,     box::kStemSteel08,
    box::kStemSteelBase,   box::kHorizontalFront,   box::kHorizontalBack,
    box::kFrontUpperSteel, box::kFrontLowerSteel,   box::kHeelEndSteel,
    box::kToeEndSteel,     box::kFootingBarSteel,   box::kHeelSteel,
    box::kToeSteel,        box::kFootingWidth,      box::kFootingThickness,
    box::kHeelLength,      box::kToeLength,         box::kHeightLabel,
    box::kFootingLabel,    box::kWallLabel,         box::kBackfillLabel,
    box::kFrostDepthLabel, box::kShearKeyLabel,     box::kShearKeyDepth,
    box::kShearKeyWidth,   box::kRequiredArea,      box::kBarArrangement,
    box::kTopLength,       box::kBottomLength,
};

}  // namespace

class WidgetBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyNamedBoxIsOneOfTheWindowsBoxes();
  void anUnknownNameEndsTheProgramNamingIt();
};

void WidgetBoxesTest::everyNamedBoxIsOneOfTheWindowsBoxes() {
  MainWindow window;
  WidgetBoxes boxes(window);
  QSet<QString> named;
  for (const char* name : kAllBoxes) {
    boxes.SetText(name, std::string("x") + name);
    QCOMPARE(boxes.Text(name), std::string("x") + name);
    named.insert(name);
  }
  QSet<QString> widgets;
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) widgets.insert(box->objectName());
  QCOMPARE(named, widgets);
  QCOMPARE(boxes.SelectedIndex(), -1);
}

void WidgetBoxesTest::anUnknownNameEndsTheProgramNamingIt() {
  MainWindow window;
  WidgetBoxes boxes(window);
  int errors[2];
  QVERIFY(pipe(errors) == 0);
  const pid_t child = fork();
  if (child == 0) {
    // As the program runs: Qt's own message handler, not the test's.
    qInstallMessageHandler(nullptr);
    dup2(errors[1], STDERR_FILENO);
    boxes.SetText("Text99", "1");
    _exit(0);  // not reached when the name fails as it should
  }
  close(errors[1]);
  QByteArray message;
  char buffer[256];
  for (ssize_t n; (n = read(errors[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  close(errors[0]);
  int status = 0;
  waitpid(child, &status, 0);
  QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT, message.constData());
  QVERIFY2(message.contains("\"Text99\""), message.constData());
}

QTEST_MAIN(WidgetBoxesTest)
#include "widget_boxes_test.moc"
