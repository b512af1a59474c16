#pragma once

#include <QRectF>
#include <vector>

// Where the labels of a drawing stand so that no two texts are written over
// one another: each label in its turn at the box its row asks for, or, when
// that box would touch a text already there, moved up or down (along its
// leader, which follows the text) by the least distance that clears every
// one of them by `clearance`. `fixed` are the texts that never move (the
// dimensions' figures); `wanted` the labels' boxes in their order, the
// earlier keeping its place. All in the painter's units; the result is one
// box for each of `wanted`, in its order.
std::vector<QRectF> PlaceLabels(const std::vector<QRectF>& fixed, const std::vector<QRectF>& wanted,
                                double clearance);
