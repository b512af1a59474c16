#pragma once

class QFont;

// Which faces a control's text is set in. Persian captions mix Arabic
// script with Latin units; the diameter list is Latin with the sign Ø.
enum class Script { Persian, Western };

struct FontStyle {
  double points = 9.75;
  bool bold = false;
  Script script = Script::Persian;
};

// A font of the given size and weight from the preference list of its script.
QFont MakeFont(const FontStyle& style);
