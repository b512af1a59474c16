// The checks of a run as rows for the views, made from the record on demand.
#include "design/check_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/design_inputs.h"
#include "design/design_record.h"
#include "design/messages.h"

namespace {

using Form = FormulaForm;

constexpr int kFirstSection = static_cast<int>(CheckId::HeelShear);

// The section checks stand in SectionId order, shear before flexure.
const SectionFigures& SectionOf(const DesignRecord& r, CheckId id) {
  return r.sections[(static_cast<int>(id) - kFirstSection) / 2];
}

CheckId ShearCheckOf(int section) { return static_cast<CheckId>(kFirstSection + 2 * section); }

// ---- Numbers in the formulas ------------------------------------------------

// Three significant digits, whole numbers from 100 up, never an exponent.
std::string Figure(double v, const NumberFormat& format) {
  if (!std::isfinite(v)) return "-";
  if (v == 0) return "0";
  const int digits = static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
  const int decimals = std::clamp(3 - digits, 0, 8);
  const double scale = std::pow(10.0, decimals);
  return DoubleText(std::round(v * scale) / scale, format);
}

std::string Constant(double value) { return ConstantText(value); }

// The relation of a check as it stands when the check holds: " >= ".
std::string HoldsText(Relation relation) { return std::string(RelationText(relation, true)); }

// The checked side against the limit, with the relation that holds for the
// row's verdict.
std::string Compare(Relation relation, const CheckRow& row, const std::string& left,
                    const std::string& right) {
  return left + std::string(RelationText(relation, row.verdict != Verdict::Failed)) + right;
}

std::string_view InputFaultWords(InputFault fault) {
  switch (fault) {
    case InputFault::NotANumber:
      return "عدد نیست";
    case InputFault::TooLarge:
      return "بیش از اندازه بزرگ است";
    case InputFault::OutsideRange:
      return "بیرون از بازه فیزیکی خود است";
    case InputFault::None:
      break;
  }
  return "";
}

// ---- Each check: its two sides and its formula ------------------------------

void NoSides(const DesignRecord&, CheckRow&) {}

// An input that is no number has no value to show; one outside its range
// shows its value against the bound it passed, unless it lies beyond what
// the precision holds ("-1e300"), which has no figure.
void InputSides(const DesignRecord& r, CheckRow& row) {
  const bool stoppedHere = row.verdict == Verdict::Failed;
  if (stoppedHere && r.inputStop.fault != InputFault::OutsideRange) return;
  const std::string_view box = CheckEntryOf(row.id).box;
  // The surcharge is read later than the ten, in double precision.
  const double value = box == box::kSurcharge ? r.q : InputValueOf(r.inputs, box);
  if (stoppedHere && !std::isfinite(value)) return;
  row.value = value;
  if (stoppedHere) row.limit = RangeBoundPassed(r.inputStop.box, row.value);
}

std::string InputFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                         Form form) {
  const std::string symbol(DatumOf(CheckEntryOf(row.id).box)->symbol);
  if (form == Form::Bare) return symbol;
  const std::string value = Figure(row.value, f);
  if (row.verdict == Verdict::Failed && r.inputStop.fault == InputFault::OutsideRange &&
      std::isfinite(row.value))
    return symbol + " = " + value + ": " + std::string(InputFaultWords(r.inputStop.fault));
  if (row.verdict == Verdict::Failed)
    return symbol + ": " + std::string(InputFaultWords(r.inputStop.fault));
  return symbol + " = " + value;
}

void SizeFactorSides(const DesignRecord& r, CheckRow& row) {
  row.value = r.inputs.k;
  row.limit = kLargestSizeFactor;
}

std::string SizeFactorFormula(const DesignRecord&, const CheckRow& row, const NumberFormat& f,
                              Form form) {
  if (form == Form::Bare)
    return "k" + HoldsText(kSizeFactorRelation) + Constant(kLargestSizeFactor);
  return Compare(kSizeFactorRelation, row, "k = " + Figure(row.value, f), Figure(row.limit, f));
}

void ToeLengthSides(const DesignRecord& r, CheckRow& row) {
  row.value = r.toeLength;
  row.limit = kShortestToe;
}

std::string ToeLengthFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                             Form form) {
  if (form == Form::Bare)
    return "B*0.5 - t" + HoldsText(kToeLengthRelation) + Constant(kShortestToe);
  std::string left = "B*0.5 - t = ";
  if (form == Form::Written)
    left += Figure(r.pressure.B, f) + "*0.5 - " + Figure(r.pressure.t, f) + " = ";
  return Compare(kToeLengthRelation, row, left + Figure(row.value, f), Figure(row.limit, f));
}

