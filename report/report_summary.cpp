#include "report/report_summary.h"

#include <QStringList>
#include <cmath>

#include "design_search/wall_cost.h"
#include "practice_check/aci_section.h"
#include "report/calculation_report.h"
#include "report/left_to_right.h"
#include "report/report_html.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/method_verdict.h"
#include "ui/details_window/practice_cells.h"

namespace {

// The row whose ratio is the largest: the check that governs.
const PracticeCheckRow* Governing(const PracticeCheck& check) {
  const PracticeCheckRow* governing = nullptr;
  for (const PracticeCheckRow& row : check.rows) {
    if (!std::isfinite(row.ratio)) continue;
    if (governing == nullptr || row.ratio > governing->ratio) governing = &row;
  }
  return governing;
}

// "f'c = 210 kg/cm2 (20.6 MPa)", one run left to right.
QString Strength(const QString& symbol, double kgPerCm2, const NumberFormat& format) {
  return LeftToRight(symbol + " = " + CoreText(FigureText(kgPerCm2, format)) + " kg/cm2 (" +
                     CoreText(FigureText(kgPerCm2 * kMpaPerKgPerCm2, format)) + " MPa)");
}

}  // namespace

QString SummarySection(const CalculationReport& report) {
  const PracticeCheck& check = report.practice;
  QString html = QStringLiteral("<h3 dir=\"rtl\">خلاصه</h3>");
  const QColor failed = practice_cells::VerdictColour(PracticeVerdict::Failed);
  const QColor passed = practice_cells::VerdictColour(PracticeVerdict::Passed);
  const QColor practiceColour = check.outcome == CheckOutcome::Complete ? passed : failed;
  // The check's codes are named where its section starts, further on.
  ReportTable verdicts({QStringLiteral("روش برنامه"), QStringLiteral("کنترل با ضوابط روز")});
  verdicts.Row({Coloured(Escaped(MethodVerdictWords(report.record)),
                         report.record.Complete() ? passed : failed),
                Coloured(Escaped(practice_cells::VerdictSentence(check)), practiceColour)});
  if (std::isfinite(check.soil.fc) && std::isfinite(check.soil.fy)) {
    verdicts.Row({QStringLiteral("بتن: ") + Strength("f'c", check.soil.fc, report.format),
                  QStringLiteral("میلگرد: ") + Strength("fy", check.soil.fy, report.format)});
  }
  if (practice_cells::HasFigures(check)) {
    // Per metre of wall, as the cost model counts them (the front face's
    // vertical bars, the dowels and the laps are in the schedule only).
    const WallQuantities quantities = QuantitiesOf(check);
    const auto figure = [&](double value, const char* unit) {
      return std::isfinite(value)
                 ? LeftToRight(CoreText(FigureText(value, report.format)) + " " + unit)
                 : QStringLiteral("—");
    };
    verdicts.Row({QStringLiteral("حجم بتن هر متر دیوار: ") + figure(quantities.concrete, "m3"),
                  QStringLiteral("فولاد هر متر دیوار (بی میلگرد قائم جلو، انتظار و وصله): ") +
                      figure(quantities.steel, "kg")});
  }
  html += verdicts.Html();
  if (!practice_cells::HasFigures(check)) return html;
  // Two checks a row, each its name, its ratio and its verdict: the page
  // keeps room for the wall drawn under it.
  const practice_cells::CheckHeadings h = practice_cells::CheckColumnHeadings();
  ReportTable table({h.name, h.ratio, h.verdict, h.name, h.ratio, h.verdict});
  const PracticeCheckRow* governing = Governing(check);
  QStringList cells;
  for (const PracticeCheckRow& row : check.rows) {
    const practice_cells::CheckCells c = practice_cells::CellsOf(row, report.format);
    QString name = Escaped(c.name);
    if (&row == governing) name = "<b>" + name + QStringLiteral(" (حاکم)</b>");
    cells << name << (c.ratio.isEmpty() ? QStringLiteral("—") : LeftToRight(Escaped(c.ratio)))
          << Coloured(Escaped(c.verdict), practice_cells::VerdictColour(row.verdict));
    if (cells.size() == 6) {
      table.Row(cells);
      cells.clear();
    }
  }
  if (!cells.isEmpty()) {
    while (cells.size() < 6) cells << QString();
    table.Row(cells);
  }
  return html + table.Html();
}
