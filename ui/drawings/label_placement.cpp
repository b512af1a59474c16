#include "ui/drawings/label_placement.h"

#include <algorithm>
#include <cmath>

namespace {

bool Clear(const QRectF& box, const std::vector<QRectF>& taken, double clearance) {
  const QRectF grown = box.adjusted(-clearance, -clearance, clearance, clearance);
  return std::none_of(taken.begin(), taken.end(),
                      [&grown](const QRectF& other) { return grown.intersects(other); });
}

// The least vertical shift of `box`, in the ways `shift` allows, that
// clears `taken`: a least shift leaves the box just clear of some text's
// edge (or not moved at all), so only those shifts are tried, the smaller
// first.
QRectF Placed(const QRectF& box, LabelShift shift, const std::vector<QRectF>& taken,
              double clearance) {
  // A text that touches none stays where its row put it, however close.
  if (Clear(box, taken, 0)) return box;
  std::vector<double> shifts;
  for (const QRectF& other : taken) {
    // Only a text beside it in x can stop a box moving up or down.
    if (other.right() + clearance <= box.left() || other.left() - clearance >= box.right())
      continue;
    if (shift != LabelShift::Down) shifts.push_back(other.top() - clearance - box.bottom());
    if (shift != LabelShift::Up) shifts.push_back(other.bottom() + clearance - box.top());
  }
  std::stable_sort(shifts.begin(), shifts.end(), [](double a, double b) {
    return std::fabs(a) < std::fabs(b) || (std::fabs(a) == std::fabs(b) && a < b);
  });
  // Rounding of the edges' sums: a shift onto an edge clears it by a
  // hair less than `clearance` without this.
  const double hair = clearance * 1e-6;
  for (const double dy : shifts) {
    const QRectF moved = box.translated(0, dy);
    if (Clear(moved, taken, clearance - hair)) return moved;
  }
  // Not reached: the shift past the last text that way clears them all.
  return box;
}

}  // namespace

std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& fixed,
                                const std::vector<WantedLabel>& wanted, double clearance) {
  std::vector<QRectF> taken = fixed;
  std::vector<QRectF> placed;
  placed.reserve(wanted.size());
  for (const WantedLabel& label : wanted) {
    placed.push_back(Placed(label.box, label.shift, taken, clearance));
    taken.push_back(placed.back());
  }
  return placed;
}
