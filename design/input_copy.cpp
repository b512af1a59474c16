#include "design/input_copy.h"

#include "design/design_data.h"

namespace {

int IndexOf(std::string_view box) {
  for (std::size_t i = 0; i < kDesignData.size(); ++i) {
    if (box == kDesignData[i].box) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

InputCopy::InputCopy(const Boxes& typed) {
  for (std::size_t i = 0; i < kDesignData.size(); ++i) texts_[i] = typed.Text(kDesignData[i].box);
}

std::string InputCopy::Text(std::string_view box) const {
  const int i = IndexOf(box);
  return i < 0 ? std::string() : texts_[i];
}

void InputCopy::SetText(std::string_view, std::string_view) {}

void InputCopy::Set(std::string_view box, std::string_view text) {
  const int i = IndexOf(box);
  if (i >= 0) texts_[i].assign(text);
}
