#include "report/report_design.h"

#include <QStringList>
#include <cmath>

#include "design/section_design.h"  // kCmPerM
#include "design_search/design_grid.h"
#include "design_search/wall_cost.h"
#include "practice_check/practice_words.h"
#include "report/calculation_report.h"
#include "report/left_to_right.h"
#include "report/report_html.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/design_words.h"
#include "ui/details_window/practice_cells.h"

namespace {

QString Figure(double value, const NumberFormat& format) {
  return std::isfinite(value) ? LeftToRight(Escaped(CoreText(FigureText(value, format))))
                              : practice_cells::NoFigure();
}
// A length of the grid, cm, as typed ("212.5").
QString Cm(double cm, const NumberFormat& format) {
  return LeftToRight(Escaped(CoreText(DoubleText(cm, format))) + " cm");
}

// The grid's ranges, from the grid's own constants.
QString Grid(const CalculationReport& report) {
  const NumberFormat& f = report.format;
  const auto cm = [&f](double value) { return Cm(value, f); };
  // The grid's own figures: Htot and 3 Htot as it rounds them.
  const double HtotM = report.design->methodsCheck.wall.Htot;
  GridWall free;
  free.fill(kNotReached);
  const DesignGrid grid(HtotM, DesignSearchInput{}.stepCm, free);
  const double Htot = std::isfinite(HtotM) ? grid.HtotCm() : kNotReached;
  const double widest = std::isfinite(HtotM) ? grid.WidestB() : kNotReached;
  QStringList parts;
  parts
      << QStringLiteral(
             "هر اندازه آزاد مضربی از %1 است؛ اندازه‌ای که مهندس نوشته همان‌گونه ثابت می‌ماند")
             .arg(cm(grid.Step()));
  parts << QStringLiteral("ضخامت بالای دیوار از %1 تا ضخامت پای دیوار").arg(cm(kLeastStemTop));
  parts << QStringLiteral("ضخامت پای دیوار تا %1").arg(cm(kLargestStemBase));
  parts << QStringLiteral("ضخامت پی از %1 تا %2 و کمتر از Htot = %3")
               .arg(cm(kLeastFootingThickness), cm(kLargestFootingThickness),
                    std::isfinite(Htot) ? cm(Htot) : practice_cells::NoFigure());
  parts << QStringLiteral("پنجه دست‌کم %1").arg(cm(kLeastToe));
  parts << QStringLiteral(
               "پاشنه (B − پنجه − ضخامت پای دیوار) دست‌کم %1")
               .arg(cm(kLeastHeel));
  parts << QStringLiteral("B تا %1 Htot، به %2 پایین گرد شده: %3")
               .arg(LeftToRight(Escaped(CoreText(DoubleText(kWidthPerHeight, f)))),
                    cm(kWidthRounding),
                    std::isfinite(widest) ? cm(widest) : practice_cells::NoFigure());
  parts
      << QStringLiteral(
             "بی زبانه، یا زبانه‌ای به عمق %1 تا %2 و عرض %3 تا کمینه %4 و ضخامت پای دیوار")
             .arg(cm(kLeastKeyDepth), cm(kLargestKeyDepth), cm(kLeastKeyWidth),
                  cm(kLargestKeyWidth));
  return Heading(QStringLiteral("شبکه دیوارها")) +
         Paragraph(parts.join(QStringLiteral("؛ ")) + ".");
}

// The cost model and its prices.
QString CostModel(const CalculationReport& report) {
  const NumberFormat& f = report.format;
  const CheckSoil& soil = report.practice.soil;
  QString html = Heading(QStringLiteral("مدل هزینه، برای هر متر دیوار"));
  html += Paragraph(
      QStringLiteral("هزینه = بهای بتن × حجم بتن + بهای فولاد × وزن فولاد؛ بهای بتن %1 هر m3 و "
                     "بهای فولاد %2 هر kg، به واحد پول مهندس.")
          .arg(Figure(soil.priceConcrete, f), Figure(soil.priceSteel, f)));
  html += Paragraph(QStringLiteral("حجم بتن: ") +
                    LeftToRight(QStringLiteral(
                        "V = B t + (stem top + stem base)/2 (Htot - t) + key depth x key width")) +
                    " (m3).");
  html += Paragraph(
      QStringLiteral(
          "وزن فولاد: As میلگردهای برگزیده (cm2/m) × طول (m) × %1 kg/m3: میلگرد اصلی "
          "دیوار به طول Htot، پاشنه B − پنجه، پنجه B، افقی‌های دو روی دیوار Htot − t، "
          "طولی‌های بالا و پایین پی B، زبانه عمق زبانه + t. میلگردهای قائم روی جلوی "
          "دیوار، میلگردهای انتظار و وصله‌ها به حساب نیامده‌اند.")
          .arg(Figure(kSteelDensity, f)));
  return html;
}

QString Dimensions(const CalculationReport& report) {
  const ReportDesign& design = *report.design;
  const CheckWall& wall = report.practice.wall;
  const std::array<double, kWallDimensionKeys.size()> cm = {
      wall.B, wall.t, wall.toe, wall.stemTop, wall.stemBase, wall.keyDepth, wall.keyWidth};
  ReportTable table({QStringLiteral("اندازه"), QStringLiteral("مقدار"), QStringLiteral("چگونه"),
                     QStringLiteral("حاکم (دیوار یک گام کوچک‌تر)")});
  for (std::size_t i = 0; i < kWallDimensionKeys.size(); ++i) {
    const std::size_t datum = CheckDatumIndex(kWallDimensionKeys[i]);
    const QString governing = design_words::Governing(design.governing[i], report.practice);
    const QString how = design.designed[i] ? QStringLiteral("طراحی‌شده")
                        : report.checkTexts[datum].empty()
                            ? QStringLiteral("اندازه روش")
                            : QStringLiteral("ثابت، چنان که نوشته شده");
    table.Row(
        {Escaped(CoreText(kCheckData[datum].words)),
         std::isfinite(cm[i]) ? Cm(cm[i] * kCmPerM, report.format) : practice_cells::NoFigure(),
         how, governing.isEmpty() ? practice_cells::NoFigure() : Escaped(governing)});
  }
  return Heading(QStringLiteral("اندازه‌ها و آنچه هر یک را حاکم است")) +
         table.Html();
}

QString Quantities(const CalculationReport& report) {
  const NumberFormat& f = report.format;
  const PracticeCheck& methods = report.design->methodsCheck;
  const PracticeCheck& designed = report.practice;
  const WallQuantities m = QuantitiesOf(methods);
  const WallQuantities d = QuantitiesOf(designed);
  ReportTable table({QStringLiteral("کمیت"), QStringLiteral("دیوار روش"),
                     QStringLiteral("دیوار طراحی‌شده")});
  table.Row({QStringLiteral("بتن m3/m"), Figure(m.concrete, f), Figure(d.concrete, f)});
  table.Row({QStringLiteral("فولاد kg/m"), Figure(m.steel, f), Figure(d.steel, f)});
  table.Row({QStringLiteral("هزینه هر متر"),
             Figure(CostOf(m, methods.soil.priceConcrete, methods.soil.priceSteel), f),
             Figure(CostOf(d, designed.soil.priceConcrete, designed.soil.priceSteel), f)});
  table.Row({Escaped(CoreText(kPracticeCheckTitle)),
             Escaped(practice_cells::VerdictSentence(methods)),
             Escaped(practice_cells::VerdictSentence(designed))});
  return Heading(QStringLiteral("مقادیر و هزینه")) + table.Html();
}

}  // namespace

QString DesignSection(const CalculationReport& report) {
  if (!report.design) return {};
  QString html = "<h2 dir=\"rtl\">" + QStringLiteral("طراحی به ضوابط روز") + "</h2>";
  html += Paragraph(QStringLiteral(
      "ارزان‌ترین دیوار شبکه که همه کنترل‌های ضوابط روز (و حالت زلزله و آب، آنجا که داده شده) را "
      "برمی‌آورد، به‌دقت و نه به تقریب؛ برای هر اندازه آزاد، نخستین کنترلی که دیوار یک گام "
      "کوچک‌تر در آن اندازه برنمی‌آورد."));
  html += Grid(report) + CostModel(report);
  if (!practice_cells::HasFigures(report.practice)) return html;
  return html + Dimensions(report) + Quantities(report);
}