void OverturningSides(const DesignRecord& r, CheckRow& row) {
  row.value = r.stability.FSo;
  row.limit = kLeastSafetyFactor;
}

std::string OverturningFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                               Form form) {
  if (form == Form::Bare)
    return "MR/MO" + HoldsText(kOverturningRelation) + Constant(kLeastSafetyFactor);
  std::string left = "MR/MO = ";
  if (form == Form::Written)
    left += Figure(r.stability.MR, f) + " / " + Figure(r.pressure.MO, f) + " = ";
  return Compare(kOverturningRelation, row, left + Figure(row.value, f), Figure(row.limit, f));
}

void MiddleThirdSides(const DesignRecord& r, CheckRow& row) {
  row.value = std::fabs(r.stability.e);
  row.limit = r.stability.eLimit;
}

std::string MiddleThirdFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                               Form form) {
  const std::string sixth = "B/" + Constant(kMiddleThirdParts);
  if (form == Form::Bare) return "|e|" + HoldsText(kMiddleThirdRelation) + sixth;
  std::string left = "|e| = ";
  if (form == Form::Written)
    left +=
        "|xR - B/2| = |" + Figure(r.stability.xR, f) + " - " + Figure(r.pressure.B, f) + "/2| = ";
  return Compare(kMiddleThirdRelation, row, left + Figure(row.value, f),
                 sixth + " = " + Figure(row.limit, f));
}

void BearingSides(const DesignRecord& r, CheckRow& row) {
  row.value = r.stability.qBearing;
  row.limit = r.inputs.qa;
}

std::string BearingFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                           Form form) {
  const std::string converted = "/" + Constant(kKgPerM2InKgPerCm2);
  if (form == Form::Bare) return "max(qmax, qmin)" + converted + HoldsText(kBearingRelation) + "qa";
  std::string left = "max(qmax, qmin)" + converted + " = ";
  if (form == Form::Written) {
    left += "max(" + Figure(r.stability.qmax, f) + ", " + Figure(r.stability.qmin, f) + ")" +
            converted + " = ";
  }
  return Compare(kBearingRelation, row, left + Figure(row.value, f),
                 "qa = " + Figure(row.limit, f));
}

void ShearSides(const DesignRecord& r, CheckRow& row) {
  const SectionFigures& section = SectionOf(r, row.id);
  row.value = section.shear.vu;
  row.limit = section.shear.vc;
}

std::string ShearFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                         Form form) {
  const std::string stress = "Vu/(" + Constant(kShearStrip) + "*d)";
  const std::string allowed = "vc = " + Constant(kShearStressFactor) + "*sqrt(fc)";
  if (form == Form::Bare) return "vu = " + stress + HoldsText(kShearRelation) + allowed;
  const std::string value = Figure(row.value, f);
  const std::string limit = Figure(row.limit, f);
  if (form == Form::Short) return Compare(kShearRelation, row, "vu = " + value, "vc = " + limit);
  const SectionLoads& loads = SectionOf(r, row.id).loads;
  return Compare(kShearRelation, row,
                 "vu = " + stress + " = " + Figure(loads.Vu, f) + "/(" + Constant(kShearStrip) +
                     "*" + Figure(loads.d, f) + ") = " + value,
                 allowed + " = " + limit);
}

// A moment the section cannot carry leaves no real root: the row then
// compares the radicand with 0, else the steel ratio with its largest.
bool NoRealRoot(const DesignRecord& r, const CheckRow& row) {
  return !Holds(kRealRootRelation, SectionOf(r, row.id).flexure.radicand, 0);
}

void FlexureSides(const DesignRecord& r, CheckRow& row) {
  const FlexureDesign& flexure = SectionOf(r, row.id).flexure;
  if (NoRealRoot(r, row)) {
    row.value = flexure.radicand;
    row.limit = 0;
  } else {
    row.value = flexure.rho;
    row.limit = flexure.rhoMax;
  }
}

