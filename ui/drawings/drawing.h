#pragma once

#include <cstddef>
#include <string_view>

#include "ui/controls/colour.h"
#include "ui/main_window/twips.h"

// A straight line of a drawing, end points in twips, width in pixels.
struct DrawnLine {
  std::string_view name;
  int x1, y1, x2, y2;
  Colour colour;
  int width = 1;
};

enum class ShapeKind { Rectangle, RoundedRectangle, Circle };

// How a shape's area is filled: not at all, solid, or solid under black
// vertical lines (the surcharge band).
enum class Fill { None, Solid, VerticalLines };

// A shape of a drawing. A circle is as wide as the box's smaller side and
// centred in the box. The border lies inside the outline.
struct DrawnShape {
  std::string_view name;
  ShapeKind kind;
  TwipRect box;
  Fill fill;
  Colour fillColour;
  Colour border;
  int borderWidth = 1;
  bool overLines = false;  // drawn after the lines, as the bar sections are
};

struct Drawing {
  const DrawnShape* shapes;
  std::size_t shapeCount;
  const DrawnLine* lines;
  std::size_t lineCount;
};
