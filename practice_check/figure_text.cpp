#include "practice_check/figure_text.h"

#include <cmath>

namespace {
// Three significant figures: enough to follow a formula's arithmetic by hand.
constexpr int kSignificantFigures = 3;
}  // namespace

void AppendCheckFigureText(std::string& out, double value, const NumberFormat& format) {
  if (!std::isfinite(value)) {
    out += "—";  // never shown: callers print computed figures
    return;
  }
  AppendSignificantText(out, value, kSignificantFigures, format);
}

std::string CheckFigureText(double value, const NumberFormat& format) {
  std::string text;
  AppendCheckFigureText(text, value, format);
  return text;
}

std::string& FormulaText::Spill() {
  if (!spilled_) {
    spill_.assign(buffer_, size_);
    spilled_ = true;
  }
  return spill_;
}

FormulaText& FormulaText::operator<<(Figure figure) {
  if (!spilled_ && std::isfinite(figure.value)) {
    if (const std::size_t written = WriteSignificantText(
            buffer_ + size_, kCapacity - size_, figure.value, kSignificantFigures, format_)) {
      size_ += written;
      return *this;
    }
  }
  AppendCheckFigureText(Spill(), figure.value, format_);
  return *this;
}

FormulaText& FormulaText::operator<<(Constant constant) {
  if (!spilled_) {
    if (const std::size_t written =
            WriteDoubleText(buffer_ + size_, kCapacity - size_, constant.value, format_)) {
      size_ += written;
      return *this;
    }
  }
  AppendDoubleText(Spill(), constant.value, format_);
  return *this;
}
