/*
 * Designs a one-metre-style strip of each wall member (stem, heel, toe, key) for bending and
 * shear, and picks the shrinkage steel of the stem and footing. DesignMember drives the work: it
 * takes the governing moment and shear, gets the steel area from DesignFlexure, turns it into a
 * diameter and spacing with ChooseBars, then judges strain, bending strength and shear strength on
 * the bars actually chosen. That order matters, since shear strength depends on the steel ratio
 * and the strain check reads beta1 and the strain limit left by DesignFlexure. Inputs come in cm,
 * kg/cm2 and t.m; the strength equations run in mm, MPa and N, and results go back to cm and
 * tonnes.
 */
#include "practice_check/aci_section.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "design/length_units.h"
#include "practice_check/figure_text.h"

namespace {

constexpr double kMm2PerCm2 = 100;
// Derived from the width in mm so that the areas in cm2 and the equations in mm describe the same
// strip.
constexpr double kStripWidthCm = kStripWidthMm / kMmPerCm;

// Equivalent rectangular stress block, 22.2.2.4.1.
constexpr double kStressBlock = 0.85;
// beta1, Table 22.2.2.4.3: 0.85 up to 28 MPa, less 0.05 per 7 MPa, not below
// 0.65.
constexpr double kBeta1Max = 0.85;
constexpr double kBeta1Min = 0.65;
constexpr double kBeta1FcStart = 28;  // MPa
constexpr double kBeta1Step = 0.05;
constexpr double kBeta1FcStep = 7;  // MPa

// Shear, Table 22.5.5.1 and 22.5.5.1.1 (MPa, mm).
constexpr double kShearCoefficient = 0.66;
// Takes the place of 0.66 lambda_s rho_w^(1/3). Without the size effect it governs only once
// rho_w^(1/3) passes 0.42/0.66 = 0.636, that is rho_w above about 0.26.
constexpr double kShearCap = 0.42;
// With d in mm, the factor sqrt(2/(1 + 0.004 d)) is exactly 1 at d = 250 mm and about 0.82 at d =
// 500 mm; shallower sections would exceed 1 and are held there.
constexpr double kSizeEffectDepth = 0.004;  // 1/mm, 22.5.5.1.3

// Stem horizontal steel, 24.4.3.2 applied to the two faces of the stem: the
// exposed front face takes two thirds.
constexpr double kStemFrontShare = 2.0 / 3.0;
constexpr double kFootingTopShare = 0.5;

// The floor of s/2.5 must not lose a whole step to a quotient that lands a
// rounding error below an integer (100 Ab/As = 17.5 computed as 17.4999...).
constexpr double kFloorTolerance = 1e-9;

// Every material strength passes through here before it enters an equation with a stress in MPa.
// The coefficients on sqrt(fc) hold only in MPa, so a kg/cm2 value used directly would give a
// wrong shear strength.
double Mpa(double kgPerCm2) { return kgPerCm2 * kMpaPerKgPerCm2; }

// t.m per metre to N.mm per metre.
double NewtonMm(double tonneMetres) { return tonneMetres * kNewtonsPerTonne * kMmPerM; }

double TonneMetres(double newtonMm) { return newtonMm / (kNewtonsPerTonne * kMmPerM); }

// ---- What each member is called and which rows it fills ----

struct MemberFacts {
  // Repeats the row's own position in kMembers, so that the order can be checked at compile time.
  SectionMember member;
  SteelId steel;
  PracticeCheckId flexureId;
  PracticeCheckId shearId;
  std::string_view flexureWord;
  std::string_view shearWord;
  std::string_view steelName;
  std::string_view flexureName;
  std::string_view shearName;
  std::string_view flexureClause;  // the stem is a one-way slab (13.3.6.1)
};

// Flexure: strength 22.3, the minimum 7.6.1.1 (24.4.3.2), tension control
// Table 21.2.2.
constexpr std::string_view kFlexureClause = "ACI 318-19 22.3, 7.6.1.1, 21.2.2";
constexpr std::string_view kStemFlexureClause = "ACI 318-19 13.3.6.1, 22.3, 7.6.1.1, 21.2.2";

// ORDER SectionMember
constexpr std::array<MemberFacts, 4> kMembers{{
    {SectionMember::Stem, SteelId::Stem, PracticeCheckId::StemFlexure, PracticeCheckId::StemShear,
     "stem_flexure", "stem_shear", "میلگرد قائم پای دیوار، وجه پشت", "خمش پای دیوار",
     "برش پای دیوار", kStemFlexureClause},
    {SectionMember::Heel, SteelId::Heel, PracticeCheckId::HeelFlexure, PracticeCheckId::HeelShear,
     "heel_flexure", "heel_shear", "میلگرد بالای پاشنه", "خمش پاشنه", "برش پاشنه", kFlexureClause},
    {SectionMember::Toe, SteelId::Toe, PracticeCheckId::ToeFlexure, PracticeCheckId::ToeShear,
     "toe_flexure", "toe_shear", "میلگرد پایین پنجه", "خمش پنجه", "برش پنجه", kFlexureClause},
    {SectionMember::Key, SteelId::Key, PracticeCheckId::KeyFlexure, PracticeCheckId::KeyShear,
     "key", "key", "میلگرد وجه جلوی زبانه برشی", "خمش زبانه برشی", "برش زبانه برشی",
     kFlexureClause},
}};

// Facts indexes kMembers by the enum's value, so a row out of place would give one member
// another's names and check ids. The check covers the rows present; a new SectionMember value
// needs its own row as well.
constexpr bool InMemberOrder() {
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    if (static_cast<std::size_t>(kMembers[i].member) != i) return false;
  }
  return true;
}
static_assert(InMemberOrder(), "kMembers must list the members in SectionMember order");

