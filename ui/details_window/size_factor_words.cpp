#include "ui/details_window/size_factor_words.h"

#include "design/design_inputs.h"
#include "ui/controls/core_text.h"

namespace {

QString Factor(int tenths, const NumberFormat& format) {
  return QStringLiteral("k = ") + QString::fromStdString(SizeFactorText(tenths, format));
}

}  // namespace

QString SmallestFactorWords(const SmallestSizeFactor& found, const NumberFormat& format) {
  if (!found.blockedBy.empty()) {
    const std::string_view words = InputLabelWords(found.blockedBy);
    return QStringLiteral("ضریبی آزموده نشد: نخست «%1» را درست کنید").arg(CoreText(words));
  }
  if (!found.tenths) {
    return QStringLiteral("تا ضریب %1 هیچ ضریبی طرح را کامل نمی‌کند")
        .arg(QString::fromStdString(SizeFactorText(50, format)));
  }
  return QStringLiteral(
             "کوچک‌ترین ضریبی که طرح را کامل می‌کند: %1 (%2)")
      .arg(Factor(*found.tenths, format),
           found.needsKey ? QStringLiteral("با زبانه برشی") : QStringLiteral("بی زبانه برشی"));
}

QString WithoutKeyWords(const SmallestSizeFactor& found, const NumberFormat& format) {
  if (!found.tenths || !found.needsKey) return {};
  if (!found.tenthsWithoutKey) {
    return QStringLiteral(
               "تا ضریب %1 هیچ ضریبی بی زبانه برشی طرح را کامل نمی‌کند")
        .arg(QString::fromStdString(SizeFactorText(50, format)));
  }
  return QStringLiteral("کوچک‌ترین ضریب بی زبانه برشی: %1")
      .arg(Factor(*found.tenthsWithoutKey, format));
}
