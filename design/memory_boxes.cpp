#include "design/memory_boxes.h"

int MemoryBoxes::Index(std::string_view box) {
  constexpr std::string_view kPrefix = "Text";
  if (box.substr(0, kPrefix.size()) != kPrefix || box.size() == kPrefix.size()) return -1;
  int index = 0;
  for (const char c : box.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return -1;
    index = index * 10 + (c - '0');
    if (index >= kBoxCount) return -1;
  }
  return index;
}

std::string MemoryBoxes::Text(std::string_view box) const {
  const int index = Index(box);
  return index < 0 ? std::string() : texts_[index];
}

void MemoryBoxes::SetText(std::string_view box, std::string_view text) {
  const int index = Index(box);
  if (index >= 0) texts_[index].assign(text);
}

void MemoryBoxes::Clear() {
  for (std::string& text : texts_) text.clear();
}