const MemberFacts& Facts(SectionMember member) {
  return kMembers[static_cast<std::size_t>(member)];
}

constexpr std::string_view kShearClause = "ACI 318-19 22.5.5.1";
// A footing's member without the size effect: 13.2.6.2 for a shallow foundation.
constexpr std::string_view kFootingShearClause = "ACI 318-19 22.5.5.1, 13.2.6.2";
constexpr std::string_view kForceUnit = "t/m";

constexpr std::string_view kNoteOtherFace =
    "لنگر با علامت مخالف است و وجه دیگر کشش دارد؛ میلگرد حداقل منظور شد";
constexpr std::string_view kNoteTooThin =
    "مقطع برای این لنگر نازک است (ریشه معادله منفی است)؛ ضخامت را بیشتر کنید";
// The strain margin is spelled out in the message, so this text has to follow any change of
// kTensionControlMargin.
constexpr std::string_view kNoteNotTensionControlled =
    "مقطع کنترل‌شونده با کشش نیست (کرنش میلگرد کمتر از fy/Es + 0.003)؛ ضخامت را بیشتر کنید";
// The message states the least spacing as 15 cm in words; it has to follow any change of
// kMinimumSpacing.
constexpr std::string_view kNoteNoBarFits =
    "هیچ قطر میلگردی با فاصله دست‌کم 15 سانتی‌متر جا نمی‌شود؛ ضخامت را بیشتر کنید";
constexpr std::string_view kNoteShearFails =
    "مقاومت برشی بتن بدون خاموت کافی نیست؛ ضخامت را بیشتر کنید";
constexpr std::string_view kNoteShearNotComputed = "خمش مقطع حل نشد؛ برش محاسبه نشد";
constexpr std::string_view kNoteNoValue =
    "ارقام این مقطع مقدار ندارند؛ ابعاد و مشخصات مصالح را بررسی کنید";

constexpr std::string_view kNoteJoin = "؛ ";

