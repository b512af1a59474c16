#include "ui/details_window/design_comparison.h"

#include <QHeaderView>
#include <QTableWidget>
#include <array>

#include "design/section_design.h"  // kCmPerM: the dimensions in the boxes' centimetres
#include "design_search/wall_cost.h"
#include "practice_check/practice_words.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/method_verdict.h"
#include "ui/details_window/practice_cells.h"

namespace design_comparison {

namespace {

enum Column { kQuantity, kMethods, kDesigned, kColumns };

constexpr int kRowPadding = 8;  // pixels above and below a row's line

// A wall's dimensions in cm, in kWallDimensionKeys order.
std::array<double, 7> Dimensions(const PracticeCheck& check) {
  const CheckWall& w = check.wall;
  return {w.B * kCmPerM,        w.t * kCmPerM,        w.toe * kCmPerM,     w.stemTop * kCmPerM,
          w.stemBase * kCmPerM, w.keyDepth * kCmPerM, w.keyWidth * kCmPerM};
}

// The check's verdict in a word or two: holds, or how many fail.
QString CheckVerdict(const PracticeCheck& check) {
  switch (check.outcome) {
    case CheckOutcome::Complete:
      return QStringLiteral("همه برقرار");
    case CheckOutcome::Failed:
      return QStringLiteral("%1 کنترل برقرار نیست").arg(check.FailingCount());
    default:
      break;
  }
  return practice_cells::NoFigure();
}

}  // namespace

QTableWidget* Make(QWidget* parent) {
  QTableWidget* table = details_tables::Make(
      {QStringLiteral("کمیت"), QStringLiteral("دیوار روش"),
       QStringLiteral("دیوار طراحی‌شده")},
      QStringLiteral(
          "دیوار روش در برابر دیوار طراحی‌شده به ضوابط روز"),
      parent);
  table->setObjectName(QStringLiteral("designComparison"));
  // As wide as the page and as tall as its rows: the page scrolls, not the table.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One line a row, whatever the columns' widths: its height is known
  // before the table is laid out.
  table->setWordWrap(false);
  return table;
}

void Fill(QTableWidget& table, const DesignRecord& record, const PracticeCheck& methods,
          const PracticeCheck& designed, const NumberFormat& format) {
  struct Line {
    QString quantity, methods, designed;
    bool figures = true;  // figures read left to right; a verdict is words
  };
  std::vector<Line> lines;
  const std::array<double, 7> ofMethods = Dimensions(methods);
  const std::array<double, 7> ofDesigned = Dimensions(designed);
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    const CheckDatum& datum = kCheckData[CheckDatumIndex(kWallDimensionKeys[i])];
    lines.push_back({CoreText(datum.words) + QStringLiteral(" cm"),
                     practice_cells::FigureOrNone(ofMethods[i], format),
                     practice_cells::FigureOrNone(ofDesigned[i], format)});
  }
  const WallQuantities methodsQuantities = QuantitiesOf(methods);
  const WallQuantities designedQuantities = QuantitiesOf(designed);
  lines.push_back({QStringLiteral("بتن m3/m"),
                   practice_cells::FigureOrNone(methodsQuantities.concrete, format),
                   practice_cells::FigureOrNone(designedQuantities.concrete, format)});
  lines.push_back({QStringLiteral("فولاد kg/m"),
                   practice_cells::FigureOrNone(methodsQuantities.steel, format),
                   practice_cells::FigureOrNone(designedQuantities.steel, format)});
  lines.push_back(
      {QStringLiteral("هزینه هر متر"),
       practice_cells::FigureOrNone(
           CostOf(methodsQuantities, methods.soil.priceConcrete, methods.soil.priceSteel), format),
       practice_cells::FigureOrNone(
           CostOf(designedQuantities, designed.soil.priceConcrete, designed.soil.priceSteel),
           format)});
  // The method judges only its own wall.
  lines.push_back(
      {QStringLiteral("روش"), MethodVerdictWords(record), practice_cells::NoFigure(), false});
  lines.push_back(
      {CoreText(kPracticeCheckTitle), CheckVerdict(methods), CheckVerdict(designed), false});

  table.clearContents();
  table.setRowCount(static_cast<int>(lines.size()));
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const int row = static_cast<int>(r);
    table.setItem(row, kQuantity, details_tables::Item(lines[r].quantity));
    table.setItem(row, kMethods,
                  details_tables::Item(lines[r].methods, details_tables::kFigureAlign));
    table.setItem(row, kDesigned,
                  details_tables::Item(lines[r].designed, details_tables::kFigureAlign));
  }
}

}  // namespace design_comparison
