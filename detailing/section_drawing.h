#pragma once

#include <string>
#include <vector>

#include "detailing/wall_detailing.h"

// The section of a detailed wall to scale as data: lines, circles and texts
// on the layers a CAD drawing keeps them on, made once and written by thin
// writers (the window's painter, the PDF, the SVG and the DXF). Millimetres,
// x from the toe, y up from the footing's underside.

enum class DrawingLayer { Concrete, Rebar, Dimensions, Text, Soil };

// The layers' names, as the DXF names them.
const char* LayerName(DrawingLayer layer);

struct DrawnPolyline {
  DrawingLayer layer = DrawingLayer::Concrete;
  std::vector<SectionPoint> points;
  bool closed = false;
  std::string mark;  // a bar's mark on the REBAR layer; empty else
};

struct DrawnCircle {
  DrawingLayer layer = DrawingLayer::Rebar;
  SectionPoint centre;
  double radius = 0;  // mm
  std::string mark;
};

enum class TextAlign { Left, Centre, Right };

struct DrawnText {
  DrawingLayer layer = DrawingLayer::Text;
  SectionPoint at;    // the baseline's left, centre or right end, by `align`
  double height = 0;  // mm
  TextAlign align = TextAlign::Left;
  std::string text;  // UTF-8: "S1 Ø16@30", "+3.00", "±0.00", "2520"
};

struct SectionDrawing {
  std::vector<DrawnPolyline> polylines;
  std::vector<DrawnCircle> circles;
  std::vector<DrawnText> texts;
  // Everything drawn lies in here, mm.
  SectionPoint low, high;
};

// The drawing of `detailing` (detailed) for the wall of `check`, the ground
// in front of the wall `frontGround` m above the footing's underside (Df).
SectionDrawing DrawSection(const PracticeCheck& check, const WallDetailing& detailing,
                           double frontGround);

// A set's label: "S1 Ø16@30" (the spacing in cm, as the check writes bars).
std::string BarLabel(const DetailedBar& bar);
