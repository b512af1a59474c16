#include "tests/property/input_case.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\u066b"};
constexpr std::array<char, 3> kSeparatorCodes = {'.', ',', 'm'};

int SeparatorIndex(std::uint8_t code) {
  for (std::size_t i = 0; i < kSeparatorCodes.size(); ++i) {
    if (code == static_cast<std::uint8_t>(kSeparatorCodes[i])) return static_cast<int>(i);
  }
  return code % 3;
}

// Nine significant digits tell every float apart; NaN and infinity print
// as words, which the reader takes for texts that are not numbers.
std::string FloatText(const std::uint8_t* bits, const std::string& separator) {
  float value = 0;
  std::memcpy(&value, bits, sizeof value);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  std::string text = buffer;
  if (const auto point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, separator);
  return text;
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
  const bool numbers = size > 1 && data[1] == '#';
  const std::size_t separatorAt = numbers ? 2 : 1;
  result.format.decimalSeparator = std::string(kSeparators[static_cast<std::size_t>(
      SeparatorIndex(size > separatorAt ? data[separatorAt] : '.'))]);
  if (numbers) {
    for (std::size_t box = 0, at = 3; box < result.texts.size() && at + 4 <= size; ++box, at += 4) {
      result.texts[box] = FloatText(data + at, result.format.decimalSeparator);
    }
    return result;
  }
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

namespace {

// Control bytes as \xNN, so that a case pastes back into a seed file.
std::string Printable(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string Describe(const InputCase& inputCase) {
  std::string text = "separator \"" + inputCase.format.decimalSeparator + "\", List1 " +
                     std::to_string(inputCase.selectedIndex);
  for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
    text += ", " + std::string(kInputBoxes[i]) + " \"" + Printable(inputCase.texts[i]) + "\"";
  }
  return text;
}
