#pragma once

#include <string_view>

// An independent reading of what an input box's text means, to judge the
// engine's own reader against: blanks, a sign, digits (ASCII, Persian or
// Arabic-Indic) with at most one decimal mark, an optional exponent. The
// decimal marks are the locale's separator, the momayyez and the slash, and
// the point where the momayyez is the separator. Blanks are spaces and the
// invisible marks of pasted Persian text; the invisible marks may also
// follow the sign.
enum class TextKind {
  Number,              // a number that fits the precision asked for
  NotNumber,           // not a number at all
  TooLarge,            // a number whose rounding overflows the precision asked for
  ThousandsSeparator,  // a number once its thousands separators (and the
                       // point or comma the locale does not take) are gone
  Unsure,              // a tab or a value at the very edge of the range: either verdict is sound
};

struct TextMeaning {
  TextKind kind = TextKind::NotNumber;
  double value = 0;  // the value to double precision, when kind is Number; for
                     // TooLarge an infinity of its sign
};

enum class Precision { Single, Double };

TextMeaning ReadNumberText(std::string_view text, std::string_view separator, Precision precision);
