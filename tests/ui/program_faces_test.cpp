// The program's own font configuration: it must look as the system's
// would (the same rendering of the same faces) and hold a face for every
// letter the windows show, Persian and Latin alike, since there is no other
// face to fall back on.

#include "ui/desktop/program_faces.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <future>
#include <memory>
#include <string_view>

#include "design/box_names.h"
#include "design/messages.h"
#include "practice_check/check_data.h"
#include "tests/ui/window_driver.h"
#include "ui/controls/text_box.h"
#include "ui/designer_window/designer_window_layout.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/details_window/detailing_page.h"
#include "ui/details_window/details_window.h"
#include "ui/details_window/tornado_chart.h"
#include "ui/main_window/design_extras.h"
#include "ui/main_window/design_files.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_layout.h"

using namespace window_driver;

namespace {

struct Face {
  const char* family;
  int weight;
};
constexpr Face kFaces[] = {
    {"Noto Sans Arabic UI", FC_WEIGHT_REGULAR},
    {"Noto Sans Arabic UI", FC_WEIGHT_BOLD},
    {"Noto Sans", FC_WEIGHT_REGULAR},
    {"Noto Sans", FC_WEIGHT_BOLD},
};

// What a match tells Qt about drawing a face, the way Qt asks for it.
QString Rendering(FcConfig* config, const Face& face, double pixels) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
  FcPatternAddInteger(pattern, FC_WEIGHT, face.weight);
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return QStringLiteral("no match");
  QString text;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    text += QString::fromUtf8(reinterpret_cast<const char*>(file));
  }
  for (const char* property : {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP}) {
    FcBool value = FcFalse;
    const FcResult got = FcPatternGetBool(match, property, 0, &value);
    text += QStringLiteral(" %1=%2").arg(property).arg(got == FcResultMatch ? int(value) : -1);
  }
  for (const char* property : {FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER}) {
    int value = 0;
    const FcResult got = FcPatternGetInteger(match, property, 0, &value);
    text += QStringLiteral(" %1=%2").arg(property).arg(got == FcResultMatch ? value : -1);
  }
  FcPatternDestroy(match);
  return text;
}

// The first character of `text` that `font` has no glyph for, in any of
// its faces; none gives an empty string.
QString Missing(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  for (const uint letter : text.toUcs4()) {
    // Blanks, and the joiners and direction marks that are never drawn.
    if (QChar::isSpace(letter) || QChar::category(letter) == QChar::Other_Format) continue;
    if (!metrics.inFontUcs4(letter)) return QStringLiteral("U+%1").arg(letter, 4, 16, QChar('0'));
  }
  return QString();
}

}  // namespace

class ProgramFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void qtKnowsOnlyTheProgramsFaces();
  void rendersItsFacesAsTheSystemDoes();
  void everyCaptionOfTheLayoutsHasItsGlyphs();
  void everyTextOfTheDesignRunHasItsGlyphs();
  void everyTextOfTheWindowAfterARunHasItsGlyphs();
  void everyTextOfTheDetailsWindowHasItsGlyphs();
  void everyTextOfTheDetailingPageHasItsGlyphs();
};

// Chosen while the application was made, the faces are the only ones Qt's
// font database was filled from: it asked fontconfig nothing before.
void ProgramFacesTest::qtKnowsOnlyTheProgramsFaces() {
  QStringList families = QFontDatabase::families();
  // Qt's own generic names, which it adds to whatever fontconfig holds.
  for (const char* generic : {"Monospace", "Sans Serif", "Serif"}) families.removeAll(generic);
  families.sort();
  QCOMPARE(families, QStringList({"Noto Sans", "Noto Sans Arabic UI"}));
}

void ProgramFacesTest::rendersItsFacesAsTheSystemDoes() {
  FcConfig* system = FcInitLoadConfigAndFonts();
  FcConfig* program = CreateProgramFaceConfig();
  QVERIFY(system);
  QVERIFY(program);
  for (const Face& face : kFaces) {
    for (const double pixels : {11.0, 12.0, 13.0, 15.0, 16.0, 19.0, 21.0, 24.0}) {
      QCOMPARE(Rendering(program, face, pixels), Rendering(system, face, pixels));
    }
  }
  FcConfigDestroy(program);
  FcConfigDestroy(system);
}

void ProgramFacesTest::everyCaptionOfTheLayoutsHasItsGlyphs() {
  for (const WindowLayout* layout : {&kMainWindow, &kDesignerWindow}) {
    QCOMPARE(Missing(MakeFont(layout->font), Utf8(layout->title)), QString());
    for (const ControlRow& row : layout->controls) {
      const QFont font = MakeFont(row.font);
      QString text =
          Utf8(row.caption) + Utf8(row.accessibleName) + Utf8(row.unit) + Utf8(row.tooltip);
      for (const std::string_view item : row.items) text += Utf8(item);
      QCOMPARE(Missing(font, text), QString());
    }
  }
}

void ProgramFacesTest::everyTextOfTheDesignRunHasItsGlyphs() {
  // Digits, signs and separators of the results, then the words.
  QString text = QStringLiteral("0123456789.,-+=/()%*");
  for (const std::string_view words : std::initializer_list<std::string_view>{
           wall_text::MsgSizeFactor,     wall_text::MsgStability,  wall_text::MsgEccentricity,
           wall_text::MsgShear,          wall_text::MsgFlexure,    wall_text::MsgComplete,
           wall_text::MsgShearKey,       wall_text::LabelShearKey, wall_text::kBackfillHeightWords,
           wall_text::kFootingLabel,     wall_text::kWallLabel,    wall_text::kBackfillLabel,
           wall_text::kFrostDepthWords,  wall_text::kMetreSuffix,  wall_text::kAreaSuffix,
           wall_text::kCmSuffix,         wall_text::kBarPrefix,    wall_text::kSpacingPrefix,
           wall_text::kSpacingSuffix,    wall_text::kLengthUnit,   wall_text::kTopLengthWords,
           wall_text::kBottomLengthWords}) {
    text += Utf8(words);
  }
  for (const bool bold : {false, true}) {
    QCOMPARE(Missing(MakeFont({9.0, bold, Script::Persian}), text), QString());
  }
}

