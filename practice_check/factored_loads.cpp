#include "practice_check/factored_loads.h"

#include <algorithm>
#include <cmath>

#include "design/persian_spelling.h"
#include "practice_check/figure_text.h"

double LoadCombination::Factor(LoadKind kind) const {
  switch (kind) {
    case LoadKind::Dead:
      return dead;
    case LoadKind::Earth:
    case LoadKind::Water:
    case LoadKind::Uplift:
      return earth;
    case LoadKind::Surcharge:
    case LoadKind::SurchargeWeight:
    case LoadKind::SurfaceLoad:
      return live;
    case LoadKind::EarthIncrement:
    case LoadKind::Inertia:
      return seismic;
    case LoadKind::SurchargeIncrement:
      return surchargeIncrement ? seismic : 0;
  }
  return dead;
}

std::string_view KindLetter(LoadKind kind) {
  switch (kind) {
    case LoadKind::Dead:
      return "D";
    case LoadKind::Earth:
    case LoadKind::Water:
    case LoadKind::Uplift:
      return "H";
    case LoadKind::Surcharge:
    case LoadKind::SurchargeWeight:
    case LoadKind::SurfaceLoad:
      return "L";
    case LoadKind::EarthIncrement:
    case LoadKind::SurchargeIncrement:
    case LoadKind::Inertia:
      return "E";
  }
  return "D";
}

LoadCombination SeismicWithSurcharge(double kv) {
  return LoadCombination{kDeadFactor - kv, kRelievingDeadFactor - kv,
                         kEarthFactor,     kSeismicLiveFactor,
                         kSeismicFactor,   true};
}

LoadCombination SeismicWithoutSurcharge(double kv) {
  return LoadCombination{
      kRelievingDeadFactor - kv, kRelievingDeadFactor - kv, kEarthFactor, 0, kSeismicFactor, false};
}

std::string CombinationText(const LoadCombination& combination, const NumberFormat& format) {
  FormulaText text(format);
  using k = FormulaText::Constant;
  text << k{combination.dead} << " D";
  if (combination.seismic > 0) text << " + " << k{combination.seismic} << " E";
  text << " + " << k{combination.earth} << " H";
  if (combination.live > 0) text << " + " << k{combination.live} << " L";
  return text.Take();
}

namespace {

// The passive force's factor on the key (it is an earth pressure, H).
constexpr double kPassiveFactor = kEarthFactor;

// Where the triangle of a resultant beyond the middle third ends, m from the edge it leans to.
double TriangleLength(const FactoredBasePressure& p) { return 3 * (p.B / 2 - std::fabs(p.eu)); }

}  // namespace

bool FactoredBasePressure::Leaves() const { return !(std::fabs(eu) < B / 2); }

double FactoredBasePressure::At(double x) const {
  if (std::fabs(eu) <= B / 6) return sumVu / B * (1 + 6 * eu / B * (1 - 2 * x / B));
  const double length = TriangleLength(*this);
  const double peak = 2 * sumVu / length;  // 2 sumVu / (3 (B/2 - |eu|))
  const double fromEdge = eu > 0 ? x : B - x;
  return fromEdge < length ? peak * (1 - fromEdge / length) : 0;
}

// qu is linear but for the corner where the triangle ends: integrate each
// linear piece by its trapezoid.
double FactoredBasePressure::ForceOver(double x1, double x2) const {
  return MomentOver(x1, x2, kNotReached);
}

double FactoredBasePressure::MomentOver(double x1, double x2, double about) const {
  double breaks[3] = {x1, x2, x2};
  int count = 2;
  if (std::fabs(eu) > B / 6) {
    const double length = TriangleLength(*this);
    const double corner = eu > 0 ? length : B - length;
    if (corner > x1 && corner < x2) {
      breaks[1] = corner;
      breaks[2] = x2;
      count = 3;
    }
  }
  double total = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const double a = breaks[i], b = breaks[i + 1];
    const double qa = At(a), qb = At(b);
    const double force = (qa + qb) / 2 * (b - a);
    if (std::isnan(about)) {
      total += force;
      continue;
    }
    // The trapezoid's centroid from a: (b - a)(qa + 2 qb) / (3 (qa + qb)).
    const double centroid = qa + qb > 0 ? a + (b - a) * (qa + 2 * qb) / (3 * (qa + qb)) : a;
    total += force * (centroid - about);
  }
  return total;
}

