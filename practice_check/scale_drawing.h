#pragma once

#include <string>
#include <vector>

#include "design/design_record.h"
#include "design/number_text.h"
#include "practice_check/check_types.h"

// The wall drawn to scale, as data: its outline and pressure diagrams (the
// geometry of CheckDrawing) and the rows a painter draws over them, the
// dimension lines with their figures and the labels with their leaders.
// Everything in metres of the wall, x from the toe towards the heel, y up
// from the footing's underside; the pressure diagrams are drawn at their
// own scale, given here, so that the painter only maps metres to its page.
// Qt-free: the details window and the report paint the same rows.

// A dimension line between two points of the wall, drawn `offset` m away
// from them (towards -y for a horizontal line below, -x for a vertical one
// on the left; a positive offset goes the other way), with its figure.
struct DimensionRow {
  WallPoint from;
  WallPoint to;
  double offset = 0;
  std::string text;  // "252cm", as the window's dimension boxes show it
};

// Where a label's text stands against its point: its end (the text runs
// towards -x), its start, or its centre.
enum class LabelAnchor { End, Start, Centre };

// A text with a leader to what it names (a bar, a pressure's end); no
// leader when `at` is `text`.
struct LabelRow {
  WallPoint at;    // the point named
  WallPoint text;  // the text's anchor, vertically centred on it
  LabelAnchor anchor = LabelAnchor::Start;
  std::string words;      // UTF-8, Persian or a formula
  bool steel = false;     // a bar: `at` is marked as the bar's section
  bool pressure = false;  // a pressure's figure (drawn in the diagrams' colour)
};

struct ScaleDrawing {
  CheckDrawing geometry;             // outline, backfill and pressure ordinates (t/m2)
  double groundLevel = kNotReached;  // y of the ground in front of the wall (frost depth), m
  double surcharge = 0;              // t/m2: drawn on the backfill only when > 0
  double pressureScale = 0;          // m of drawing per t/m2 of a pressure diagram
  double baseDiagramTop = 0;         // y of the base-pressure diagram's line, m (under the key)
  std::vector<DimensionRow> dimensions;
  std::vector<LabelRow> labels;

  // Whether there is a wall to draw (the run computed B and t).
  bool HasWall() const { return !geometry.footing.empty(); }
};

// Gaps of the drawing's rows, m of the wall: between a part and its
// dimension line, and between two dimension lines; between a label and
// what it names.
inline constexpr double kScaleDimensionGap = 0.3;
inline constexpr double kScaleLabelGap = 0.12;

// The gaps of a wall `Htot` m tall, m: those above for a wall of the
// window's defaults (4.2 m), in proportion for another, so that a tall wall,
// drawn at a smaller scale, keeps room on the page between its figures.
struct ScaleGaps {
  double dimension = 0;  // between a part and its dimension line, and two lines
  double label = 0;      // between a label and what it names
};
ScaleGaps ScaleGapsFor(double Htot);

// A pressure diagram's ordinate at the height y (t/m2): linear between its
// ordinates, which run from the top down; 0 above and below them.
double PressureAt(const std::vector<PressureOrdinate>& diagram, double y);

// How far the lateral diagrams of `geometry` reach beyond the plane x = B,
// t/m2: the earth's pressure with the water's stacked on it, or the
// seismic increment, whichever is wider.
double LateralReach(const CheckDrawing& geometry);

// One scale for both pressure diagrams of `geometry`, m of drawing per t/m2,
// so that they can be compared by eye: the larger ordinate (the lateral one
// with the water stacked on the earth's) drawn a fixed share of the wall's
// total height `Htot`; 0 without a pressure.
double PressureScaleOf(const CheckDrawing& geometry, double Htot);

// The figure of the soil pressure at the base ordinate `at` (m from the
// toe) under the base diagram of `drawing`: the one at the toe written to
// its left, the others to their right, `labelGap` m away.
LabelRow BasePressureLabel(const ScaleDrawing& drawing, double at, double pressure, bool atToe,
                           double labelGap, std::string words);

// The method's wall of a run, outline only: the footing B wide and t thick,
// the stem's front face vertical at B/2 - t from the toe, the stem 0.3 m
// thick at its top and t at its base (so the heel is B/2), the key (hKey
// deep and wide under the stem's front face) only when the run asked for
// one, the backfill level at Htot; the earth pressure ps + Kg z on the
// heel's vertical line and the soil pressure from qmax under the toe to qmin
// under the heel, each where the run reached it, in t/m2. Empty without B
// and t. The same wall as the check to current practice's default.
CheckDrawing MethodWallGeometry(const DesignRecord& record);

// The method's wall with its dimension lines (the window's figures: B, t,
// heel and toe in whole cm as the boxes show them, H and Df as their
// labels), the frost depth, the surcharge when there is one, the pressures'
// figures and the steel areas of the run at their places.
ScaleDrawing MethodScaleDrawing(const DesignRecord& record, const NumberFormat& format);
