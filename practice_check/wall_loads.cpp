#include "practice_check/wall_loads.h"

#include <cmath>

namespace {

constexpr std::string_view kStemUpright = "وزن بخش قائم دیوار";
constexpr std::string_view kStemSloping = "وزن بخش شیب‌دار دیوار";
constexpr std::string_view kStemFront = "وزن بخش شیب‌دار جلوی دیوار";
constexpr std::string_view kStripThrust[kSurfaceLoadCount] = {
    "رانش سربار نواری 1", "رانش سربار نواری 2", "رانش سربار نواری 3"};
constexpr std::string_view kLineThrust[kSurfaceLoadCount] = {"رانش بار خطی 1", "رانش بار خطی 2",
                                                             "رانش بار خطی 3"};
constexpr std::string_view kFootingWeight = "وزن پی";
constexpr std::string_view kKeyWeight = "وزن زبانه برشی";
constexpr std::string_view kSoilOverHeel = "وزن خاک روی پاشنه";
constexpr std::string_view kSoilOnBack = "وزن خاک روی وجه شیب‌دار دیوار";
constexpr std::string_view kWedge =
    "وزن گوه خاک شیب‌دار بالای تراز دیوار";
constexpr std::string_view kEarthThrust = "رانش خاک";
constexpr std::string_view kSurchargeThrust = "رانش سربار";
constexpr std::string_view kSurchargeWeight = "وزن سربار";
constexpr std::string_view kWaterThrust = "فشار آب پشت دیوار";
constexpr std::string_view kUplift = "فشار برکنش آب زیر پی";
constexpr std::string_view kEarthIncrement = "افزایش رانش خاک در زلزله";
constexpr std::string_view kSurchargeIncrement = "افزایش رانش سربار در زلزله";

WallLoad Weight(std::string_view name, double V, double x, double yc) {
  WallLoad load{name, LoadKind::Dead, V, x, 0, 0};
  load.yc = yc;
  return load;
}

// A thrust P inclined at beta on the plane x = B, at y above the underside.
WallLoad Thrust(std::string_view name, LoadKind kind, double P, double beta, double B, double y) {
  return WallLoad{name, kind, P * std::sin(beta), B, P * std::cos(beta), y};
}

// The soil on the stem's sloping back: the triangle (x top, Htot), (x base,
// Htot), (x base, t), saturated below the water at hw. Its weight and centroid.
WallLoad SoilOnBack(const CheckWall& w, double gamma, double gammaSat, double hw) {
  const double s = w.BackSlope();
  const double hs = w.stemHeight;
  const double xBase = w.toe + w.stemBase;
  const double area = s * hs / 2;
  const double x = xBase - s / 3;
  const double y = w.t + 2 * hs / 3;
  double V = gamma * area, Mx = gamma * area * x, My = gamma * area * y;
  if (hw > w.t && s > 0) {
    // The part below the water: the similar triangle at the base's back corner.
    const double depth = std::fmin(hw, w.Htot) - w.t;
    const double subArea = s * depth * depth / (2 * hs);
    const double subX = xBase - s * depth / (3 * hs);
    const double subY = w.t + 2 * depth / 3;
    const double extra = gammaSat - gamma;
    V += extra * subArea;
    Mx += extra * subArea * subX;
    My += extra * subArea * subY;
  }
  return Weight(kSoilOnBack, V, V > 0 ? Mx / V : x, V > 0 ? My / V : y);
}

// The soil over the heel, hs high, saturated below the water.
WallLoad SoilOverHeel(const CheckWall& w, double gamma, double gammaSat, double hw) {
  const double wet = std::fmax(0.0, std::fmin(hw, w.Htot) - w.t);
  const double dry = w.stemHeight - wet;
  const double V = w.heel * (dry * gamma + wet * gammaSat);
  // Centroid height: the wet block from t to t + wet, the dry above it.
  const double My =
      w.heel * (wet * gammaSat * (w.t + wet / 2) + dry * gamma * (w.t + wet + dry / 2));
  return Weight(kSoilOverHeel, V, w.toe + w.stemBase + w.heel / 2,
                V > 0 ? My / V : w.t + w.stemHeight / 2);
}

constexpr double kUpliftArm = 2.0 / 3.0;  // of B from the toe: the triangle's centroid

// Wood's increment for a wall that cannot yield: Delta P = kh gamma H'^2, the
// resultant 1/2 gamma H'^2 deltaK with deltaK = 2 kh (AASHTO LRFD 11.6.5.3
// cites Wood 1973). A uniform surcharge adds kh q H' at H'/2 (Wood 1973).
constexpr double kWoodIncrementFactor = 2;

// About as many weights (stem, footing, key, soil, wedge) and thrusts
// (earth, surcharge, water) as a wall has: the loads' room is made once.
constexpr std::size_t kWeightsAndThrusts = 14;

// The strip and line loads on a plane of height H, their distance from it
// increased by `farther` (the heel's length on the stem).
std::vector<SurfaceLoadPressure> SurfacePressures(const SurfaceLoads& set, double H,
                                                  double farther) {
  std::vector<SurfaceLoadPressure> out;
  for (const StripLoad& strip : set.strips) {
    if (strip.q > 0 && strip.b > 0) {
      out.push_back({SurfaceLoadPressure::Kind::Strip, strip.q, strip.b, strip.a + farther, H});
    }
  }
  for (const LineLoad& line : set.lines) {
    if (line.Q > 0)
      out.push_back({SurfaceLoadPressure::Kind::Line, line.Q, 0, line.a + farther, H});
  }
  return out;
}

}  // namespace