namespace {

void AddFactored(const WallLoad& load, const LoadCombination& c, bool withSurchargeWeight,
                 double& sumVu, double& sumMRu, double& sumMOu) {
  if (load.kind == LoadKind::SurchargeWeight && !withSurchargeWeight) return;
  const double f = c.Factor(load.kind);
  sumVu += f * load.V;
  if (load.kind == LoadKind::Uplift) {
    sumMOu -= f * load.V * load.x;  // the uplift (V < 0) overturns
  } else {
    sumMRu += f * load.V * load.x;
  }
  sumMOu += f * load.H * load.y;
}

}  // namespace

FactoredBasePressure FactoredPressure(const WallLoads& loads, double B,
                                      const LoadCombination& combination, bool withSurchargeWeight,
                                      bool withIncrements) {
  FactoredBasePressure p;
  p.B = B;
  double sumVu = 0, sumMRu = 0, sumMOu = 0;
  for (const WallLoad& load : loads.loads) {
    AddFactored(load, combination, withSurchargeWeight, sumVu, sumMRu, sumMOu);
  }
  if (withIncrements) {
    for (const WallLoad& load : loads.increments) {
      AddFactored(load, combination, withSurchargeWeight, sumVu, sumMRu, sumMOu);
    }
  }
  p.sumVu = sumVu;
  p.sumMRu = sumMRu;
  p.sumMOu = sumMOu;
  p.eu = B / 2 - (sumMRu - sumMOu) / sumVu;
  return p;
}

namespace {

constexpr PersianWords kEarthOnStem("فشار خاک روی دیوار");
constexpr PersianWords kSurchargeOnStem("فشار سربار روی دیوار");
constexpr PersianWords kSurfaceLoadOnStem("فشار بار نواری یا خطی روی دیوار");
constexpr PersianWords kWaterOnStem("فشار آب روی دیوار");
constexpr PersianWords kIncrementOnStem("افزایش فشار خاک در زلزله");
constexpr PersianWords kSurchargeIncrementOnStem("افزایش فشار سربار در زلزله");
constexpr PersianWords kStemInertia("نیروی لختی دیوار");
constexpr PersianWords kHeelSlab("وزن دال پاشنه");
constexpr PersianWords kHeelSoil("وزن خاک روی پاشنه");
constexpr PersianWords kHeelWedge("وزن گوه خاک شیب‌دار روی پاشنه");
constexpr PersianWords kHeelSurcharge("سربار روی پاشنه");
constexpr PersianWords kPressureUnderHeel("فشار ضریب‌دار خاک زیر پاشنه");
constexpr PersianWords kPressureUnderToe("فشار ضریب‌دار خاک زیر پنجه");
constexpr PersianWords kToeSlab("وزن دال پنجه");
constexpr PersianWords kToeUplift("برکنش آب زیر پنجه");
constexpr PersianWords kKeyPassive("فشار مقاوم خاک جلوی دندانه");

std::string_view StemTermName(LoadKind kind) {
  switch (kind) {
    case LoadKind::Surcharge:
      return kSurchargeOnStem;
    case LoadKind::SurfaceLoad:
      return kSurfaceLoadOnStem;
    case LoadKind::Water:
      return kWaterOnStem;
    case LoadKind::EarthIncrement:
      return kIncrementOnStem;
    case LoadKind::SurchargeIncrement:
      return kSurchargeIncrementOnStem;
    default:
      return kEarthOnStem;
  }
}

// A force whose terms AddTerm adds up from zero, keeping them where the
// sheet is written.
MemberForce Started(bool keepTerms) {
  MemberForce f;
  f.Mu = 0;
  f.Vu = 0;
  f.keepTerms = keepTerms;
  return f;
}

// A term of `f`, added to its Mu and Vu (none where the combination leaves
// the load out).
void AddTerm(MemberForce& f, std::string_view name, std::string_view letter, double factor,
             double M, double V) {
  if (factor == 0) return;
  f.Mu += factor * M;
  f.Vu += factor * V;
  if (f.keepTerms) f.terms.push_back({name, letter, factor, M, V});
}

}  // namespace

