#include "practice_check/wall_loads.h"

#include <cmath>

namespace {

constexpr std::string_view kStemUpright = "وزن بخش قائم دیوار";
constexpr std::string_view kStemSloping = "وزن بخش شیب‌دار دیوار";
constexpr std::string_view kFootingWeight = "وزن پی";
constexpr std::string_view kKeyWeight = "وزن زبانه برشی";
constexpr std::string_view kSoilOverHeel = "وزن خاک روی پاشنه";
constexpr std::string_view kSoilOnBack = "وزن خاک روی وجه شیب‌دار دیوار";
constexpr std::string_view kWedge =
    "وزن گوه خاک شیب‌دار بالای تراز دیوار";
constexpr std::string_view kEarthThrust = "رانش خاک";
constexpr std::string_view kSurchargeThrust = "رانش سربار";
constexpr std::string_view kSurchargeWeight = "وزن سربار";

WallLoad Weight(std::string_view name, double V, double x) {
  return WallLoad{name, LoadKind::Dead, V, x, 0, 0};
}

// A thrust P inclined at beta on the plane x = B, at y above the underside.
WallLoad Thrust(std::string_view name, LoadKind kind, double P, double beta, double B, double y) {
  return WallLoad{name, kind, P * std::sin(beta), B, P * std::cos(beta), y};
}

}  // namespace

double CohesionTonnes(const CheckSoil& soil) {
  return soil.c * kTonnesPerSquareMetrePerKgPerSquareCm;
}

WallLoads ComputeWallLoads(const CheckWall& wall, const CheckSoil& soil) {
  WallLoads out;
  const double beta = Radians(soil.beta);
  const double tanBeta = std::tan(beta);
  const double hs = wall.stemHeight;
  const double slopeWidth = wall.stemBase - wall.stemTop;  // the stem's sloping back, horizontally
  const double backTop = wall.toe + wall.stemTop;          // x of the stem's top back corner
  out.Lb = wall.B - wall.toe - wall.stemTop;
  out.Hvirtual = wall.Htot + out.Lb * tanBeta;
  out.Ka = RankineKa(soil.beta, soil.phi);
  const double Hp = out.Hvirtual;
  const double gamma = soil.gamma;
  const double Ka = out.Ka;

  // Weights, each at its centroid. The soil over the toe is not counted:
  // frost or a trench may take it away.
  std::vector<WallLoad>& loads = out.loads;
  loads.push_back(
      Weight(kStemUpright, wall.stemTop * hs * kConcreteWeight, wall.toe + wall.stemTop / 2));
  loads.push_back(
      Weight(kStemSloping, slopeWidth * hs / 2 * kConcreteWeight, backTop + slopeWidth / 3));
  loads.push_back(Weight(kFootingWeight, wall.B * wall.t * kConcreteWeight, wall.B / 2));
  if (wall.HasKey()) {
    loads.push_back(Weight(kKeyWeight, wall.keyWidth * wall.keyDepth * kConcreteWeight,
                           wall.toe + wall.keyWidth / 2));
  }
  loads.push_back(
      Weight(kSoilOverHeel, wall.heel * hs * gamma, wall.toe + wall.stemBase + wall.heel / 2));
  loads.push_back(Weight(kSoilOnBack, slopeWidth * hs / 2 * gamma, backTop + 2 * slopeWidth / 3));
  if (soil.beta > 0) {
    loads.push_back(
        Weight(kWedge, gamma * out.Lb * out.Lb * tanBeta / 2, backTop + 2 * out.Lb / 3));
  }

  // The active thrust on the plane through the heel end.
  const double q = soil.q;
  if (soil.tensionCrack) {
    // sigma(z) = Ka (gamma z + q) - 2 c sqrt(Ka), zero above z0; one thrust,
    // all of it earth thrust (it holds the surcharge).
    const double c = CohesionTonnes(soil);
    const double z0 = TensionCrackDepth(Ka, gamma, c, q);
    out.crackDepth = z0;
    const double sigmaTop = z0 > 0 ? 0 : CrackPressure(Ka, gamma, c, q, 0);
    out.stem = LinearPressure{z0, sigmaTop, Ka * gamma};
    if (z0 < Hp) {
      const double sigmaBase = CrackPressure(Ka, gamma, c, q, Hp);
      const double height = Hp - z0;
      const double P = (sigmaTop + sigmaBase) / 2 * height;
      // The trapezoid's centroid above its base.
      const double y = height * (sigmaBase + 2 * sigmaTop) / (3 * (sigmaTop + sigmaBase));
      loads.push_back(Thrust(kEarthThrust, LoadKind::Earth, P, beta, wall.B, y));
    }
  } else {
    const double cb = std::cos(beta);
    out.stem = LinearPressure{0, Ka * q * cb, Ka * gamma * cb};
    const double Pa = Ka * gamma * Hp * Hp / 2;
    loads.push_back(Thrust(kEarthThrust, LoadKind::Earth, Pa, beta, wall.B, Hp / 3));
    if (q > 0) {
      const double Pq = Ka * q * Hp;
      loads.push_back(Thrust(kSurchargeThrust, LoadKind::Surcharge, Pq, beta, wall.B, Hp / 2));
    }
  }
  if (q > 0) {
    loads.push_back(WallLoad{kSurchargeWeight, LoadKind::SurchargeWeight, q * out.Lb,
                             backTop + out.Lb / 2, 0, 0});
  }

  // Passive resistance in front of the key only, over its depth below the
  // underside: the soil above may heave with frost or be dug away.
  if (soil.passiveCounted && wall.HasKey()) {
    out.Kp = RankineKp(soil.phiFoundation);
    out.passive = out.Kp * soil.gammaFoundation * wall.keyDepth * wall.keyDepth / 2;
  }
  return out;
}