// Notes end with what to change, after their last "؛ ". Two that end with
// the same advice ("make the section thicker") give it once, at the end.
void AppendNote(std::string& note, std::string_view more) {
  if (!note.empty()) {
    // The advice is cut out together with its joiner. A first note "A; thicken" followed by "B;
    // thicken" is trimmed to "A", then grows to "A; B; thicken". The match is on exact bytes, so
    // notes that should share their advice must word it identically.
    const std::size_t cut = more.rfind(kNoteJoin);
    if (cut != std::string_view::npos) {
      const std::string_view advice = more.substr(cut);
      // The strict size comparison keeps a note that consists of nothing but the advice from being
      // trimmed to empty, which would leave the result starting with a joiner.
      if (note.size() > advice.size() &&
          std::string_view(note).substr(note.size() - advice.size()) == advice)
        note.resize(note.size() - advice.size());
    }
    note += kNoteJoin;
  }
  note += more;
}

}  // namespace

// ---- Flexure -----------------------------------------------------------------

double Beta1(double fc) {
  // At 35 MPa this gives 0.85 - 0.05 x 7/7 = 0.80. At 21 MPa it gives 0.90, which the clamp brings
  // back to 0.85, and from 56 MPa upward the lower bound of 0.65 holds.
  const double beta1 = kBeta1Max - kBeta1Step * (Mpa(fc) - kBeta1FcStart) / kBeta1FcStep;
  return std::clamp(beta1, kBeta1Min, kBeta1Max);
}

// Solves Mu = phi As fy (d - a/2) for As, with a = As fy/(0.85 fc b), for a strip with tension
// steel only. Takes Mu in t.m per metre and d and h in cm, and returns areas in cm2 per metre. The
// minimum steel, beta1 and the strain limit are set before the early returns, so they are filled
// even when no steel area is found; AsUsed is not.
FlexureFigures DesignFlexure(double Mu, double d, double h, const AciMaterials& materials) {
  FlexureFigures figures;
  const double fc = Mpa(materials.fc);
  const double fy = Mpa(materials.fy);
  const double b = kStripWidthMm;
  const double dMm = d * kMmPerCm;
  figures.AsMin = kMinimumSteelRatio * kStripWidthCm * h;
  figures.beta1 = Beta1(materials.fc);
  figures.epsilonTMin = fy / kSteelModulus + kTensionControlMargin;
  // Written as a negation so that a NaN depth is caught along with zero and negative ones, before
  // d is used as a divisor.
  if (!(d > 0)) {
    figures.rootNegative = true;
    return figures;
  }
  // A zero or negative moment puts no tension on this face, so the strength equation asks for no
  // steel and the minimum governs through AsUsed.
  if (Mu <= 0) {
    figures.otherFace = true;
    figures.AsRequired = 0;
  } else {
    const double radicand =
        1 - 2 * NewtonMm(Mu) / (kPhiFlexure * kStressBlock * fc * b * dMm * dMm);
    // The moment is more than the stress block can balance even when it fills the whole depth d,
    // so no amount of steel solves the equation. The test also keeps a negative number out of the
    // square root.
    if (radicand < 0) {
      figures.rootNegative = true;
      return figures;
    }
    // Takes the smaller root, the one with the shallower stress block. If 2 Mu/(phi 0.85 fc b d^2)
    // is 0.19, the square root is 0.9 and As is a tenth of 0.85 fc b d/fy, which makes a equal to
    // 0.1 d.
    const double AsMm2 = (kStressBlock * fc * b * dMm / fy) * (1 - std::sqrt(radicand));
    figures.AsRequired = AsMm2 / kMm2PerCm2;
  }
  figures.AsUsed = std::max(figures.AsRequired, figures.AsMin);
  return figures;
}

