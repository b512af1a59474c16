#include "ui/drawings/label_placement.h"

#include <algorithm>
#include <cmath>

namespace {

bool Clear(const QRectF& box, const std::vector<QRectF>& taken, double clearance) {
  const QRectF grown = box.adjusted(-clearance, -clearance, clearance, clearance);
  return std::none_of(taken.begin(), taken.end(),
                      [&grown](const QRectF& other) { return grown.intersects(other); });
}

// The least vertical shift of `box` that clears `taken`: the box moved so
// that it just clears one of them above or below (a least shift leaves the
// box touching some text's edge, or not moved at all), the smaller shift
// first and, between two as small, upwards, where a drawing's figures read
// first.
QRectF Placed(const QRectF& box, const std::vector<QRectF>& taken, double clearance) {
  if (Clear(box, taken, clearance)) return box;
  std::vector<double> shifts;
  for (const QRectF& other : taken) {
    // Only a text beside it in x can stop a box moving up or down.
    if (other.right() + clearance <= box.left() || other.left() - clearance >= box.right())
      continue;
    shifts.push_back(other.top() - clearance - box.bottom());  // just above it
    shifts.push_back(other.bottom() + clearance - box.top());  // just below it
  }
  std::stable_sort(shifts.begin(), shifts.end(), [](double a, double b) {
    return std::fabs(a) < std::fabs(b) || (std::fabs(a) == std::fabs(b) && a < b);
  });
  // Rounding of the edges' sums: a shift onto an edge clears it by a
  // hair less than `clearance` without this.
  const double hair = clearance * 1e-6;
  for (const double shift : shifts) {
    const QRectF moved = box.translated(0, shift);
    if (Clear(moved, taken, clearance - hair)) return moved;
  }
  return box;  // unreachable: the shift past every text clears them all
}

}  // namespace

std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& fixed, const std::vector<QRectF>& wanted,
                                double clearance) {
  std::vector<QRectF> taken = fixed;
  std::vector<QRectF> placed;
  placed.reserve(wanted.size());
  for (const QRectF& box : wanted) {
    placed.push_back(Placed(box, taken, clearance));
    taken.push_back(placed.back());
  }
  return placed;
}
