#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "design/number_text.h"
#include "tests/property/number_grammar.h"

namespace {

constexpr int kTexts = 200000;

// The pieces a typed or pasted number is made of, and a few that make none:
// digits of the three scripts, every decimal and thousands mark, exponent
// letters and signs, blanks visible and invisible, and a letter.
constexpr std::array<std::string_view, 31> kPieces = {
    "0",      "1",      "5",      "9",      "\u06f0", "\u06f7", "\u0660", "\u0663",
    ".",      ",",      "\u066b", "\u066c", "/",      "e",      "E",      "-",
    "+",      " ",      "\u200f", "\u200e", "\u061c", "\u202b", "\u2069", "\u200c",
    "\ufeff", "\u00a0", "\u202f", "\u200a", "x",      "00",     "e400"};

ParseStatus Expected(TextKind kind) {
  switch (kind) {
    case TextKind::Number:
      return ParseStatus::Ok;
    case TextKind::TooLarge:
      return ParseStatus::OutOfRange;
    case TextKind::ThousandsSeparator:
      return ParseStatus::ThousandsSeparator;
    default:
      return ParseStatus::NotANumber;
  }
}

// The engine's reader and the judges' own, written apart, agree on what
// every text of these pieces means, and on its value, in all three formats.
TEST(NumberReading, TheEngineAndTheJudgesReaderAgree) {
  std::mt19937_64 random(20261231);
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 7);
  int faults = 0;
  std::array<int, 5> kinds{};  // by TextKind
  for (int i = 0; i < kTexts && faults < 10; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
    for (const char* separator : {".", ",", "\u066b"}) {
      const TextMeaning meaning = ReadNumberText(text, separator, Precision::Double);
      ++kinds[static_cast<std::size_t>(meaning.kind)];
      if (meaning.kind == TextKind::Unsure) continue;
      const Parsed<double> parsed = ParseDouble(text, NumberFormat{separator});
      const bool agree = parsed.status == Expected(meaning.kind) &&
                         (parsed.status != ParseStatus::Ok || parsed.value == meaning.value);
      const TextMeaning single = ReadNumberText(text, separator, Precision::Single);
      const Parsed<float> parsedSingle = ParseSingle(text, NumberFormat{separator});
      // Short texts hold no decimal that lies on a tie of single precision,
      // so rounding through the double gives the same float.
      const bool agreeSingle = single.kind == TextKind::Unsure ||
                               (parsedSingle.status == Expected(single.kind) &&
                                (parsedSingle.status != ParseStatus::Ok ||
                                 parsedSingle.value == static_cast<float>(single.value)));
      if (!agree || !agreeSingle) {
        ++faults;
        ADD_FAILURE() << "\"" << text << "\" with separator \"" << separator << "\": engine status "
                      << static_cast<int>(parsed.status) << " value " << parsed.value
                      << ", reader kind " << static_cast<int>(meaning.kind) << " value "
                      << meaning.value;
      }
    }
  }
  // The texts must reach every verdict, or the agreement above says little.
  for (const TextKind kind :
       {TextKind::Number, TextKind::NotNumber, TextKind::TooLarge, TextKind::ThousandsSeparator}) {
    EXPECT_GT(kinds[static_cast<std::size_t>(kind)], 100) << static_cast<int>(kind);
  }
}

}  // namespace
