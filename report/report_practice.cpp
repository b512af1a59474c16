#include "report/report_practice.h"

#include <QStringList>
#include <cmath>

#include "design/check_rows.h"
#include "practice_check/practice_words.h"
#include "report/calculation_report.h"
#include "report/left_to_right.h"
#include "report/report_derivation.h"
#include "report/report_html.h"
#include "report/report_objects.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/practice_cells.h"
#include "ui/details_window/practice_data_rows.h"

namespace {

using Table = ReportTable;

// An empty cell stays empty, a figure reads left to right.
QString FigureCell(const QString& text) {
  return text.isEmpty() ? QString() : LeftToRight(Escaped(text));
}

// Each datum as the engineer set it (or its default in words), the value
// the check used and its unit, under the page's own group headings.
QString DataUsed(const CalculationReport& report) {
  const PracticeCheck& check = report.practice;
  Table table({QStringLiteral("داده"), QStringLiteral("تعیین شده"),
               QStringLiteral("مقدار در کنترل"), QStringLiteral("یکا")});
  for (const PracticeDataRow& row : kPracticeDataRows) {
    if (row.kind == PracticeRowKind::Heading) {
      table.Spanning("<b>" + Escaped(CoreText(row.caption)) + "</b>");
      continue;
    }
    if (row.kind != PracticeRowKind::Datum) continue;
    const std::size_t datum = CheckDatumIndex(row.key);
    const CheckDatum& data = kCheckData[datum];
    const QString typed = CoreText(report.checkTexts[datum]).trimmed();
    QString set;
    if (typed.isEmpty()) {
      // An option's default by its caption, a number's in words.
      set = QStringLiteral("پیش‌فرض: ") +
            Escaped(data.kind == CheckDatumKind::Option
                        ? CoreText(row.optionCaptions[0])
                        : practice_cells::DefaultWords(data, report.format));
    } else if (data.kind == CheckDatumKind::Option && typed == CoreText(data.options[1])) {
      set = Escaped(CoreText(row.optionCaptions[1]));
    } else {
      set = LeftToRight(Escaped(typed));
    }
    const QString unit = CoreText(data.unit);
    table.Row({Escaped(CoreText(data.words)), set,
               FigureCell(practice_cells::ValueInUse(row, check, report.checkTexts, report.format)),
               unit.isEmpty() ? QStringLiteral("—") : LeftToRight(unit)});
  }
  return Heading(QStringLiteral("داده‌ها و اندازه‌های دیوار")) +
         table.Html();
}

// The coefficients the thrusts come from, where the check has them.
QString Coefficients(const PracticeCheck& check, const NumberFormat& format) {
  const auto figure = [&format](double value) { return CoreText(FigureText(value, format)); };
  QStringList parts{"Ka = " + figure(check.Ka), "H' = " + figure(check.Hvirtual) + " m"};
  if (std::isfinite(check.K0)) parts << "K0 = " + figure(check.K0);
  if (std::isfinite(check.KAE)) parts << "KAE = " + figure(check.KAE);
  if (std::isfinite(check.Kp)) parts << "Kp = " + figure(check.Kp);
  if (std::isfinite(check.crackDepth)) parts << "z0 = " + figure(check.crackDepth) + " m";
  QStringList shown;
  for (const QString& part : parts) shown << InlineFormula(Escaped(part));
  return Paragraph(shown.join(QStringLiteral("، ")));
}

// The stability figures with and without an earthquake side by side, in
// the details window's cells: each case's figure against its limit over its
// verdict; an unstable backfill's notice across both cases.
QString StabilityTable(const CalculationReport& report) {
  const practice_cells::StabilityHeadings h = practice_cells::StabilityColumnHeadings();
  Table table({h.quantity, h.staticCase, h.seismicCase});
  const auto cell = [](const practice_cells::CaseCell& c) {
    // A figure against its limit ("3.92 >= 1.5") stays on its line.
    const QString figure = c.figure.isEmpty() ? QString() : InlineFormula(Escaped(c.figure));
    if (c.verdictWords.isEmpty()) return figure;
    return figure + "<br>" +
           Coloured(Escaped(c.verdictWords), practice_cells::VerdictColour(c.verdict));
  };
  for (const practice_cells::StabilityLine& line :
       practice_cells::StabilityLines(report.practice, report.format)) {
    // A symbol over its unit, as in the window.
    table.Row({Escaped(line.quantity).replace('\n', QStringLiteral("<br>")), cell(line.staticCase),
               cell(line.seismicCase)});
  }
  const practice_cells::UnstableNotice unstable =
      practice_cells::SeismicUnstableNotice(report.practice);
  if (!unstable.notice.isEmpty()) {
    table.RowSpanningRest(
        Escaped(unstable.name),
        Coloured(Escaped(unstable.notice), practice_cells::VerdictColour(PracticeVerdict::Failed)));
  }
  return Heading(QStringLiteral("پایداری")) + table.Html();
}

QString Checks(const CalculationReport& report) {
  const practice_cells::CheckHeadings h = practice_cells::CheckColumnHeadings();
  Table table({h.name, h.clause, h.demand, h.capacity, h.ratio, h.verdict});
  table.Spanning(h.formula, true);
  for (const PracticeCheckRow& row : report.practice.rows) {
    const practice_cells::CheckCells c = practice_cells::CellsOf(row, report.format);
    table.Row({Escaped(c.name), LeftToRight(Escaped(c.clause)), FigureCell(c.demand),
               FigureCell(c.capacity), FigureCell(c.ratio),
               Coloured(Escaped(c.verdict), practice_cells::VerdictColour(row.verdict))});
    if (!c.formula.isEmpty()) table.Spanning(FormulaBlock(Escaped(c.formula)));
    if (!c.note.isEmpty()) table.Spanning(Escaped(c.note));
  }
  return Heading(QStringLiteral("کنترل‌ها")) + table.Html();
}

QString Steel(const CalculationReport& report) {
  const practice_cells::SteelHeadings h = practice_cells::SteelColumnHeadings();
  Table table({h.steel, h.required, h.minimum, h.bars, h.provided, h.development});
  for (const SteelRow& steel : report.practice.steel) {
    const practice_cells::SteelCells c = practice_cells::CellsOf(steel, report.format);
    table.Row({Escaped(c.name), FigureCell(c.required), FigureCell(c.minimum), FigureCell(c.bars),
               FigureCell(c.provided), FigureCell(c.development)});
    if (!c.note.isEmpty()) table.Spanning(h.note + ": " + Escaped(c.note));
  }
  return Heading(QStringLiteral("فولادها")) + table.Html();
}

}  // namespace

