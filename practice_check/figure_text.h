#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "design/number_text.h"

// A figure of a printed formula: the value rounded to three significant
// figures, then in the default text (no trailing zeros, the user's decimal
// separator): "35.9", "4.71", "0.00506", "1230", "0"; "—" for a value that is not finite.
// A name of its own: the method's FigureText (design/design_record.h), which
// keeps whole numbers from 100 up, is linked into the same programs.
std::string CheckFigureText(double value, const NumberFormat& format);
// The same appended to `out`, for a formula built of many figures.
void AppendCheckFigureText(std::string& out, double value, const NumberFormat& format);

// A formula's text written into one buffer, piece by piece: the views show
// some hundred figures a check, and a sum of temporary strings costs more
// than the arithmetic. Pieces are text, a Figure (three significant
// figures, as CheckFigureText) or a Constant of the code (its full default
// text, as DoubleText).
class FormulaText {
 public:
  struct Figure {
    double value;
  };
  struct Constant {
    double value;
  };

  explicit FormulaText(const NumberFormat& format) : format_(format) { text_.reserve(320); }

  FormulaText& operator<<(std::string_view piece) {
    text_.append(piece);
    return *this;
  }
  FormulaText& operator<<(Figure figure) {
    AppendCheckFigureText(text_, figure.value, format_);
    return *this;
  }
  FormulaText& operator<<(Constant constant) {
    AppendDoubleText(text_, constant.value, format_);
    return *this;
  }

  std::string Take() { return std::move(text_); }

 private:
  const NumberFormat& format_;
  std::string text_;
};