MemberForce StemActionsAt(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                          const LoadCombination& c, bool seismic, double zMoment, double zShear,
                          bool keepTerms) {
  MemberForce f = Started(keepTerms);
  f.combination = c;
  if (keepTerms) f.terms.reserve(8);
  const auto addPressures = [&](const std::vector<StemPressure>& pressures) {
    for (const StemPressure& term : pressures) {
      AddTerm(f, StemTermName(term.kind), KindLetter(term.kind), c.Factor(term.kind),
              term.MomentAbout(zMoment), term.ForceAbove(zShear));
    }
  };
  addPressures(loads.stem);
  if (seismic) {
    addPressures(loads.stemIncrements);
    // kh times the stem's own weight above the section z deep: its upright
    // part at z/2 above the section, its sloping part at z/3.
    const double hs = wall.stemHeight;
    // The two sloping faces' triangles (back and battered front) alike.
    const double s = wall.BackSlope() + wall.frontBatter;
    const double z = zMoment;
    const double upright = wall.stemTop * z * kConcreteWeight;
    const double sloping = s * (z / hs) * z / 2 * kConcreteWeight;
    AddTerm(f, kStemInertia, KindLetter(LoadKind::Inertia), c.Factor(LoadKind::Inertia),
            soil.kh * (upright * z / 2 + sloping * z / 3),
            soil.kh * kConcreteWeight * (wall.stemTop * zShear + s * zShear * zShear / (2 * hs)));
  }
  return f;
}

