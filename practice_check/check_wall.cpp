#include "practice_check/check_wall.h"

#include <cmath>

#include "design/wall_constants.h"
#include "practice_check/check_notices.h"

namespace {

// The batter may take the whole of stem base - stem top, which the cm typed
// in decimals reach only to a rounding: m.
constexpr double kBatterTolerance = 1e-9;

const CheckDatum& Datum(std::string_view key) { return kCheckData[CheckDatumIndex(key)]; }

// The set value, or the method's.
double Either(double set, double method) { return std::isnan(set) ? method : set; }

void Derive(CheckWall& wall) {
  wall.heel = wall.B - wall.toe - wall.stemBase;
  wall.stemHeight = wall.Htot - wall.t;
}

}  // namespace

bool RunGaveProportions(const DesignRecord& record) {
  // A run stopped at the toe's gate computed a footing too thick for its width.
  const bool toeGate =
      record.stop == StopKind::OutsideMethod && record.limit == MethodLimit::ToeOfNoLength;
  return std::isfinite(record.pressure.B) && std::isfinite(record.pressure.t) &&
         std::isfinite(record.pressure.Htot) && !toeGate;
}

bool RunGaveHeight(const DesignRecord& record) {
  // The surcharge is read last of the data, Htot = H + Df first of the figures.
  return std::isfinite(record.q) && std::isfinite(record.pressure.Htot);
}

bool AllDimensionsSet(const CheckDataTexts& texts) {
  for (const std::string_view key : kDimensionKeys) {
    if (texts[CheckDatumIndex(key)].empty()) return false;
  }
  return true;
}

CheckWall MethodWall(const DesignRecord& record) {
  CheckWall wall;
  wall.Htot = record.pressure.Htot;
  wall.B = record.pressure.B;
  wall.t = record.pressure.t;
  wall.toe = wall.B / 2 - wall.t;
  wall.stemTop = kStemTop;
  wall.stemBase = wall.t;
  // The method's key is hKey deep and as wide, in whole cm, when sliding asked for it.
  if (record.sliding.needsKey && std::isfinite(record.sliding.hKey)) {
    wall.keyDepth = record.sliding.hKey / kCentimetresPerMetre;
    wall.keyWidth = record.sliding.hKey / kCentimetresPerMetre;
  }
  Derive(wall);
  return wall;
}

WallReading CheckWallOf(const DesignRecord& record, const SetDimensions& set) {
  WallReading reading;
  CheckWall& wall = reading.wall;
  wall = MethodWall(record);
  wall.B = Either(set.B, wall.B);
  wall.t = Either(set.t, wall.t);
  wall.toe = Either(set.toe, wall.toe);
  wall.stemTop = Either(set.stemTop, wall.stemTop);
  wall.stemBase = Either(set.stemBase, wall.stemBase);
  wall.frontBatter = Either(set.frontBatter, 0);
  if (set.KeySet()) {
    wall.keyDepth = Either(set.keyDepth, 0);
    wall.keyWidth = Either(set.keyWidth, 0);
  }
  Derive(wall);

  const struct {
    double value;
    const char* key;
  } positives[] = {{wall.B, "B_check_cm"},
                   {wall.t, "t_check_cm"},
                   {wall.toe, "toe_check_cm"},
                   {wall.stemTop, "stem_top_cm"},
                   {wall.stemBase, "stem_base_cm"}};
  for (const auto& dimension : positives) {
    if (!(dimension.value > 0)) {
      reading.refusal = check_notice::DimensionNotPositive(Datum(dimension.key));
      return reading;
    }
  }
  if (!(wall.heel > 0)) {
    reading.refusal = check_notice::HeelNotPositive();
  } else if (!(wall.t < wall.Htot)) {
    reading.refusal = check_notice::FootingNotBelowTop();
  } else if (wall.stemBase < wall.stemTop) {
    reading.refusal = check_notice::StemThinnerAtBase();
  } else if (wall.frontBatter < 0) {
    reading.refusal = check_notice::BatterNegative(Datum("stem_front_batter_cm"));
  } else if (wall.stemBase - wall.stemTop - wall.frontBatter < -kBatterTolerance) {
    reading.refusal = check_notice::BatterBeyondStem();
  } else if (wall.keyDepth < 0) {
    reading.refusal = check_notice::KeyNegative(Datum("key_depth_cm"));
  } else if (wall.keyWidth < 0) {
    reading.refusal = check_notice::KeyNegative(Datum("key_width_cm"));
  } else if (wall.keyDepth > 0 && wall.keyWidth == 0) {
    reading.refusal = check_notice::KeyHalfGiven(Datum("key_width_cm"));
  } else if (wall.keyWidth > 0 && wall.keyDepth == 0) {
    reading.refusal = check_notice::KeyHalfGiven(Datum("key_depth_cm"));
  } else if (wall.keyWidth > wall.toe + wall.stemBase) {
    reading.refusal = check_notice::KeyTooWide();
  }
  return reading;
}