// Fills a, c and the steel strain for the given area. The figures must come from DesignFlexure
// first, since beta1 and epsilonTMin are read here and not set. More steel deepens c and lowers
// the strain, so the area passed in decides the verdict.
void TensionControlOf(FlexureFigures& figures, double As, double d, const AciMaterials& materials) {
  const double fc = Mpa(materials.fc);
  const double fy = Mpa(materials.fy);
  const double dMm = d * kMmPerCm;
  const double aMm = As * kMm2PerCm2 * fy / (kStressBlock * fc * kStripWidthMm);
  const double cMm = aMm / figures.beta1;
  figures.a = aMm / kMmPerCm;
  figures.c = cMm / kMmPerCm;
  // Strains vary linearly over the depth: the concrete limit at the compressed face, zero at c.
  // With d = 5c the steel strain is four times the concrete limit.
  figures.epsilonT = kConcreteStrainLimit * (dMm - cMm) / cMm;
  figures.tensionControlled = figures.epsilonT >= figures.epsilonTMin;
}

// The forward form of the equation DesignFlexure solves, with the strength reduction factor
// included, so the result compares directly with Mu in t.m per metre. It uses the same stress
// block as TensionControlOf.
double FlexuralStrength(double As, double d, const AciMaterials& materials) {
  const double fc = Mpa(materials.fc);
  const double fy = Mpa(materials.fy);
  const double AsMm2 = As * kMm2PerCm2;
  const double aMm = AsMm2 * fy / (kStressBlock * fc * kStripWidthMm);
  return TonneMetres(kPhiFlexure * AsMm2 * fy * (d * kMmPerCm - aMm / 2));
}

// ---- Shear ---------------------------------------------------------------------

ShearFigures ShearStrength(double As, double d, const AciMaterials& materials, bool sizeEffect) {
  ShearFigures figures;
  const double sqrtFc = std::sqrt(Mpa(materials.fc));
  const double b = kStripWidthMm;
  const double dMm = d * kMmPerCm;
  figures.lambdaS = sizeEffect ? std::min(std::sqrt(2 / (1 + kSizeEffectDepth * dMm)), 1.0) : 1.0;
  // Divides by d, so the depth must be positive; DesignMember has already returned for any other
  // depth by the time it asks for shear strength.
  figures.rhoW = As * kMm2PerCm2 / (b * dMm);
  const double Vc =
      kShearCoefficient * figures.lambdaS * std::cbrt(figures.rhoW) * sqrtFc * b * dMm;
  const double VcMax = kShearCap * sqrtFc * b * dMm;
  figures.capped = Vc > VcMax;
  // Vc, VcMax and phiVc leave in tonnes per strip; the comparison for the cap is made before the
  // conversion, in newtons.
  figures.Vc = std::min(Vc, VcMax) / kNewtonsPerTonne;
  figures.VcMax = VcMax / kNewtonsPerTonne;
  figures.phiVc = kPhiShear * figures.Vc;
  return figures;
}

// ---- Bars ------------------------------------------------------------------------

double BarArea(double db) {
  const double dbCm = db / kMmPerCm;
  return M_PI * dbCm * dbCm / 4;
}

double MaxBarSpacing(double h, BarUse use) {
  // Flexural bars and shrinkage bars differ only in the multiple of thickness allowed; the
  // absolute maximum applies to both and governs in thick sections.
  const double factor = use == BarUse::Flexural ? kFlexuralSpacingFactor : kShrinkageSpacingFactor;
  return std::min(factor * h, kMaximumSpacing);
}

CrackControlSpacing CrackSpacing(double fy, double cc) {
  CrackControlSpacing c;
  // The service stress is taken as a fixed share of fy rather than computed from service moments,
  // so the limit depends on the steel grade and the cover alone.
  c.fs = kServiceStressShare * Mpa(fy);
  // The cover arrives in cm and is turned to mm inside the bracket, then the whole result is
  // returned in cm. More cover tightens this limit, while the cap below depends on the stress
  // only.
  c.byCover =
      (kCrackSpacingBase * (kCrackStress / c.fs) - kCrackCoverFactor * cc * kMmPerCm) / kMmPerCm;
  c.cap = kCrackSpacingCap * (kCrackStress / c.fs) / kMmPerCm;
  c.smax = std::min(c.byCover, c.cap);
  return c;
}

