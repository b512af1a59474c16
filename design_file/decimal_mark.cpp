#include "design_file/decimal_mark.h"

#include <string>

namespace {

// Replaces the one decimal mark `from` of `text` by `to`, when `text` is a
// number in the format whose separator is `from`.
QString ChangeDecimalMark(const QString& text, const NumberFormat& from, const NumberFormat& to) {
  if (from.decimalSeparator == to.decimalSeparator) return text;
  // Too large a number is still a number: its mark changes all the same.
  if (ParseDouble(text.toStdString(), from).status == ParseStatus::NotANumber) return text;
  const QString mark = QString::fromStdString(from.decimalSeparator);
  const qsizetype at = text.indexOf(mark);
  if (at < 0) return text;
  QString changed = text;
  return changed.replace(at, mark.size(), QString::fromStdString(to.decimalSeparator));
}

const NumberFormat kPoint{"."};

}  // namespace

QString ToFileDecimalMark(const QString& text, const NumberFormat& user) {
  return ChangeDecimalMark(text, user, kPoint);
}

QString FromFileDecimalMark(const QString& text, const NumberFormat& user) {
  return ChangeDecimalMark(text, kPoint, user);
}
