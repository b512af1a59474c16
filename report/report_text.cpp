#include "report/report_text.h"

#include <QCalendar>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/load_derivation.h"
#include "design/messages.h"
#include "design/notices.h"
#include "design/project_fields.h"
#include "design/result_names.h"
#include "design/result_texts.h"
#include "design_file/isolated_text.h"
#include "program_version.h"
#include "report/calculation_report.h"
#include "report/left_to_right.h"
#include "report/report_design.h"
#include "report/report_detailing.h"
#include "report/report_html.h"
#include "report/report_method.h"
#include "report/report_objects.h"
#include "report/report_practice.h"
#include "report/report_summary.h"
#include "report/report_table.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/size_factor_words.h"

namespace {

// A box's text as the window would show it, blanks around it dropped.
QString Shown(const CalculationReport& report, std::string_view box) {
  return CoreText(report.boxes.Text(box)).trimmed().toHtmlEscaped();
}

// A figure as every view shows it (three significant digits, "—" without value).
QString Figure(double value, const NumberFormat& format) {
  return CoreText(FigureText(value, format));
}

// A figure at the precision every view gives it: a steel area to two
// decimals, as its box shows it; anything else to three significant figures.
QString Value(double value, std::string_view unit, const NumberFormat& format) {
  if (unit == "cm2/m" && std::isfinite(value)) return CoreText(HundredthsText(value, format));
  return Figure(value, format);
}

using Table = ReportTable;

QString Header(const CalculationReport& report) {
  const QLocale c = QLocale::c();
  const QString solar =
      report.date.toString(QStringLiteral("yyyy/MM/dd"), QCalendar(QCalendar::System::Jalali));
  const QString gregorian = c.toString(report.date, QStringLiteral("yyyy/MM/dd"));
  const QString file = report.fileName.isEmpty() ? QStringLiteral("ذخیره نشده")
                                                 : Isolated(report.fileName).toHtmlEscaped();
  QString html =
      "<h2 align=\"center\" dir=\"rtl\">گزارش محاسبات دیوار حایل طره‌ای بتنی</h2>";
  html += Table({"برنامه", "تاریخ", "فایل طرح", "SHA-256"})
              .Row({LeftToRight(QString("%1 %2").arg(kProgramName, kProgramVersion)),
                    "هجری شمسی " + LeftToRight(solar) + "<br>میلادی " + LeftToRight(gregorian),
                    file, LeftToRight(report.designHash)})
              .Html();
  // The project fields two to a row, each its words then its text.
  Table project({});
  for (std::size_t i = 0; i < kProjectFields.size(); i += 2) {
    QStringList cells;
    for (std::size_t j = i; j < std::min(i + 2, kProjectFields.size()); ++j) {
      const QString text = report.project[j].trimmed();
      cells << "<b>" + Escaped(kProjectFields[j].words) + "</b>"
            << (text.isEmpty() ? QStringLiteral("—") : text.toHtmlEscaped());
    }
    project.Row(cells);
  }
  return html + project.Html();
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
  // The inputs are shown once, in their table: here only whether each lies
  // in its physical range, or which does not.
  if (report.refused.empty()) {
    html +=
        "<p dir=\"rtl\">همه داده‌ها در بازه فیزیکی خود هستند.</p>";
  } else {
    for (const RefusedInput& input : report.refused) {
      html += "<p dir=\"rtl\">داده‌ای بیرون از بازه فیزیکی خود: " +
              Escaped(input.notice) + "</p>";
    }
  }
  Table table({"بررسی", "رابطه با اعداد طرح", "مقدار", "حد", "نتیجه"});
  for (const CheckRow& row : CheckRows(record)) {
    if (!CheckEntryOf(row.id).box.empty()) continue;  // an input's row
    table.Row(
        {Escaped(CheckName(row.id)),
         FormulaBlock(Escaped(CheckFormula(record, row, report.format))),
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
      cells << LeftToRight(Value(SectionColumnValue(column, section), column.unit, report.format));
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

// A result box's text as the run would write it, from what the run
// computed: a design that stopped shows the B and t its checks used, and
// the steel of every section it designed. "" for what it did not reach.
std::string ComputedText(const DesignRecord& r, std::string_view box, const NumberFormat& f) {
  const double B = r.pressure.B;
  const double t = r.pressure.t;
  const bool proportions = std::isfinite(B) && std::isfinite(t);
  if (box == box::kFootingWidth) return proportions ? CmText(LengthCm(B), f) : "";
  if (box == box::kFootingThickness) return proportions ? CmText(ThicknessCm(t), f) : "";
  // The heel's box shows x3 = B x 0.5.
  if (box == box::kHeelLength) return proportions ? CmText(LengthCm(B * 0.5), f) : "";
  if (box == box::kToeLength) return proportions ? CmText(LengthCm(ToeLength(r.pressure)), f) : "";
  const std::pair<std::string_view, SectionId> sections[] = {
      {box::kHeelSteel, SectionId::Heel},         {box::kToeSteel, SectionId::Toe},
      {box::kStemSteelHalf, SectionId::StemHalf}, {box::kStemSteel08, SectionId::Stem08},
      {box::kStemSteelBase, SectionId::StemBase},
  };
  for (const auto& [name, id] : sections) {
    if (box != name) continue;
    const SectionFigures& section = r.sections[static_cast<int>(id)];
    return section.flexure.verdict == SectionVerdict::Passes ? AreaText(section.flexure.As, f) : "";
  }
  // The horizontal and the fixed steel come once the stem is designed.
  if (!std::isfinite(r.stem.AsT)) return "";
  if (box == box::kHorizontalFront) return AreaText(FrontHorizontalSteel(r.stem), f);
  if (box == box::kHorizontalBack) return AreaText(BackHorizontalSteel(r.stem), f);
  for (const FixedSteel& steel : kFixedSteels) {
    if (box == steel.box) return AreaText(steel.area, f);
  }
  return "";
}

QString ResultTable(const CalculationReport& report, const char* const* begin,
                    const char* const* end) {
  Table table({"", "مقدار"});
  for (const char* const* box = begin; box != end; ++box) {
    const QString shown = CoreText(ComputedText(report.record, *box, report.format)).trimmed();
    table.Row({CoreText(ResultNameOf(*box)),
               shown.isEmpty() ? QStringLiteral("—") : LeftToRight(shown.toHtmlEscaped())});
  }
  return table.Html();
}

QString SteelAndKey(const CalculationReport& report) {
  QString html = Heading("ابعاد پایه") +
                 ResultTable(report, std::begin(kFooting), std::end(kFooting)) +
                 Heading("میلگردها") + ResultTable(report, std::begin(kSteel), std::end(kSteel));
  html += Heading("زبانه برشی");
  const Sliding& sliding = report.record.sliding;
  const QString least = CoreText(ConstantText(kLeastSafetyFactor));
  if (!report.record.Complete()) {
    html += "<p dir=\"rtl\">طراحی پیش از رسیدن به لغزش متوقف شد.</p>";
  } else if (sliding.needsKey) {
    html += "<p dir=\"rtl\">" +
            InlineFormula(
                ("FSs = " + Figure(sliding.FSs, report.format) + " < " + least).toHtmlEscaped()) +
            "؛ " + Shown(report, box::kShearKeyMessage) + "</p>";
    html += "<p dir=\"rtl\">عمق و عرض زبانه: " + LeftToRight(Shown(report, box::kShearKeyDepth)) +
            "</p>";
  } else {
    html += "<p dir=\"rtl\">" +
            InlineFormula(
                ("FSs = " + Figure(sliding.FSs, report.format) + " >= " + least).toHtmlEscaped()) +
            "؛ نیازی به زبانه برشی نیست.</p>";
  }
  return html;
}

// The loads derived, step by step in the run's order.
QString DerivationTable(const std::vector<DerivationRow>& rows, const NumberFormat& format) {
  Table table({"نماد", "شرح", "رابطه با اعداد طرح", "مقدار", "واحد"});
  for (const DerivationRow& row : rows) {
    QString formula = FormulaBlock(Escaped(row.formula));
    if (!row.note.empty()) formula += "<div dir=\"rtl\">" + Escaped(row.note) + "</div>";
    table.Row({LeftToRight(Escaped(row.symbol)), Escaped(row.meaning), formula,
               LeftToRight(Value(row.value, row.unit, format)),
               LeftToRight(row.unit == "-" ? QStringLiteral("—") : Escaped(row.unit))});
  }
  return table.Html();
}

QString Loads(const CalculationReport& report) {
  const NumberFormat& f = report.format;
  QString html = Heading("بارها و ابعاد، به ترتیب محاسبه") +
                 DerivationTable(LoadDerivation(report.record, f), f);
  html += Heading("وزن‌ها، بازوها از لبه پاشنه و لنگرها");
  Table weights({"وزن", "رابطه", "(kg/m)", "بازو", "(m)", "لنگر (kg.m/m)"});
  for (const WeightRow& row : WeightsAndArms(report.record, f)) {
    weights.Row({LeftToRight(Escaped(row.weight)) + "<br>" + Escaped(row.meaning),
                 FormulaBlock(Escaped(row.weightFormula)), LeftToRight(Figure(row.W, f)),
                 FormulaBlock(Escaped(row.arm) + " = " + Escaped(row.armFormula)),
                 LeftToRight(Figure(row.x, f)), LeftToRight(Figure(row.moment, f))});
  }
  return html + weights.Html() + DerivationTable(ResultantDerivation(report.record, f), f);
}

QString Drawing() {
  return Heading(
             "مقطع دیوار: به مقیاس، و طرح‌واره پنجره با نتایج طراحی") +
         "<p align=\"center\">" + ReportObjects::WallMarker() + "</p>";
}

QString QuantitiesSection(const CalculationReport& report) {
  const ConcreteVolumes volumes = ConcreteVolumesOf(report.record);
  const NumberFormat& f = report.format;
  Table table({"", "(m3/m)"});
  table.Row({"بتن دیوار", LeftToRight(Figure(volumes.stem, f))});
  table.Row({"بتن پایه", LeftToRight(Figure(volumes.footing, f))});
  table.Row({"جمع بتن", LeftToRight(Figure(volumes.stem + volumes.footing, f))});
  return Heading("مقادیر در هر متر طول دیوار") + table.Html() +
         "<p dir=\"rtl\">سطح مقطع میلگردها در جدول میلگردها آمده است (" + LeftToRight("cm2/m") +
         ").</p>";
}

QString SensitivitySection(const CalculationReport& report) {
  QString html =
      Heading("حساسیت ضریب‌های اطمینان به داده‌های خاک");
  html +=
      "<p dir=\"rtl\">هر داده خاک یک بار 10% کمتر و یک بار 10% بیشتر، دیگر داده‌ها "
      "همان‌گونه که وارد شده‌اند.</p>";
  QStringList zero;
  for (const std::string_view box : report.sensitivity.zero)
    zero << "«" + Escaped(InputLabelWords(box)) + "»";
  if (!zero.isEmpty()) {
    html += "<p dir=\"rtl\">کنار گذاشته شد، چون صفر است: " + zero.join("، ") + ".</p>";
  }
  for (int i = 0; i < static_cast<int>(std::size(kChartedFactors)); ++i) {
    html += "<p align=\"center\">" + ReportObjects::TornadoMarker(i) + "</p>";
  }
  return html;
}

QString SignOff(const CalculationReport& report) {
  // Names as the design keeps them; the date and signature by hand.
  const QString line = QStringLiteral("................................");
  Table table({"", "نام", "تاریخ", "امضا"});
  for (const std::string_view key : {std::string_view("designer"), std::string_view("checker")}) {
    const std::size_t i = ProjectFieldIndex(key);
    const QString name = report.project[i].trimmed();
    table.Row({Escaped(kProjectFields[i].words),
               name.isEmpty() ? line : name.toHtmlEscaped() + "<br><br>", line, line});
  }
  return Heading("تأیید") + table.Html();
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
    return html + "<p dir=\"rtl\">تا " + InlineFormula("k = 5") +
           " هیچ ضریبی طرح را کامل نمی‌کند.</p>";
  }
  const auto factor = [&](int tenths) {
    return InlineFormula("k = " + CoreText(SizeFactorText(tenths, report.format)));
  };
  html += "<p dir=\"rtl\">" + factor(*smallest.tenths) +
          (smallest.needsKey ? "، با زبانه برشی" : "، بدون زبانه برشی") + "</p>";
  if (smallest.needsKey) {
    html += "<p dir=\"rtl\">بدون زبانه برشی: " +
            (smallest.tenthsWithoutKey ? factor(*smallest.tenthsWithoutKey)
                                       : "تا " + InlineFormula("k = 5") + " هیچ") +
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

QString ReportHtml(const CalculationReport& report) {
  return "<html><body dir=\"rtl\">" + Header(report) + SummarySection(report) + Drawing() +
         Inputs(report) + MethodSection() + Loads(report) + Checks(report) + Sections(report) +
         SteelAndKey(report) + QuantitiesSection(report) + BarCalculator(report) +
         SmallestFactor(report) + SensitivitySection(report) + UnitSlips(report) +
         PracticeSection(report) + DesignSection(report) + DetailingSection(report) +
         SignOff(report) + "</body></html>";
}

QString PageHeaderText(const CalculationReport& report) {
  QStringList parts;
  for (const std::string_view key :
       {std::string_view("project"), std::string_view("wall"), std::string_view("revision")}) {
    const std::size_t i = ProjectFieldIndex(key);
    const QString text = report.project[i].simplified();
    if (!text.isEmpty()) parts << CoreText(kProjectFields[i].words) + ": " + text;
  }
  parts << (report.fileName.isEmpty() ? QStringLiteral("ذخیره نشده") : Isolated(report.fileName));
  parts << LeftToRight(QStringLiteral("SHA-256 ") + report.designHash);
  return parts.join(QStringLiteral("  |  "));
}

QString PageFooterText(int page, int pages) {
  return QStringLiteral("صفحه %1 از %2").arg(page).arg(pages);
}