std::string FlexureFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                           Form form) {
  const std::string radicand = "1 - 2*m*Rn/fy";
  const std::string realRoot = HoldsText(kRealRootRelation) + "0";
  if (form == Form::Bare)
    return radicand + realRoot + ", rho" + HoldsText(kSteelRatioRelation) + "rhoMax";
  const FlexureDesign& flexure = SectionOf(r, row.id).flexure;
  const std::string value = Figure(row.value, f);
  if (NoRealRoot(r, row)) {
    std::string left = radicand + " = ";
    if (form == Form::Written) {
      left += "1 - 2*" + Figure(flexure.m, f) + "*" + Figure(flexure.Rn, f) + "/" +
              Figure(r.inputs.fy, f) + " = ";
    }
    return Compare(kRealRootRelation, row, left + value, "0");
  }
  const std::string ratio =
      Compare(kSteelRatioRelation, row, "rho = " + value, "rhoMax = " + Figure(row.limit, f));
  if (form == Form::Short) return ratio;
  return radicand + " = " + Figure(flexure.radicand, f) + realRoot + ", " + ratio;
}

void SlidingSides(const DesignRecord& r, CheckRow& row) {
  row.value = r.sliding.FSs;
  row.limit = kLeastSafetyFactor;
}

std::string SlidingFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f,
                           Form form) {
  const std::string factor = "FSs = Fr/(Ps + Pa)";
  if (form == Form::Bare)
    return factor + HoldsText(kSlidingRelation) + Constant(kLeastSafetyFactor);
  const std::string value = Figure(row.value, f);
  const std::string limit = Figure(row.limit, f);
  if (form == Form::Short) return Compare(kSlidingRelation, row, "FSs = " + value, limit);
  const EarthPressure& p = r.pressure;
  std::string text = Compare(kSlidingRelation, row,
                             factor + " = " + Figure(r.sliding.Fr, f) + "/(" + Figure(p.Ps, f) +
                                 " + " + Figure(p.Pa, f) + ") = " + value,
                             limit);
  if (r.sliding.needsKey) text += ": hKey = " + Figure(r.sliding.hKey, f) + " cm";
  return text;
}

// What had no value at a limit of the method, the same in every form.
std::string LimitFormula(const DesignRecord& r, const CheckRow&, const NumberFormat& f, Form) {
  const EarthPressure& p = r.pressure;
  const std::string tonnes = Constant(kKgPerTonne);
  switch (r.limit) {
    case MethodLimit::TotalHeight:
      return "Htot = H + Df, Pa = pa*Htot*0.5 - cT, L0 = sqrt(2*MO/(gammaKg*(Htot + hs)))";
    case MethodLimit::UnitWeight:
      return "gammaKg = gamma*" + tonnes + " = " + Figure(p.gammaKg, f) + ", hs = qKg/gammaKg";
    case MethodLimit::FrictionAngle:
      return "Ka = (1 - sin phiRad)/(sin phiRad + 1)";
    case MethodLimit::Surcharge:
      return "hs = qKg/gammaKg, Ps = ps*Htot - cT";
    case MethodLimit::Cohesion:
      return "cT = (c10 + c10)*" + tonnes + "*sqrt(Ka)";
    case MethodLimit::NegativeOverturning:
      return "MO = " + Figure(p.MO, f) + " < 0: L0 = sqrt(2*MO/(gammaKg*(Htot + hs)))";
    case MethodLimit::Loads:
      return "MO, L0, B, qmax, qmin";
    case MethodLimit::NoThrust:
      return std::isfinite(r.stability.FSo) ? "Ps + Pa = 0: FSs = Fr/(Ps + Pa)" : "MO = 0: MR/MO";
    case MethodLimit::ToeOfNoLength:
      return "B*0.5 - t" + std::string(RelationText(kToeLengthRelation, false)) +
             Constant(kShortestToe);
    case MethodLimit::Proportions:
      return "xbar = sumWx/sumW, xR = (sumWx + MO)/sumW";
    case MethodLimit::ThinSection: {
      for (int i = kSectionCount - 1; i >= 0; --i) {
        if (r.sections[i].reached) return "d = " + Figure(r.sections[i].loads.d, f) + " <= 0";
      }
      return "d <= 0";
    }
    case MethodLimit::SectionMaterials:
      return "vc = " + Constant(kShearStressFactor) + "*sqrt(fc), m = fy/(fc*" +
             Constant(kStressBlockFactor) + "), rhoMax";
    case MethodLimit::SectionLoads:
      return "vu = Vu/(" + Constant(kShearStrip) + "*d), Mn = Mu/" + Constant(kFlexurePhi) + "*" +
             Constant(kCmPerM) + ", Rn = Mn/(" + Constant(kStripWidth) + "*d^2)";
    case MethodLimit::None:
      break;
  }
  return "";
}

// ---- The table, one entry per CheckId in its order --------------------------

constexpr CheckEntry Input(CheckId id, std::string_view box) {
  return {id, {}, box, Relation::AtMost, {}, InputSides, InputFormula};
}