QString PracticeSection(const CalculationReport& report) {
  const PracticeCheck& check = report.practice;
  QString html = "<h2 dir=\"rtl\">" + Escaped(CoreText(kPracticeCheckTitle)) + " (" +
                 LeftToRight(QStringLiteral("ACI 318-19, IBC 2021")) + ")</h2>";
  html += Paragraph(QStringLiteral(
      "کنترلی دوم و جدا از روش: دیوار، با ابعادی که مهندس گذاشته یا ابعاد روش، با آیین‌نامه‌های "
      "امروز سنجیده می‌شود و هر کنترل، بی آن‌که در نخستین شکست بایستد، با بند خود می‌آید."));
  const QColor verdictColour = practice_cells::VerdictColour(
      check.outcome == CheckOutcome::Complete ? PracticeVerdict::Passed
      : practice_cells::HasFigures(check)     ? PracticeVerdict::Failed
                                              : PracticeVerdict::NotComputed);
  html += Paragraph(
      "<b>" + Coloured(Escaped(practice_cells::VerdictSentence(check)), verdictColour) + "</b>");
  const bool refused =
      check.outcome == CheckOutcome::Data || check.outcome == CheckOutcome::Dimensions;
  // A refusal's notice, in the colour of a failed check, and no figure.
  if (refused) {
    html += Paragraph(Coloured(Escaped(QString::fromStdString(check.notice)),
                               practice_cells::VerdictColour(PracticeVerdict::Failed)));
  }
  html += DataUsed(report);
  if (!practice_cells::HasFigures(check)) return html;
  html += BasisSection(check, report.format) + Coefficients(check, report.format) +
          StabilityTable(report) + DerivationSection(check, report.format) + Checks(report) +
          Steel(report);
  html += Heading(QStringLiteral("دیوار کنترل‌شده به مقیاس")) +
          "<p align=\"center\">" + ReportObjects::PracticeWallMarker() + "</p>";
  return html;
}
