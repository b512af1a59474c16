#pragma once

#include <cstddef>
#include <string_view>

#include "ui/controls/colour.h"
#include "ui/controls/screen_reader_roles.h"
#include "ui/desktop/ui_fonts.h"
#include "ui/main_window/twips.h"

enum class ControlKind {
  Label,      // static text
  InputBox,   // single-line box the user types a figure into
  ResultBox,  // single-line box a procedure writes
  Button,     // coloured push button
  List,       // single-selection list box
  Frame,      // empty picture area with a single-line border
  Picture,    // picture area without border, filled by its window
};

// Horizontal alignment as seen on the screen, whatever the text's direction.
enum class Align { Left, Centre, Right };

// The items of a list, in order.
struct TextList {
  const std::string_view* items = nullptr;
  std::size_t size = 0;
  const std::string_view* begin() const { return items; }
  const std::string_view* end() const { return items + size; }
};

// One control of a window: everything about it in one row. Texts are UTF-8
// and exact, blanks included; an empty text is none. Rows are made by the
// named builders of each layout and adjusted by the functions below, each
// of which returns the row with one thing changed.
struct ControlRow {
  std::string_view name;  // the control name, also the widget's objectName
  ControlKind kind = ControlKind::Label;
  TwipRect box;
  Colour text;  // text colour
  Colour back;  // background; kNoColour is transparent
  FontStyle font;
  Align align = Align::Left;
  bool border = false;
  int tabIndex = -1;  // place in the tab order; -1 takes no focus
  std::string_view caption;
  std::string_view tooltip;
  std::string_view accessibleName;  // Persian, for screen readers
  std::string_view unit;            // an input's unit, told to screen readers after its name
  TextList items;                   // a list's items
  ReadAs readAs = ReadAs::Itself;   // how screen readers meet it

  constexpr ControlRow Colours(Colour textColour, Colour backColour) const {
    ControlRow row = *this;
    row.text = textColour;
    row.back = backColour;
    return row;
  }
  constexpr ControlRow On(Colour backColour) const { return Colours(text, backColour); }
  constexpr ControlRow Points(double points) const {
    ControlRow row = *this;
    row.font.points = points;
    return row;
  }
  constexpr ControlRow Bold(bool bold = true) const {
    ControlRow row = *this;
    row.font.bold = bold;
    return row;
  }
  constexpr ControlRow Aligned(Align where) const {
    ControlRow row = *this;
    row.align = where;
    return row;
  }
  constexpr ControlRow Bordered() const {
    ControlRow row = *this;
    row.border = true;
    return row;
  }
  constexpr ControlRow Named(std::string_view accessible) const {
    ControlRow row = *this;
    row.accessibleName = accessible;
    return row;
  }
  constexpr ControlRow Read(ReadAs how) const {
    ControlRow row = *this;
    row.readAs = how;
    return row;
  }
  constexpr ControlRow Tip(std::string_view tip) const {
    ControlRow row = *this;
    row.tooltip = tip;
    return row;
  }
};

// The rows of one window, in creation order.
struct ControlTable {
  const ControlRow* rows = nullptr;
  std::size_t size = 0;
  const ControlRow* begin() const { return rows; }
  const ControlRow* end() const { return rows + size; }
};

// A window: its own name, title, client area, background and font, and
// its controls.
struct WindowLayout {
  std::string_view name;
  std::string_view title;
  TwipRect client;
  Colour back;
  FontStyle font;
  ControlTable controls;
};