constexpr CheckEntry Shear(CheckId id, std::string_view name) {
  return {id, name, {}, kShearRelation, {}, ShearSides, ShearFormula};
}

constexpr CheckEntry Flexure(CheckId id, std::string_view name) {
  return {id, name, {}, kSteelRatioRelation, {}, FlexureSides, FlexureFormula};
}

constexpr std::array<CheckEntry, kCheckCount> kChecks = {{
    Input(CheckId::InputHeight, box::kHeight),
    Input(CheckId::InputUnitWeight, box::kUnitWeight),
    Input(CheckId::InputConcreteStrength, box::kConcreteStrength),
    Input(CheckId::InputYieldStress, box::kYieldStress),
    Input(CheckId::InputAllowablePressure, box::kAllowablePressure),
    Input(CheckId::InputFrostDepth, box::kFrostDepth),
    Input(CheckId::InputFrictionAngle, box::kFrictionAngle),
    Input(CheckId::InputBaseFriction, box::kBaseFriction),
    Input(CheckId::InputSizeFactor, box::kSizeFactor),
    Input(CheckId::InputCohesion, box::kCohesion),
    {CheckId::SizeFactor,
     "حد ضریب پایه در این روش",
     {},
     kSizeFactorRelation,
     {},
     SizeFactorSides,
     SizeFactorFormula},
    Input(CheckId::InputSurcharge, box::kSurcharge),
    {CheckId::ToeLength,
     "طول پنجه پایه",
     {},
     kToeLengthRelation,
     {},
     ToeLengthSides,
     ToeLengthFormula},
    {CheckId::Overturning,
     "واژگونی",
     {},
     kOverturningRelation,
     {},
     OverturningSides,
     OverturningFormula},
    {CheckId::MiddleThird,
     "یک‌سوم میانی پایه",
     {},
     kMiddleThirdRelation,
     {},
     MiddleThirdSides,
     MiddleThirdFormula},
    {CheckId::Bearing,
     "فشار مجاز خاک زیر پایه",
     {},
     kBearingRelation,
     {},
     BearingSides,
     BearingFormula},
    Shear(CheckId::HeelShear, "برش پاشنه"),
    Flexure(CheckId::HeelFlexure, "خمش پاشنه"),
    Shear(CheckId::ToeShear, "برش پنجه"),
    Flexure(CheckId::ToeFlexure, "خمش پنجه"),
    Shear(CheckId::StemHalfShear, "برش دیوار در نیمه ارتفاع"),
    Flexure(CheckId::StemHalfFlexure, "خمش دیوار در نیمه ارتفاع"),
    Shear(CheckId::Stem08Shear, "برش دیوار در 0.8 ارتفاع"),
    Flexure(CheckId::Stem08Flexure, "خمش دیوار در 0.8 ارتفاع"),
    Shear(CheckId::StemBaseShear, "برش پای دیوار"),
    Flexure(CheckId::StemBaseFlexure, "خمش پای دیوار"),
    // A wall that slides still completes: it needs a shear key.
    {CheckId::Sliding,
     "لغزش",
     {},
     kSlidingRelation,
     "زبانه برشی لازم",
     SlidingSides,
     SlidingFormula},
    {CheckId::MethodLimit, "حد روش محاسبه", {}, Relation::AtMost, {}, NoSides, LimitFormula},
}};

constexpr bool InCheckIdOrder() {
  for (int i = 0; i < kCheckCount; ++i) {
    if (static_cast<int>(kChecks[i].id) != i) return false;
  }
  return true;
}
static_assert(InCheckIdOrder(), "one entry per check, in CheckId order");

