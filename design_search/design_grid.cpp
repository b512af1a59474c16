#include "design_search/design_grid.h"

#include <algorithm>
#include <cmath>

#include "practice_check/check_data_reading.h"  // kCentimetresPerMetre

namespace {

std::size_t Index(DesignDimension dimension) { return static_cast<std::size_t>(dimension); }

// cm: the single-precision noise of Htot in cm (4.2 m is held as
// 419.99997 cm) is far below it, and no wall is a thousandth of a cm wider.
constexpr double kHeightNoiseCm = 0.001;

// The smallest multiple of `step` at or above `low`.
double CeilToStep(double low, double step) { return std::ceil(low / step) * step; }

}  // namespace

DesignGrid::DesignGrid(double Htot, double step, const GridWall& fixed)
    : step_(step), fixed_(fixed) {
  // Htot is the run's single-precision figure (4.2 is held as 4.1999998,
  // 419.99997 cm): 3 Htot is rounded down past that noise, so that 3 x 4.2 m
  // is 1260 cm, not 1255.
  HtotCm_ = static_cast<float>(Htot * kCentimetresPerMetre);
  Bmax_ =
      std::floor((kWidthPerHeight * HtotCm_ + kHeightNoiseCm) / kWidthRounding) * kWidthRounding;
}

bool DesignGrid::Free(DesignDimension dimension) const {
  return std::isnan(fixed_[Index(dimension)]);
}

double DesignGrid::Low(DesignDimension dimension, const GridWall& w) const {
  using D = DesignDimension;
  switch (dimension) {
    case D::t:
      return kLeastFootingThickness;
    case D::stemBase:
      // The stem base is sized before the stem top: a fixed top bounds it.
      return Free(D::stemTop) ? kLeastStemTop : std::max(kLeastStemTop, fixed_[Index(D::stemTop)]);
    case D::stemTop:
      return kLeastStemTop;
    case D::keyDepth:
      return kLeastKeyDepth;
    case D::keyWidth:
      return kLeastKeyWidth;
    case D::toe:
      return kLeastToe;
    case D::B:
      return w[Index(D::toe)] + w[Index(D::stemBase)] + kLeastHeel;
  }
  return 0;
}

double DesignGrid::High(DesignDimension dimension, const GridWall& w) const {
  using D = DesignDimension;
  switch (dimension) {
    case D::t:
      return kLargestFootingThickness;  // and below Htot: Values() and Contains() say so
    case D::stemBase: {
      // A fixed B (and toe) leaves the heel its 5 cm.
      const double B = Free(D::B) ? Bmax_ : fixed_[Index(D::B)];
      const double toe = Free(D::toe) ? kLeastToe : fixed_[Index(D::toe)];
      return std::min(kLargestStemBase, B - toe - kLeastHeel);
    }
    case D::stemTop:
      return w[Index(D::stemBase)];
    case D::keyDepth:
      return kLargestKeyDepth;
    case D::keyWidth:
      return std::min(kLargestKeyWidth, w[Index(D::stemBase)]);
    case D::toe:
      return (Free(D::B) ? Bmax_ : fixed_[Index(D::B)]) - w[Index(D::stemBase)] - kLeastHeel;
    case D::B:
      return Bmax_;
  }
  return 0;
}

GridValues DesignGrid::Values(DesignDimension dimension, const GridWall& wall) const {
  using D = DesignDimension;
  const double fixed = fixed_[Index(dimension)];
  if (!std::isnan(fixed)) return GridValues(true, fixed, 0, step_, 0);
  // No key, or a key of both dimensions: a fixed width of 0 leaves no key,
  // a fixed width above 0 asks for a depth.
  bool noKey = false;
  if (dimension == D::keyDepth) {
    const double width = fixed_[Index(D::keyWidth)];
    noKey = std::isnan(width) || width == 0;
    if (!std::isnan(width) && width == 0) return GridValues(true, 0, 0, step_, 0);
  }
  if (dimension == D::keyWidth && wall[Index(D::keyDepth)] == 0) {
    return GridValues(true, 0, 0, step_, 0);
  }
  const double first = CeilToStep(Low(dimension, wall), step_);
  const double high = High(dimension, wall);
  // Every multiple of the step from `first` up to `high` (and t below Htot).
  const auto takes = [&](std::size_t i) {
    const double v = first + static_cast<double>(i) * step_;
    return v <= high && (dimension != D::t || v < HtotCm_);
  };
  std::size_t count = 0;
  if (takes(0)) {
    count = static_cast<std::size_t>(std::floor((high - first) / step_)) + 1;
    while (count > 0 && !takes(count - 1)) --count;
    while (takes(count)) ++count;
  }
  return GridValues(noKey, 0, first, step_, count);
}

bool DesignGrid::Contains(const GridWall& wall) const {
  using D = DesignDimension;
  // In the search's order, each against the ones before it.
  constexpr D kOrder[] = {D::t, D::stemBase, D::stemTop, D::keyDepth, D::keyWidth, D::toe, D::B};
  for (const D dimension : kOrder) {
    const double value = wall[Index(dimension)];
    if (!Free(dimension)) {
      if (value != fixed_[Index(dimension)]) return false;
      continue;
    }
    if (std::remainder(value, step_) != 0) return false;
    const bool noKeyDimension =
        (dimension == D::keyDepth || dimension == D::keyWidth) && value == 0;
    if (noKeyDimension) {
      // Both or neither.
      const D other = dimension == D::keyDepth ? D::keyWidth : D::keyDepth;
      if (wall[Index(other)] != 0) return false;
      continue;
    }
    if (dimension == D::keyWidth && wall[Index(D::keyDepth)] == 0) return false;
    if (dimension == D::keyDepth && !Free(D::keyWidth) && fixed_[Index(D::keyWidth)] == 0)
      return false;
    if (value < Low(dimension, wall) || value > High(dimension, wall)) return false;
    if (dimension == D::t && !(value < HtotCm_)) return false;
  }
  return true;
}