namespace {

// The stem: a cantilever from the footing's top under the factored
// horizontal pressures over its height (and in an earthquake its own
// inertia); Mu at its base, Vu at d above it.
MemberForce StemForce(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                      const LoadCombination& c, bool seismic, bool keepTerms) {
  const double cover = soil.coverFormed / kMillimetresPerMetre;
  const double d = wall.stemBase - cover - kAssumedHalfBar;
  const double hs = wall.stemHeight;
  MemberForce f =
      StemActionsAt(loads, wall, soil, c, seismic, hs, std::max(0.0, hs - d), keepTerms);
  f.h = wall.stemBase;
  f.cover = cover;
  f.d = d;
  return f;
}

// The heel: a cantilever from the stem's back face under its factored slab
// and soil, the surcharge over it and the thrusts' vertical part at its end,
// less the factored soil pressure under it (no uplift on its own underside:
// there it would relieve).
MemberForce HeelForce(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                      const FactoredBasePressure& pressure, const LoadCombination& c, bool seismic,
                      bool keepTerms) {
  MemberForce f = Started(keepTerms);
  f.h = wall.t;
  f.cover = soil.coverFormed / kMillimetresPerMetre;
  f.d = wall.t - f.cover - kAssumedHalfBar;
  const double face = wall.toe + wall.stemBase;
  const double heel = wall.heel;
  // The wedge above the heel, from the stem's sloping back (u = s from its
  // top back corner) to the heel end (u = Lb): height u tan(beta).
  const double tanBeta = std::tan(Radians(soil.beta));
  const double s = wall.BackSlope();
  const double Lb = loads.Lb;
  const double wedge = soil.gamma * tanBeta * (Lb * Lb - s * s) / 2;
  const double wedgeMoment =
      soil.gamma * tanBeta * ((Lb * Lb * Lb - s * s * s) / 3 - s * (Lb * Lb - s * s) / 2);
  const double slab = heel * wall.t * kConcreteWeight;
  const double wet = std::max(0.0, std::min(loads.hw, wall.Htot) - wall.t);
  const double soilColumn = heel * ((wall.stemHeight - wet) * soil.gamma + wet * loads.gammaSat);
  f.combination = c;
  if (keepTerms) f.terms.reserve(8);
  const double dead = c.Factor(LoadKind::Dead);
  AddTerm(f, kHeelSlab, "D", dead, slab * heel / 2, slab);
  AddTerm(f, kHeelSoil, "D", dead, soilColumn * heel / 2, soilColumn);
  if (wedge != 0) AddTerm(f, kHeelWedge, "D", dead, wedgeMoment, wedge);
  const double surcharge = soil.q * heel;
  if (surcharge != 0)
    AddTerm(f, kHeelSurcharge, KindLetter(LoadKind::SurchargeWeight),
            c.Factor(LoadKind::SurchargeWeight), surcharge * heel / 2, surcharge);
  // The thrusts' vertical part, at the heel's end.
  const auto addThrusts = [&](const std::vector<WallLoad>& list) {
    for (const WallLoad& load : list) {
      if ((load.kind == LoadKind::Earth || load.kind == LoadKind::Surcharge ||
           load.kind == LoadKind::EarthIncrement || load.kind == LoadKind::SurchargeIncrement) &&
          load.V != 0) {
        AddTerm(f, load.name, KindLetter(load.kind), c.Factor(load.kind), load.V * heel, load.V);
      }
    }
  };
  addThrusts(loads.loads);
  if (seismic) addThrusts(loads.increments);
  AddTerm(f, kPressureUnderHeel, "qu", 1, -pressure.MomentOver(face, wall.B, face),
          -pressure.ForceOver(face, wall.B));
  return f;
}

// The toe: a cantilever from the stem's front face under the factored soil
// pressure and the water's uplift u(x) = gamma_w hw x/B on its underside,
// less its own slab at the relieving factor; Mu at the face, Vu at d from it.
MemberForce ToeForce(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                     const FactoredBasePressure& pressure, const LoadCombination& c,
                     bool keepTerms) {
  MemberForce f = Started(keepTerms);
  f.h = wall.t;
  f.cover = soil.coverEarth / kMillimetresPerMetre;
  f.d = wall.t - f.cover - kAssumedHalfBar;
  const double toe = wall.toe;
  const double slab = wall.t * kConcreteWeight;                 // t/m2
  const double upliftSlope = kWaterWeight * loads.hw / wall.B;  // t/m2 per m
  const double shearLength = std::max(0.0, toe - f.d);
  f.combination = c;
  if (keepTerms) f.terms.reserve(3);
  // Moments about the face: the pressure lies towards the toe end (x < toe).
  AddTerm(f, kPressureUnderToe, "qu", 1, -pressure.MomentOver(0, toe, toe),
          pressure.ForceOver(0, shearLength));
  AddTerm(f, kToeSlab, "D", c.relieving, -slab * toe * toe / 2, -slab * shearLength);
  if (upliftSlope != 0)
    AddTerm(f, kToeUplift, KindLetter(LoadKind::Uplift), c.Factor(LoadKind::Uplift),
            upliftSlope * toe * toe * toe / 6, upliftSlope * shearLength * shearLength / 2);
  return f;
}

// The key: a cantilever from the footing's underside under 1.6 times the
// passive on its face: a triangle from 0 at its root (at 2 hk/3 below it),
// or with the passive in front of the footing counted the block's part
// below Df, a trapezoid.
MemberForce KeyForce(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                     bool keepTerms) {
  MemberForce f = Started(keepTerms);
  f.h = wall.keyWidth;
  f.cover = soil.coverEarth / kMillimetresPerMetre;
  f.d = wall.keyWidth - f.cover - kAssumedHalfBar;
  f.combination = kStaticCombination;
  AddTerm(f, kKeyPassive, KindLetter(LoadKind::Earth), kPassiveFactor,
          loads.keyPassive * loads.keyPassiveArm, loads.keyPassive);
  return f;
}

// The heel's or the toe's figures need the service resultant (`service`
// says whether it leaves) and the factored one of `pressure` within the base.
void MarkLeaves(MemberForce& f, bool service, const FactoredBasePressure& pressure,
                const LoadCombination& combination) {
  f.leaves = service || pressure.Leaves();
  if (!service && pressure.Leaves()) {
    f.factoredLeaves = true;
    f.leavingCombination = combination;
    f.leavingE = pressure.eu;
  }
}

// The larger moment and the larger |shear| of two; the one that leaves says so.
MemberForce Larger(const MemberForce& a, const MemberForce& b) {
  MemberForce f = a.leaves || !b.leaves ? a : b;
  // The terms of the one with the larger moment: the sheet works that one out.
  const MemberForce& larger = a.Mu >= b.Mu ? a : b;
  f.terms = larger.terms;
  f.combination = larger.combination;
  f.termsMu = larger.Mu;
  f.termsVu = larger.Vu;
  // The shear of the other combination, when larger, with its own terms:
  // the sheet then works out both, each summing to its own figures.
  const MemberForce& shear = std::fabs(a.Vu) >= std::fabs(b.Vu) ? a : b;
  if (&shear != &larger) {
    f.shearTerms = shear.terms;
    f.shearCombination = shear.combination;
    f.shearMu = shear.Mu;
    f.shearVu = shear.Vu;
  }
  f.Mu = std::max(a.Mu, b.Mu);
  f.Vu = std::max(std::fabs(a.Vu), std::fabs(b.Vu));
  f.leaves = a.leaves || b.leaves;
  return f;
}

}  // namespace

