#include "detailing/section_drawing.h"

#include <algorithm>
#include <cmath>

#include "design/length_units.h"
#include "design/number_text.h"
#include "practice_check/rankine_pressure.h"

namespace {

// Sizes on the drawing, mm of the wall (1:50 gives 1.6 mm letters).
constexpr double kTextHeight = 80;
constexpr double kLabelGap = 2.2 * kTextHeight;  // between two labels of a column
constexpr double kDimensionStep = 200;           // between rows of dimensions
// Between columns of heights: a four-digit figure (4 x 0.55 x 80 mm) and
// its lift, clear of the next column's line.
constexpr double kHeightStep = 300;
constexpr double kTick = 50;             // half a dimension's end tick
constexpr double kTextLift = 30;         // a text above its line
constexpr double kGroundReach = 600;     // the ground drawn beyond the wall
constexpr double kLabelColumn = 900;     // the labels' columns beyond the wall
constexpr double kCharacterWidth = 0.7;  // of the height: a text's width, for the bounds

void Include(SectionDrawing& d, SectionPoint p) {
  d.low = {std::min(d.low.x, p.x), std::min(d.low.y, p.y)};
  d.high = {std::max(d.high.x, p.x), std::max(d.high.y, p.y)};
}

class Drafter {
 public:
  explicit Drafter(SectionDrawing& d) : d_(d) {}

  void Line(DrawingLayer layer, std::vector<SectionPoint> points, bool closed = false,
            std::string mark = {}) {
    d_.polylines.push_back({layer, std::move(points), closed, std::move(mark)});
  }
  void Text(SectionPoint at, std::string text, TextAlign align = TextAlign::Left,
            DrawingLayer layer = DrawingLayer::Text) {
    d_.texts.push_back({layer, at, kTextHeight, align, std::move(text)});
  }
  // A dimension from a to b, its line `offset` mm away (left or below for a
  // negative offset), its text the length in mm.
  void Horizontal(double x1, double x2, double y) {
    Line(DrawingLayer::Dimensions, {{x1, y}, {x2, y}});
    for (double x : {x1, x2}) Line(DrawingLayer::Dimensions, {{x, y - kTick}, {x, y + kTick}});
    Text({(x1 + x2) / 2, y + kTextLift}, Millimetres(x2 - x1), TextAlign::Centre,
         DrawingLayer::Dimensions);
  }
  void Vertical(double x, double y1, double y2) {
    Line(DrawingLayer::Dimensions, {{x, y1}, {x, y2}});
    for (double y : {y1, y2}) Line(DrawingLayer::Dimensions, {{x - kTick, y}, {x + kTick, y}});
    Text({x - kTextLift, (y1 + y2) / 2 - kTextHeight / 2}, Millimetres(y2 - y1), TextAlign::Right,
         DrawingLayer::Dimensions);
  }

  static std::string Millimetres(double length) {
    return FixedText(std::round(length), 0, NumberFormat{});
  }