BarChoice ChooseBars(double As, double h, BarUse use, const NumberFormat& format,
                     double crackLimit) {
  BarChoice choice;
  // No area or thickness to choose for: no choice, not "none".
  if (!(std::isfinite(As) && As >= 0 && std::isfinite(h) && h > 0)) return choice;
  // Starts from the thickness limit and tightens it with the crack limit; a crack limit that is
  // not finite means none applies, as for the shrinkage rows.
  double smax = MaxBarSpacing(h, use);
  if (std::isfinite(crackLimit)) smax = std::min(smax, crackLimit);
  // Takes the first diameter in list order whose spacing reaches the minimum, without comparing
  // later ones for less steel. The order of kCheckBarDiameters is therefore part of the choice.
  for (const double db : kCheckBarDiameters) {
    const double Ab = BarArea(db);
    // Rounds the spacing down to a whole step, so the bars supply at least the area asked for.
    // With 2.5 cm steps, 16 mm bars (2.01 cm2) for 9 cm2/m could stand 22.3 cm apart; they go to
    // 20 cm and give 10.05 cm2/m. A required area of zero makes the quotient infinite, and the
    // spacing limit decides.
    const double s =
        kSpacingStep *
        std::floor(std::min(kStripWidthCm * Ab / As, smax) / kSpacingStep + kFloorTolerance);
    if (s >= kMinimumSpacing) {
      choice.diameter = db;
      choice.spacing = s;
      choice.AsProvided = kStripWidthCm * Ab / s;
      choice.text = "Ø" + DoubleText(db, format) + "@" + DoubleText(s, format);
      return choice;
    }
  }
  // Marks a search that ran and found nothing, unlike the early return for unusable input, which
  // leaves the text as it was.
  choice.text = "none";
  return choice;
}

// ---- Shrinkage and temperature steel ---------------------------------------------

double ShrinkageSteelArea(double h) { return kMinimumSteelRatio * kStripWidthCm * h; }

namespace {

// Share is the part of the section's total shrinkage steel that this face carries. Only the area
// is divided; the spacing limit still uses the full thickness h.
SteelRow ShrinkageRow(SteelId id, std::string_view name, double h, double share,
                      const NumberFormat& format) {
  SteelRow row;
  row.id = id;
  row.name = name;
  if (!(std::isfinite(h) && h > 0)) return row;  // no figure made from a thickness with no value
  row.h = h;
  row.AsMin = share * ShrinkageSteelArea(h);
  row.AsUsed = row.AsMin;
  row.spacingLimit = MaxBarSpacing(h, BarUse::Shrinkage);
  const BarChoice bars = ChooseBars(row.AsUsed, h, BarUse::Shrinkage, format);
  row.diameter = bars.diameter;
  row.spacing = bars.spacing;
  row.bars = bars.text;
  row.AsProvided = bars.AsProvided;
  return row;
}

}  // namespace

std::array<SteelRow, 2> StemHorizontalSteel(double stemTop, double stemBase,
                                            const NumberFormat& format) {
  // The tapered stem gets one uniform set of horizontal bars, sized at its average thickness: 20
  // cm at the top and 40 cm at the base count as 30 cm. The second face takes the remainder of the
  // share, so the two areas add up to the whole.
  const double mean = (stemTop + stemBase) / 2;
  return {ShrinkageRow(SteelId::StemHorizontalFront, "میلگرد افقی دیوار، وجه جلو", mean,
                       kStemFrontShare, format),
          ShrinkageRow(SteelId::StemHorizontalBack, "میلگرد افقی دیوار، وجه پشت", mean,
                       1 - kStemFrontShare, format)};
}

