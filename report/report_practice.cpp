#include "report/report_practice.h"

#include <QStringList>
#include <cmath>
#include <string_view>

#include "design/check_rows.h"
#include "practice_check/practice_words.h"
#include "report/calculation_report.h"
#include "report/report_objects.h"
#include "ui/controls/core_text.h"

namespace {

QString Escaped(std::string_view text) { return CoreText(text).toHtmlEscaped(); }

QString LeftToRight(const QString& html) { return QChar(0x202A) + html + QChar(0x202C); }

QString Paragraph(const QString& html) { return "<p dir=\"rtl\">" + html + "</p>"; }

// A figure as the method's tables show it, with its unit; "—" where the
// check has none.
QString Figure(double value, std::string_view unit, const NumberFormat& format) {
  if (!std::isfinite(value)) return QStringLiteral("—");
  const QString figure = CoreText(FigureText(value, format));
  return LeftToRight(unit.empty() ? figure : figure + ' ' + Escaped(unit));
}

// An area to the hundredth, as the details window and the batch give it.
QString Area(double value, const NumberFormat& format) {
  return std::isfinite(value) ? LeftToRight(CoreText(FixedText(value, 2, format)))
                              : QStringLiteral("—");
}

QString Table(const QStringList& headers, const QList<QStringList>& rows) {
  QString html =
      "<table dir=\"rtl\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>";
  for (const QString& header : headers) html += "<th>" + header + "</th>";
  html += "</tr>";
  for (const QStringList& row : rows) {
    html += "<tr>";
    for (const QString& cell : row) html += "<td>" + cell + "</td>";
    html += "</tr>";
  }
  return html + "</table>";
}

QString VerdictLine(const PracticeCheck& check) {
  const int all = static_cast<int>(check.rows.size());
  switch (check.outcome) {
    case CheckOutcome::Complete:
      return QStringLiteral("همه %1 کنترل برقرار است.").arg(all);
    case CheckOutcome::Failed:
      return QStringLiteral("%1 کنترل از %2 برقرار نیست.").arg(check.FailingCount()).arg(all);
    case CheckOutcome::Data:
    case CheckOutcome::Dimensions:
      return Escaped(check.notice);
    case CheckOutcome::NotReached:
      break;
  }
  return QStringLiteral("نرسید: طراحی روش عرض و ضخامت پایه را به دست نداد.");
}

QString Cm(double metres, const NumberFormat& format) {
  return std::isfinite(metres) ? LeftToRight(CoreText(FigureText(metres * 100, format)) + " cm")
                               : QStringLiteral("—");
}

}  // namespace

QString PracticeSection(const CalculationReport& report) {
  const PracticeCheck& check = report.practice;
  const NumberFormat& f = report.format;
  QString html = "<h2 dir=\"rtl\">" + Escaped(kPracticeCheckTitle) + " (" +
                 LeftToRight("ACI 318-19, IBC 2021") + ")</h2>";
  html += Paragraph(
      "کنترلی دوم و جدا از روش: دیوار، با ابعادی که مهندس گذاشته یا ابعاد روش، با آیین‌نامه‌های "
      "امروز سنجیده می‌شود و هر کنترل، بی آن‌که در نخستین شکست بایستد، با بند خود می‌آید.");
  html += Paragraph("<b>" + VerdictLine(check) + "</b>");
  const bool figures =
      check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed;
  if (!figures) return html;

  const CheckWall& w = check.wall;
  html += "<h3 dir=\"rtl\">دیوار کنترل‌شده</h3>";
  html += Table(
      {"B", "t", "پنجه", "دیوار در بالا", "دیوار در پای آن", "عمق زبانه", "پهنای زبانه", "پاشنه"},
      {{Cm(w.B, f), Cm(w.t, f), Cm(w.toe, f), Cm(w.stemTop, f), Cm(w.stemBase, f),
        Cm(w.keyDepth, f), Cm(w.keyWidth, f), Cm(w.heel, f)}});

  html += "<h3 dir=\"rtl\">کنترل‌ها</h3>";
  QList<QStringList> rows;
  for (const PracticeCheckRow& row : check.rows) {
    QString name = Escaped(row.name) + "<br>" + LeftToRight(Escaped(row.clause));
    QString formula = row.formula.empty() ? QString() : LeftToRight(Escaped(row.formula));
    if (!row.note.empty()) formula += (formula.isEmpty() ? "" : "<br>") + Escaped(row.note);
    rows.append({name, formula, Figure(row.demand, row.unit, f), Figure(row.capacity, row.unit, f),
                 Figure(row.ratio, {}, f), Escaped(PracticeVerdictWords(row.verdict))});
  }
  html += Table({"کنترل و بند آیین‌نامه", "رابطه با اعداد دیوار", "خواسته",
                 "ظرفیت", "نسبت", "نتیجه"},
                rows);

  html += "<h3 dir=\"rtl\">فولادها</h3>";
  QList<QStringList> steel;
  for (const SteelRow& row : check.steel) {
    QString name = Escaped(row.name);
    if (!row.note.empty()) name += "<br>" + Escaped(row.note);
    steel.append({name, Area(row.AsRequired, f), Area(row.AsMin, f),
                  row.bars.empty() ? QStringLiteral("—") : LeftToRight(Escaped(row.bars)),
                  Area(row.AsProvided, f), Figure(row.ld, {}, f)});
  }
  html += Table(
      {"فولاد", LeftToRight("As") + " لازم " + LeftToRight("cm2/m"),
       LeftToRight("As") + " کمینه " + LeftToRight("cm2/m"), "میلگرد و فاصله",
       LeftToRight("As") + " موجود " + LeftToRight("cm2/m"), "طول مهاری " + LeftToRight("ld cm")},
      steel);

  html += "<h3 dir=\"rtl\">دیوار کنترل‌شده به مقیاس</h3>";
  html += "<p align=\"center\">" + ReportObjects::PracticeWallMarker() + "</p>";
  return html;
}