 private:
  SectionDrawing& d_;
};

// A level above the ground in front, m: "+3.00", "±0.00", "-1.20".
std::string LevelText(double level) {
  const double rounded = std::round(level * 100) / 100;
  if (rounded == 0) return "±0.00";
  return (rounded > 0 ? "+" : "") + FixedText(rounded, 2, NumberFormat{});
}

// Where a set's leader starts: the middle of its longest leg, or its middle dot.
SectionPoint AnchorOf(const DetailedBar& bar) {
  if (bar.lie == BarLie::Along) return bar.line[bar.line.size() / 2];
  std::size_t longest = 0;
  double length = -1;
  for (std::size_t i = 0; i + 1 < bar.line.size(); ++i) {
    const double l =
        std::hypot(bar.line[i + 1].x - bar.line[i].x, bar.line[i + 1].y - bar.line[i].y);
    if (l > length) {
      length = l;
      longest = i;
    }
  }
  const SectionPoint a = bar.line[longest], b = bar.line[longest + 1];
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The sets labelled in the column left of the wall; the others go right.
bool LabelledLeft(const std::string& mark) {
  return mark == "F1" || mark == "H1" || mark == "B1" || mark == "L2" || mark == "K1";
}

}  // namespace

const char* LayerName(DrawingLayer layer) {
  switch (layer) {
    case DrawingLayer::Concrete:
      return "CONCRETE";
    case DrawingLayer::Rebar:
      return "REBAR";
    case DrawingLayer::Dimensions:
      return "DIMENSIONS";
    case DrawingLayer::Text:
      return "TEXT";
    case DrawingLayer::Soil:
      return "SOIL";
  }
  return "0";
}

std::string BarLabel(const DetailedBar& bar) {
  return bar.mark + " Ø" + FixedText(bar.diameter, 0, NumberFormat{}) + "@" +
         DoubleText(bar.spacing / kMmPerCm, NumberFormat{});
}

SectionDrawing DrawSection(const PracticeCheck& check, const WallDetailing& detailing,
                           double frontGround) {
  SectionDrawing d;
  Drafter draw(d);
  const CheckWall& w = check.wall;
  const double B = w.B * kMmPerM, t = w.t * kMmPerM, toe = w.toe * kMmPerM;
  const double top = w.stemTop * kMmPerM, base = w.stemBase * kMmPerM;
  const double H = w.Htot * kMmPerM;
  const double kd = w.HasKey() ? w.keyDepth * kMmPerM : 0;
  const double kw = w.HasKey() ? w.keyWidth * kMmPerM : 0;
  const double ground = frontGround * kMmPerM;

  // The concrete: the footing, the stem on it and the key under it.
  draw.Line(DrawingLayer::Concrete, {{0, 0}, {B, 0}, {B, t}, {0, t}}, true);
  draw.Line(DrawingLayer::Concrete, {{toe, t}, {toe + base, t}, {toe + top, H}, {toe, H}}, true);
  if (w.HasKey()) {
    draw.Line(DrawingLayer::Concrete, {{toe, 0}, {toe + kw, 0}, {toe + kw, -kd}, {toe, -kd}}, true);
  }
  // The soil: the backfill's surface at its slope, the ground in front.
  const double reach = B + kGroundReach;
  const double rise = (reach - toe - top) * std::tan(Radians(check.soil.beta));
  draw.Line(DrawingLayer::Soil, {{toe + top, H}, {reach, H + rise}});
  draw.Line(DrawingLayer::Soil, {{-kGroundReach, ground}, {toe, ground}});

  // The bars.
  for (const DetailedBar& bar : detailing.bars) {
    if (bar.lie == BarLie::Across) {
      draw.Line(DrawingLayer::Rebar, bar.line, false, bar.mark);
    } else {
      for (const SectionPoint& dot : bar.line)
        d.circles.push_back({DrawingLayer::Rebar, dot, bar.diameter / 2, bar.mark});
    }
  }
  // The labels on their leaders, in two columns, each kept apart.
  for (const bool left : {true, false}) {
    std::vector<std::pair<SectionPoint, const DetailedBar*>> column;
    for (const DetailedBar& bar : detailing.bars) {
      if (LabelledLeft(bar.mark) == left) column.push_back({AnchorOf(bar), &bar});
    }
    std::sort(column.begin(), column.end(),
              [](const auto& a, const auto& b) { return a.first.y > b.first.y; });
    const double x = left ? -kLabelColumn : reach + kLabelColumn / 3;
    double y = H + kLabelGap;
    for (const auto& [anchor, bar] : column) {
      y = std::min(anchor.y, y - kLabelGap);
      draw.Line(DrawingLayer::Text,
                {anchor, {x + (left ? kTextLift : -kTextLift), y + kTextHeight / 3}});
      draw.Text({x, y}, BarLabel(*bar), left ? TextAlign::Right : TextAlign::Left);
    }
  }

  // The dimensions: the footing's and the key's below, the stem's top above,
  // the heights on the left.
  double below = -kd - kDimensionStep;
  if (w.HasKey()) {
    draw.Horizontal(toe, toe + kw, below);
    draw.Vertical(toe - kDimensionStep / 2, -kd, 0);
    below -= kDimensionStep;
  }
  draw.Horizontal(0, toe, below);
  draw.Horizontal(toe, toe + base, below);
  draw.Horizontal(toe + base, B, below);
  draw.Horizontal(0, B, below - kDimensionStep);
  draw.Horizontal(toe, toe + top, H + kDimensionStep);
  draw.Vertical(-kHeightStep, 0, t);
  draw.Vertical(-kHeightStep, t, H);
  draw.Vertical(-2 * kHeightStep, 0, H);
  // The levels, from the ground in front.
  draw.Text({toe + top / 2, H + kTextLift}, LevelText((H - ground) / kMmPerM), TextAlign::Centre);
  draw.Text({toe / 2, ground + kTextLift}, LevelText(0), TextAlign::Centre);
  draw.Text({B + kTextLift, -kTextHeight / 2}, LevelText(-ground / kMmPerM));

  d.low = {0, 0};
  d.high = {B, H};
  for (const DrawnPolyline& line : d.polylines)
    for (const SectionPoint& p : line.points) Include(d, p);
  for (const DrawnCircle& c : d.circles) Include(d, c.centre);
  for (const DrawnText& text : d.texts) {
    // A text's width from its letters (UTF-8 continuation bytes not counted).
    const double letters = static_cast<double>(std::count_if(
        text.text.begin(), text.text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    const double width = letters * kCharacterWidth * text.height;
    const double left = text.align == TextAlign::Left     ? text.at.x
                        : text.align == TextAlign::Centre ? text.at.x - width / 2
                                                          : text.at.x - width;
    Include(d, {left, text.at.y});
    Include(d, {left + width, text.at.y + text.height});
  }
  return d;
}