std::array<SteelRow, 2> FootingLongitudinalSteel(double t, const NumberFormat& format) {
  return {ShrinkageRow(SteelId::FootingLongitudinalTop, "میلگرد طولی پی، بالا", t, kFootingTopShare,
                       format),
          ShrinkageRow(SteelId::FootingLongitudinalBottom, "میلگرد طولی پی، پایین", t,
                       1 - kFootingTopShare, format)};
}

// ---- One member --------------------------------------------------------------------

MemberDesign MemberWithoutFigures(SectionMember member, std::string note) {
  // Serves both as the result for unusable input and as the blank that DesignMember fills in. Both
  // checks start as failed, so a path that returns early cannot be read as a pass.
  const MemberFacts& facts = Facts(member);
  MemberDesign design;
  design.steel.id = facts.steel;
  design.steel.name = facts.steelName;
  design.flexure.id = facts.flexureId;
  design.flexure.word = facts.flexureWord;
  design.flexure.name = facts.flexureName;
  design.flexure.clause = facts.flexureClause;
  design.flexure.unit = kMomentUnit;
  design.flexure.verdict = PracticeVerdict::Failed;
  // Copied here because the shear row takes the same string by move below; the order of the two
  // assignments must stay.
  design.flexure.note = note;
  design.shear.id = facts.shearId;
  design.shear.word = facts.shearWord;
  design.shear.name = facts.shearName;
  design.shear.clause = kShearClause;
  design.shear.unit = kForceUnit;
  design.shear.verdict = PracticeVerdict::Failed;
  design.shear.note = std::move(note);
  return design;
}

namespace {

std::string FlexureFormula(double Mu, const SectionForces& forces, const FlexureFigures& figures,
                           const BarChoice& bars, double phiMn, const AciMaterials& materials,
                           const NumberFormat& format) {
  using n = FormulaText::Figure;
  using k = FormulaText::Constant;
  FormulaText text(format);
  // The early returns here and at the negative root come before the bars, strain and strength are
  // read, which lets DesignMember pass empty bars and no strength in those cases.
  if (!(forces.d > 0)) return (text << "d = " << n{forces.d * kMmPerCm} << " mm <= 0").Take();
  if (figures.otherFace) {
    text << "Mu = " << n{Mu} << " " << kMomentUnit << " <= 0: As = As,min";
  } else {
    text << "As = " << k{kStressBlock} << " fc b d/fy (1 - sqrt(1 - 2 Mu/(" << k{kPhiFlexure} << " "
         << k{kStressBlock} << " fc b d^2))), fc = " << n{materials.fc}
         << " kg/cm2 = " << n{Mpa(materials.fc)} << " MPa, fy = " << n{materials.fy}
         << " kg/cm2 = " << n{Mpa(materials.fy)} << " MPa, b = " << k{kStripWidthMm}
         << " mm, d = " << n{forces.d * kMmPerCm} << " mm, Mu = " << n{Mu} << " " << kMomentUnit;
    if (figures.rootNegative) return (text << ": 1 - 2 Mu/(...) < 0").Take();
    text << ": As = " << n{figures.AsRequired} << " cm2/m";
  }
  text << "; As,min = " << k{kMinimumSteelRatio} << " b h = " << n{figures.AsMin} << " cm2/m";
  text << "; " << bars.text;
  if (std::isfinite(bars.AsProvided)) text << " = " << n{bars.AsProvided} << " cm2/m";
  // a and c of the steel whose strength and strain follow (TensionControlOf), mm like d.
  if (std::isfinite(figures.c))
    text << "; a = As fy/(" << k{kStressBlock} << " fc b) = " << n{figures.a * kMmPerCm}
         << " mm, c = a/beta1 = " << n{figures.a * kMmPerCm} << "/" << n{figures.beta1} << " = "
         << n{figures.c * kMmPerCm} << " mm";
  if (std::isfinite(phiMn)) {
    text << "; phiMn = " << k{kPhiFlexure} << " As fy (d - a/2) = " << n{phiMn} << " "
         << kMomentUnit;
  }
  // The sign comes from the stored verdict rather than from the rounded figures, so the printed
  // line agrees with the check even when both sides print alike.
  text << "; et = " << k{kConcreteStrainLimit} << " (d - c)/c = " << n{figures.epsilonT}
       << (figures.tensionControlled ? " >= " : " < ") << "fy/Es + " << k{kTensionControlMargin}
       << " = " << n{figures.epsilonTMin};
  return text.Take();
}

std::string ShearFormula(double Vu, const SectionForces& forces, double As,
                         const ShearFigures& figures, const AciMaterials& materials,
                         const NumberFormat& format) {
  using n = FormulaText::Figure;
  using k = FormulaText::Constant;
  const double fc = Mpa(materials.fc);
  FormulaText text(format);
  text << "phiVc = " << k{kPhiShear} << " " << k{kShearCoefficient}
       << " lambda_s rho_w^(1/3) sqrt(fc) b d, lambda_s = ";
  if (forces.sizeEffect) {
    text << "sqrt(2/(1 + " << k{kSizeEffectDepth} << " d)) = " << n{figures.lambdaS};
  } else {
    text << n{figures.lambdaS} << " (13.2.6.2)";
  }
  text << ", rho_w = " << n{As} << "/(b d) = " << n{figures.rhoW} << ", fc = " << n{materials.fc}
       << " kg/cm2 = " << n{fc} << " MPa, b = " << k{kStripWidthMm}
       << " mm, d = " << n{forces.d * kMmPerCm} << " mm";
  if (figures.capped) text << ", Vc <= " << k{kShearCap} << " sqrt(fc) b d";
  // Uses the same comparison, equality included, as the shear verdict in DesignMember; the two
  // must change together.
  text << ": phiVc = " << n{figures.phiVc} << " t/m"
       << (std::fabs(Vu) <= figures.phiVc ? " >= " : " < ") << "|Vu| = " << n{std::fabs(Vu)}
       << " t/m";
  return text.Take();
}

}  // namespace