void ProgramFacesTest::everyTextOfTheWindowAfterARunHasItsGlyphs() {
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Click(window, "Command1");
  ChooseDiameter(window, 6);
  Click(window, "Command2");
  for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
    QVERIFY2(!box->text().isEmpty() || box->objectName() != box::kBarArrangement,
             "the bar calculator ran");
    QCOMPARE(Missing(box->font(), box->text()), QString());
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    QCOMPARE(Missing(label->font(), label->text()), QString());
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    QCOMPARE(Missing(button->font(), button->text()), QString());
  }
}

void ProgramFacesTest::everyTextOfTheDetailsWindowHasItsGlyphs() {
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  Click(window, "Command6");
  DetailsWindow* details = window.Details();
  QVERIFY(details);
  QVERIFY(QTest::qWaitForWindowExposed(details));
  QCOMPARE(Missing(details->font(), details->windowTitle()), QString());
  auto* pages = details->findChild<QTabWidget*>();
  // Runs that end in every way the window tells apart, the formulas and
  // the warnings of each: complete, with a shear key and slips of units,
  // stopped at a check, at a limit of the method, at an input.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {box::kSizeFactor, "1"},          {box::kBaseFriction, "0.2"},
      {box::kYieldStress, "400"},       {box::kUnitWeight, "18"},
      {box::kFrictionAngle, "0.5"},     {box::kSizeFactor, "0.3"},
      {box::kAllowablePressure, "0.5"}, {box::kSizeFactor, "0.1"},
      {box::kSizeFactor, "6"},          {box::kHeight, "-1"}};
  for (const auto& [name, text] : cases) {
    Box(window, name)->setText(text);
    Click(window, "Command1");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QCOMPARE(Missing(pages->font(), pages->tabText(page)), QString());
    }
    for (const QTableWidget* table : details->findChildren<QTableWidget*>()) {
      for (int c = 0; c < table->columnCount(); ++c) {
        QCOMPARE(Missing(table->font(), table->horizontalHeaderItem(c)->text()), QString());
        for (int r = 0; r < table->rowCount(); ++r) {
          if (const QTableWidgetItem* item = table->item(r, c)) {
            QCOMPARE(Missing(item->font(), item->text()), QString());
          }
        }
      }
    }
    for (const QLabel* label : details->findChildren<QLabel*>()) {
      QCOMPARE(Missing(label->font(), label->text()), QString());
    }
    for (const QPushButton* button : details->findChildren<QPushButton*>()) {
      QCOMPARE(Missing(button->font(), button->text()), QString());
    }
    for (const QListWidget* list : details->findChildren<QListWidget*>()) {
      for (int i = 0; i < list->count(); ++i) {
        QCOMPARE(Missing(list->font(), list->item(i)->text()), QString());
      }
    }
    for (const TornadoChart* chart : details->findChildren<TornadoChart*>()) {
      QCOMPARE(Missing(chart->font(), chart->Description()), QString());
    }
    for (const char* boxName : {box::kMessageLine, box::kSizeFactor, box::kYieldStress,
                                box::kUnitWeight, box::kFrictionAngle}) {
      const auto* box = static_cast<const TextBox*>(Box(window, boxName));
      QCOMPARE(Missing(QFont(), box->FullToolTip()), QString());
    }
  }
}

void ProgramFacesTest::everyTextOfTheDetailingPageHasItsGlyphs() {
  // The wall the design to current practice finds on the defaults cuts half
  // its stem bars: the page then compares the cut-off's Vu with its share
  // of phi Vn, in a sign the faces must have.
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const std::pair<const char*, const char*> wall[] = {
      {"B_check_cm", "190"},  {"t_check_cm", "30"},  {"toe_check_cm", "65"}, {"stem_top_cm", "20"},
      {"stem_base_cm", "30"}, {"key_depth_cm", "0"}, {"key_width_cm", "0"}};
  for (const auto& [key, cm] : wall)
    window.Files().Extras().SetCheckDatum(CheckDatumIndex(key), cm);
  Click(window, "Command1");
  Click(window, "Command6");
  DetailsWindow* details = window.Details();
  QVERIFY(details);
  QVERIFY(QTest::qWaitForWindowExposed(details));
  auto* pages = details->findChild<QTabWidget*>();
  for (int t = 0; t < pages->count(); ++t)
    if (pages->tabText(t) == Utf8("جزئیات آرماتور")) pages->setCurrentIndex(t);
  auto* page = details->findChild<DetailingPage*>();
  QVERIFY(page);
  QCOMPARE(page->Shown().detailing.cutoff.verdict, CutoffVerdict::Cut);
  for (const QLabel* label : page->findChildren<QLabel*>()) {
    QCOMPARE(Missing(label->font(), label->text()), QString());
  }
}

int main(int argc, char** argv) {
  // As the program starts: the faces chosen while the application is made,
  // before Qt reads any font.
  std::future<bool> faces = UseProgramFacesMeanwhile();
  QApplication app(argc, argv);
  if (!faces.get()) {
    qCritical("The program's faces are not installed: scripts/setup.sh installs them.");
    return 1;
  }
  ProgramFacesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "program_faces_test.moc"