double CohesionTonnes(const CheckSoil& soil) {
  return soil.c * kTonnesPerSquareMetrePerKgPerSquareCm;
}

double AtRestK0(double phiDegrees, double betaDegrees) {
  return (1 - std::sin(Radians(phiDegrees))) * (1 + std::sin(Radians(betaDegrees)));
}

double SeismicInertiaAngle(double kh, double kv) { return Degrees(std::atan(kh / (1 - kv))); }

double MononobeOkabeKAE(double phiDegrees, double betaDegrees, double kh, double kv) {
  const double phi = Radians(phiDegrees);
  const double beta = Radians(betaDegrees);
  const double delta = beta;
  const double psi = Radians(SeismicInertiaAngle(kh, kv));
  if (phi - beta - psi < 0) return kNotReached;
  const double cosDeltaPsi = std::cos(delta + psi);
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - psi) /
                                (cosDeltaPsi * std::cos(beta)));
  const double cosPhiPsi = std::cos(phi - psi);
  return cosPhiPsi * cosPhiPsi / (std::cos(psi) * cosDeltaPsi * (1 + root) * (1 + root));
}

double StemForceAbove(const std::vector<StemPressure>& terms, double z,
                      double (*factor)(LoadKind)) {
  double sum = 0;
  for (const StemPressure& term : terms) sum += factor(term.kind) * term.ForceAbove(z);
  return sum;
}

double StemMomentAbout(const std::vector<StemPressure>& terms, double z,
                       double (*factor)(LoadKind)) {
  double sum = 0;
  for (const StemPressure& term : terms) sum += factor(term.kind) * term.MomentAbout(z);
  return sum;
}