// The check at which the run ended (one past Sliding when it completed). A
// limit of the method stops the run just before the check it prevented.
CheckId StoppedAt(const DesignRecord& r) {
  const Stability& s = r.stability;
  switch (r.stop) {
    case StopKind::Complete:
      return CheckId::MethodLimit;
    case StopKind::InvalidInput:
      for (const CheckEntry& check : kChecks) {
        if (!check.box.empty() && check.box == r.inputStop.box) return check.id;
      }
      return CheckId::InputHeight;
    case StopKind::SizeFactor:
      return CheckId::SizeFactor;
    case StopKind::Overturning:
      return CheckId::Overturning;
    case StopKind::MiddleThird:
      return CheckId::MiddleThird;
    case StopKind::Bearing:
      return CheckId::Bearing;
    default:
      break;
  }
  if (r.stop == StopKind::OutsideMethod && !std::isfinite(r.pressure.B)) return CheckId::ToeLength;
  if (r.limit == MethodLimit::ToeOfNoLength) return CheckId::ToeLength;
  if (!std::isfinite(s.qBearing)) {
    if (!std::isfinite(s.FSo)) return CheckId::Overturning;
    if (!std::isfinite(s.eLimit) || !std::isfinite(s.e)) return CheckId::MiddleThird;
    return CheckId::Bearing;
  }
  // The last section the run came to.
  for (int i = kSectionCount - 1; i >= 0; --i) {
    const SectionFigures& section = r.sections[i];
    if (!section.reached) continue;
    if (section.flexure.verdict == SectionVerdict::Passes) return CheckId::Sliding;
    const bool shearDecided = section.shear.verdict != SectionVerdict::Passes;
    const CheckId shear = ShearCheckOf(i);
    return shearDecided ? shear : static_cast<CheckId>(static_cast<int>(shear) + 1);
  }
  return CheckId::Sliding;
}

// How near a passed check is to its limit: 1 at the limit, less below it.
double Utilisation(const CheckRow& row) {
  if (!(row.value > 0) || !(row.limit > 0)) return -1;
  if (LargerIsSafer(CheckEntryOf(row.id).relation)) return row.limit / row.value;
  return row.value / row.limit;
}

std::string Formula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f, Form form) {
  return CheckEntryOf(row.id).formula(r, row, f, form);
}

}  // namespace

const std::array<CheckEntry, kCheckCount>& CheckTable() { return kChecks; }

const CheckEntry& CheckEntryOf(CheckId id) { return kChecks[static_cast<std::size_t>(id)]; }

std::string ConstantText(double value) { return DoubleText(value, NumberFormat{}); }

std::string FigureText(double value, const NumberFormat& format) {
  return std::isfinite(value) ? Figure(value, format) : std::string("—");
}

std::vector<CheckRow> CheckRows(const DesignRecord& r) {
  const CheckId stoppedAt = StoppedAt(r);
  const bool limitRow = r.stop == StopKind::OutsideMethod && r.limit != MethodLimit::ToeOfNoLength;
  std::vector<CheckRow> rows;
  rows.reserve(kCheckCount);
  for (int i = 0; i < static_cast<int>(CheckId::MethodLimit); ++i) {
    const auto id = static_cast<CheckId>(i);
    if (id == stoppedAt && limitRow) {
      rows.push_back({CheckId::MethodLimit, Verdict::Failed, kNotReached, kNotReached, true});
    }
    CheckRow row{id, Verdict::NotReached};
    if (id < stoppedAt) {
      row.verdict =
          id == CheckId::Sliding && r.sliding.needsKey ? Verdict::Failed : Verdict::Passed;
    } else if (id == stoppedAt && !limitRow) {
      row.verdict = Verdict::Failed;
      row.decidedRun = true;
    }
    if (row.verdict != Verdict::NotReached) CheckEntryOf(id).sides(r, row);
    rows.push_back(row);
  }
  return rows;
}

std::string_view VerdictWords(const CheckRow& row) {
  switch (row.verdict) {
    case Verdict::Passed:
      return "برقرار";
    case Verdict::Failed: {
      const std::string_view words = CheckEntryOf(row.id).failedWords;
      return words.empty() ? "برقرار نیست" : words;
    }
    case Verdict::NotReached:
      return "بررسی نشد";
  }
  return {};
}

std::string_view CheckName(CheckId id) {
  const CheckEntry& check = CheckEntryOf(id);
  return check.box.empty() ? check.name : InputLabelWords(check.box);
}

std::string CheckFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f) {
  return Formula(r, row, f, row.verdict == Verdict::NotReached ? Form::Bare : Form::Written);
}

std::string DecidingFigures(const DesignRecord& r, const NumberFormat& f) {
  const std::vector<CheckRow> rows = CheckRows(r);
  const CheckRow* deciding = nullptr;
  for (const CheckRow& row : rows) {
    if (row.decidedRun) deciding = &row;
  }
  if (!deciding && r.sliding.needsKey) deciding = &rows.back();
  if (!deciding) {
    double nearest = -1;
    for (const CheckRow& row : rows) {
      if (row.verdict != Verdict::Passed || row.id < CheckId::Overturning) continue;
      const double utilisation = Utilisation(row);
      if (utilisation > nearest) {
        nearest = utilisation;
        deciding = &row;
      }
    }
  }
  return deciding ? Formula(r, *deciding, f, Form::Short) : std::string();
}
