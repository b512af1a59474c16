#include "report/report_text.h"

#include <QCalendar>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <string>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/result_names.h"
#include "program_version.h"
#include "report/calculation_report.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/size_factor_words.h"

namespace {

QString Escaped(std::string_view text) { return CoreText(text).toHtmlEscaped(); }

// A box's text as the window would show it, blanks around it dropped.
QString Shown(const CalculationReport& report, std::string_view box) {
  return CoreText(report.boxes.Text(box)).trimmed().toHtmlEscaped();
}

// A figure as every view shows it (three significant digits, "—" without value).
QString Figure(double value, const NumberFormat& format) {
  return CoreText(FigureText(value, format));
}

QString Heading(const QString& text) { return "<h3 dir=\"rtl\">" + text + "</h3>"; }

// A table, right to left, with a header row.
class Table {
 public:
  explicit Table(const QStringList& headers) {
    html_ =
        "<table dir=\"rtl\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>";
    for (const QString& header : headers) html_ += "<th>" + header + "</th>";
    html_ += "</tr>";
  }
  // Cells are HTML; a cell in `ltr` is set left to right (formulas, units).
  Table& Row(const QStringList& cells, const QString& style = {}) {
    html_ += style.isEmpty() ? "<tr>" : "<tr style=\"" + style + "\">";
    for (const QString& cell : cells) html_ += "<td>" + cell + "</td>";
    html_ += "</tr>";
    return *this;
  }
  QString Html() const { return html_ + "</table>"; }

