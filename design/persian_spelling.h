#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's first texts were typed on an Arabic keyboard: Arabic yeh
// (U+064A) for the Persian (U+06CC), an Arabic kaf (U+0643) here and there,
// words run together, the zero-width non-joiner (U+200C) missing, units
// with blanks inside them. The program keeps those texts as they were
// first written and shows them as Persian writes them; this one spelling
// turns the one into the other, in the window, the details, the notices
// and the report alike.
namespace persian_spelling {

// One mend of a word or a unit: `from` (in Persian letters, after yeh and
// kaf are mended) becomes `to` wherever it stands.
struct Mend {
  std::string_view from;
  std::string_view to;
};

// Tried in this order at each place of a text; the first that matches is
// taken. A unit with its blanks before the same unit without them.
inline constexpr Mend kMends[] = {
    // Words run together.
    {"بدلیل", "به دلیل"},
    {"لطفابا", "لطفا با"},
    {"لطفاضخامت", "لطفا ضخامت"},
    {"راانتخاب", "را انتخاب"},
    {"باافزایش", "با افزایش"},
    {"28روزه", "28 روزه"},
    {"قطروفاصله", "قطر و فاصله"},
    {"سرباروارده", "سربار وارده"},
    {"مجازخاک", "مجاز خاک"},
    {"وخاک", "و خاک"},
    // The prefix می and the plural ها join their word with a non-joiner.
    {"میباشید", "می\u200Cباشید"},
    {"میباشد", "می\u200Cباشد"},
    {"روشهای", "روش\u200Cهای"},
    {"طره ای", "طره\u200Cای"},
    // One spelling for each word: گ typed as ک, ح typed as ج, the hamza of
    // Arabic, the colloquial بتون.
    {"دیکر", "دیگر"},
    {"مسلج", "مسلح"},
    {"حائل", "حایل"},
    {"بتونی", "بتنی"},
    {"اجراء", "اجرای"},
    // Units as the report writes them: no inner blanks, superscripts.
    {"q(t / m2 )", "q (t/m²)"},
    {"(t /m3 )", "(t/m³)"},
    {"(kg /cm2 )", "(kg/cm²)"},
    {"(kg/cm2 )", "(kg/cm²)"},
    {"(cm2/m )", "(cm²/m)"},
    {"(m )", "(m)"},
    {"kg/cm2", "kg/cm²"},
    {"cm2/m", "cm²/m"},
    {"t/m2", "t/m²"},
    {"t/m3", "t/m³"},
};

// A text being spelled, in a fixed store of `Capacity` bytes, so that a
// text can be spelled while the program is compiled.
template <std::size_t Capacity>
class FixedText {
 public:
  constexpr void Push(char c) {
    if (size_ == Capacity) throw "persian_spelling: the spelled text outgrows its store";
    chars_[size_++] = c;
  }
  constexpr void Append(std::string_view text) {
    for (const char c : text) Push(c);
  }
  constexpr std::string_view View() const { return {chars_, size_}; }

 private:
  char chars_[Capacity]{};
  std::size_t size_ = 0;
};

// The same, grown as needed, for a text spelled while the program runs.
class GrowingText {
 public:
  void Push(char c) { text_.push_back(c); }
  void Append(std::string_view text) { text_.append(text); }
  std::string_view View() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Arabic yeh and alef maksura become the Persian yeh, the Arabic kaf the
// Persian; every other byte stays.
template <typename Text>
constexpr void MendLetters(std::string_view in, Text& out) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    const bool arabic = in[i] == '\xD9' && i + 1 < in.size();
    if (arabic && (in[i + 1] == '\x8A' || in[i + 1] == '\x89')) {
      out.Append("\xDB\x8C");  // U+06CC
      ++i;
    } else if (arabic && in[i + 1] == '\x83') {
      out.Append("\xDA\xA9");  // U+06A9
      ++i;
    } else {
      out.Push(in[i]);
    }
  }
}

template <typename Text>
constexpr void MendWords(std::string_view in, Text& out) {
  for (std::size_t i = 0; i < in.size();) {
    bool mended = false;
    for (const Mend& mend : kMends) {
      if (in[i] == mend.from[0] && in.compare(i, mend.from.size(), mend.from) == 0) {
        out.Append(mend.to);
        i += mend.from.size();
        mended = true;
        break;
      }
    }
    if (!mended) out.Push(in[i++]);
  }
}

// Blanks where Persian writes them: one between two words, none before a
// comma. The blanks before the first word and after the last place a
// caption in its box, and stay.
template <typename Text>
constexpr void MendBlanks(std::string_view in, Text& out) {
  const std::size_t first = in.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    out.Append(in);
    return;
  }
  const std::size_t last = in.find_last_not_of(' ');
  out.Append(in.substr(0, first));
  for (std::size_t i = first; i <= last; ++i) {
    if (in[i] != ' ') {
      out.Push(in[i]);
      continue;
    }
    std::size_t next = i;
    while (in[next] == ' ') ++next;
    const bool comma = in[next] == ',' || in.compare(next, 2, "\xD8\x8C") == 0;  // ، U+060C
    if (!comma) out.Push(' ');
    i = next - 1;
  }
  out.Append(in.substr(last + 1));
}

template <typename Text>
constexpr Text Spell(std::string_view asWritten) {
  Text letters;
  MendLetters(asWritten, letters);
  Text words;
  MendWords(letters.View(), words);
  Text spelled;
  MendBlanks(words.View(), spelled);
  return spelled;
}

}  // namespace persian_spelling

// A text as Persian writes it, from the text as the program first wrote it.
// A text already so spelled passes unchanged.
std::string PersianText(std::string_view asWritten);

// A fixed text of the program, kept as it was first written and spelled as
// Persian writes it when the program is compiled. It reads as the spelled
// text; AsWritten() gives the first. The mends lengthen a text by far less
// than twice: 2 N + 16 bytes hold any spelling.
template <std::size_t N>
class PersianWords {
 public:
  constexpr PersianWords(
      const char (&asWritten)[N])  // NOLINT: implicit, a literal reads as its spelling
      : asWritten_(asWritten, N - 1),
        shown_(persian_spelling::Spell<persian_spelling::FixedText<2 * N + 16>>(asWritten_)) {}

  constexpr operator std::string_view() const { return shown_.View(); }
  constexpr std::string_view View() const { return shown_.View(); }
  constexpr std::string_view AsWritten() const { return asWritten_; }

  friend constexpr bool operator==(const PersianWords& a, std::string_view b) {
    return a.View() == b;
  }
  friend constexpr bool operator==(std::string_view a, const PersianWords& b) {
    return a == b.View();
  }
  friend constexpr bool operator!=(const PersianWords& a, std::string_view b) { return !(a == b); }
  friend constexpr bool operator!=(std::string_view a, const PersianWords& b) { return !(a == b); }

 private:
  std::string_view asWritten_;
  persian_spelling::FixedText<2 * N + 16> shown_;
};
