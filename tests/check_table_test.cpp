// The checks table: each check's printed formula against the arithmetic of
// its stage. The limits and relations are written here by hand, so a limit
// constant or a comparison that changes moves both a verdict and a text,
// and fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/box_names.h"
#include "design/check_rows.h"
#include "design/design_record.h"
#include "design/section_design.h"
#include "design/stability.h"
#include "tests/recording_boxes.h"

namespace {

using BoxText = std::pair<std::string, std::string>;

DesignRecord RecordWith(const std::vector<BoxText>& changes) {
  RecordingBoxes boxes = RecordingBoxes::WithDefaults();
  for (const auto& [box, text] : changes) boxes.texts[box] = text;
  return DesignWall(boxes, NumberFormat{});
}

const CheckRow& RowOf(const std::vector<CheckRow>& rows, CheckId id) {
  for (const CheckRow& row : rows) {
    if (row.id == id) return row;
  }
  ADD_FAILURE() << "no row " << static_cast<int>(id);
  return rows.front();
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The argument between lo and hi at which an increasing `value` is exactly
// `target`: found by halving, then by walking the doubles around the
// crossing. NaN when no double there gives the target exactly.
template <typename Value>
double ExactlyAt(Value value, double lo, double hi, double target) {
  for (int i = 0; i < 2000; ++i) {
    const double mid = lo + (hi - lo) / 2;
    if (mid == lo || mid == hi) break;
    (value(mid) < target ? lo : hi) = mid;
  }
  double x = lo;
  for (int i = 0; i < 200; ++i) x = std::nextafter(x, -kInfinity);
  for (int i = 0; i < 400; ++i, x = std::nextafter(x, kInfinity)) {
    if (value(x) == target) return x;
  }
  return std::nan("");
}

// The next double above x whose value differs from the one at x.
template <typename Value>
double NextMoving(Value value, double x) {
  const double at = value(x);
  double next = std::nextafter(x, kInfinity);
  while (value(next) == at) next = std::nextafter(next, kInfinity);
  return next;
}

// ---- The printed formulas ----------------------------------------------------

// A run stopped by its first input reaches no check: every later row shows
// its bare formula, with the method's limits.
TEST(CheckTable, BareFormulasPrintTheLimitsAndRelations) {
  const DesignRecord r = RecordWith({{box::kHeight, "x"}});
  const std::vector<CheckRow> rows = CheckRows(r);
  const struct {
    CheckId id;
    const char* formula;
  } kCases[] = {
      {CheckId::SizeFactor, "k <= 5"},
      {CheckId::ToeLength, "B*0.5 - t > 0"},
      {CheckId::Overturning, "MR/MO >= 1.5"},
      {CheckId::MiddleThird, "|e| <= B/6"},
      {CheckId::Bearing, "max(qmax, qmin)/10000 <= qa"},
      {CheckId::HeelShear, "vu = Vu/(85*d) <= vc = 0.53*sqrt(fc)"},
      {CheckId::HeelFlexure, "1 - 2*m*Rn/fy >= 0, rho < rhoMax"},
      {CheckId::StemBaseShear, "vu = Vu/(85*d) <= vc = 0.53*sqrt(fc)"},
      {CheckId::StemBaseFlexure, "1 - 2*m*Rn/fy >= 0, rho < rhoMax"},
      {CheckId::Sliding, "FSs = Fr/(Ps + Pa) >= 1.5"},
      {CheckId::InputSurcharge, "q"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.formula);
    const CheckRow& row = RowOf(rows, c.id);
    EXPECT_EQ(row.verdict, Verdict::NotReached);
    EXPECT_EQ(CheckFormula(r, row, NumberFormat{}), c.formula);
  }
}

// The defaults (worked in design_record_test): every check with its figures
// and the limit it was decided by. vc = 0.53 x sqrt(210) = 7.68; at the heel
// vu = 7130 / (85 x 35.5) = 2.36.
TEST(CheckTable, WrittenFormulasPrintTheLimitTheStageUsed) {
  const DesignRecord r = RecordWith({});
  const std::vector<CheckRow> rows = CheckRows(r);
  const struct {
    CheckId id;
    double limit;
    const char* formula;
  } kCases[] = {
      {CheckId::SizeFactor, 5, "k = 1 <= 5"},
      {CheckId::Overturning, 1.5, "MR/MO = 22836 / 3011 = 7.58 >= 1.5"},
      {CheckId::MiddleThird, 0.42, "|e| = |xR - B/2| = |1.16 - 2.52/2| = 0.105 <= B/6 = 0.42"},
      {CheckId::Bearing, 2.4f, "max(qmax, qmin)/10000 = max(4326, 7203)/10000 = 0.72 <= qa = 2.4"},
      {CheckId::Sliding, 1.5, "FSs = Fr/(Ps + Pa) = 8716/(0 + 2151) = 4.05 >= 1.5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.formula);
    const CheckRow& row = RowOf(rows, c.id);
    EXPECT_EQ(row.verdict, Verdict::Passed);
    EXPECT_NEAR(row.limit, c.limit, 1e-6);  // B/6 from the single-precision Htot
    EXPECT_EQ(CheckFormula(r, row, NumberFormat{}), c.formula);
  }
  const CheckRow& heel = RowOf(rows, CheckId::HeelShear);
  const std::string shear = CheckFormula(r, heel, NumberFormat{});
  EXPECT_EQ(shear.rfind("vu = Vu/(85*d) = ", 0), 0u) << shear;
  EXPECT_NE(shear.find("/(85*35.5) = 2.36 <= vc = 0.53*sqrt(fc) = 7.68"), std::string::npos)
      << shear;
  const std::string flexure = CheckFormula(r, RowOf(rows, CheckId::HeelFlexure), NumberFormat{});
  EXPECT_EQ(flexure.rfind("1 - 2*m*Rn/fy = ", 0), 0u) << flexure;
  EXPECT_NE(flexure.find(" >= 0, rho = "), std::string::npos) << flexure;
  EXPECT_NE(flexure.find(" < rhoMax = "), std::string::npos) << flexure;
}

// A failed check prints the relation that holds instead: bearing 0.72 > 0.5,
// k = 5.01 > 5, and a moment with no real root at the stem's base (a 3 m wall
// with k = 0.443 in fc = 138 concrete), whose radicand is below 0.
TEST(CheckTable, AFailedCheckPrintsTheRelationThatHolds) {
  const DesignRecord r = RecordWith({{box::kAllowablePressure, "0.5"}});
  const std::vector<CheckRow> rows = CheckRows(r);
  EXPECT_EQ(CheckFormula(r, RowOf(rows, CheckId::Bearing), NumberFormat{}),
            "max(qmax, qmin)/10000 = max(4326, 7203)/10000 = 0.72 > qa = 0.5");
  const DesignRecord tall = RecordWith({{box::kSizeFactor, "5.01"}});
  EXPECT_EQ(CheckFormula(tall, RowOf(CheckRows(tall), CheckId::SizeFactor), NumberFormat{}),
            "k = 5.01 > 5");
  const DesignRecord thin = RecordWith({{box::kUnitWeight, "1.04"},
                                        {box::kConcreteStrength, "138"},
                                        {box::kAllowablePressure, "5.55"},
                                        {box::kFrostDepth, "0.22"},
                                        {box::kBaseFriction, "0.649"},
                                        {box::kSizeFactor, "0.443"},
                                        {box::kCohesion, "0.063"}});
  ASSERT_EQ(thin.stop, StopKind::StemFlexure);
  const std::vector<CheckRow> thinRows = CheckRows(thin);
  const CheckRow& stem = RowOf(thinRows, CheckId::StemBaseFlexure);
  ASSERT_LT(stem.value, 0);
  const std::string formula = CheckFormula(thin, stem, NumberFormat{});
  EXPECT_EQ(formula.rfind("1 - 2*m*Rn/fy = 1 - 2*", 0), 0u) << formula;
  EXPECT_EQ(formula.substr(formula.size() - 4), " < 0") << formula;
  EXPECT_EQ(DecidingFigures(thin, NumberFormat{}).rfind(" < 0"),
            DecidingFigures(thin, NumberFormat{}).size() - 4);
}

// The checks' names and verdict words come from the one table.
TEST(CheckTable, EveryCheckHasANameAndItsVerdictWords) {
  for (const CheckEntry& check : CheckTable()) {
    SCOPED_TRACE(static_cast<int>(check.id));
    EXPECT_FALSE(CheckName(check.id).empty());
    EXPECT_NE(check.sides, nullptr);
    EXPECT_NE(check.formula, nullptr);
  }
  EXPECT_EQ(VerdictWords({CheckId::Sliding, Verdict::Failed}), "زبانه برشی لازم");
  EXPECT_EQ(VerdictWords({CheckId::Overturning, Verdict::Failed}), "برقرار نیست");
  EXPECT_EQ(VerdictWords({CheckId::Overturning, Verdict::Passed}), "برقرار");
  EXPECT_EQ(VerdictWords({CheckId::Overturning, Verdict::NotReached}), "بررسی نشد");
}

// ---- Each check exactly at its limit -----------------------------------------

// A hand-made wall for the stability stage: B = 3 m, t = 0.3 m (the stem as
// thick at its base as at its top), Htot = 3.3 m, no surcharge, backfill
// 1800 kg/m3. The overturning moment MO is what the tests vary: it moves
// the resultant and with it e and the edge pressures, and not MR.
EarthPressure HandWall(double MO) {
  EarthPressure p;
  p.B = 3;
  p.t = 0.3;
  p.Htot = 3.3f;
  p.hs = 0;
  p.gammaKg = 1800;
  p.MO = MO;
  return p;
}

DesignInputs Allowing(float qa) {
  DesignInputs in;
  in.qa = qa;
  in.mu = 0.6f;
  return in;
}

Stability StabilityOf(double MO, float qa = 100) {
  return CheckStability(Allowing(qa), HandWall(MO)).quantities;
}

// MR/MO exactly 1.5 holds (MR/MO >= 1.5); the next larger moment fails.
TEST(CheckAtItsLimit, OverturningAtOneAndAHalfPasses) {
  const double MR = StabilityOf(1).MR;
  const auto minusFactor = [](double MO) { return -StabilityOf(MO).FSo; };
  const double MO = ExactlyAt(minusFactor, 1, MR, -1.5);
  ASSERT_FALSE(std::isnan(MO));
  ASSERT_EQ(StabilityOf(MO).FSo, 1.5);
  EXPECT_NE(CheckStability(Allowing(100), HandWall(MO)).kind, StopKind::Overturning);
  const double more = NextMoving(minusFactor, MO);
  ASSERT_LT(StabilityOf(more).FSo, 1.5);
  EXPECT_EQ(CheckStability(Allowing(100), HandWall(more)).kind, StopKind::Overturning);
}

// B/6 = 0.5 m: a resultant at xR = 2 m, e = 0.5 m exactly, stays in the
// middle third (|e| <= B/6); the next larger moment puts it outside.
TEST(CheckAtItsLimit, MiddleThirdAtASixthOfTheWidthPasses) {
  const auto eccentricity = [](double MO) { return StabilityOf(MO).e; };
  const Stability none = StabilityOf(0);
  const double MO = ExactlyAt(eccentricity, 0, 3 * none.sumW, 0.5);
  ASSERT_FALSE(std::isnan(MO));
  const Stability at = StabilityOf(MO);
  ASSERT_EQ(at.e, 0.5);
  ASSERT_EQ(at.eLimit, 0.5);
  ASSERT_GE(at.FSo, 1.5);
  EXPECT_NE(CheckStability(Allowing(100), HandWall(MO)).kind, StopKind::MiddleThird);
  const double more = NextMoving(eccentricity, MO);
  EXPECT_EQ(CheckStability(Allowing(100), HandWall(more)).kind, StopKind::MiddleThird);
}

// The larger edge pressure exactly at qa holds (<= qa); the next larger
// moment, which raises the pressure under the toe, fails. qa is single
// precision, so the test takes the first of the allowable pressures near
// the wall's own for which some moment gives it exactly.
TEST(CheckAtItsLimit, BearingAtTheAllowablePressurePasses) {
  const auto bearing = [](double MO) { return StabilityOf(MO).qBearing; };
  const Stability none = StabilityOf(0);
  // The resultant at mid-width (MO = 1.5 sumW - sumWx) and at the edge of
  // the middle third (2 sumW - sumWx) bound the moments that reach bearing.
  const double lo = 1.5 * none.sumW - none.sumWx;
  const double hi = 2 * none.sumW - none.sumWx;
  float qa = static_cast<float>(bearing((lo + hi) / 2));
  double MO = std::nan("");
  for (int i = 0; i < 64; ++i, qa = std::nextafter(qa, 10.0f)) {
    MO = ExactlyAt(bearing, lo, hi, qa);
    if (!std::isnan(MO)) break;
  }
  ASSERT_FALSE(std::isnan(MO));
  ASSERT_EQ(bearing(MO), static_cast<double>(qa));
  const StageResult<Stability> at = CheckStability(Allowing(qa), HandWall(MO));
  EXPECT_FALSE(at.Stopped()) << static_cast<int>(at.kind);
  const double more = NextMoving(bearing, MO);
  ASSERT_GT(bearing(more), static_cast<double>(qa));
  EXPECT_EQ(CheckStability(Allowing(qa), HandWall(more)).kind, StopKind::Bearing);
}

// mu = 0.75 on 2000 kg gives Fr = 1500 kg exactly; against 1000 kg of thrust
// FSs = 1.5 holds (no key); a thrust a little larger needs the key.
TEST(CheckAtItsLimit, SlidingAtOneAndAHalfNeedsNoKey) {
  DesignInputs in;
  in.mu = 0.75f;
  Stability s;
  s.sumW = 2000;
  EarthPressure p;
  p.Ps = 0;
  p.Pa = 1000;
  p.t = 0.42;
  const Sliding at = CheckSliding(in, p, s).quantities;
  ASSERT_EQ(at.FSs, 1.5);
  EXPECT_FALSE(at.needsKey);
  p.Pa = std::nextafter(1000.0, kInfinity);
  EXPECT_TRUE(CheckSliding(in, p, s).quantities.needsKey);
}

// A moment for which `value` of the flexural design is exactly `target`,
// with the strength fc the test took for it: the figures step by more than
// one double near a limit for some strengths, so the test takes the first
// of fc = 210, 211, ... for which some moment up to that of Rn = 0.85 fc
// (twice the one that leaves no real root) gives the target exactly.
struct FlexureAtLimit {
  Materials materials;
  double Mu = std::nan("");
};

template <typename Value, typename Target>
FlexureAtLimit FindFlexure(double d, Value value, Target target) {
  FlexureAtLimit found;
  for (float fc = 210; fc < 260 && std::isnan(found.Mu); ++fc) {
    found.materials = {fc, 4000};
    const auto at = [&](double Mu) { return value(DesignSectionFlexure(Mu, d, found.materials)); };
    // Rn = 0.85 fc at Mu = 0.85 fc x 100 x d^2 x 0.9 / 100 kg.m.
    found.Mu = ExactlyAt(at, 0, 0.85 * fc * 100 * d * d * 0.9 / 100, target(found.materials));
  }
  return found;
}

// Rn = fy/(2 m) = 0.425 fc leaves 1 - 2 m Rn / fy exactly 0: the root is
// real (>= 0), so the steel ratio is worked out (rho = 1/m, then too large
// for rhoMax); a moment a little larger has no root and no ratio.
TEST(CheckAtItsLimit, ARadicandOfZeroIsARealRoot) {
  const double d = 35.5;
  const auto minusRadicand = [](const FlexureDesign& f) { return -f.radicand; };
  const FlexureAtLimit found = FindFlexure(d, minusRadicand, [](const Materials&) { return 0.0; });
  ASSERT_FALSE(std::isnan(found.Mu));
  const FlexureDesign at = DesignSectionFlexure(found.Mu, d, found.materials);
  ASSERT_EQ(at.radicand, 0);
  EXPECT_TRUE(std::isfinite(at.rho));
  const double more = NextMoving(
      [&](double Mu) { return minusRadicand(DesignSectionFlexure(Mu, d, found.materials)); },
      found.Mu);
  const FlexureDesign past = DesignSectionFlexure(more, d, found.materials);
  ASSERT_LT(past.radicand, 0);
  EXPECT_EQ(past.verdict, SectionVerdict::Fails);
  EXPECT_TRUE(std::isnan(past.rho));
}

// rho equal to rhoMax is not below it: the section fails (rho < rhoMax).
// At fc = 210: rhoMax = 210 x 0.541875 / 4000 x 6000 / 10000 = 0.01707, a
// ratio the moment reaches before the root stops being real.
TEST(CheckAtItsLimit, ASteelRatioEqualToTheLargestFails) {
  const double d = 35.5;
  EXPECT_NEAR(DesignSectionFlexure(1, d, {210, 4000}).rhoMax, 0.01707, 1e-5);
  const auto rho = [](const FlexureDesign& f) { return f.rho; };
  const auto rhoMax = [&](const Materials& materials) {
    return DesignSectionFlexure(1, d, materials).rhoMax;
  };
  const FlexureAtLimit found = FindFlexure(d, rho, rhoMax);
  ASSERT_FALSE(std::isnan(found.Mu)) << "no moment gives rho = rhoMax exactly";
  const FlexureDesign at = DesignSectionFlexure(found.Mu, d, found.materials);
  ASSERT_EQ(at.rho, at.rhoMax);
  EXPECT_EQ(at.verdict, SectionVerdict::Fails);
  double less = found.Mu;
  while (!(DesignSectionFlexure(less, d, found.materials).rho < at.rhoMax))
    less = std::nextafter(less, -kInfinity);
  EXPECT_EQ(DesignSectionFlexure(less, d, found.materials).verdict, SectionVerdict::Passes);
}

// k = 5 is the largest size factor of the method (k <= 5); the next single-
// precision factor above it stops the run.
TEST(CheckAtItsLimit, SizeFactorOfFivePasses) {
  const DesignRecord at = RecordWith({{box::kSizeFactor, "5"}});
  EXPECT_NE(at.stop, StopKind::SizeFactor);
  const std::vector<CheckRow> rows = CheckRows(at);  // the row below is one of these
  const CheckRow& row = RowOf(rows, CheckId::SizeFactor);
  EXPECT_EQ(row.verdict, Verdict::Passed);
  EXPECT_EQ(CheckFormula(at, row, NumberFormat{}), "k = 5 <= 5");
  // 5.0000005 reads as 5 + 2^-21, the float after 5.
  const DesignRecord past = RecordWith({{box::kSizeFactor, "5.0000005"}});
  EXPECT_EQ(past.stop, StopKind::SizeFactor);
}

// A toe of no length at all stops the run (B*0.5 - t > 0). H = 1.3, Df = 1.2:
// Htot = 2.5, t = 0.1 x 2.5 x 4 = 1; c = 0.1: cT = 2 x 1000 x sqrt(0.27119)
// = 1041.5, Pa = 480 x 2.5 x 2.5 / 2 - 1041.5 = 458.5, MO = 382.1,
// L0 = sqrt(764.2 / (1700 x 2.5)) = 0.424, Bt = Int(1.5 x 0.424 x 4) = 2 > 1.5:
// B = 2, and the toe is 2 x 0.5 - 1 = 0 exactly.
TEST(CheckAtItsLimit, AToeOfNoLengthFails) {
  const DesignRecord r =
      RecordWith({{box::kHeight, "1.3"}, {box::kCohesion, "0.1"}, {box::kSizeFactor, "4"}});
  ASSERT_EQ(r.pressure.B, 2);
  ASSERT_EQ(r.pressure.t, 1);
  EXPECT_EQ(r.toeLength, 0);
  EXPECT_EQ(r.limit, MethodLimit::ToeOfNoLength);
  const std::vector<CheckRow> rows = CheckRows(r);  // the row below is one of these
  const CheckRow& row = RowOf(rows, CheckId::ToeLength);
  EXPECT_EQ(row.verdict, Verdict::Failed);
  EXPECT_EQ(CheckFormula(r, row, NumberFormat{}), "B*0.5 - t = 2*0.5 - 1 = 0 <= 0");
}

}  // namespace
