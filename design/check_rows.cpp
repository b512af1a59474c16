// The checks of a run as rows for the views, made from the record on demand.
#include <algorithm>
#include <cmath>
#include <string>

#include "design/box_names.h"
#include "design/design_data.h"
#include "design/design_inputs.h"
#include "design/design_record.h"
#include "design/messages.h"

namespace {

constexpr int kFirstSection = static_cast<int>(CheckId::HeelShear);

const SectionFigures& SectionOf(const DesignRecord& r, CheckId id) {
  return r.sections[(static_cast<int>(id) - kFirstSection) / 2];
}

bool IsShear(CheckId id) { return (static_cast<int>(id) - kFirstSection) % 2 == 0; }

bool IsSectionCheck(CheckId id) {
  return id >= CheckId::HeelShear && id <= CheckId::StemBaseFlexure;
}

CheckId ShearCheckOf(int section) { return static_cast<CheckId>(kFirstSection + 2 * section); }

// The input checks in the run's order: the surcharge is checked last, after
// the size-factor gate.
struct InputRow {
  CheckId id;
  std::string_view box;
  std::string_view Symbol() const { return DatumOf(box)->symbol; }
};

constexpr InputRow kInputRows[] = {
    {CheckId::InputHeight, box::kHeight},
    {CheckId::InputUnitWeight, box::kUnitWeight},
    {CheckId::InputConcreteStrength, box::kConcreteStrength},
    {CheckId::InputYieldStress, box::kYieldStress},
    {CheckId::InputAllowablePressure, box::kAllowablePressure},
    {CheckId::InputFrostDepth, box::kFrostDepth},
    {CheckId::InputFrictionAngle, box::kFrictionAngle},
    {CheckId::InputBaseFriction, box::kBaseFriction},
    {CheckId::InputSizeFactor, box::kSizeFactor},
    {CheckId::InputCohesion, box::kCohesion},
    {CheckId::InputSurcharge, box::kSurcharge},
};

const InputRow* InputRowOf(CheckId id) {
  for (const InputRow& row : kInputRows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

double InputValue(const DesignRecord& r, CheckId id) {
  if (id == CheckId::InputSurcharge) return r.q;
  const InputRow* input = InputRowOf(id);
  return input ? InputValueOf(r.inputs, input->box) : kNotReached;
}

// The check at which the run ended (one past Sliding when it completed). A
// limit of the method stops the run just before the check it prevented.
CheckId StoppedAt(const DesignRecord& r) {
  const Stability& s = r.stability;
  switch (r.stop) {
    case StopKind::Complete:
      return CheckId::MethodLimit;
    case StopKind::InvalidInput:
      for (const InputRow& row : kInputRows) {
        if (row.box == r.inputStop.box) return row.id;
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

// The row's two sides, from the figures the run computed.
void FillSides(const DesignRecord& r, CheckRow& row) {
  const Stability& s = r.stability;
  switch (row.id) {
    case CheckId::SizeFactor:
      row.value = r.inputs.k;
      row.limit = kLargestSizeFactor;
      return;
    case CheckId::ToeLength:
      row.value = r.toeLength;
      row.limit = 0;
      return;
    case CheckId::Overturning:
      row.value = s.FSo;
      row.limit = kLeastSafetyFactor;
      return;
    case CheckId::MiddleThird:
      row.value = std::fabs(s.e);
      row.limit = s.eLimit;
      return;
    case CheckId::Bearing:
      row.value = s.qBearing;
      row.limit = r.inputs.qa;
      return;
    case CheckId::Sliding:
      row.value = r.sliding.FSs;
      row.limit = kLeastSafetyFactor;
      return;
    case CheckId::MethodLimit:
      return;
    default:
      break;
  }
  if (IsSectionCheck(row.id)) {
    const SectionFigures& section = SectionOf(r, row.id);
    if (IsShear(row.id)) {
      row.value = section.shear.vu;
      row.limit = section.shear.vc;
    } else if (section.flexure.radicand < 0) {
      row.value = section.flexure.radicand;  // no real root
      row.limit = 0;
    } else {
      row.value = section.flexure.rho;
      row.limit = section.flexure.rhoMax;
    }
    return;
  }
  // An input that is no number has no value to show; one outside its
  // range shows its value against the bound it passed.
  const bool stoppedHere = row.verdict == Verdict::Failed;
  if (stoppedHere && r.inputStop.fault != InputFault::OutsideRange) return;
  row.value = InputValue(r, row.id);
  if (stoppedHere) row.limit = RangeBoundPassed(r.inputStop.box, row.value);
}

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

struct Relation {
  const char* holds;  // when the check passes
  const char* fails;  // when it does not
};

Relation RelationOf(CheckId id) {
  switch (id) {
    case CheckId::Overturning:
    case CheckId::Sliding:
      return {" >= ", " < "};
    case CheckId::ToeLength:
      return {" > ", " <= "};
    default:
      break;
  }
  if (IsSectionCheck(id) && !IsShear(id)) return {" < ", " >= "};
  return {" <= ", " > "};
}

std::string Compare(const CheckRow& row, const std::string& left, const std::string& right) {
  const Relation relation = RelationOf(row.id);
  return left + (row.verdict == Verdict::Failed ? relation.fails : relation.holds) + right;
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

// What had no value at a limit of the method.
std::string LimitFormula(const DesignRecord& r, const NumberFormat& f) {
  const EarthPressure& p = r.pressure;
  switch (r.limit) {
    case MethodLimit::TotalHeight:
      return "Htot = H + Df, Pa = pa*Htot*0.5 - cT, L0 = sqrt(2*MO/(gammaKg*(Htot + hs)))";
    case MethodLimit::UnitWeight:
      return "gammaKg = gamma*1000 = " + Figure(p.gammaKg, f) + ", hs = qKg/gammaKg";
    case MethodLimit::FrictionAngle:
      return "Ka = (1 - sin phiRad)/(sin phiRad + 1)";
    case MethodLimit::Surcharge:
      return "hs = qKg/gammaKg, Ps = ps*Htot - cT";
    case MethodLimit::Cohesion:
      return "cT = (c10 + c10)*1000*sqrt(Ka)";
    case MethodLimit::NegativeOverturning:
      return "MO = " + Figure(p.MO, f) + " < 0: L0 = sqrt(2*MO/(gammaKg*(Htot + hs)))";
    case MethodLimit::Loads:
      return "MO, L0, B, qmax, qmin";
    case MethodLimit::NoThrust:
      return std::isfinite(r.stability.FSo) ? "Ps + Pa = 0: FSs = Fr/(Ps + Pa)" : "MO = 0: MR/MO";
    case MethodLimit::ToeOfNoLength:
      return "B*0.5 - t <= 0";
    case MethodLimit::Proportions:
      return "xbar = sumWx/sumW, xR = (sumWx + MO)/sumW";
    case MethodLimit::ThinSection: {
      for (int i = kSectionCount - 1; i >= 0; --i) {
        if (r.sections[i].reached) return "d = " + Figure(r.sections[i].loads.d, f) + " <= 0";
      }
      return "d <= 0";
    }
    case MethodLimit::SectionMaterials:
      return "vc = 0.53*sqrt(fc), m = fy/(fc*0.85), rhoMax";
    case MethodLimit::SectionLoads:
      return "vu = Vu/(85*d), Mn = Mu/0.9*100, Rn = Mn/(100*d^2)";
    case MethodLimit::None:
      break;
  }
  return "";
}

// The bare formula of a check, for a row the run did not reach.
std::string BareFormula(CheckId id) {
  switch (id) {
    case CheckId::SizeFactor:
      return "k <= 5";
    case CheckId::ToeLength:
      return "B*0.5 - t > 0";
    case CheckId::Overturning:
      return "MR/MO >= 1.5";
    case CheckId::MiddleThird:
      return "|e| <= B/6";
    case CheckId::Bearing:
      return "max(qmax, qmin)/10000 <= qa";
    case CheckId::Sliding:
      return "FSs = Fr/(Ps + Pa) >= 1.5";
    default:
      break;
  }
  if (IsSectionCheck(id)) {
    return IsShear(id) ? "vu = Vu/(85*d) <= vc = 0.53*sqrt(fc)"
                       : "1 - 2*m*Rn/fy >= 0, rho < rhoMax";
  }
  if (const InputRow* input = InputRowOf(id)) return std::string(input->Symbol());
  return "";
}

// The check's one line: the checked value against its limit.
std::string ShortFigures(const DesignRecord& r, const CheckRow& row, const NumberFormat& f) {
  const std::string value = Figure(row.value, f);
  const std::string limit = Figure(row.limit, f);
  switch (row.id) {
    case CheckId::SizeFactor:
      return Compare(row, "k = " + value, limit);
    case CheckId::ToeLength:
      return Compare(row, "B*0.5 - t = " + value, "0");
    case CheckId::Overturning:
      return Compare(row, "MR/MO = " + value, limit);
    case CheckId::MiddleThird:
      return Compare(row, "|e| = " + value, "B/6 = " + limit);
    case CheckId::Bearing:
      return Compare(row, "max(qmax, qmin)/10000 = " + value, "qa = " + limit);
    case CheckId::Sliding:
      return Compare(row, "FSs = " + value, limit);
    case CheckId::MethodLimit:
      return LimitFormula(r, f);
    default:
      break;
  }
  if (IsSectionCheck(row.id)) {
    if (IsShear(row.id)) return Compare(row, "vu = " + value, "vc = " + limit);
    if (row.limit == 0) return Compare(row, "1 - 2*m*Rn/fy = " + value, "0");
    return Compare(row, "rho = " + value, "rhoMax = " + limit);
  }
  const InputRow* input = InputRowOf(row.id);
  const std::string symbol = input ? std::string(input->Symbol()) : std::string();
  if (row.verdict == Verdict::Failed && r.inputStop.fault == InputFault::OutsideRange)
    return symbol + " = " + value + ": " + std::string(InputFaultWords(r.inputStop.fault));
  if (row.verdict == Verdict::Failed)
    return symbol + ": " + std::string(InputFaultWords(r.inputStop.fault));
  return symbol + " = " + value;
}

// How near a passed check is to its limit: 1 at the limit, less below it.
double Utilisation(const CheckRow& row) {
  if (!(row.value > 0) || !(row.limit > 0)) return -1;
  if (row.id == CheckId::Overturning || row.id == CheckId::Sliding) return row.limit / row.value;
  return row.value / row.limit;
}

}  // namespace

std::string FigureText(double value, const NumberFormat& format) {
  return std::isfinite(value) ? Figure(value, format) : std::string("—");
}

std::vector<CheckRow> CheckRows(const DesignRecord& r) {
  const CheckId stoppedAt = StoppedAt(r);
  const bool limitRow = r.stop == StopKind::OutsideMethod && r.limit != MethodLimit::ToeOfNoLength;
  std::vector<CheckRow> rows;
  rows.reserve(static_cast<int>(CheckId::MethodLimit) + 1);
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
    if (row.verdict != Verdict::NotReached) FillSides(r, row);
    rows.push_back(row);
  }
  return rows;
}

std::string_view VerdictWords(const CheckRow& row) {
  switch (row.verdict) {
    case Verdict::Passed:
      return "برقرار";
    case Verdict::Failed:
      // A wall that slides still completes: it needs a shear key.
      return row.id == CheckId::Sliding ? "زبانه برشی لازم" : "برقرار نیست";
    case Verdict::NotReached:
      return "بررسی نشد";
  }
  return {};
}

std::string_view CheckName(CheckId id) {
  if (const InputRow* input = InputRowOf(id)) return InputLabelWords(input->box);
  switch (id) {
    case CheckId::SizeFactor:
      return "حد ضریب پایه در این روش";
    case CheckId::ToeLength:
      return "طول پنجه پایه";
    case CheckId::Overturning:
      return "واژگونی";
    case CheckId::MiddleThird:
      return "یک‌سوم میانی پایه";
    case CheckId::Bearing:
      return "فشار مجاز خاک زیر پایه";
    case CheckId::HeelShear:
      return "برش پاشنه";
    case CheckId::HeelFlexure:
      return "خمش پاشنه";
    case CheckId::ToeShear:
      return "برش پنجه";
    case CheckId::ToeFlexure:
      return "خمش پنجه";
    case CheckId::StemHalfShear:
      return "برش دیوار در نیمه ارتفاع";
    case CheckId::StemHalfFlexure:
      return "خمش دیوار در نیمه ارتفاع";
    case CheckId::Stem08Shear:
      return "برش دیوار در ۰٫۸ ارتفاع";
    case CheckId::Stem08Flexure:
      return "خمش دیوار در ۰٫۸ ارتفاع";
    case CheckId::StemBaseShear:
      return "برش پای دیوار";
    case CheckId::StemBaseFlexure:
      return "خمش پای دیوار";
    case CheckId::Sliding:
      return "لغزش";
    case CheckId::MethodLimit:
      return "حد روش محاسبه";
    default:  // the inputs, named above
      break;
  }
  return "";
}

std::string CheckFormula(const DesignRecord& r, const CheckRow& row, const NumberFormat& f) {
  if (row.id == CheckId::MethodLimit) return LimitFormula(r, f);
  if (row.verdict == Verdict::NotReached) return BareFormula(row.id);
  const Stability& s = r.stability;
  const EarthPressure& p = r.pressure;
  const std::string value = Figure(row.value, f);
  const std::string limit = Figure(row.limit, f);
  switch (row.id) {
    case CheckId::ToeLength:
      return Compare(
          row, "B*0.5 - t = " + Figure(p.B, f) + "*0.5 - " + Figure(p.t, f) + " = " + value, "0");
    case CheckId::Overturning:
      return Compare(row, "MR/MO = " + Figure(s.MR, f) + " / " + Figure(p.MO, f) + " = " + value,
                     limit);
    case CheckId::MiddleThird:
      return Compare(
          row, "|e| = |xR - B/2| = |" + Figure(s.xR, f) + " - " + Figure(p.B, f) + "/2| = " + value,
          "B/6 = " + limit);
    case CheckId::Bearing:
      return Compare(row,
                     "max(qmax, qmin)/10000 = max(" + Figure(s.qmax, f) + ", " + Figure(s.qmin, f) +
                         ")/10000 = " + value,
                     "qa = " + limit);
    case CheckId::Sliding: {
      std::string text = Compare(row,
                                 "FSs = Fr/(Ps + Pa) = " + Figure(r.sliding.Fr, f) + "/(" +
                                     Figure(p.Ps, f) + " + " + Figure(p.Pa, f) + ") = " + value,
                                 limit);
      if (r.sliding.needsKey) text += ": hKey = " + Figure(r.sliding.hKey, f) + " cm";
      return text;
    }
    default:
      break;
  }
  if (IsSectionCheck(row.id)) {
    const SectionFigures& section = SectionOf(r, row.id);
    if (IsShear(row.id)) {
      return Compare(row,
                     "vu = Vu/(85*d) = " + Figure(section.loads.Vu, f) + "/(85*" +
                         Figure(section.loads.d, f) + ") = " + value,
                     "vc = 0.53*sqrt(fc) = " + limit);
    }
    const FlexureDesign& flexure = section.flexure;
    if (row.limit == 0) {
      return Compare(row,
                     "1 - 2*m*Rn/fy = 1 - 2*" + Figure(flexure.m, f) + "*" + Figure(flexure.Rn, f) +
                         "/" + Figure(r.inputs.fy, f) + " = " + value,
                     "0");
    }
    return "1 - 2*m*Rn/fy = " + Figure(flexure.radicand, f) + " >= 0, " +
           Compare(row, "rho = " + value, "rhoMax = " + limit);
  }
  return ShortFigures(r, row, f);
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
  return deciding ? ShortFigures(r, *deciding, f) : std::string();
}