MemberDesign DesignMember(SectionMember member, const SectionForces& forces,
                          const AciMaterials& materials, const NumberFormat& format,
                          CheckFormulas formulas) {
  const bool written = formulas == CheckFormulas::Written;
  MemberDesign design = MemberWithoutFigures(member, {});
  SteelRow& steel = design.steel;
  PracticeCheckRow& flexure = design.flexure;
  PracticeCheckRow& shear = design.shear;

  // The larger moment and the larger shear of the static and the seismic
  // combinations govern.
  double Mu = forces.Mu;
  // The moments are compared with their signs, since a negative one pulls the other face, while
  // shears are compared by size. If the static moment is NaN the comparison is false and it stays
  // NaN, so the member ends without figures. Only the moment sets seismicGoverns.
  if (std::isfinite(forces.seismicMu) && forces.seismicMu > Mu) {
    Mu = forces.seismicMu;
    steel.seismicGoverns = true;
  }
  double Vu = std::fabs(forces.Vu);
  // The order of arguments matters: std::max returns its first argument when the comparison is
  // false, so a NaN static shear survives to the check below instead of being hidden by the
  // seismic one.
  if (std::isfinite(forces.seismicVu)) Vu = std::max(Vu, std::fabs(forces.seismicVu));
  // A figure with no value gives no figure, never one made from it.
  const bool valued = std::isfinite(Mu) && std::isfinite(Vu) && std::isfinite(forces.d) &&
                      forces.h > 0 && std::isfinite(forces.h) && materials.fc > 0 &&
                      std::isfinite(materials.fc) && materials.fy > 0 &&
                      std::isfinite(materials.fy);
  // Starts again from a fresh result, which drops anything already set, such as seismicGoverns.
  if (!valued) return MemberWithoutFigures(member, std::string(kNoteNoValue));

  steel.Mu = Mu;
  steel.Vu = Vu;
  steel.d = forces.d;
  steel.h = forces.h;
  flexure.demand = Mu;
  shear.demand = Vu;

  if (!forces.sizeEffect) shear.clause = kFootingShearClause;
  FlexureFigures figures = DesignFlexure(Mu, forces.d, forces.h, materials);
  steel.AsRequired = figures.AsRequired;
  steel.AsMin = figures.AsMin;
  steel.AsUsed = figures.AsUsed;
  if (figures.otherFace) AppendNote(steel.note, kNoteOtherFace);
  // Covers both a depth that is not positive and a moment too large for the section. The flexure
  // verdict remains failed from the blank, and shear is reported as not computed because there is
  // no steel ratio to base it on.
  if (figures.rootNegative) {
    if (written) {
      flexure.formula = FlexureFormula(Mu, forces, figures, {}, kNotReached, materials, format);
    }
    flexure.note = kNoteTooThin;
    shear.verdict = PracticeVerdict::NotComputed;
    shear.demand = kNotReached;
    shear.note = kNoteShearNotComputed;
    return design;
  }

  if (std::isfinite(forces.cover)) {
    steel.crackSpacingLimit = CrackSpacing(materials.fy, forces.cover).smax;
  }
  steel.spacingLimit = MaxBarSpacing(forces.h, BarUse::Flexural);
  // Chosen for the larger of required and minimum steel, under both the thickness limit and the
  // crack limit. The row keeps the two limits apart, so spacingLimit alone may be larger than the
  // one that governed.
  const BarChoice bars =
      ChooseBars(figures.AsUsed, forces.h, BarUse::Flexural, format, steel.crackSpacingLimit);
  steel.diameter = bars.diameter;
  steel.spacing = bars.spacing;
  steel.bars = bars.text;
  steel.AsProvided = bars.AsProvided;
  const bool barsFit = std::isfinite(bars.diameter);
  // Tension control (21.2.2) of the bars provided, as their strength. With
  // none that fits, of the steel used: bars would be at least that much, and
  // their strain no larger.
  TensionControlOf(figures, barsFit ? bars.AsProvided : figures.AsUsed, forces.d, materials);

  // phi Mn of the bars provided. With none that fits there is no section to
  // give a strength: one of the steel required would only equal Mu.
  const double phiMn =
      barsFit ? FlexuralStrength(bars.AsProvided, forces.d, materials) : kNotReached;
  flexure.capacity = phiMn;
  // A moment of zero or less gives a ratio of zero or less, so the minimum steel passes on
  // strength and only the strain can fail it.
  flexure.ratio = barsFit ? Mu / phiMn : kNotReached;
  if (written)
    flexure.formula = FlexureFormula(Mu, forces, figures, bars, phiMn, materials, format);
  const bool strong = barsFit && flexure.ratio <= 1;
  // Strength alone is not enough: bars that carry the moment still fail when the steel strain is
  // below the tension-controlled limit.
  flexure.verdict =
      strong && figures.tensionControlled ? PracticeVerdict::Passed : PracticeVerdict::Failed;
  flexure.note.clear();
  if (!figures.tensionControlled) AppendNote(flexure.note, kNoteNotTensionControlled);
  if (!barsFit) AppendNote(flexure.note, kNoteNoBarFits);

  // rho_w of the bars provided (Table 22.5.5.1); with none that fits, of the steel used.
  const double AsShear = barsFit ? bars.AsProvided : figures.AsUsed;
  const ShearFigures shearFigures = ShearStrength(AsShear, forces.d, materials, forces.sizeEffect);
  shear.capacity = shearFigures.phiVc;
  shear.ratio = Vu / shearFigures.phiVc;
  shear.verdict = Vu <= shearFigures.phiVc ? PracticeVerdict::Passed : PracticeVerdict::Failed;
  if (written) {
    shear.formula = ShearFormula(Vu, forces, AsShear, shearFigures, materials, format);
  }
  shear.note.clear();
  if (shear.verdict == PracticeVerdict::Failed) shear.note = kNoteShearFails;
  return design;
}