 private:
  QString html_;
};

// Formulas, figures with their units and dates read left to right inside
// the right-to-left text: a left-to-right embedding, closed at its end.
QString LeftToRight(const QString& html) { return QChar(0x202A) + html + QChar(0x202C); }

QString Header(const CalculationReport& report) {
  const QLocale c = QLocale::c();
  const QString solar =
      report.date.toString(QStringLiteral("yyyy/MM/dd"), QCalendar(QCalendar::System::Jalali));
  const QString gregorian = c.toString(report.date, QStringLiteral("yyyy/MM/dd"));
  const QString file =
      report.fileName.isEmpty() ? QStringLiteral("ذخیره نشده") : report.fileName.toHtmlEscaped();
  QString html =
      "<h2 align=\"center\" dir=\"rtl\">گزارش محاسبات دیوار حائل طره‌ای بتنی</h2>";
  html += Table({"برنامه", "تاریخ", "فایل طرح", "SHA-256"})
              .Row({LeftToRight(QString("%1 %2").arg(kProgramName, kProgramVersion)),
                    "هجری شمسی " + LeftToRight(solar) + "<br>میلادی " + LeftToRight(gregorian),
                    file, LeftToRight(report.designHash)})
              .Html();
  return html;
}

QString Inputs(const CalculationReport& report) {
  Table table({"داده", "نماد", "مقدار", "واحد"});
  const auto row = [&](const DesignDatum& input) {
    table.Row({Escaped(input.words), LeftToRight(input.symbol),
               LeftToRight(Shown(report, input.box)), LeftToRight(*input.unit ? input.unit : "—")});
  };
  for (const DesignDatum& input : kDesignData) row(input);
  row(kRequiredAreaDatum);
  table.Row({"قطر میلگرد", LeftToRight("Ø"),
             report.barDiameterMm ? LeftToRight(QString::number(*report.barDiameterMm))
                                  : QStringLiteral("انتخاب نشده"),
             LeftToRight("mm")});
  return Heading("داده‌های طراحی") + table.Html();
}

QString VerdictColour(Verdict verdict) {
  switch (verdict) {
    case Verdict::Passed:
      return QStringLiteral("#006400");
    case Verdict::Failed:
      return QStringLiteral("#B00000");
    case Verdict::NotReached:
      return QStringLiteral("#707070");
  }
  return {};
}

QString Checks(const CalculationReport& report) {
  const DesignRecord& record = report.record;
  QString html = Heading("بررسی‌ها");
  const QString message = Shown(report, box::kMessageLine);
  html += "<p dir=\"rtl\">پیام طراحی: " + message + "</p>";
  Table table({"بررسی", "رابطه با اعداد طرح", "مقدار", "حد", "نتیجه"});
  for (const CheckRow& row : CheckRows(record)) {
    table.Row(
        {Escaped(CheckName(row.id)), LeftToRight(Escaped(CheckFormula(record, row, report.format))),
         LeftToRight(Figure(row.value, report.format)),
         LeftToRight(Figure(row.limit, report.format)),
         "<span style=\"color:" + VerdictColour(row.verdict) + "\">" + CoreText(VerdictWords(row)) +
             "</span>"},
        row.decidedRun ? QStringLiteral("font-weight:bold; background-color:#FFF2C0") : QString());
  }
  return html + table.Html();
}

QString Sections(const CalculationReport& report) {
  QStringList headers{"مقطع"};
  for (const SectionColumn& column : SectionColumns()) {
    headers << LeftToRight(CoreText(SectionColumnHeading(column)));
  }
  Table table(headers);
  for (int i = 0; i < kSectionCount; ++i) {
    const SectionFigures& section = report.record.sections[i];
    QStringList cells{Escaped(SectionName(static_cast<SectionId>(i)))};
    for (const SectionColumn& column : SectionColumns()) {
      cells << LeftToRight(Figure(SectionColumnValue(column, section), report.format));
    }
    table.Row(cells);
  }
  return Heading("مقاطع") + table.Html();
}

const char* const kFooting[] = {box::kFootingWidth, box::kFootingThickness, box::kHeelLength,
                                box::kToeLength};

const char* const kSteel[] = {
    box::kHeelSteel,       box::kToeSteel,        box::kStemSteelHalf,  box::kStemSteel08,
    box::kStemSteelBase,   box::kHorizontalFront, box::kHorizontalBack, box::kFrontUpperSteel,
    box::kFrontLowerSteel, box::kHeelEndSteel,    box::kToeEndSteel,    box::kFootingBarSteel,
};

QString ResultTable(const CalculationReport& report, const char* const* begin,
                    const char* const* end) {
  Table table({"", "مقدار"});
  for (const char* const* box = begin; box != end; ++box) {
    const QString shown = Shown(report, *box);
    table.Row(
        {CoreText(ResultNameOf(*box)), shown.isEmpty() ? QStringLiteral("—") : LeftToRight(shown)});
  }
  return table.Html();
}

QString SteelAndKey(const CalculationReport& report) {
  QString html = Heading("ابعاد پایه") +
                 ResultTable(report, std::begin(kFooting), std::end(kFooting)) +
                 Heading("میلگردها") + ResultTable(report, std::begin(kSteel), std::end(kSteel));
  html += Heading("زبانه برشی");
  const Sliding& sliding = report.record.sliding;
  if (!report.record.Complete()) {
    html += "<p dir=\"rtl\">طراحی پیش از رسیدن به لغزش متوقف شد.</p>";
  } else if (sliding.needsKey) {
    html +=
        "<p dir=\"rtl\">" +
        LeftToRight(("FSs = " + Figure(sliding.FSs, report.format) + " < 1.5").toHtmlEscaped()) +
        "؛ " + Shown(report, box::kShearKeyMessage) + "</p>";
    html += "<p dir=\"rtl\">عمق و عرض زبانه: " + LeftToRight(Shown(report, box::kShearKeyDepth)) +
            "</p>";
  } else {
    html +=
        "<p dir=\"rtl\">" +
        LeftToRight(("FSs = " + Figure(sliding.FSs, report.format) + " >= 1.5").toHtmlEscaped()) +
        "؛ نیازی به زبانه برشی نیست.</p>";
  }
  return html;
}

QString BarCalculator(const CalculationReport& report) {
  QString html = Heading("محاسبه قطر و فاصله میلگرد");
  if (!report.barDiameterMm) {
    return html +
           "<p dir=\"rtl\">قطر میلگردی انتخاب نشده و محاسبه‌ای انجام نشده است.</p>";
  }
  if (!report.barsRefused.empty()) {
    return html + "<p dir=\"rtl\">محاسبه‌ای انجام نشده است: " +
           Escaped(report.barsRefused) + "</p>";
  }
  Table table({"", "مقدار"});
  table.Row({"سطح مقطع لازم", LeftToRight(Shown(report, box::kRequiredArea) + " cm2/m")});
  table.Row({"قطر میلگرد", LeftToRight(QString::number(*report.barDiameterMm) + " mm")});
  for (const char* name : box::kBarResults) {
    const QString shown = Shown(report, name);
    if (!shown.isEmpty()) table.Row({"", shown});
  }
  const std::string governs = SpacingNote(report.bars, report.format);
  if (!governs.empty()) table.Row({"", Escaped(governs)});
  return html + table.Html();
}

QString SmallestFactor(const CalculationReport& report) {
  const SmallestSizeFactor& smallest = report.smallest;
  QString html = Heading(
      "کوچک‌ترین ضریب افزایش ضخامت و طول پایه که طرح را کامل می‌کند");
  if (!smallest.blockedBy.empty()) {
    return html + "<p dir=\"rtl\">" + SmallestFactorWords(smallest, report.format).toHtmlEscaped() +
           ".</p>";
  }
  if (!smallest.tenths) {
    return html + "<p dir=\"rtl\">تا " + LeftToRight("k = 5") +
           " هیچ ضریبی طرح را کامل نمی‌کند.</p>";
  }
  const auto factor = [&](int tenths) {
    return LeftToRight("k = " + CoreText(SizeFactorText(tenths, report.format)));
  };
  html += "<p dir=\"rtl\">" + factor(*smallest.tenths) +
          (smallest.needsKey ? "، با زبانه برشی" : "، بدون زبانه برشی") + "</p>";
  if (smallest.needsKey) {
    html += "<p dir=\"rtl\">بدون زبانه برشی: " +
            (smallest.tenthsWithoutKey ? factor(*smallest.tenthsWithoutKey)
                                       : "تا " + LeftToRight("k = 5") + " هیچ") +
            "</p>";
  }
  return html;
}

QString UnitSlips(const CalculationReport& report) {
  QString html = Heading("هشدار واحدها");
  // Said only when it is so: a datum the run refuses lies outside its range too.
  if (report.slips.empty() && report.refused.empty())
    return html +
           "<p dir=\"rtl\">هیچ داده‌ای خارج از محدوده معمول خود نیست.</p>";
  html += "<ul dir=\"rtl\">";
  for (const RefusedInput& input : report.refused) html += "<li>" + Escaped(input.notice) + "</li>";
  // A refused datum's notice says what to change; its unit warning would
  // only guess at it ("-210 is below 50: MPa?").
  for (const UnitSlipWarning& slip : report.slips) {
    const bool refused =
        std::any_of(report.refused.begin(), report.refused.end(),
                    [&](const RefusedInput& input) { return input.box == slip.box; });
    if (!refused) html += "<li>" + Escaped(slip.text) + "</li>";
  }
  return html + "</ul>";
}

}  // namespace

QString ReportTextBeforeDrawing(const CalculationReport& report) {
  return "<html><body dir=\"rtl\">" + Header(report) + Inputs(report) + Checks(report) +
         Sections(report) + SteelAndKey(report) + "</body></html>";
}

QString ReportTextAfterDrawing(const CalculationReport& report) {
  return "<html><body dir=\"rtl\">" + BarCalculator(report) + SmallestFactor(report) +
         UnitSlips(report) + "</body></html>";
}

QString DrawingTitle() { return QStringLiteral("مقطع دیوار با نتایج طراحی"); }
