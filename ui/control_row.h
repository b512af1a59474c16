#pragma once

#include <cstddef>
#include <string_view>

#include "ui/colour.h"
#include "ui/twips.h"
#include "ui/ui_fonts.h"

enum class ControlKind {
  Label,    // static text
  TextBox,  // single-line box, an input or a result
  Button,   // coloured push button
  List,     // single-selection list box
  Frame,    // empty picture area with a single-line border
  Picture,  // picture area without border, filled by its window
};

// Horizontal alignment as seen on the screen, whatever the text's direction.
enum class Align { Left, Centre, Right };

// One control of a window: everything about it in one row. Captions and
// tooltips are UTF-8 and exact, blanks included.
struct ControlRow {
  std::string_view name;  // the control name, also the widget's objectName
  ControlKind kind;
  TwipRect box;
  Colour text;  // text colour
  Colour back;  // background; kNoColour is transparent
  FontStyle font;
  Align align;
  bool border;
  int tabIndex;             // place in the tab order; -1 takes no focus
  const char* caption;      // nullptr: none
  const char* tooltip;      // nullptr: none
  std::string_view accessibleName;  // Persian, for screen readers
  const char* const* items = nullptr;  // a list's items, in order
  int itemCount = 0;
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
  const char* title;
  TwipRect client;
  Colour back;
  FontStyle font;
  ControlTable controls;
};
