#include "tests/property/input_case.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\u066b"};
constexpr std::array<char, 3> kSeparatorCodes = {'.', ',', 'm'};

int SeparatorIndex(std::uint8_t code) {
  for (std::size_t i = 0; i < kSeparatorCodes.size(); ++i) {
    if (code == static_cast<std::uint8_t>(kSeparatorCodes[i])) return static_cast<int>(i);
  }
  return code % 3;
}

}  // namespace

const std::string& InputCase::TextOf(std::string_view box) const {
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
    if (kInputBoxes[i] == box) return texts[i];
  }
  static const std::string kNone;
  return kNone;
}

InputCase DecodeCase(const std::uint8_t* data, std::size_t size) {
  InputCase result;
  if (size > 0 && data[0] >= 'a' && data[0] <= 'p') result.selectedIndex = data[0] - 'a';
  result.format.decimalSeparator =
      std::string(kSeparators[static_cast<std::size_t>(SeparatorIndex(size > 1 ? data[1] : '.'))]);
  std::size_t line = 0;
  for (std::size_t i = 2; i < size && line < result.texts.size(); ++i) {
    if (data[i] == '\n') {
      ++line;
    } else {
      result.texts[line] += static_cast<char>(data[i]);
    }
  }
  return result;
}

std::string EncodeCase(const InputCase& inputCase) {
  std::string bytes;
  bytes += inputCase.selectedIndex >= 0 && inputCase.selectedIndex < 16
               ? static_cast<char>('a' + inputCase.selectedIndex)
               : '-';
  for (std::size_t i = 0; i < kSeparators.size(); ++i) {
    if (kSeparators[i] == inputCase.format.decimalSeparator) bytes += kSeparatorCodes[i];
  }
  for (const std::string& text : inputCase.texts) bytes += text + '\n';
  return bytes;
}

CaseBoxes::CaseBoxes(const InputCase& inputCase) {
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
    texts[std::string(kInputBoxes[i])] = inputCase.texts[i];
  }
  selectedIndex = inputCase.selectedIndex;
}

std::string CaseBoxes::Text(std::string_view box) const {
  reads.emplace_back(box);
  return RecordingBoxes::Text(box);
}

std::string Describe(const InputCase& inputCase) {
  std::string text = "separator \"" + inputCase.format.decimalSeparator + "\", List1 " +
                     std::to_string(inputCase.selectedIndex);
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
    text += ", " + std::string(kInputBoxes[i]) + " \"" + inputCase.texts[i] + "\"";
  }
  return text;
}
