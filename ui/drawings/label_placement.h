#pragma once

#include <QRectF>
#include <vector>

// Which ways a text may move off another: a label standing above what it
// names only further up, one below only further down, so that it never
// comes to stand over its own point or part; one beside it (a pressure's
// figure at its ordinate's end, a dimension's figure beside its vertical
// line) either way.
enum class LabelShift { Either, Up, Down };

// A text as its row places it, in the painter's units (y down).
struct WantedLabel {
  QRectF box;
  LabelShift shift = LabelShift::Either;
};

// Where the texts of a drawing stand so that no two are written over one
// another: each in its turn at the box its row asks for, or, when that box
// would overlap a text already there, moved up or down
// (along its leader, which follows the text) by the least distance that
// clears every one of them by `clearance`, between two as small upwards,
// where a drawing's figures read first. `fixed` are texts that never move;
// `wanted` the texts in their order, the earlier keeping its place. The
// result is one box for each of `wanted`, in its order, at its x.
std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& fixed,
                                const std::vector<WantedLabel>& wanted, double clearance);
