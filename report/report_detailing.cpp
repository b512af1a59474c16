#include "report/report_detailing.h"

#include "design/number_text.h"
#include "report/calculation_report.h"
#include "report/left_to_right.h"
#include "report/report_html.h"
#include "report/report_objects.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/detailing_words.h"

QString DetailingSection(const CalculationReport& report) {
  QString html = "<h3 dir=\"rtl\">جزئیات آرماتور (ACI 318-19)</h3>";
  const DetailedSection& section = report.detailing;
  if (!section.Detailed()) {
    return html + "<p dir=\"rtl\">" + Escaped(QString::fromStdString(section.refusal)) + "</p>";
  }
  const NumberFormat& format = report.format;
  const auto fixed = [&](double value, int decimals) {
    return LeftToRight(Escaped(QString::fromStdString(FixedText(value, decimals, format))));
  };
  QStringList columns;
  for (const std::string_view column : kScheduleColumns) columns << CoreText(column);
  ReportTable table(columns);
  const BarSchedule& s = section.schedule;
  for (const ScheduleRow& row : s.rows) {
    const DetailedBar& bar = row.bar;
    QString legs;
    for (std::size_t i = 0; i < bar.legs.size(); ++i)
      legs += (i > 0 ? QStringLiteral("+") : QString()) +
              QString::fromStdString(FixedText(bar.legs[i], 0, format));
    table.Row({LeftToRight(QString::fromStdString(bar.mark)),
               LeftToRight(QStringLiteral("Ø") +
                           QString::fromStdString(FixedText(bar.diameter, 0, format))),
               ShapeWords(bar.shape) + " " + LeftToRight(legs), fixed(bar.cutLength, 0),
               LeftToRight(QString::number(bar.count)),
               fixed(row.totalLength, kScheduleLengthDecimals),
               fixed(row.mass, kScheduleMassDecimals)});
  }
  for (const DiameterMass& m : s.byDiameter) {
    table.Row({QStringLiteral("جمع ") +
                   LeftToRight(QStringLiteral("Ø") +
                               QString::fromStdString(FixedText(m.diameter, 0, format))),
               {},
               {},
               {},
               {},
               {},
               fixed(m.mass, kScheduleMassDecimals)});
  }
  table.Row({QStringLiteral("<b>جمع کل</b>"),
             {},
             {},
             {},
             {},
             {},
             "<b>" + fixed(s.totalMass, kScheduleMassDecimals) + "</b>"});
  html += table.Html();
  html +=
      "<p dir=\"rtl\">در " +
      LeftToRight(QString::fromStdString(DoubleText(section.detailing.wallLength, format)) + " m") +
      " طول دیوار: بتن " + LeftToRight(fixed(s.concreteVolume, 3) + " m3") + "، قالب " +
      LeftToRight(fixed(s.formworkArea, 2) + " m2") +
      " (دو رویه دیوار و دو لبه پی؛ زبانه روی خاک ریخته می‌شود)، میلگرد " +
      LeftToRight(fixed(s.steelPerConcrete, 1) + " kg/m3") + " بتن.</p>";
  html += "<p dir=\"rtl\">" + Escaped(CutoffWords(section.detailing, format)) + ".</p>";
  html += "<p dir=\"rtl\">" + Escaped(StemBaseWords(section.detailing, format)) + ".</p>";
  return html + "<p align=\"center\">" + ReportObjects::DetailedSectionMarker() + "</p>";
}
