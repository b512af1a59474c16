#include "design/section_design.h"

#include <cmath>

#include "design/messages.h"
#include "design/single_precision.h"

ShearCheck CheckSectionShear(double Vu, double d, const Materials& materials) {
  ShearCheck c;
  c.vu = Vu / (kShearStrip * d);
  c.vc = kShearStressFactor * std::sqrt(static_cast<double>(materials.fc));
  if (!AllFinite({c.vu, c.vc})) return c;
  c.verdict = Holds(kShearRelation, c.vu, c.vc) ? SectionVerdict::Passes : SectionVerdict::Fails;
  return c;
}

FlexureDesign DesignSectionFlexure(double Mu, double d, const Materials& materials) {
  const double fc = materials.fc;
  const double fy = materials.fy;
  FlexureDesign f;
  f.Mn = Mu / kFlexurePhi * kCmPerM;
  f.Rn = f.Mn / (kStripWidth * std::pow(d, 2));
  f.m = fy / (fc * kStressBlockFactor);
  f.radicand = 1 - ((2 * f.m) * f.Rn) / fy;
  if (!AllFinite({f.Mn, f.Rn, f.m, f.radicand})) return f;
  if (!Holds(kRealRootRelation, f.radicand, 0)) {
    f.verdict = SectionVerdict::Fails;
    return f;
  }
  // The code minimum 14/fy is single precision, and so is rho * 100 when rho
  // takes it.
  const float rhoMinSingle = kMinimumSteelNumerator / materials.fy;
  // Three quarters of the balanced ratio.
  f.rhoMax = fc * kRhoMaxFactor / fy * kBalancedStrainStress / (fy + kBalancedStrainStress);
  f.rho = (1 / f.m) * (1 - std::sqrt(f.radicand));
  // A third more steel than the analysis asks for may replace the minimum;
  // a tie keeps the code minimum.
  const bool codeMinimum = !(kAnalysisSteelFactor * f.rho < rhoMinSingle);
  f.rhoMin = codeMinimum ? static_cast<double>(rhoMinSingle) : kAnalysisSteelFactor * f.rho;
  const bool raisedToMinimum = f.rho < f.rhoMin;
  if (raisedToMinimum) f.rho = f.rhoMin;
  if (!AllFinite({f.rhoMin, f.rhoMax, f.rho})) return f;
  if (!Holds(kSteelRatioRelation, f.rho, f.rhoMax)) {
    f.verdict = SectionVerdict::Fails;
    return f;
  }
  const double rhoTimes100 =
      raisedToMinimum && codeMinimum ? Single(rhoMinSingle * 100.0) : f.rho * 100;
  f.As = rhoTimes100 * d;
  f.verdict = std::isfinite(f.As) ? SectionVerdict::Passes : SectionVerdict::Incomputable;
  return f;
}

StageResult<SectionFigures> DesignSection(SectionId section, const SectionLoads& loads,
                                          const Materials& materials) {
  SectionFigures figures;
  figures.reached = true;
  figures.loads = loads;
  if (!(loads.d > 0)) return StopAtLimit(MethodLimit::ThinSection, figures);
  figures.shear = CheckSectionShear(loads.Vu, loads.d, materials);
  if (figures.shear.verdict == SectionVerdict::Incomputable) {
    return StopAtLimit(
        std::isfinite(figures.shear.vc) ? MethodLimit::SectionLoads : MethodLimit::SectionMaterials,
        figures);
  }
  if (figures.shear.verdict == SectionVerdict::Fails) {
    return StopWith(ShearStop(section), wall_text::MsgShear, figures);
  }
  figures.flexure = DesignSectionFlexure(loads.Mu, loads.d, materials);
  if (figures.flexure.verdict == SectionVerdict::Incomputable) {
    // The moment alone makes Mn and Rn; fc and fy make m and rhoMax.
    const bool loadsFail = !AllFinite({figures.flexure.Mn, figures.flexure.Rn});
    const bool materialsFail = !std::isfinite(figures.flexure.m);
    return StopAtLimit(
        loadsFail && !materialsFail ? MethodLimit::SectionLoads : MethodLimit::SectionMaterials,
        figures);
  }
  if (figures.flexure.verdict == SectionVerdict::Fails) {
    return StopWith(FlexureStop(section), wall_text::MsgFlexure, figures);
  }
  return Continue(figures);
}
