#include "practice_check/factored_loads.h"

#include <algorithm>
#include <cmath>

namespace {

double Factor(LoadKind kind) {
  switch (kind) {
    case LoadKind::Dead:
      return kDeadFactor;
    case LoadKind::Earth:
      return kEarthFactor;
    case LoadKind::Surcharge:
    case LoadKind::SurchargeWeight:
      return kLiveFactor;
  }
  return kDeadFactor;
}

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

FactoredBasePressure FactoredPressure(const WallLoads& loads, double B, bool withSurchargeWeight) {
  FactoredBasePressure p;
  p.B = B;
  double sumVu = 0, sumMRu = 0, sumMOu = 0;
  for (const WallLoad& load : loads.loads) {
    if (load.kind == LoadKind::SurchargeWeight && !withSurchargeWeight) continue;
    const double f = Factor(load.kind);
    sumVu += f * load.V;
    sumMRu += f * load.V * load.x;
    sumMOu += f * load.H * load.y;
  }
  p.sumVu = sumVu;
  p.sumMRu = sumMRu;
  p.sumMOu = sumMOu;
  p.eu = B / 2 - (sumMRu - sumMOu) / sumVu;
  return p;
}

namespace {

// The stem: a cantilever from the footing's top under 1.6 times the
// horizontal pressure over its height; Mu at its base, Vu at d above it.
MemberForce StemForce(const WallLoads& loads, const CheckWall& wall) {
  MemberForce f;
  f.h = wall.stemBase;
  f.d = wall.stemBase - kDepthLossFormed;
  const double hs = wall.stemHeight;
  f.Mu = kEarthFactor * loads.stem.MomentAbout(hs);
  f.Vu = kEarthFactor * loads.stem.ForceAbove(std::max(0.0, hs - f.d));
  return f;
}

// The heel: a cantilever from the stem's back face under 1.2 times its slab
// and the soil over it, 1.6 times the surcharge over it and the thrusts'
// vertical part at its end, less the factored soil pressure under it.
MemberForce HeelForce(const WallLoads& loads, const CheckWall& wall, const CheckSoil& soil,
                      const FactoredBasePressure& pressure) {
  MemberForce f;
  f.h = wall.t;
  f.d = wall.t - kDepthLossFormed;
  const double face = wall.toe + wall.stemBase;
  const double heel = wall.heel;
  const double hs = wall.stemHeight;
  // The wedge above the heel, from the stem's sloping back (u = s from its
  // top back corner) to the heel end (u = Lb): height u tan(beta).
  const double tanBeta = std::tan(Radians(soil.beta));
  const double s = wall.stemBase - wall.stemTop;
  const double Lb = loads.Lb;
  const double wedge = soil.gamma * tanBeta * (Lb * Lb - s * s) / 2;
  const double wedgeMoment =
      soil.gamma * tanBeta * ((Lb * Lb * Lb - s * s * s) / 3 - s * (Lb * Lb - s * s) / 2);
  const double slab = heel * wall.t * kConcreteWeight;
  const double soilRectangle = heel * hs * soil.gamma;
  double thrustV = 0;
  for (const WallLoad& load : loads.loads) {
    if (load.kind == LoadKind::Earth || load.kind == LoadKind::Surcharge) {
      thrustV += Factor(load.kind) * load.V;
    }
  }
  const double surcharge = soil.q * heel;
  const double down =
      kDeadFactor * (slab + soilRectangle + wedge) + kLiveFactor * surcharge + thrustV;
  const double downMoment = kDeadFactor * ((slab + soilRectangle) * heel / 2 + wedgeMoment) +
                            kLiveFactor * surcharge * heel / 2 + thrustV * heel;
  f.Vu = down - pressure.ForceOver(face, wall.B);
  f.Mu = downMoment - pressure.MomentOver(face, wall.B, face);
  return f;
}

// The toe: a cantilever from the stem's front face under the factored soil
// pressure less 0.9 times its own slab; Mu at the face, Vu at d from it.
MemberForce ToeForce(const CheckWall& wall, const FactoredBasePressure& pressure) {
  MemberForce f;
  f.h = wall.t;
  f.d = wall.t - kDepthLossCastAgainstEarth;
  const double toe = wall.toe;
  const double slabPerMetre = kRelievingDeadFactor * wall.t * kConcreteWeight;  // t/m2
  // Moments about the face: the pressure lies towards the toe end (x < toe).
  f.Mu = -pressure.MomentOver(0, toe, toe) - slabPerMetre * toe * toe / 2;
  const double shearLength = std::max(0.0, toe - f.d);
  f.Vu = pressure.ForceOver(0, shearLength) - slabPerMetre * shearLength;
  return f;
}

// The key: a cantilever from the footing's underside under 1.6 Pp, a
// triangle of pressure from 0 at its root, so at 2 hk/3 below the root.
MemberForce KeyForce(const WallLoads& loads, const CheckWall& wall) {
  MemberForce f;
  f.h = wall.keyWidth;
  f.d = wall.keyWidth - kDepthLossCastAgainstEarth;
  f.Vu = kPassiveFactor * loads.passive;
  f.Mu = f.Vu * (2 * wall.keyDepth / 3);
  return f;
}

}  // namespace

MemberForces ComputeMemberForces(const WallLoads& loads, const CheckWall& wall,
                                 const CheckSoil& soil, bool serviceLeaves) {
  MemberForces forces;
  forces.heelPressure = FactoredPressure(loads, wall.B, true);
  forces.toePressure = FactoredPressure(loads, wall.B, false);
  forces.stem = StemForce(loads, wall);
  forces.heel = HeelForce(loads, wall, soil, forces.heelPressure);
  forces.heel.leaves = serviceLeaves || forces.heelPressure.Leaves();
  forces.toe = ToeForce(wall, forces.toePressure);
  forces.toe.leaves = serviceLeaves || forces.toePressure.Leaves();
  forces.keyDesigned = wall.HasKey() && soil.passiveCounted;
  if (forces.keyDesigned) forces.key = KeyForce(loads, wall);
  return forces;
}