MemberForces ComputeMemberForces(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil, bool serviceLeaves, bool seismicLeaves,
                                 bool keepTerms) {
  MemberForces forces;
  const LoadCombination& u = kStaticCombination;
  forces.heelPressure = FactoredPressure(loads, wall.B, u, true);
  forces.toePressure = FactoredPressure(loads, wall.B, u, false);
  forces.stem = StemForce(loads, wall, soil, u, false, keepTerms);
  forces.heel = HeelForce(loads, wall, soil, forces.heelPressure, u, false, keepTerms);
  MarkLeaves(forces.heel, serviceLeaves, forces.heelPressure, u);
  forces.toe = ToeForce(loads, wall, soil, forces.toePressure, u, keepTerms);
  MarkLeaves(forces.toe, serviceLeaves, forces.toePressure, u);
  forces.keyDesigned = wall.HasKey() && soil.passiveCounted;
  if (forces.keyDesigned) forces.key = KeyForce(loads, wall, soil, keepTerms);

  if (loads.seismic && !loads.unstable) {
    MemberForce stem[2], heel[2], toe[2];
    const LoadCombination combinations[2] = {SeismicWithSurcharge(soil.kv),
                                             SeismicWithoutSurcharge(soil.kv)};
    for (int i = 0; i < 2; ++i) {
      const LoadCombination& c = combinations[i];
      const FactoredBasePressure heelPressure = FactoredPressure(loads, wall.B, c, true, true);
      const FactoredBasePressure toePressure = FactoredPressure(loads, wall.B, c, false, true);
      stem[i] = StemForce(loads, wall, soil, c, true, keepTerms);
      heel[i] = HeelForce(loads, wall, soil, heelPressure, c, true, keepTerms);
      MarkLeaves(heel[i], seismicLeaves, heelPressure, c);
      toe[i] = ToeForce(loads, wall, soil, toePressure, c, keepTerms);
      MarkLeaves(toe[i], seismicLeaves, toePressure, c);
    }
    forces.stemSeismic = Larger(stem[0], stem[1]);
    forces.heelSeismic = Larger(heel[0], heel[1]);
    forces.toeSeismic = Larger(toe[0], toe[1]);
  }
  return forces;
}