WallLoads ComputeWallLoads(const CheckWall& wall, const CheckSoil& soil) {
  WallLoads out;
  const double beta = Radians(soil.beta);
  const double tanBeta = std::tan(beta);
  const double cosBeta = std::cos(beta);
  const double hs = wall.stemHeight;
  const double slopeWidth = wall.BackSlope();      // the stem's sloping back, horizontally
  const double batter = wall.frontBatter;          // the front face's lean, horizontally
  const double frontTop = wall.toe + batter;       // x of the stem's top front corner
  const double backTop = frontTop + wall.stemTop;  // x of the stem's top back corner
  out.Lb = wall.B - backTop;
  out.Hvirtual = wall.Htot + out.Lb * tanBeta;
  out.Ka = RankineKa(soil.beta, soil.phi);
  out.K = out.Ka;
  if (soil.atRest) {
    out.K0 = AtRestK0(soil.phi, soil.beta);
    out.K = out.K0;
  }
  out.hw = soil.hw;
  out.gammaSat = soil.gammaSat;
  const double Hp = out.Hvirtual;
  const double gamma = soil.gamma;
  const double Ka = out.K;  // below, Ka stands for the coefficient in use: Ka or K0
  const double hw = soil.hw;
  const double gammaBuoyant = soil.gammaSat - kWaterWeight;

  // Weights, each at its centroid. The soil over the toe is not counted:
  // frost or a trench may take it away.
  std::vector<WallLoad>& loads = out.loads;
  // Weights, thrusts and surface loads: room for them all at once, as the
  // design search checks hundreds of thousands of walls.
  loads.reserve(kWeightsAndThrusts + 2 * kSurfaceLoadCount);
  if (batter > 0) {
    loads.push_back(Weight(kStemFront, batter * hs / 2 * kConcreteWeight, wall.toe + 2 * batter / 3,
                           wall.t + hs / 3));
  }
  loads.push_back(Weight(kStemUpright, wall.stemTop * hs * kConcreteWeight,
                         frontTop + wall.stemTop / 2, wall.t + hs / 2));
  loads.push_back(Weight(kStemSloping, slopeWidth * hs / 2 * kConcreteWeight,
                         backTop + slopeWidth / 3, wall.t + hs / 3));
  loads.push_back(
      Weight(kFootingWeight, wall.B * wall.t * kConcreteWeight, wall.B / 2, wall.t / 2));
  if (wall.HasKey()) {
    loads.push_back(Weight(kKeyWeight, wall.keyWidth * wall.keyDepth * kConcreteWeight,
                           wall.toe + wall.keyWidth / 2, -wall.keyDepth / 2));
  }
  loads.push_back(SoilOverHeel(wall, gamma, soil.gammaSat, hw));
  loads.push_back(SoilOnBack(wall, gamma, soil.gammaSat, hw));
  if (soil.beta > 0) {
    loads.push_back(Weight(kWedge, gamma * out.Lb * out.Lb * tanBeta / 2, backTop + 2 * out.Lb / 3,
                           wall.Htot + out.Lb * tanBeta / 3));
  }

  // The active thrust on the plane through the heel end.
  const double q = soil.q;
  out.cohesionDropped = soil.tensionCrack && hw > 0;
  if (soil.tensionCrack && hw == 0) {
    // sigma(z) = Ka (gamma z + q) - 2 c sqrt(Ka), zero above z0; one thrust,
    // all of it earth thrust (it holds the surcharge).
    const double c = CohesionTonnes(soil);
    const double z0 = TensionCrackDepth(Ka, gamma, c, q);
    out.crackDepth = z0;
    const double sigmaTop = z0 > 0 ? 0 : CrackPressure(Ka, gamma, c, q, 0);
    out.stem.push_back({LoadKind::Earth, LinearPressure{z0, sigmaTop, Ka * gamma}});
    const double sigmaBase = CrackPressure(Ka, gamma, c, q, Hp);
    // No thrust where the crack reaches the heel's plane: the pressure at its
    // foot is none, or round-off of none.
    if (z0 < Hp && sigmaBase > 0) {
      const double height = Hp - z0;
      const double P = (sigmaTop + sigmaBase) / 2 * height;
      // The trapezoid's centroid above its base.
      const double y = height * (sigmaBase + 2 * sigmaTop) / (3 * (sigmaTop + sigmaBase));
      loads.push_back(Thrust(kEarthThrust, LoadKind::Earth, P, beta, wall.B, y));
    }
  } else {
    // Ka times the effective vertical stress: gamma z above the water,
    // gamma (H' - hw) + gamma' (z - H' + hw) below it.
    const double above = Hp - hw;
    const double P1 = Ka * gamma * above * above / 2;
    const double P2 = Ka * gamma * above * hw;
    const double P3 = Ka * gammaBuoyant * hw * hw / 2;
    const double Pa = P1 + P2 + P3;
    const double y = (P1 * (hw + above / 3) + P2 * hw / 2 + P3 * hw / 3) / Pa;
    loads.push_back(Thrust(kEarthThrust, LoadKind::Earth, Pa, beta, wall.B, y));
    if (q > 0) {
      const double Pq = Ka * q * Hp;
      loads.push_back(Thrust(kSurchargeThrust, LoadKind::Surcharge, Pq, beta, wall.B, Hp / 2));
    }
    out.stem.push_back({LoadKind::Earth, LinearPressure{0, 0, Ka * gamma * cosBeta}});
    if (q > 0) out.stem.push_back({LoadKind::Surcharge, LinearPressure{0, Ka * q * cosBeta, 0}});
    if (hw > 0) {
      // Below the water, on the stem from Htot - hw under its top.
      const double zw = wall.Htot - hw;
      out.stem.push_back(
          {LoadKind::Earth, LinearPressure{zw, 0, Ka * (gammaBuoyant - gamma) * cosBeta}});
      out.stem.push_back({LoadKind::Water, LinearPressure{zw, 0, kWaterWeight}});
    }
  }
  // The strip and line loads: horizontal thrusts on the plane through the
  // heel's end; on the stem the same with its height and the heel between.
  {
    out.surface = SurfacePressures(soil.surfaceLoads, Hp, 0);
    std::size_t strip = 0, line = 0;
    for (const SurfaceLoadPressure& p : out.surface) {
      const double P = p.ForceAbove(Hp);
      const double y = P > 0 ? p.MomentAbout(Hp) / P : 0;
      const bool isStrip = p.kind == SurfaceLoadPressure::Kind::Strip;
      const std::string_view name = isStrip ? kStripThrust[strip++] : kLineThrust[line++];
      loads.push_back(WallLoad{name, LoadKind::SurfaceLoad, 0, wall.B, P, y});
    }
    const double heelSide = wall.B - wall.toe - wall.stemBase;
    for (const SurfaceLoadPressure& p : SurfacePressures(soil.surfaceLoads, hs, heelSide)) {
      out.stem.push_back(StemPressure(LoadKind::SurfaceLoad, p));
    }
  }
  if (hw > 0) {
    loads.push_back(
        WallLoad{kWaterThrust, LoadKind::Water, 0, 0, kWaterWeight * hw * hw / 2, hw / 3});
    // From gamma_w hw at the heel end to 0 at the toe (the toe drained).
    const double U = kWaterWeight * hw * wall.B / 2;
    loads.push_back(WallLoad{kUplift, LoadKind::Uplift, -U, kUpliftArm * wall.B, 0, 0});
  }
  if (q > 0) {
    loads.push_back(WallLoad{kSurchargeWeight, LoadKind::SurchargeWeight, q * out.Lb,
                             backTop + out.Lb / 2, 0, 0});
  }

  // Passive resistance in front of the key, over its depth below the
  // underside (the soil above may heave with frost or be dug away), and,
  // when the engineer counts it, in front of the footing over Df: then one
  // block over Df and the key's depth, Pp = 1/2 Kp gamma D^2 + 2 c sqrt(Kp) D.
  const bool keyPassive = soil.passiveCounted && wall.HasKey();
  if (keyPassive || soil.passiveFront) {
    out.Kp = RankineKp(soil.phiFoundation);
    const double Kp = out.Kp;
    const double gf = soil.gammaFoundation;
    const double cf = soil.cFoundation * kTonnesPerSquareMetrePerKgPerSquareCm;
    const double top = soil.passiveFront ? soil.Df : 0;  // the block's top below the front's ground
    const double D = top + (keyPassive ? wall.keyDepth : 0);
    out.passiveDepth = D;
    const auto block = [&](double depth) {
      return Kp * gf * depth * depth / 2 + 2 * cf * std::sqrt(Kp) * depth;
    };
    out.passive = block(D);
    if (keyPassive) {
      // The key's face takes the block from `top` to D: a trapezoid of
      // pressure Kp gf z + 2 cf sqrt(Kp).
      const double hk = wall.keyDepth;
      const double pTop = Kp * gf * top + 2 * cf * std::sqrt(Kp);
      const double slope = Kp * gf;
      out.keyPassive = pTop * hk + slope * hk * hk / 2;
      out.keyPassiveArm =
          out.keyPassive > 0 ? (pTop * hk * hk / 2 + slope * hk * hk * hk / 3) / out.keyPassive : 0;
    }
  }

  // The earthquake: Mononobe-Okabe on the same plane, delta = beta.
  if (soil.kh > 0) {
    out.seismic = true;
    out.wood = soil.atRest;
    if (!out.wood) {
      out.KAE = MononobeOkabeKAE(soil.phi, soil.beta, soil.kh, soil.kv);
      out.unstable = std::isnan(out.KAE);
    }
    if (!out.unstable) {
      const double dK = out.wood ? kWoodIncrementFactor * soil.kh : (1 - soil.kv) * out.KAE - Ka;
      out.deltaK = dK;
      // Mononobe-Okabe's increment leans at beta as the thrust does; Wood's is horizontal.
      const double angle = out.wood ? 0 : beta;
      out.incrementAngle = Degrees(angle);
      // gamma over the whole H', also below the water: no hydrodynamic pressure.
      const double dP = gamma * Hp * Hp / 2 * dK;
      out.increments.push_back(Thrust(kEarthIncrement, LoadKind::EarthIncrement, dP, angle, wall.B,
                                      kIncrementHeight * Hp));
      // The surcharge's: M-O's dK q H', or Wood's kh q H' (dK/2).
      const double dKq = out.wood ? soil.kh : dK;
      if (q > 0) {
        out.increments.push_back(Thrust(kSurchargeIncrement, LoadKind::SurchargeIncrement,
                                        dKq * q * Hp, angle, wall.B, Hp / 2));
      }
      // kh times every weight, horizontal at its centroid; none for the surcharge.
      for (const WallLoad& load : loads) {
        if (load.kind != LoadKind::Dead) continue;
        out.increments.push_back(
            WallLoad{load.name, LoadKind::Inertia, 0, 0, soil.kh * load.V, load.yc});
      }
      // On the stem: a linear pressure four times larger at its top than at its
      // base, the resultant 1/2 gamma hs^2 dK cos(beta) at 0.6 hs; the surcharge's uniform.
      const double cosAngle = std::cos(angle);
      const double base = gamma * hs * dK * cosAngle / 5;
      out.stemIncrements.push_back(
          {LoadKind::EarthIncrement, LinearPressure{0, 4 * base, -3 * base / hs}});
      if (q > 0) {
        out.stemIncrements.push_back(
            {LoadKind::SurchargeIncrement, LinearPressure{0, dKq * q * cosAngle, 0}});
      }
    }
  }
  return out;
}
