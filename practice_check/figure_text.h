#pragma once

#include <cstddef>
#include <cstring>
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
// text, as DoubleText). A formula longer than the buffer goes on in a string.
class FormulaText {
 public:
  struct Figure {
    double value;
  };
  struct Constant {
    double value;
  };

  // The format is held by reference: it must outlive the text (a
  // temporary would not, so none is taken).
  explicit FormulaText(const NumberFormat& format) : format_(format) {}
  explicit FormulaText(const NumberFormat&& format) = delete;

  FormulaText& operator<<(std::string_view piece) {
    if (!spilled_ && piece.size() <= kCapacity - size_) {
      std::memcpy(buffer_ + size_, piece.data(), piece.size());
      size_ += piece.size();
    } else {
      Spill().append(piece);
    }
    return *this;
  }
  FormulaText& operator<<(Figure figure);
  FormulaText& operator<<(Constant constant);

  std::string Take() { return spilled_ ? std::move(spill_) : std::string(buffer_, size_); }

 private:
  static constexpr std::size_t kCapacity = 1024;

  std::string& Spill();

  const NumberFormat& format_;
  char buffer_[kCapacity];
  std::size_t size_ = 0;
  bool spilled_ = false;
  std::string spill_;
};
