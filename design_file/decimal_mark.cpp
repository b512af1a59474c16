#include "design_file/decimal_mark.h"

#include <string>

#include "practice_check/check_data.h"

namespace {

const NumberFormat kPoint{"."};

// Too large a number is still a number: its mark changes all the same.
bool IsNumber(const QString& text, const NumberFormat& format) {
  const ParseStatus status = ParseDouble(text.toStdString(), format).status;
  return status == ParseStatus::Ok || status == ParseStatus::OutOfRange;
}

// Replaces the one decimal mark `from` of a number by `to`.
QString ChangeDecimalMark(const QString& number, const NumberFormat& from, const NumberFormat& to) {
  if (from.decimalSeparator == to.decimalSeparator) return number;
  const QString mark = QString::fromStdString(from.decimalSeparator);
  const qsizetype at = number.indexOf(mark);
  if (at < 0) return number;
  QString changed = number;
  return changed.replace(at, mark.size(), QString::fromStdString(to.decimalSeparator));
}

// Where the separator is a comma the point is no decimal mark: "4.000" is
// refused there (a thousands separator), yet the file's own format would
// read it as 4. A text that is no number therefore goes into the file with
// its point and the user's separator swapped, and comes back swapped again.
// The two formats are mirror images under the swap, so a text that is no
// number where it was typed is no number in the file either, and is none
// wherever the file opens.
bool TakesThePoint(const NumberFormat& format) { return IsNumber("0.5", format); }

QString SwapMarks(const QString& text, const NumberFormat& user) {
  const QString mark = QString::fromStdString(user.decimalSeparator);
  if (mark.size() != 1) return text;
  QString swapped = text;
  for (QChar& c : swapped) {
    if (c == mark[0]) {
      c = u'.';
    } else if (c == u'.') {
      c = mark[0];
    }
  }
  return swapped;
}

QString Convert(const QString& text, const NumberFormat& from, const NumberFormat& to,
                const NumberFormat& user) {
  if (IsNumber(text, from)) return ChangeDecimalMark(text, from, to);
  return TakesThePoint(user) ? text : SwapMarks(text, user);
}

}  // namespace

QString ToFileDecimalMark(const QString& text, const NumberFormat& user) {
  return Convert(text, user, kPoint, user);
}

QString FromFileDecimalMark(const QString& text, const NumberFormat& user) {
  return Convert(text, kPoint, user, user);
}

namespace {

bool IsOption(std::size_t datum) {
  return datum < kCheckData.size() && kCheckData[datum].kind == CheckDatumKind::Option;
}

}  // namespace

QString CheckTextToFile(std::size_t datum, const QString& text, const NumberFormat& user) {
  return IsOption(datum) ? text : ToFileDecimalMark(text, user);
}

QString CheckTextFromFile(std::size_t datum, const QString& text, const NumberFormat& user) {
  return IsOption(datum) ? text : FromFileDecimalMark(text, user);
}
