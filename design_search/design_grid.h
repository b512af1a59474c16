#pragma once

#include <array>
#include <cstddef>

#include "design_search/design_search.h"

// The grid of walls the search tries, in cm: every free dimension a
// multiple of the step (5 cm) within its range, each fixed one as typed.
// Ranges: stem top 20 cm or more and no more than the stem base; stem base
// up to 150; t from 30 to 200 and below Htot; toe 5 or more; heel
// (B - toe - stem base) 5 or more; B up to 3 Htot, rounded down to 5 cm;
// no key, or a key 20 to 150 deep and 25 to min(100, stem base) wide.

// One wall of the grid, cm, in DesignDimension order.
using GridWall = std::array<double, kDesignDimensionCount>;

inline constexpr double kLeastStemTop = 20;
inline constexpr double kLargestStemBase = 150;
inline constexpr double kLeastFootingThickness = 30;
inline constexpr double kLargestFootingThickness = 200;
inline constexpr double kLeastToe = 5;
inline constexpr double kLeastHeel = 5;
inline constexpr double kWidthPerHeight = 3;  // B <= 3 Htot
inline constexpr double kWidthRounding = 5;   // cm: 3 Htot rounded down to it
inline constexpr double kLeastKeyDepth = 20;
inline constexpr double kLargestKeyDepth = 150;
inline constexpr double kLeastKeyWidth = 25;
inline constexpr double kLargestKeyWidth = 100;
// m: the tallest wall designed. The grid's stem, 150 cm at its base, cannot
// carry a taller cantilever (its moment grows with the cube of the height):
// beyond it a search would try millions of walls to find none, and such a
// wall is a counterfort's.
inline constexpr double kTallestDesignedWall = 15;

// The values one dimension takes, the smallest first: a leading value (a
// fixed dimension, or 0 for no key) and then multiples of the step, each
// worked out from its place rather than held, since the search asks for the
// widths of every toe of every stem.
class GridValues {
 public:
  GridValues() = default;
  GridValues(bool leads, double lead, double first, double step, std::size_t count)
      : leads_(leads), lead_(lead), first_(first), step_(step), count_(count) {}

  std::size_t size() const { return (leads_ ? 1 : 0) + count_; }
  bool empty() const { return size() == 0; }
  double operator[](std::size_t i) const {
    if (leads_) {
      if (i == 0) return lead_;
      --i;
    }
    return first_ + static_cast<double>(i) * step_;
  }
  double front() const { return (*this)[0]; }
  double back() const { return (*this)[size() - 1]; }

  class Iterator {
   public:
    Iterator(const GridValues* values, std::size_t i) : values_(values), i_(i) {}
    double operator*() const { return (*values_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return i_ != other.i_; }

   private:
    const GridValues* values_;
    std::size_t i_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  bool leads_ = false;
  double lead_ = 0;
  double first_ = 0;
  double step_ = 0;
  std::size_t count_ = 0;
};

class DesignGrid {
 public:
  // `fixed`: cm, NaN for a free dimension. Htot m, step cm.
  DesignGrid(double Htot, double step, const GridWall& fixed);

  double Step() const { return step_; }
  // The wall's height and the widest footing the grid takes, cm, as the
  // grid rounds them (the report prints them).
  double HtotCm() const { return HtotCm_; }
  double WidestB() const { return Bmax_; }
  bool Free(DesignDimension dimension) const;

  // The values a dimension takes, the smallest first, given those before it
  // in the search's order (t, stem base, stem top, key depth, key width, toe,
  // B) in `wall`.
  GridValues Values(DesignDimension dimension, const GridWall& wall) const;

  // Whether a wall lies on the grid: each free dimension in its range and
  // every relation between them held.
  bool Contains(const GridWall& wall) const;

 private:
  double Low(DesignDimension dimension, const GridWall& wall) const;
  double High(DesignDimension dimension, const GridWall& wall) const;

  double step_;
  double HtotCm_;  // in the run's single precision, as cm
  double Bmax_;    // cm
  GridWall fixed_;
};
