#pragma once

#include <cstdint>

class QColor;

// The user's system colours that the layout names instead of a fixed colour.
enum class ColourRole {
  Desktop,
  Window,
  WindowText,
  Menu,
  MenuText,
  WindowFrame,
  InactiveTitleBar,
  ActiveBorder,
  HighlightedText,
  ButtonText,
};

// A colour of the layout: a fixed #RRGGBB, a system colour role, or none
// (a transparent background, a shape without fill).
struct Colour {
  enum class Kind { None, Rgb, Role };
  Kind kind = Kind::None;
  std::uint32_t rgb = 0;
  ColourRole role = ColourRole::Window;
};

constexpr Colour Rgb(std::uint32_t rgb) { return {Colour::Kind::Rgb, rgb, ColourRole::Window}; }
constexpr Colour Role(ColourRole role) { return {Colour::Kind::Role, 0, role}; }
constexpr Colour kNoColour{};

// The colour to paint with. A role is the user's system colour, taken from
// the application's palette (never a window's own, which the layout
// recolours). kNoColour gives a fully transparent colour.
QColor ResolveColour(const Colour& colour);
