#pragma once

#include <cmath>

#include "design/box_names.h"
#include "design/boxes.h"
#include "design/design_record.h"
#include "design/number_text.h"

// The fixed steel of the front face, the footing ends and the distribution
// bars, cm2/m, the same for every wall, with the box each is shown in.
struct FixedSteel {
  const char* box;
  double area;  // cm2/m
};
inline constexpr FixedSteel kFixedSteels[] = {
    {box::kFrontUpperSteel, 2.25}, {box::kFrontLowerSteel, 3.75}, {box::kHeelEndSteel, 6.25},
    {box::kToeEndSteel, 2.5},      {box::kFootingBarSteel, 6.25},
};

// The footing width and its halves add this whole centimetre before
// truncating to whole cm, so that a dimension is never shown short (heel +
// t + toe may then exceed B by a centimetre); the thickness adds a half.
inline constexpr double kLengthRoundUp = 1;
inline constexpr double kThicknessRoundUp = 0.5;

// A length in m as the dimension boxes of B and its halves show it, and a
// thickness as t's box does: whole cm.
inline double LengthCm(double metres) { return std::floor(metres * 100 + kLengthRoundUp); }
inline double ThicknessCm(double metres) { return std::floor(metres * 100 + kThicknessRoundUp); }

// Puts the texts of a complete run on the drawing once every section has
// passed: fixed steel values, footing dimensions, footing steel (AsHeel and
// AsToe in cm2/m) and the labels, in that order. Nothing here can fail.
void WriteResultTexts(Boxes& boxes, const DesignRecord& record, const NumberFormat& format);
