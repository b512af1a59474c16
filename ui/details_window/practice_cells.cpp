#include "ui/details_window/practice_cells.h"

#include <cmath>
#include <string>
#include <string_view>

#include "design/check_rows.h"
#include "practice_check/practice_words.h"
#include "ui/controls/core_text.h"
#include "ui/details_window/details_tables.h"
#include "ui/details_window/practice_data_rows.h"

namespace practice_cells {

namespace {

// A figure as the window's other tables show it.
QString Figure(double value, const NumberFormat& format) {
  return QString::fromStdString(FigureText(value, format));
}

// A figure with its unit, "" where not computed (the cell then stays empty,
// as the batch's cell does).
QString FigureWithUnit(double value, std::string_view unit, const NumberFormat& format) {
  if (!std::isfinite(value)) return {};
  return unit.empty() ? Figure(value, format) : Figure(value, format) + ' ' + CoreText(unit);
}

// An area as the batch writes it: to the hundredth.
QString Area(double value, const NumberFormat& format) {
  return std::isfinite(value) ? QString::fromStdString(FixedText(value, 2, format)) : QString();
}

}  // namespace

QString VerdictSentence(const PracticeCheck& check) {
  const QString title = CoreText(kPracticeCheckTitle);
  switch (check.outcome) {
    case CheckOutcome::Complete:
      return QStringLiteral("%1: همه %2 کنترل برقرار است.").arg(title).arg(check.rows.size());
    case CheckOutcome::Failed:
      for (const PracticeCheckRow& row : check.rows) {
        if (row.verdict != PracticeVerdict::Failed) continue;
        return QStringLiteral("%1: %2 کنترل از %3 برقرار نیست، نخستین «%4».")
            .arg(title)
            .arg(check.FailingCount())
            .arg(check.rows.size())
            .arg(CoreText(row.name));
      }
      break;
    case CheckOutcome::Data:
      return QStringLiteral("%1: داده‌ای پذیرفته نشد و عددی نیامد.")
          .arg(title);
    case CheckOutcome::Dimensions:
      return QStringLiteral("%1: این دیوار ساختنی نیست و عددی نیامد.").arg(title);
    case CheckOutcome::NotReached:
      break;
  }
  return QStringLiteral(
             "%1: نرسید، چون طراحی روش عرض و ضخامت پی را به دست نداد؛ با وارد کردن هر هفت بعد "
             "دیوار، کنترل بدون آن‌ها انجام می‌شود.")
      .arg(title);
}

bool HasFigures(const PracticeCheck& check) {
  return check.outcome == CheckOutcome::Complete || check.outcome == CheckOutcome::Failed;
}

CheckHeadings CheckColumnHeadings() {
  return {QStringLiteral("کنترل"),  QStringLiteral("بند آیین‌نامه"),
          QStringLiteral("خواسته"), QStringLiteral("ظرفیت"),
          QStringLiteral("نسبت"),   QStringLiteral("نتیجه"),
          QStringLiteral("رابطه")};
}

SteelHeadings SteelColumnHeadings() {
  return {QStringLiteral("فولاد"),          QStringLiteral("As لازم cm2/m"),
          QStringLiteral("As کمینه cm2/m"), QStringLiteral("میلگرد و فاصله cm"),
          QStringLiteral("As موجود cm2/m"), QStringLiteral("طول مهاری ld cm"),
          QStringLiteral("توضیح")};
}

CheckCells CellsOf(const PracticeCheckRow& row, const NumberFormat& format) {
  return {CoreText(row.name),
          CoreText(row.clause),
          FigureWithUnit(row.demand, row.unit, format),
          FigureWithUnit(row.capacity, row.unit, format),
          std::isfinite(row.ratio) ? Figure(row.ratio, format) : QString(),
          CoreText(PracticeVerdictWords(row.verdict)),
          QString::fromStdString(row.formula),
          QString::fromStdString(row.note)};
}

SteelCells CellsOf(const SteelRow& steel, const NumberFormat& format) {
  return {CoreText(steel.name),
          Area(steel.AsRequired, format),
          Area(steel.AsMin, format),
          QString::fromStdString(steel.bars),
          Area(steel.AsProvided, format),
          std::isfinite(steel.ld) ? Figure(steel.ld, format) : QString(),
          QString::fromStdString(steel.note)};
}

StabilityHeadings StabilityColumnHeadings() {
  return {QStringLiteral("کمیت"), QStringLiteral("بدون زلزله"), QStringLiteral("در زلزله")};
}

QString NoFigure() { return QStringLiteral("—"); }

// FigureText itself writes the dash for a value not computed.
QString FigureOrNone(double value, const NumberFormat& format) { return Figure(value, format); }

namespace {

// The rows of one stability figure in the two cases. A factor of safety is
// the row's capacity against its least value, the demand; |e| and qmax are
// the demand against their limit, the capacity.
struct StabilityQuantity {
  PracticeCheckId staticId, seismicId;
  bool factor;
};
constexpr StabilityQuantity kStabilityQuantities[] = {
    {PracticeCheckId::Overturning, PracticeCheckId::SeismicOverturning, true},
    {PracticeCheckId::Sliding, PracticeCheckId::SeismicSliding, true},
    {PracticeCheckId::MiddleThird, PracticeCheckId::SeismicMiddleThird, false},
    {PracticeCheckId::Bearing, PracticeCheckId::SeismicBearing, false},
};

const PracticeCheckRow* RowOf(const PracticeCheck& check, PracticeCheckId id) {
  for (const PracticeCheckRow& row : check.rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The figure against its limit, with the relation the verdict found; a
// figure the check could not compute (no thrust, a resultant beyond the
// footing) is NoFigure() with the verdict alone, its reason in the checks.
CaseCell CaseCellOf(const PracticeCheckRow* row, bool factor, const NumberFormat& format) {
  if (!row) return {NoFigure(), {}, PracticeVerdict::NotComputed};
  const double figure = factor ? row->capacity : row->demand;
  const double limit = factor ? row->demand : row->capacity;
  QString text = NoFigure();
  if (std::isfinite(figure)) {
    const bool passed = row->verdict == PracticeVerdict::Passed;
    // ASCII as in the formulas: the program's face has no sign of its own
    // for "at least".
    const QString relation = factor ? (passed ? QStringLiteral(" >= ") : QStringLiteral(" < "))
                                    : (passed ? QStringLiteral(" <= ") : QStringLiteral(" > "));
    text = Figure(figure, format) + relation + Figure(limit, format);
    if (!row->limit.empty()) text += QStringLiteral(" = ") + QString::fromStdString(row->limit);
  }
  return {text, CoreText(PracticeVerdictWords(row->verdict)), row->verdict};
}

// What a quantity's line is called: a factor by its check's name, |e| and
// qmax by their symbol over their unit.
QString QuantityOf(const PracticeCheckRow* row, const StabilityQuantity& quantity) {
  if (!row) return {};
  if (quantity.factor) return QStringLiteral("FS ") + CoreText(row->name);
  // A left-to-right mark before the bar of |e|: in the right-to-left views
  // a leading bar would go to the far end of its e.
  const QString symbol = quantity.staticId == PracticeCheckId::MiddleThird
                             ? QChar(0x200E) + QStringLiteral("|e|")
                             : QStringLiteral("qmax");
  return symbol + '\n' + CoreText(row->unit);
}

}  // namespace

std::vector<StabilityLine> StabilityLines(const PracticeCheck& check, const NumberFormat& format) {
  std::vector<StabilityLine> lines;
  if (!HasFigures(check)) return lines;
  for (const StabilityQuantity& quantity : kStabilityQuantities) {
    const PracticeCheckRow* still = RowOf(check, quantity.staticId);
    // Without a seismic case, or unstable, the check has no seismic rows.
    const PracticeCheckRow* quake = RowOf(check, quantity.seismicId);
    lines.push_back({QuantityOf(still, quantity), CaseCellOf(still, quantity.factor, format),
                     CaseCellOf(quake, quantity.factor, format)});
  }
  const bool kae = check.seismicCase && std::isfinite(check.KAE);
  // At rest the pressures take K0 (and an earthquake Wood's increment, no KAE).
  const bool atRest = std::isfinite(check.K0);
  lines.push_back({QStringLiteral("Ka / KAE"),
                   {atRest                    ? "K0 = " + Figure(check.K0, format)
                    : std::isfinite(check.Ka) ? "Ka = " + Figure(check.Ka, format)
                                              : NoFigure(),
                    {},
                    PracticeVerdict::NotComputed},
                   {kae ? "KAE = " + Figure(check.KAE, format) : NoFigure(),
                    {},
                    PracticeVerdict::NotComputed}});
  return lines;
}

UnstableNotice SeismicUnstableNotice(const PracticeCheck& check) {
  const PracticeCheckRow* row = RowOf(check, PracticeCheckId::SeismicUnstable);
  if (!row || !HasFigures(check)) return {};
  return {CoreText(row->name), QString::fromStdString(row->note)};
}

QString ValueInUse(const PracticeDataRow& row, const PracticeCheck& check,
                   const CheckDataTexts& texts, const NumberFormat& format) {
  const std::size_t datum = CheckDatumIndex(row.key);
  if (datum >= kCheckData.size()) return {};
  if (!HasFigures(check)) return {};
  if (kCheckData[datum].kind == CheckDatumKind::Option) {
    // The option as the check read it: the second word typed, else the default.
    const bool second = texts[datum] == kCheckData[datum].options[1];
    return CoreText(row.optionCaptions[second ? 1 : 0]);
  }
  const double value = row.inUse ? row.inUse(check) : kNotReached;
  return std::isfinite(value) ? QString::fromStdString(HundredthsText(value, format)) : QString();
}

QString DefaultWords(const CheckDatum& datum, const NumberFormat& format) {
  QString words = CoreText(datum.defaultWords);
  words.replace('.', CoreText(format.decimalSeparator));
  return words;
}

QColor VerdictColour(PracticeVerdict verdict) {
  switch (verdict) {
    case PracticeVerdict::Passed:
      return details_tables::VerdictColour(Verdict::Passed);
    case PracticeVerdict::Failed:
      return details_tables::VerdictColour(Verdict::Failed);
    case PracticeVerdict::NotComputed:
      break;
  }
  return details_tables::VerdictColour(Verdict::NotReached);
}

}  // namespace practice_cells
