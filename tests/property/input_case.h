#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/number_text.h"
#include "tests/recording_boxes.h"

// The twelve input boxes of the window, in the order a case lists them: the
// eleven design data in reading order, then the bar calculator's area.
inline constexpr std::array<std::string_view, 12> kInputBoxes = {
    "Text1", "Text2", "Text3",  "Text4",  "Text5",  "Text7",
    "Text8", "Text9", "Text10", "Text11", "Text39", "Text24"};

// Everything the user can set before pressing a button: the input texts,
// the diameter chosen in List1 and the decimal separator of the locale.
struct InputCase {
  std::array<std::string, 12> texts;  // by kInputBoxes
  int selectedIndex = -1;
  NumberFormat format;

  const std::string& TextOf(std::string_view box) const;
};

// Bytes as a fuzzer or a seed file gives them: the first byte picks the
// diameter ('a' to 'p' are items 0 to 15, anything else none), the second
// the separator ('.', ',' or 'm' for the Persian momayyez, anything else by
// its value), and the rest is the twelve texts, one a line.
// A second byte '#' asks for numbers instead: the third byte picks the
// separator, and each four bytes after it are the bits of a float whose
// text goes into the next box, so that every magnitude and sign is near.
InputCase DecodeCase(const std::uint8_t* data, std::size_t size);

// The window as the user left it: the case's texts and selection, with
// every box that a procedure reads noted as well as every write.
class CaseBoxes : public RecordingBoxes {
 public:
  explicit CaseBoxes(const InputCase& inputCase);
  std::string Text(std::string_view box) const override;

  mutable std::vector<std::string> reads;
};

// The case in a form to paste into a failure report or a seed file.
std::string Describe(const InputCase& inputCase);
